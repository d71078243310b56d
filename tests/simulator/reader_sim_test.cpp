// reader-sim seen from the host: the bytes it answers to each family's
// commands, its faults, its log and its life across host opens and closes.
#include <gtest/gtest.h>
#include <time.h>
#include <unistd.h>

#include "host_line.h"
#include "support/reader_simulator.h"

namespace tallyo::testing {
namespace {

// Host commands of the reader families, sent as raw bytes.
const std::string kEnq = "\x05";
const std::string kStatusQuery = "?\r";
const std::string kEscStatus = "\x1BQSTS\r";
const std::string kEscRead = "\x1BREAD\r";
const std::string kLevelRead = "\x12r\x11";
const std::string kAck = "\x06";

// DLE 'C' CR blocks CR, and DLE "E001nnn" CR.
std::string HexData(int blocks) {
  return "\x10" + ("C\r" + std::to_string(blocks)) + "\r";
}
std::string LineData(const std::string& count) {
  return "\x10" + ("E001" + count) + "\r";
}

// A run of equal darkness levels: NAK, 0x40 + length, level.
std::string Run(int length, char level) {
  // Three bytes; for example, a run of 5 gives the length byte 0x45.
  return {'\x15', static_cast<char>(0x40 + length), level};
}

// The escape readers' answer to "QSTS": CR, then state '0' ... flags as byte 8.
std::string EscStatus(char flags) {
  // After the opening CR come ten bytes: seven '0's, the flags, two '0's, and then a final CR.
  return "\r0000000" + std::string(1, flags) + "00\r";
}

// Three columns with marks at the edges of the 6-bit groups and of the 12-
// and 24-line readers: (1,1) (1,7) (2,12) (3,24) (3,25) (3,48).
Sheet SampleSheet() {
  Sheet sheet;
  sheet.columns = 3;
  for (auto [column, line] : {std::pair{1, 1}, {1, 7}, {2, 12}, {3, 24}, {3, 25}, {3, 48}})
    sheet.Mark(column, line);
  return sheet;
}

Sheet WithFault(Sheet sheet, Fault fault) {
  sheet.faults.push_back(fault);
  return sheet;
}

std::string Enq48Sample() {
  std::string block(560, '\x40');
  block[0] = '\x41';            // column 1, lines 1..6: line 1
  block[1] = '\x41';            // column 1, lines 7..12: line 7
  block[4 + 1] = '\x60';        // column 2, lines 7..12: line 12
  block[8 + 3] = '\x60';        // column 3, lines 19..24: line 24
  block[280 + 8 + 0] = '\x41';  // column 3, lines 25..30: line 25
  block[280 + 8 + 3] = '\x60';  // column 3, lines 43..48: line 48
  return block + "\r";
}

// Eight bytes a column, six lines each.
const std::string kEscSample = "\rAA@@@@@@@`@@@@@@@@@`A@@`\r";

// Darkness levels of the sample sheet, marked cells at `level`.
std::string LevelSample(char level) {
  // Each column starts with 'a' and lists 48 levels: column 1 is 1 + 5 + 1 + 41, column 2 is 11 +
  // 1 + 36, and column 3 is 23 + 2 + 22 + 1.
  std::string m(1, level);
  return "a" + m + Run(5, '0') + m + Run(41, '0') +               // lines 1, 7
         "a" + Run(11, '0') + m + Run(36, '0') +                  // line 12
         "a" + Run(23, '0') + m + m + Run(22, '0') + m + "\r\n";  // lines 24, 25, 48
}

struct Exchange {
  std::string send;
  std::string reply;
};

// An exact reply returns only after 200 ms with no bytes, and an empty expected reply checks that
// nothing arrives in that time.
void ExpectReplies(HostLine& host, const std::vector<Exchange>& exchanges) {
  for (const Exchange& exchange : exchanges) {
    host.Send(exchange.send);
    // One byte more than expected, to catch a reply that is too long.
    EXPECT_EQ(host.Receive(exchange.reply.size() + 1, 200), exchange.reply) << exchange.send;
  }
}

struct FamilyCase {
  int type;
  std::vector<Exchange> exchanges;
};

class FamilyTest : public ::testing::TestWithParam<FamilyCase> {};

// After the exchanges, the simulator's log must hold exactly the bytes sent, in order.
TEST_P(FamilyTest, ReadsTheSampleSheetInItsOwnFormat) {
  const FamilyCase& c = GetParam();
  ReaderSimulator reader(c.type, {SampleSheet()});
  HostLine host(reader.device());
  ExpectReplies(host, c.exchanges);
  std::string sent;
  for (const Exchange& exchange : c.exchanges) sent += exchange.send;
  EXPECT_EQ(reader.ReceivedBytes(sent.size()), sent);
}

// One case per reader type. For type 0, the sample sheet's three columns come back as six
// characters and a CR, and a second ENQ after the only sheet gets "S\r". Type 8 puts kAck before
// its replies.
std::vector<FamilyCase> FamilyCases() {
  return {
      {0, {{kEnq, "AA@`@@\r"}, {kEnq, "S\r"}}},
      {1,
       {{kStatusQuery, "0"}, {HexData(1), "820001" + std::string(24, '0')}, {kStatusQuery, "5"}}},
      {2, {{kStatusQuery, "0"}, {LineData("003"), "AG\rL\rX\r"}, {kStatusQuery, "5"}}},
      {6, {{kStatusQuery, "0"}, {LineData("003"), "06\r;\rGH_\r"}}},
      {7, {{kStatusQuery, "0"}, {LineData("002"), "06\r;\r"}, {kStatusQuery, "B"}}},
      {8,
       {{kStatusQuery, kAck + "0"},
        {LineData("003"), "06\r;\rGH_\r"},
        {"\x13R04\r", ""},
        {kStatusQuery, kAck + "5"}}},
      {10, {{kStatusQuery, kAck + "0"}, {LineData("001"), "06\r"}}},
      {3, {{kEnq, Enq48Sample()}, {kEnq, "S\r"}}},
      {4, {{kLevelRead, LevelSample('F')}, {kLevelRead, "\r\n"}}},
      {5, {{kEscStatus, EscStatus(0x03)}, {kEscRead, kEscSample}, {kEscStatus, EscStatus(0x02)}}},
      {9, {{kEscStatus, EscStatus(0x03)}, {"\x1BHOPR L\r", "\r"}, {kEscRead, kEscSample}}},
  };
}

// Each test is named after its reader type, e.g. Type0.
INSTANTIATE_TEST_SUITE_P(Readers, FamilyTest, ::testing::ValuesIn(FamilyCases()),
                         [](const auto& info) { return "Type" + std::to_string(info.param.type); });

struct FaultCase {
  const char* name;
  int type;
  Fault fault;
  std::vector<Exchange> exchanges;
};

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, ChangesTheRepliesItNames) {
  const FaultCase& c = GetParam();
  ReaderSimulator reader(c.type, {WithFault(SampleSheet(), c.fault)});
  HostLine host(reader.device());
  ExpectReplies(host, c.exchanges);
}

// Each fault applies to the sample sheet. SilenceAfter 3 stops after "AA@", and Columns 1 keeps
// only the first column's two characters of "AA@`@@".
std::vector<FaultCase> FaultCases() {
  const Fault no_status{FaultKind::kSilence, "", 0, FaultTarget::kStatus};
  const Fault hopper_answer{FaultKind::kReply, "?", 0, FaultTarget::kHopper};
  // The long fault pads the reply to 8000 characters: the sample's six plus 7994 more, then a CR.
  const std::string long_enq = "AA@`@@" + std::string(7994, '@') + "\r";
  return {
      {"EnqStatusWord", 0, {FaultKind::kStatus, "FEE"}, {{kEnq, "FEE\r"}}},
      {"EnqNoPaper", 0, {FaultKind::kNoPaper}, {{kEnq, "S\r"}}},
      {"SilenceAfter", 0, {FaultKind::kSilence, "", 3}, {{kEnq, "AA@"}}},
      {"Columns", 0, {FaultKind::kColumns, "", 1}, {{kEnq, "AA\r"}}},
      {"Reply", 0, {FaultKind::kReply, "XY\r"}, {{kEnq, "XY\r"}}},
      {"Long", 0, {FaultKind::kLong, "", 8000}, {{kEnq, long_enq}}},
      {"HexStatus", 1, {FaultKind::kStatus, "2"}, {{kStatusQuery, "2"}}},
      {"HexSilentStatus", 1, no_status, {{kStatusQuery, ""}}},
      {"HexColumns",
       1,
       {FaultKind::kColumns, "", 2},
       {{kStatusQuery, "0"}, {HexData(1), "820001"}}},
      {"LineDetail", 7, {FaultKind::kStatus, "CX"}, {{kStatusQuery, "C"}, {"?F\r", "X"}}},
      {"LineLong",
       6,
       {FaultKind::kLong, "", 12},
       {{kStatusQuery, "0"}, {LineData("002"), "06~~~~~~~\r;\r"}}},
      {"LevelStatus", 4, {FaultKind::kStatus, "X"}, {{kLevelRead, "X\r\n"}}},
      {"LevelDarkness", 4, {FaultKind::kLevel, "", 9}, {{kLevelRead, LevelSample('9')}}},
      {"EscDoubleFeed", 5, {FaultKind::kStatus, "0\x11"}, {{kEscStatus, EscStatus(0x11)}}},
      {"EscAnswerNotCr", 9, hopper_answer, {{kEscStatus, EscStatus(0x03)}, {"\x1BHOPR L\r", "?"}}},
  };
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTest, ::testing::ValuesIn(FaultCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReaderSimTest, TheSheetAfterAFaultyOneReadsNormally) {
  Sheet next;
  next.columns = 1;
  next.Mark(1, 1);
  next.Mark(2, 1);  // past the sheet's one column: sent blank
  ReaderSimulator reader(1, {WithFault(SampleSheet(), {FaultKind::kStatus, "4"}), next});
  HostLine host(reader.device());
  ExpectReplies(
      host, {{kStatusQuery, "4"}, {kStatusQuery, "0"}, {HexData(1), "800" + std::string(27, '0')}});
}

TEST(ReaderSimTest, GarbageIsTheGivenNumberOfBytes) {
  // Asking for 60 bytes shows that no more than 50 arrive, and the bytes must not all be the same.
  ReaderSimulator reader(0, {WithFault(SampleSheet(), {FaultKind::kGarbage, "", 50})});
  HostLine host(reader.device());
  host.Send(kEnq);
  std::string garbage = host.Receive(60, 300);
  EXPECT_EQ(garbage.size(), 50u);
  EXPECT_NE(garbage, std::string(50, garbage[0]));
}

TEST(ReaderSimTest, CloseFaultHangsUpMidReplyAndEnds) {
  // The close fault at 4 ends the line after four bytes of the read reply, after which
  // IsRunning(3000) must report false.
  ReaderSimulator reader(5, {WithFault(SampleSheet(), {FaultKind::kClose, "", 4})});
  HostLine host(reader.device());
  host.Send(kEscStatus);
  EXPECT_EQ(host.Receive(20, 300), EscStatus(0x03));
  host.Send(kEscRead);
  EXPECT_EQ(host.Receive(4, 300), "\rAA@");
  EXPECT_TRUE(host.HungUp());
  EXPECT_FALSE(reader.IsRunning(3000));
}

TEST(ReaderSimTest, AnUnpluggedReaderComesBackUnderTheSameName) {
  Sheet second;
  second.columns = 1;
  second.Mark(1, 2);
  ReaderSimulator reader(0, {WithFault(SampleSheet(), {FaultKind::kUnplug, "", 3}), second});
  // The stable port name is also placed in VARNEL_COM1.
  reader.UseStablePortName();
  EXPECT_EQ(std::string(::getenv("VARNEL_COM1")), reader.stable_port_name());
  {
    HostLine host(reader.stable_port_name());
    host.Send(kEnq);
    EXPECT_EQ(host.Receive(4, 300), "AA@");
    EXPECT_TRUE(host.HungUp());
  }
  // The fault leaves the simulator running, but the stable name is gone until Plug; the next open
  // then reads the second sheet.
  EXPECT_TRUE(reader.IsRunning(300));
  EXPECT_NE(::access(reader.stable_port_name().c_str(), F_OK), 0) << "the name went away too";
  reader.Plug();
  HostLine host(reader.stable_port_name());
  host.Send(kEnq);
  EXPECT_EQ(host.Receive(4, 300), "B@\r");
  // Pulled while idle, and back again.
  reader.Unplug();
  EXPECT_TRUE(host.HungUp());
  reader.Plug();
  HostLine again(reader.stable_port_name());
  again.Send(kEnq);
  // With both sheets used up, an ENQ gets "S\r".
  EXPECT_EQ(again.Receive(3, 300), "S\r");
}

TEST(ReaderSimTest, ARunOnReplyIsSentWholeWhateverTheHostSays) {
  // 200 unmarked column lines, paced at 9600 baud: about 200 ms.
  for (bool run_on : {false, true}) {
    Sheet sheet;
    sheet.columns = 1;
    sheet.faults.push_back({FaultKind::kColumns, "", 200});
    if (run_on) sheet.faults.push_back({FaultKind::kRunOn});
    // Type 6 on port 2 at 9600 baud. Each column line is a lone CR, so the status query sent after
    // the first two CRs reaches the simulator mid-reply.
    ReaderSimulator reader(6, {sheet}, 2, 9600);
    HostLine host(reader.device());
    host.Send(kStatusQuery);
    EXPECT_EQ(host.Receive(1, 300), "0");
    host.Send(LineData("002"));
    EXPECT_EQ(host.Receive(2, 300), "\r\r");
    host.Send(kStatusQuery);  // the host moves on to the next sheet
    const std::string rest = host.Receive(300, 300);
    // With the run-on fault, the other 198 CRs still arrive before the status reply '5'. Without
    // it, the reply stops early and '5' follows.
    if (run_on) {
      EXPECT_EQ(rest, std::string(198, '\r') + "5");
    } else {
      EXPECT_LT(rest.size(), 150u) << "the reply was cut short when the host spoke";
      EXPECT_EQ(rest.back(), '5');
    }
  }
}

TEST(ReaderSimTest, ServesTheHostAcrossClosesAndReopens) {
  Sheet second;
  second.columns = 1;
  second.Mark(1, 2);
  ReaderSimulator reader(0, {SampleSheet(), second});
  {
    HostLine host(reader.device());
    host.Send(kEnq);
    EXPECT_EQ(host.Receive(8, 300), "AA@`@@\r");
  }
  {
    HostLine host(reader.device());
    host.Send(kEnq);
    EXPECT_EQ(host.Receive(8, 300), "B@\r");
  }
  // The log spans both opens of the device.
  EXPECT_EQ(reader.ReceivedBytes(2), kEnq + kEnq);
  // Clearing the log and loading a new stack start the reader over from the sample sheet.
  reader.ClearReceivedBytes();
  reader.Load({SampleSheet()});
  HostLine host(reader.device());
  // The stray "x" is logged, but the ENQ after it still gets the first sheet.
  host.Send("x" + kEnq);
  EXPECT_EQ(host.Receive(8, 300), "AA@`@@\r");
  EXPECT_EQ(reader.ReceivedBytes(2), "x" + kEnq);
}

TEST(ReaderSimTest, PacesRepliesAtTheLineSpeed) {
  Sheet sheet;
  sheet.columns = 50;  // 101 bytes: about 105 ms at 9600 baud
  // 50 columns at two characters each, plus a CR, is 101 bytes. At 9600 baud and ten bits a byte
  // that is about 105 ms, and the 90 ms check leaves a margin.
  ReaderSimulator reader(0, {sheet}, 2, 9600);
  HostLine host(reader.device());
  timespec start, end;
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  host.Send(kEnq);
  EXPECT_EQ(host.Receive(101, 1000).size(), 101u);
  ::clock_gettime(CLOCK_MONOTONIC, &end);
  double seconds = (end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) / 1e9;
  EXPECT_GE(seconds, 0.09);
}

TEST(ReaderSimTest, PointsTheComPortVariableAtTheDevice) {
  // Port 3 sets VARNEL_COM3 to the simulator's device and gives port code 2.
  ReaderSimulator reader(0, {}, 3);
  EXPECT_EQ(reader.port_code(), 2);
  ASSERT_NE(::getenv("VARNEL_COM3"), nullptr);
  EXPECT_EQ(std::string(::getenv("VARNEL_COM3")), reader.device());
}

TEST(ReaderSimTest, AFailedStartThrowsAndLeavesThePortAlone) {
  ::unsetenv("VARNEL_COM4");
  // An unknown type throws before VARNEL_COM4 is ever set.
  EXPECT_THROW(ReaderSimulator(12, {}, 4), std::runtime_error);  // no reader type 12
  EXPECT_EQ(::getenv("VARNEL_COM4"), nullptr);
}

}  // namespace
}  // namespace tallyo::testing
