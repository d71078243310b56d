// The program's handler for the time the library waits for its reader.
#pragma once

namespace varnel {

// Calls the installed handler with the time waited so far: false when it
// asks to stop waiting. Without a handler the wait goes on.
bool KeepWaiting(int waited_ms);

// True when the program has installed a handler.
bool HasWaitHandler();

// True while the handler runs: the library must not be entered then.
bool InsideWaitHandler();

// How often a wait calls the handler.
constexpr int kWaitHandlerEveryMs = 50;

}  // namespace varnel
