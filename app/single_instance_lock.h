// Only one copy of the program runs at a time: an exclusive flock on a lock
// file named after "Tallyo20101018VersionID". The lock ends with the process
// however it ends, so a crashed copy leaves nothing stale behind.
#pragma once

#include <string>

namespace tallyo {

// In $XDG_RUNTIME_DIR, or /tmp (with the user id in the name) without it.
std::string SingleInstanceLockPath();

class SingleInstanceLock {
 public:
  SingleInstanceLock() = default;
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // False only when another holder has the lock. A lock file that cannot be
  // created at all does not keep the program from running.
  bool Acquire(const std::string& path = SingleInstanceLockPath());

 private:
  int fd_ = -1;
};

}  // namespace tallyo
