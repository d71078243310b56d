// Conversion between the program's code page 949 texts and UTF-8, which is
// what Qt and the terminal show. Only the edges of the program use it.
#pragma once

#include <string>
#include <string_view>

namespace tallyo {

// Whether the text is plain ASCII, which reads the same in both encodings.
bool IsAscii(std::string_view text);

// Bytes that are not valid CP949 become U+FFFD.
std::string Cp949ToUtf8(std::string_view cp949);

// Characters that CP949 cannot hold become '?'.
std::string Utf8ToCp949(std::string_view utf8);

// A text in the encoding of the current C locale (as the C library writes its
// own texts), converted like Utf8ToCp949.
std::string LocaleTextToCp949(std::string_view text);

// The C library's description of the error number, in CP949, so that it can
// be appended to the program's own messages.
std::string SystemErrorText(int error);

}  // namespace tallyo
