/*
 * Routes the library's error boxes to the handler the program installs, or to standard error while
 * no handler is set.
 */
#include "error_box.h"

#include <cstdio>

#include "varnel.h"

namespace varnel {
namespace {
VarnelErrorBoxHandler error_box_handler = nullptr;
}  // namespace

void ShowErrorBox(const char* title, const char* text) {
  if (error_box_handler != nullptr) {
    error_box_handler(title, text);
    return;
  }
  std::fprintf(stderr, "[%s] %s\n", title, text);
  std::fflush(stderr);
}

}  // namespace varnel

extern "C" void VarnelSetErrorBoxHandler(VarnelErrorBoxHandler handler) {
  varnel::error_box_handler = handler;
}
