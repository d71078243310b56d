/*
 * `FilePath` keeps the system's bytes. Only `operator+`, which turns a CP949 tail into UTF-8, and
 * `UserText`, which turns the path into CP949, convert anything; the rest works on raw bytes at
 * '/'.
 */
#include "core/file_path.h"

#include "core/cp949.h"

namespace tallyo {

FilePath FilePath::operator+(std::string_view cp949_tail) const {
  return FilePath(native_ + Cp949ToUtf8(cp949_tail));
}

std::string FilePath::UserText() const {
  return Utf8ToCp949(native_);
}

FilePath FilePath::Folder() const {
  const size_t slash = native_.rfind('/');
  // "/a/b.csv" gives "/a/", and "b.csv" gives an empty path.
  return FilePath(slash == std::string::npos ? std::string() : native_.substr(0, slash + 1));
}

FilePath FilePath::WithoutTrailingSeparators() const {
  std::string native = native_;
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  return FilePath(std::move(native));
}

}  // namespace tallyo
