// reader-sim seen from the host: the bytes it answers to each family's
// commands, its faults, its log and its life across host opens and closes.
#include <gtest/gtest.h>
#include <time.h>

#include "host_line.h"
#include "support/reader_simulator.h"

namespace tallyo::testing {
namespace {

const std::string kEnq = "\x05";
const std::string kStatusQuery = "?\r";
const std::string kEscStatus = "\x1BQSTS\r";
const std::string kEscRead = "\x1BREAD\r";
const std::string kLevelRead = "\x12r\x11";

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

struct Exchange {
  std::string send;
  std::string reply;
};

struct FamilyCase {
  int type;
  std::vector<Exchange> exchanges;
};

class FamilyTest : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(FamilyTest, ReadsTheSampleSheetInItsOwnFormat) {
  const FamilyCase& c = GetParam();
  ReaderSimulator reader(c.type, {SampleSheet()});
  HostLine host(reader.device());
  std::string sent;
  for (const Exchange& exchange : c.exchanges) {
    host.Send(exchange.send);
    sent += exchange.send;
    EXPECT_EQ(host.Receive(exchange.reply.size() + 1, 200), exchange.reply) << exchange.send;
  }
  EXPECT_EQ(reader.ReceivedBytes(sent.size()), sent);
}

INSTANTIATE_TEST_SUITE_P(Readers, FamilyTest,
                         ::testing::Values(FamilyCase{0, {{kEnq, "AA@`@@\r"}, {kEnq, "S\r"}}},
                                           FamilyCase{1,
                                                      {{kStatusQuery, "0"},
                                                       {"\x10"
                                                        "C\r1\r",
                                                        "820001" + std::string(24, '0')},
                                                       {kStatusQuery, "5"}}},
                                           FamilyCase{2,
                                                      {{kStatusQuery, "0"},
                                                       {"\x10"
                                                        "E001003\r",
                                                        "AG\rL\rX\r"},
                                                       {kStatusQuery, "5"}}},
                                           FamilyCase{6,
                                                      {{kStatusQuery, "0"},
                                                       {"\x10"
                                                        "E001003\r",
                                                        "06\r;\rGH_\r"}}},
                                           FamilyCase{7,
                                                      {{kStatusQuery, "0"},
                                                       {"\x10"
                                                        "E001002\r",
                                                        "06\r;\r"},
                                                       {kStatusQuery, "B"}}},
                                           FamilyCase{8,
                                                      {{kStatusQuery,
                                                        "\x06"
                                                        "0"},
                                                       {"\x10"
                                                        "E001003\r",
                                                        "06\r;\rGH_\r"},
                                                       {"\x13R04\r", ""},
                                                       {kStatusQuery,
                                                        "\x06"
                                                        "5"}}},
                                           FamilyCase{10,
                                                      {{kStatusQuery,
                                                        "\x06"
                                                        "0"},
                                                       {"\x10"
                                                        "E001001\r",
                                                        "06\r"}}},
                                           FamilyCase{3, {{kEnq, Enq48Sample()}, {kEnq, "S\r"}}},
                                           FamilyCase{4,
                                                      {{kLevelRead,
                                                        "aF\x15\x45"
                                                        "0F\x15\x69"
                                                        "0"  // column 1: lines 1, 7
                                                        "a\x15\x4B"
                                                        "0F\x15\x64"
                                                        "0"  // column 2: line 12
                                                        "a\x15\x57"
                                                        "0FF\x15\x56"
                                                        "0F\r\n"},  // column 3: lines 24, 25, 48
                                                       {kLevelRead, "\r\n"}}},
                                           FamilyCase{5,
                                                      {{kEscStatus,
                                                        "\r0000000\x03"
                                                        "00\r"},
                                                       {kEscRead, "\rAA@@@@@@@`@@@@@@@@@`A@@`\r"},
                                                       {kEscStatus,
                                                        "\r0000000\x02"
                                                        "00\r"}}},
                                           FamilyCase{
                                               9,
                                               {{kEscStatus,
                                                 "\r0000000\x03"
                                                 "00\r"},
                                                {"\x1BHOPR L\r", "\r"},
                                                {kEscRead, "\rAA@@@@@@@`@@@@@@@@@`A@@`\r"}}}),
                         [](const auto& info) { return "Type" + std::to_string(info.param.type); });

struct FaultCase {
  const char* name;
  int type;
  Fault fault;
  std::vector<Exchange> exchanges;  // then the next sheet reads normally
};

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, ChangesTheRepliesItNames) {
  const FaultCase& c = GetParam();
  ReaderSimulator reader(c.type, {WithFault(SampleSheet(), c.fault)});
  HostLine host(reader.device());
  for (const Exchange& exchange : c.exchanges) {
    host.Send(exchange.send);
    EXPECT_EQ(host.Receive(exchange.reply.size() + 1, 200), exchange.reply) << exchange.send;
  }
}

TEST(ReaderSimTest, TheSheetAfterAFaultyOneReadsNormally) {
  Sheet next;
  next.columns = 1;
  next.Mark(1, 1);
  ReaderSimulator reader(1, {WithFault(SampleSheet(), {FaultKind::kStatus, "4"}), next});
  HostLine host(reader.device());
  host.Send(kStatusQuery);
  EXPECT_EQ(host.Receive(2, 300), "4");
  host.Send(kStatusQuery);
  EXPECT_EQ(host.Receive(2, 300), "0");
  host.Send(
      "\x10"
      "C\r1\r");
  EXPECT_EQ(host.Receive(31, 300), "800" + std::string(27, '0'));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultTest,
    ::testing::Values(
        FaultCase{"EnqStatusWord", 0, {FaultKind::kStatus, "FEE"}, {{kEnq, "FEE\r"}}},
        FaultCase{"EnqNoPaper", 0, {FaultKind::kNoPaper}, {{kEnq, "S\r"}}},
        FaultCase{"SilenceAfter", 0, {FaultKind::kSilence, "", 3}, {{kEnq, "AA@"}}},
        FaultCase{"Columns", 0, {FaultKind::kColumns, "", 1}, {{kEnq, "AA\r"}}},
        FaultCase{"Reply", 0, {FaultKind::kReply, "XY\r"}, {{kEnq, "XY\r"}}},
        FaultCase{"Long",
                  0,
                  {FaultKind::kLong, "", 8000},
                  {{kEnq, "AA@`@@" + std::string(7994, '\x40') + "\r"}}},
        FaultCase{"HexStatus", 1, {FaultKind::kStatus, "2"}, {{kStatusQuery, "2"}}},
        FaultCase{"HexSilentStatus",
                  1,
                  {FaultKind::kSilence, "", 0, FaultTarget::kStatus},
                  {{kStatusQuery, ""}}},
        FaultCase{"HexColumns",
                  1,
                  {FaultKind::kColumns, "", 2},
                  {{kStatusQuery, "0"},
                   {"\x10"
                    "C\r1\r",
                    "820001"}}},
        FaultCase{
            "LineDetail", 7, {FaultKind::kStatus, "CX"}, {{kStatusQuery, "C"}, {"?F\r", "X"}}},
        FaultCase{"LineLong",
                  6,
                  {FaultKind::kLong, "", 12},
                  {{kStatusQuery, "0"},
                   {"\x10"
                    "E001002\r",
                    "06~~~~~~~\r;\r"}}},
        FaultCase{"LevelStatus", 4, {FaultKind::kStatus, "X"}, {{kLevelRead, "X\r\n"}}},
        FaultCase{"LevelDarkness",
                  4,
                  {FaultKind::kLevel, "", 9},
                  {{kLevelRead,
                    "a9\x15\x45"
                    "09\x15\x69"
                    "0"
                    "a\x15\x4B"
                    "09\x15\x64"
                    "0"
                    "a\x15\x57"
                    "099\x15\x56"
                    "09\r\n"}}},
        FaultCase{"EscDoubleFeed",
                  5,
                  {FaultKind::kStatus, "0\x11"},
                  {{kEscStatus,
                    "\r0000000\x11"
                    "00\r"}}},
        FaultCase{"EscAnswerNotCr",
                  9,
                  {FaultKind::kReply, "?", 0, FaultTarget::kHopper},
                  {{kEscStatus,
                    "\r0000000\x03"
                    "00\r"},
                   {"\x1BHOPR L\r", "?"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReaderSimTest, GarbageIsTheGivenNumberOfBytes) {
  ReaderSimulator reader(0, {WithFault(SampleSheet(), {FaultKind::kGarbage, "", 50})});
  HostLine host(reader.device());
  host.Send(kEnq);
  std::string garbage = host.Receive(60, 300);
  EXPECT_EQ(garbage.size(), 50u);
  EXPECT_NE(garbage, std::string(50, garbage[0]));
}

TEST(ReaderSimTest, CloseFaultHangsUpMidReplyAndEnds) {
  ReaderSimulator reader(5, {WithFault(SampleSheet(), {FaultKind::kClose, "", 4})});
  HostLine host(reader.device());
  host.Send(kEscStatus);
  EXPECT_EQ(host.Receive(20, 300),
            "\r0000000\x03"
            "00\r");
  host.Send(kEscRead);
  EXPECT_EQ(host.Receive(4, 300), "\rAA@");
  EXPECT_TRUE(host.HungUp());
  EXPECT_FALSE(reader.IsRunning(3000));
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
  EXPECT_EQ(reader.ReceivedBytes(2), kEnq + kEnq);
  reader.ClearReceivedBytes();
  reader.Load({SampleSheet()});
  HostLine host(reader.device());
  host.Send("x" + kEnq);
  EXPECT_EQ(host.Receive(8, 300), "AA@`@@\r");
  EXPECT_EQ(reader.ReceivedBytes(2), "x" + kEnq);
}

TEST(ReaderSimTest, PacesRepliesAtTheLineSpeed) {
  Sheet sheet;
  sheet.columns = 50;  // 101 bytes: about 105 ms at 9600 baud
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
  ReaderSimulator reader(0, {}, 3);
  EXPECT_EQ(reader.port_code(), 2);
  ASSERT_NE(::getenv("VARNEL_COM3"), nullptr);
  EXPECT_EQ(std::string(::getenv("VARNEL_COM3")), reader.device());
}

TEST(ReaderSimTest, AFailedStartThrowsAndLeavesThePortAlone) {
  ::unsetenv("VARNEL_COM4");
  EXPECT_THROW(ReaderSimulator(12, {}, 4), std::runtime_error);  // no reader type 12
  EXPECT_EQ(::getenv("VARNEL_COM4"), nullptr);
}

}  // namespace
}  // namespace tallyo::testing
