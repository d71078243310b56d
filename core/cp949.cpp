#include "core/cp949.h"

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallyo {
namespace {

// The conversions a thread has opened, kept open: opening one looks up both
// code sets afresh, which costs more than converting a short text (the
// screens convert their option fields for every card read).
class OpenConversions {
 public:
  OpenConversions() = default;
  OpenConversions(const OpenConversions&) = delete;
  OpenConversions& operator=(const OpenConversions&) = delete;
  ~OpenConversions() {
    for (const Entry& entry : entries_) iconv_close(entry.cd);
  }

  // Throws when iconv does not know the pair.
  iconv_t Get(const char* to, const char* from) {
    for (const Entry& entry : entries_) {
      if (entry.to == to && entry.from == from) {
        iconv(entry.cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
        return entry.cd;
      }
    }
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
    entries_.push_back({to, from, cd});
    return cd;
  }

 private:
  struct Entry {
    std::string to;
    std::string from;
    iconv_t cd;
  };
  std::vector<Entry> entries_;
};

// One conversion through iconv; an unconvertible or broken input sequence
// skips `skip` bytes of input and writes `replacement` instead.
std::string Convert(const char* to, const char* from, std::string_view input,
                    std::string_view replacement, size_t skip) {
  thread_local OpenConversions conversions;
  iconv_t cd = conversions.Get(to, from);
  std::string out;
  out.reserve(input.size() * 3 / 2 + 4);
  char* in_ptr = const_cast<char*>(input.data());
  size_t in_left = input.size();
  char buffer[256];
  while (in_left > 0) {
    char* out_ptr = buffer;
    size_t out_left = sizeof buffer;
    size_t rc = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    out.append(buffer, out_ptr - buffer);
    if (rc == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL (cut-off sequence at the end).
      size_t step = std::min(skip, in_left);
      if (std::strcmp(from, "UTF-8") == 0) {  // UTF-8 input: skip the whole broken character
        step = 1;
        while (step < in_left && (static_cast<unsigned char>(in_ptr[step]) & 0xC0) == 0x80) ++step;
      }
      in_ptr += step;
      in_left -= step;
      out.append(replacement);
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

}  // namespace

bool IsAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Plain ASCII passes as it is: the grids convert their cells' texts, mostly
// digits, at every paint.
std::string Cp949ToUtf8(std::string_view cp949) {
  if (IsAscii(cp949)) return std::string(cp949);
  return Convert("UTF-8", "CP949", cp949, "\xEF\xBF\xBD", 1);
}

std::string Utf8ToCp949(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  return Convert("CP949", "UTF-8", utf8, "?", 1);
}

std::string LocaleTextToCp949(std::string_view text) {
  const char* codeset = nl_langinfo(CODESET);
  if (codeset == nullptr || *codeset == '\0' || std::strcmp(codeset, "UTF-8") == 0) {
    return Utf8ToCp949(text);
  }
  try {
    return Convert("CP949", codeset, text, "?", 1);
  } catch (const std::runtime_error&) {
    return Utf8ToCp949(text);  // a code set iconv does not know: take it as UTF-8
  }
}

std::string SystemErrorText(int error) {
  char buffer[256];
  // The GNU strerror_r returns its text, which may or may not be in buffer.
  const char* text = strerror_r(error, buffer, sizeof buffer);
  return LocaleTextToCp949(text);
}

}  // namespace tallyo
