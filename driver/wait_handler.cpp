/*
 * Keeps the one handler and context the program installs through the C entry point, and calls it
 * from waits while shielding it from being entered again.
 */
#include "wait_handler.h"

#include "varnel.h"

namespace varnel {
namespace {

VarnelWaitHandler wait_handler = nullptr;
void* wait_context = nullptr;
bool inside_handler = false;

}  // namespace

bool KeepWaiting(int waited_ms) {
  // A wait reached while the handler runs goes on without calling it again.
  if (wait_handler == nullptr || inside_handler) return true;
  inside_handler = true;
  const int32_t stop = wait_handler(wait_context, waited_ms);
  inside_handler = false;
  // Any nonzero result asks to stop.
  return stop == 0;
}

bool HasWaitHandler() {
  return wait_handler != nullptr;
}

bool InsideWaitHandler() {
  return inside_handler;
}

}  // namespace varnel

extern "C" void VarnelSetWaitHandler(VarnelWaitHandler handler, void* context) {
  varnel::wait_handler = handler;
  varnel::wait_context = context;
}
