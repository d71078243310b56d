// A file system path as the system names it. Linux names files with bytes
// (UTF-8 here), and a folder may hold characters that code page 949 cannot
// hold, so paths never pass through CP949 on their way to the system. They
// become CP949 only when they are shown inside a message.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace tallyo {

class FilePath {
 public:
  FilePath() = default;
  // A path in the system's own bytes (from the system, Qt or the command line).
  explicit FilePath(std::string native) : native_(std::move(native)) {}

  const std::string& native() const { return native_; }
  const char* c_str() const { return native_.c_str(); }
  bool empty() const { return native_.empty(); }

  // This path followed by `tail`, a CP949 text of the program ("VELMOR",
  // "학생답안_1학년_....CSV"); no separator is added.
  FilePath operator+(std::string_view cp949_tail) const;

  // The path for a message: CP949, with '?' for what CP949 cannot hold.
  std::string UserText() const;

  // The folder part, up to and including the last '/'; empty when there is none.
  FilePath Folder() const;
  // This path without the '/' at its end ("/" itself stays), as a folder is
  // named to a file dialog or before a tail of its own.
  FilePath WithoutTrailingSeparators() const;

  friend bool operator==(const FilePath&, const FilePath&) = default;

 private:
  std::string native_;
};

// For test failure messages.
inline std::ostream& operator<<(std::ostream& out, const FilePath& path) {
  return out << path.native();
}

}  // namespace tallyo
