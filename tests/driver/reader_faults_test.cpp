// Faults every protocol family meets the same way: a device that goes away
// in the middle of a reply, and bytes that make no sense.
#include <gtest/gtest.h>

#include "driver_fixture.h"

namespace varnel_test {
namespace {

using tallyo::FaultKind;
using tallyo::Sheet;

const char kDeviceGone[] =
    "리더와의 연결이 끊어졌습니다. 통신케이블(USB 변환기)과 리더 전원을 확인하세요";

TEST(ReaderFaultsTest, ADeviceThatClosesMidReplyIsAFaultNotAHang) {
  for (int type = 0; type <= 11; ++type) {
    Sheet sheet = PatternSheet(140);
    sheet.faults.push_back({FaultKind::kClose, "", 5});
    tallyo::testing::ReaderSimulator reader(type, {sheet});
    ASSERT_EQ(OpenReader(type, reader.port_code()), 0);
    char message[VARNEL_MESSAGE_SIZE];
    const double start = NowSeconds();
    EXPECT_EQ(OmrRead(140, message), -1) << "type " << type;
    EXPECT_STREQ(message, kDeviceGone) << "type " << type;
    // Asking again does not wait for a byte timeout either.
    EXPECT_EQ(OmrRead(140, message), -1);
    EXPECT_STREQ(message, kDeviceGone);
    EXPECT_LT(NowSeconds() - start, 2.5) << "type " << type << " waited for a timeout";
    EXPECT_EQ(OmrClose(), 0);
  }
}

TEST(ReaderFaultsTest, GarbageNeverBreaksTheNextSheet) {
  for (int type = 0; type <= 11; ++type) {
    const Sheet good = PatternSheet(10);
    Sheet garbage = PatternSheet(10);
    garbage.faults.push_back({FaultKind::kGarbage, "", 7500});
    tallyo::testing::ReaderSimulator reader(type, {garbage, good});
    ReadSheet(reader, type, 10, {5, 1});  // any result, as long as nothing breaks
    const ReadOutcome next = ReadSheet(reader, type, 10);
    EXPECT_GE(next.result, 0) << "type " << type << ": " << next.message;
  }
}

}  // namespace
}  // namespace varnel_test
