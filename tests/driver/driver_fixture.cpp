#include "driver_fixture.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "pty_peer.h"

namespace varnel_test {
namespace {

std::vector<ErrorBox> recorded_boxes;

void RecordBox(const char* title, const char* text) {
  recorded_boxes.push_back({title, text});
}

}  // namespace

ErrorBoxRecorder::ErrorBoxRecorder() {
  recorded_boxes.clear();
  VarnelSetErrorBoxHandler(RecordBox);
}

ErrorBoxRecorder::~ErrorBoxRecorder() {
  VarnelSetErrorBoxHandler(nullptr);
}

const std::vector<ErrorBox>& ErrorBoxRecorder::boxes() const {
  return recorded_boxes;
}

PortName::PortName(int port_code, const std::string& device)
    : variable_("VARNEL_COM" + std::to_string(port_code + 1)) {
  setenv(variable_.c_str(), device.c_str(), 1);
}

PortName::~PortName() {
  unsetenv(variable_.c_str());
}

int32_t OpenReader(int32_t reader_type, int32_t port_code) {
  return OmrOpen(VARNEL_CALLER_ID, reader_type, port_code, 2, 0, 1, 0);
}

void LoadMarks(const std::vector<std::pair<int, int>>& marks) {
  // Reader type 6 lists the marked lines of each column as characters from '0'.
  std::vector<std::string> columns(140);
  for (const auto& [column, line] : marks) columns[column - 1] += static_cast<char>('0' + line - 1);
  std::string reply;
  for (const std::string& column : columns) reply += column + "\r";

  PtyPeer peer;
  PortName port(0, peer.device());
  ASSERT_EQ(OpenReader(6), 0);
  peer.Serve({{2, "0"}, {9, reply}});
  char message[VARNEL_MESSAGE_SIZE];
  EXPECT_EQ(OmrRead(140, message), 0) << message;
  OmrClose();
  peer.Finish();
}

}  // namespace varnel_test
