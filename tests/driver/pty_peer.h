// A scripted peer on a pseudo-terminal: just enough of a reader to load the
// column buffer with a known sheet. Each step waits for a request of a known
// length and answers with fixed bytes, at once or after a delay.
#pragma once

#include <string>
#include <thread>
#include <vector>

namespace varnel_test {

struct PeerStep {
  size_t request_bytes;
  std::string reply;
  int delay_ms = 0;  // before the reply
};

class PtyPeer {
 public:
  PtyPeer();
  ~PtyPeer();
  PtyPeer(const PtyPeer&) = delete;
  PtyPeer& operator=(const PtyPeer&) = delete;

  // The device path of the terminal side, for VARNEL_COMn.
  const std::string& device() const { return device_; }
  // Serves the steps on a thread of its own; gives up after a few seconds of
  // silence so that a failing test cannot hang.
  void Serve(std::vector<PeerStep> steps);
  // Waits for the steps to end and returns every byte received.
  std::string Finish();

 private:
  int master_ = -1;
  std::string device_;
  std::thread thread_;
  std::string received_;
};

}  // namespace varnel_test
