// Error boxes of the library, shown through the program's handler.
#pragma once

namespace varnel {

// Shows a modal error box (title and text in code page 949) and returns when
// it is closed; without a handler both go to standard error.
void ShowErrorBox(const char* title, const char* text);

}  // namespace varnel
