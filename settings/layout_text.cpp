#include "settings/layout_text.h"

#include <cstdio>

#include "core/text_helpers.h"

namespace tallyo {
namespace {

// A line is read in pieces of this many characters at most.
constexpr size_t kPieceLength = 239;
// Values above this are ignored, as a byte that cannot be written.
constexpr long long kMostValue = 250;
// The reader collects no more values than this; more count as a wrong
// number of values.
constexpr size_t kMostValues = 300;

constexpr std::string_view kEndMark = "[end]";

// Leading spaces skipped, an optional sign, decimal digits up to the first
// other character; 0 when there are none. Saturates instead of overflowing.
long long DecimalValue(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (value < 1'000'000'000'000LL) value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

}  // namespace

std::string LayoutTextOf(const CardKind& kind, const LayoutRecord& record) {
  std::string text;
  char line[32];
  for (int k = 0; k < kind.bytes_in_use; ++k) {
    std::snprintf(line, sizeof line, "%-3d, pos %d\r\n", record.bytes[static_cast<size_t>(k)],
                  k + 1);
    text += line;
  }
  text += "[end]\r\n";
  return text;
}

LayoutTextReading ReadLayoutText(const CardKind& kind, std::string_view text) {
  LayoutTextReading reading;
  std::vector<long long> values;
  bool complete = false;
  bool too_many = false;
  size_t pos = 0;
  while (pos < text.size()) {
    std::string_view line = NextLinePiece(text, pos, kPieceLength);
    line = line.substr(0, line.find_first_of(std::string_view("\r\n\0", 3)));
    if (line.starts_with(kEndMark)) {
      complete = true;
      break;
    }
    // The text up to the first comma, leading commas skipped.
    size_t start = line.find_first_not_of(',');
    if (start == std::string_view::npos) continue;
    std::string_view field = line.substr(start);
    field = field.substr(0, field.find(','));
    long long value = DecimalValue(field);
    if (value > kMostValue) continue;
    if (values.size() == kMostValues) {
      too_many = true;
      continue;
    }
    values.push_back(value);
  }
  if (!complete) {
    reading.error = "설정 파일 형식이 바르지 않습니다 (end 없음)";
    return reading;
  }
  if (too_many || values.size() != static_cast<size_t>(kind.bytes_in_use)) {
    reading.error = "설정 파일의 항목 갯수가 바르지 않습니다";
    return reading;
  }
  reading.bytes.reserve(values.size());
  for (long long value : values) reading.bytes.push_back(static_cast<uint8_t>(value & 0xFF));
  return reading;
}

}  // namespace tallyo
