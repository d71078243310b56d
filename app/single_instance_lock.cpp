/*
 * Holds an exclusive flock on a file kept open for the object's whole life; the destructor's close
 * releases it.
 */
#include "app/single_instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace tallyo {
namespace {
constexpr char kLockName[] = "Tallyo20101018VersionID";
}

std::string SingleInstanceLockPath() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // An empty variable counts as unset.
  if (runtime && *runtime) return std::string(runtime) + "/" + kLockName + ".lock";
  // /tmp is shared by all users; a lock per user keeps the same scope.
  return std::string("/tmp/") + kLockName + "-" + std::to_string(::getuid()) + ".lock";
}

SingleInstanceLock::~SingleInstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool SingleInstanceLock::Acquire(const std::string& path) {
  // A second call on a held lock succeeds without reopening the file.
  if (fd_ >= 0) return true;
  int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    // errno is read before close, which may change it; only EWOULDBLOCK, a lock held through
    // another open file, refuses.
    const bool held_elsewhere = errno == EWOULDBLOCK;
    ::close(fd);
    return !held_elsewhere;
  }
  fd_ = fd;
  return true;
}

}  // namespace tallyo
