// OmrOpen, OmrClose and OmrRead: argument checks, their error boxes and the
// serial port they open.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "driver_fixture.h"
#include "pty_peer.h"
#include "varnel.h"

namespace varnel_test {
namespace {

// Closing text that every call-error box appends after its list of bad codes. The standard-error
// test below reuses it.
const char kCallFault[] = "\n\n작업을 종료하시고 위 내용을 메모하여 연락주시기 바랍니다";

// A wrong caller id is refused with -1 and, unlike bad codes, shows no box. The right id then
// opens port 0, which points at the pseudo-terminal, also without a box.
TEST(OmrOpenTest, RefusesAnotherCallerSilently) {
  ErrorBoxRecorder boxes;
  PtyPeer peer;
  PortName port(0, peer.device());
  EXPECT_EQ(OmrOpen(VARNEL_CALLER_ID + 1, 0, 0, 0, 0, 1, 0), -1);
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_EQ(OmrOpen(VARNEL_CALLER_ID, 0, 0, 0, 0, 1, 0), 0);
  EXPECT_TRUE(boxes.boxes().empty());
  OmrClose();
}

// Each case packs several bad codes into one call. The box must name all of them, each followed by
// a space, in the fixed order reader, port, baud, parity, data bits, stop bits. From these cases,
// 12 and -1 are rejected for reader, 9 and -1 for port, 4 for baud, 3 for parity, and 2 for both
// data bits and stop bits.
TEST(OmrOpenTest, ListsEveryCodeOutOfRangeInOneBox) {
  struct Case {
    int reader, port, baud, parity, data_bits, stop_bits;
    std::string listed;
  };
  const Case cases[] = {
      {12, 9, 0, 0, 1, 0, "reader(12) port(9) "},
      {-1, 0, 4, 3, 2, 2, "reader(-1) baud(4) parity(3) data_bit(2) stop_bit(2) "},
      {0, -1, -1, -1, -1, -1, "port(-1) baud(-1) parity(-1) data_bit(-1) stop_bit(-1) "},
  };
  for (const Case& c : cases) {
    ErrorBoxRecorder boxes;
    EXPECT_EQ(
        OmrOpen(VARNEL_CALLER_ID, c.reader, c.port, c.baud, c.parity, c.data_bits, c.stop_bits),
        -1);
    // ASSERT ends this iteration when the box count is wrong, so the next lines never index an
    // empty vector; the expected list is printed with the failure.
    ASSERT_EQ(boxes.boxes().size(), 1u) << c.listed;
    EXPECT_EQ(boxes.boxes()[0].title, "OmrOpen 호출오류");
    EXPECT_EQ(boxes.boxes()[0].text, c.listed + kCallFault);
  }
}

// Port codes 2 and 3 become VARNEL_COM3 and VARNEL_COM4, and the box names the port as
// COM<code+1>. One path does not exist; the other exists but is not a terminal line.
TEST(OmrOpenTest, NamesThePortThatCannotBeOpened) {
  ErrorBoxRecorder boxes;
  PortName missing(2, "/nonexistent/tty");
  EXPECT_EQ(OmrOpen(VARNEL_CALLER_ID, 0, 2, 0, 0, 1, 0), -1);
  PortName not_a_line(3, "/dev/null");
  EXPECT_EQ(OmrOpen(VARNEL_CALLER_ID, 0, 3, 0, 0, 1, 0), -1);
  ASSERT_EQ(boxes.boxes().size(), 2u);
  EXPECT_EQ(boxes.boxes()[0].title, "OmrOpen 오류");
  EXPECT_EQ(boxes.boxes()[0].text,
            "지정한 통신포트(COM3)를 열 수 없습니다\n\n작업을 종료하시고 통신포트가 "
            "사용가능한지 확인바랍니다(모뎀,..)");
  // The second failure is checked only for naming COM4, not for its full text.
  EXPECT_NE(boxes.boxes()[1].text.find("(COM4)"), std::string::npos);
  // The failed open left no connection behind.
  char message[VARNEL_MESSAGE_SIZE];
  // With no connection open, a read fails with its own box; this shows that neither failed open
  // kept a descriptor.
  EXPECT_EQ(OmrRead(10, message), -1);
  ASSERT_EQ(boxes.boxes().size(), 3u);
  EXPECT_EQ(boxes.boxes()[2].title, "OmrRead 오류");
}

// All codes from 0 to 8 open the same device. Each open replaces the previous connection, so a
// single close at the end releases it.
TEST(OmrOpenTest, PortCodesReachComOneToNine) {
  ErrorBoxRecorder boxes;
  PtyPeer peer;
  for (int code = 0; code <= 8; ++code) {
    PortName port(code, peer.device());
    // Baud 3, parity 2 and stop-bit code 1 are the highest values accepted elsewhere, so the upper
    // edges are opened here as well.
    EXPECT_EQ(OmrOpen(VARNEL_CALLER_ID, 0, code, 3, 2, 0, 1), 0) << code;
  }
  EXPECT_EQ(OmrClose(), 0);
  EXPECT_TRUE(boxes.boxes().empty());
}

// Cases map the codes to termios settings: baud 0 to 3 give 9600, 19200, 38400 and 115200;
// stop-bit code 1 sets CSTOPB. Every case must also leave the line raw: no hardware or software
// flow control, no input translation, no canonical mode, echo or signals, and no output
// processing.
TEST(OmrOpenTest, SetsARawLineInTheFormatOfTheCodes) {
  struct Case {
    int baud, parity, data_bits, stop_bits;
    speed_t speed;
    tcflag_t stop_bit;
  };
  // (A pseudo-terminal always keeps eight bits without parity, so only speed
  // and stop bits show here.)
  const Case cases[] = {
      {0, 0, 1, 0, B9600, 0},
      {1, 1, 0, 0, B19200, 0},
      {2, 2, 1, 1, B38400, CSTOPB},
      {3, 0, 0, 1, B115200, CSTOPB},
  };
  PtyPeer peer;
  PortName port(0, peer.device());
  // A descriptor opened before the library's sees the settings of the line.
  const int line = open(peer.device().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(line, 0);
  // Each OmrOpen reopens port 0 with new codes over the last connection, and the descriptor opened
  // earlier reads the applied settings back.
  for (const Case& c : cases) {
    ASSERT_EQ(OmrOpen(VARNEL_CALLER_ID, 0, 0, c.baud, c.parity, c.data_bits, c.stop_bits), 0);
    termios settings{};
    ASSERT_EQ(tcgetattr(line, &settings), 0);
    EXPECT_EQ(cfgetospeed(&settings), c.speed);
    EXPECT_EQ(cfgetispeed(&settings), c.speed);
    EXPECT_EQ(settings.c_cflag & CSTOPB, c.stop_bit) << c.baud;
    EXPECT_EQ(settings.c_cflag & CRTSCTS, 0u) << "hardware flow control";
    EXPECT_EQ(settings.c_iflag & (IXON | IXOFF | IXANY | ICRNL | ISTRIP), 0u);
    EXPECT_EQ(settings.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(settings.c_oflag & OPOST, 0u);
  }
  OmrClose();
  close(line);
}

// The parent holds port 0, and a forked child must fail to open it with exactly one open-error
// box. The child reports through its exit status, because gtest failures raised in the child would
// never reach the parent.
TEST(OmrOpenTest, AnotherProcessCannotOpenAPortInUse) {
  PtyPeer peer;
  PortName port(0, peer.device());
  ASSERT_EQ(OpenReader(0), 0);
  // Flushes stdio before fork so buffered output is not written twice, once by each process.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ErrorBoxRecorder boxes;
    const bool refused = OpenReader(0) == -1 && boxes.boxes().size() == 1 &&
                         boxes.boxes()[0].title == "OmrOpen 오류";
    // _exit skips exit handlers and stdio flushing in the child, which would otherwise act on
    // state copied from the parent.
    _exit(refused ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second opener got the port";
  // Reopening in this process closes the old connection first, so it succeeds.
  EXPECT_EQ(OpenReader(0), 0);
  EXPECT_EQ(OmrClose(), 0);
  // A second close with nothing open still returns 0.
  EXPECT_EQ(OmrClose(), 0);
  // Once closed, the port is free for anyone again.
  const pid_t second = fork();
  ASSERT_GE(second, 0);
  // The child exits 0 only if it can take the port the parent released.
  if (second == 0) _exit(OpenReader(0) == 0 ? 0 : 1);
  waitpid(second, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the port stayed locked";
}

// Read checks run before any traffic to the reader. Without a connection the box text is fixed;
// with one, counts 0, 141 and -5 each give a count box that quotes the value. Every refused read
// also empties the caller's message buffer.
TEST(OmrReadTest, ChecksTheConnectionAndTheColumnCount) {
  ErrorBoxRecorder boxes;
  char message[VARNEL_MESSAGE_SIZE] = "stale";
  OmrClose();
  EXPECT_EQ(OmrRead(10, message), -1);
  EXPECT_STREQ(message, "");
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].title, "OmrRead 오류");
  EXPECT_EQ(boxes.boxes()[0].text, "통신포트가 올바르게 열리지 않았습니다\n\n작업을 종료하십시오");

  // Cell (1, 1) is marked first. The final OmrPosLin call expects -1 rather than the 0 a marked
  // cell gives, which shows the cell is gone after the refused reads.
  LoadMarks({{1, 1}});
  PtyPeer peer;
  PortName port(0, peer.device());
  ASSERT_EQ(OpenReader(0), 0);
  for (int count : {0, 141, -5}) {
    std::snprintf(message, sizeof message, "stale");
    EXPECT_EQ(OmrRead(count, message), -1);
    EXPECT_STREQ(message, "");
    EXPECT_EQ(boxes.boxes().back().title, "OmrRead 오류");
    EXPECT_EQ(boxes.boxes().back().text,
              "column(" + std::to_string(count) +
                  ") : 타이밍마크 전체갯수 오류\n\n작업을 종료하시고 카드설정을 확인바랍니다");
  }
  // One box for the unconnected read plus one for each of the three refused counts.
  EXPECT_EQ(boxes.boxes().size(), 4u);
  EXPECT_EQ(OmrPosLin(1, 1, 1, 1), -1) << "the buffer was not cleared";
  OmrClose();
  // Finish returns what the peer received; an empty string means no refused read wrote to the
  // line.
  EXPECT_EQ(peer.Finish(), "") << "a refused read talked to the reader";
}

// With the handler removed, the box title and text are written to standard error rather than
// dropped.
TEST(ErrorBoxTest, WithoutAHandlerTheBoxGoesToStandardError) {
  VarnelSetErrorBoxHandler(nullptr);
  testing::internal::CaptureStderr();
  EXPECT_EQ(OmrOpen(VARNEL_CALLER_ID, 12, 0, 0, 0, 1, 0), -1);
  const std::string written = testing::internal::GetCapturedStderr();
  EXPECT_NE(written.find("OmrOpen 호출오류"), std::string::npos);
  EXPECT_NE(written.find(std::string("reader(12) ") + kCallFault), std::string::npos);
}

// Each of these returns 0 even though no connection is open.
TEST(OmrRejectTest, DoesNothing) {
  EXPECT_EQ(OmrReject(7), 0);
  EXPECT_EQ(OmrSensor(3), 0);
  EXPECT_EQ(OmrCheckTiming(0), 0);
}

}  // namespace
}  // namespace varnel_test
