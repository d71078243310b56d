/*
 * Pins the fixed tables that describe each card kind and its settings. This covers per-kind
 * metadata, the exact label and remark of each layout item, and named item constants that point at
 * their matching rows. It also covers the entry lists of the layout and reader selectors, and
 * LayoutRecord's placing of item N at byte N+13 as one unsigned byte. Kinds are indexed 0 to 2 by
 * their position in kCardKinds, which must equal KindIndex of each kind's id. Items are numbered
 * from 1 into each kind's items array.
 */
#include "core/layout_tables.h"

#include "core/card_kinds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/layout_record.h"

namespace tallyo {
namespace {

TEST(LayoutTables, CardKindTable) {
  // One row per kind, in kCardKinds order. It holds the record slot, the bytes in use, the item
  // count and settings count, and the texts and prefixes the screens and option keys use.
  struct Row {
    const char* name;
    int record;
    int bytes_in_use;
    int item_count;
    const char* preset_prefix;
    size_t settings;
    const char* screen_caption;
    const char* screen_name;
    const char* options_key_prefix;
    const char* settings_tab_caption;
  } expected[] = {
      {"학생카드", 4, 131, 117, "hak", 9, "학생카드 읽기", "TFormVlCard2", "vl_card2_",
       "학생카드 설정"},
      {"정답카드", 3, 128, 114, "dap", 9, "정답카드 읽기", "TFormVlCard1", "vl_card1_",
       "정답카드 설정"},
      {"점수카드", 7, 127, 113, "jum", 8, "점수카드 읽기", "TFormVlCard3", "vl_card3_",
       "점수카드 설정"},
  };
  for (int kind = 0; kind < kCardKindCount; ++kind) {
    const CardKind& card = kCardKinds[kind];
    const Row& row = expected[kind];
    SCOPED_TRACE(row.preset_prefix);
    EXPECT_STREQ(card.name, row.name);
    EXPECT_EQ(card.record, row.record);
    EXPECT_EQ(card.bytes_in_use, row.bytes_in_use);
    EXPECT_EQ(card.item_count, row.item_count);
    EXPECT_STREQ(card.preset_prefix, row.preset_prefix);
    // Each item has exactly one text entry, so the items array is as long as item_count.
    EXPECT_EQ(card.items.size(), static_cast<size_t>(row.item_count));
    EXPECT_EQ(card.settings.size(), row.settings);
    EXPECT_EQ(KindIndex(card.id), kind);
    EXPECT_STREQ(card.screen_caption, row.screen_caption);
    EXPECT_STREQ(card.screen_name, row.screen_name);
    EXPECT_STREQ(card.options_key_prefix, row.options_key_prefix);
    EXPECT_STREQ(card.settings_tab_caption, row.settings_tab_caption);
    // The last item is the last byte in use.
    EXPECT_EQ(kFirstItemByte + card.item_count, card.bytes_in_use);
    // Every label and remark must be present and non-empty.
    for (const LayoutItemText& item : card.items) {
      ASSERT_NE(item.label, nullptr);
      ASSERT_NE(item.remark, nullptr);
      EXPECT_GT(std::strlen(item.label), 0u);
      EXPECT_GT(std::strlen(item.remark), 0u);
    }
  }
}

// Neighbouring rows differ in single spaces; these are the ones most easily
// mistyped.
TEST(LayoutTables, ItemTextsAreExact) {
  // A kind and a 1-based item number, with the exact label and remark that row must carry.
  struct Sample {
    CardKindId kind;
    int item;
    const char* label;
    const char* remark;
  } samples[] = {
      {CardKindId::kStudent, 1, "카드 전체 칼럼수", "칼럼 (타이밍마크 전체갯수)"},
      {CardKindId::kStudent, 26, "[반] 첫째자리 마크갯수",
       "개 (29반까지 표기시 3개로 설정; 0,1,2)"},
      {CardKindId::kStudent, 35, "[선다형] 문항수", "문항 (1 ~ 60)"},
      {CardKindId::kStudent, 79, "[서답형 문항별 점수표기] 문항수", "문항 (없으면 0, 최대 20문항)"},
      {CardKindId::kStudent, 88, "[서답형 점수표기] 정수부 전체 항목갯수",
       "개 (점수표기 전체 항목갯수)"},
      {CardKindId::kStudent, 89, "[서답형 점수표기] 정수부 블록수",
       "블록/문항 (한 줄 이상에 걸쳐 점수 표기시)"},
      {CardKindId::kStudent, 106, "[서답형 점수표기] 소수부 블록수",
       "블록/문항 (한 줄 이상에 걸쳐 점수표기시)"},
      {CardKindId::kStudent, 117, "[서답형 점수표기] 소수부 항목10점수", "점 (0 ~ 99)"},
      {CardKindId::kAnswerKey, 1, "카드 전체 칼럼수", "칼럼 (타이밍마크 전체 갯수)"},
      {CardKindId::kAnswerKey, 17, "[선다형 정답] 문항수", "문항 (1 ~ 60)"},
      {CardKindId::kAnswerKey, 24, "[선다형 정답] 블록당 그룹수",
       "그룹/블록(5번/10번 단위로 문항사이를 띄우는 경우)"},
      {CardKindId::kAnswerKey, 74, "[선다형 채점유형] 'OR 연산' 시작칼럼", "칼럼 (없으면 0)"},
      {CardKindId::kAnswerKey, 77, "[서답형 점수표기] 블록수", "블록/과목"},
      {CardKindId::kAnswerKey, 85, "[서답형 점수표기] 정수부 전체항목갯수",
       "개 (점수표기 전체 항목갯수)"},
      {CardKindId::kAnswerKey, 114, "[서답형 점수표기] 소수부 항목10점수", "점 (0 ~ 99)"},
      {CardKindId::kScore, 1, "카드 전체칼럼수", "칼럼 (타이밍마크 전체갯수)"},
      {CardKindId::kScore, 17, "[과목코드] 시작칼럼", "칼럼 (없으면 0 ; 수작업으로 코드입력)"},
      {CardKindId::kScore, 30, "[점수입력구분 : 실기+] 시작칼럼",
       "칼럼 (없으면 0 ; 표기시 실기에 합산)"},
      {CardKindId::kScore, 37, "[점수] 카드당 학생수", "명/카드(0 ~ 75)"},
      {CardKindId::kScore, 105, "[점수 블록10] 학생수", "명/블록10"},
      {CardKindId::kScore, 113, "[점수표기] 소수부 Skip라인", "Skip 라인"},
  };
  for (const Sample& s : samples) {
    // Item numbers start at 1, so item n is items[n - 1].
    const LayoutItemText& item = CardKindOf(s.kind).items[s.item - 1];
    EXPECT_STREQ(item.label, s.label) << "kind " << KindIndex(s.kind) << " item " << s.item;
    EXPECT_STREQ(item.remark, s.remark) << "kind " << KindIndex(s.kind) << " item " << s.item;
  }
  // Code page 949 bytes: one byte per ASCII character, two per Hangul syllable.
  EXPECT_EQ(std::string(kStudentLayoutItems[34].label),
            "[\xBC\xB1\xB4\xD9\xC7\xFC] \xB9\xAE\xC7\xD7\xBC\xF6");
}

// The named items point at the rows whose labels say what they are; the
// runs built from a first item reach the right last one.
TEST(LayoutTables, NamedItemsMatchTheirLabels) {
  namespace student = student_items;
  namespace answer_key = answer_key_items;
  namespace score = score_items;
  // Each sample is a named LayoutItem constant, either a plain item or a field of a grouped one (a
  // cell line, skip column, per-row count or points[9]), paired with the label of the row it must
  // point at.
  struct Sample {
    CardKindId kind;
    LayoutItem item;
    const char* label;
  } samples[] = {
      {CardKindId::kStudent, kCardColumnsItem, "카드 전체 칼럼수"},
      {CardKindId::kStudent, student::kAbsenceMarks[2].cell.line, "[상고결] 시작라인"},
      {CardKindId::kStudent, student::kDepartment.skip_column, "[학과] Skip칼럼"},
      {CardKindId::kStudent, student::kDepartmentCount, "[학과] 학과수"},
      {CardKindId::kStudent, student::kClassFirstDigitMarks, "[반] 첫째자리 마크갯수"},
      {CardKindId::kStudent, student::kSubject.skip_line, "[과목코드] Skip라인"},
      {CardKindId::kStudent, student::kQuestionsPerBlock, "[선다형] 블록당 문항수"},
      {CardKindId::kStudent, student::kAnswerBlocks[11].line, "[선다형] 블록12 시작라인"},
      {CardKindId::kStudent, student::kOtherScore.decimal.skip_line, "[기타 점수] 소수부 Skip라인"},
      {CardKindId::kStudent, student::kScoredBlockLineMove,
       "[서답형 점수표기] 블록별 시작위치사이의 이동라인수"},
      {CardKindId::kStudent, student::kIntegerPointMarks.per_row,
       "[서답형 점수표기] 정수부 블록별 항목갯수"},
      {CardKindId::kStudent, student::kDecimalPointMarks.points[9],
       "[서답형 점수표기] 소수부 항목10점수"},
      {CardKindId::kAnswerKey, answer_key::kDepartment.skip_line, "[학과] Skip라인"},
      {CardKindId::kAnswerKey, answer_key::kAnswers.line, "[선다형 정답] 시작라인"},
      {CardKindId::kAnswerKey, answer_key::kGroupLineMove,
       "[선다형 정답] 그룹별 시작위치사이의 이동라인수"},
      {CardKindId::kAnswerKey, answer_key::kOtherFullMarks.decimal.skip_line,
       "[기타 만점] 소수부 Skip라인"},
      {CardKindId::kAnswerKey, answer_key::kIntegerPoints.count, "[선다형 배점] 정수부 항목갯수"},
      {CardKindId::kAnswerKey, answer_key::kDecimalPoints.points[9],
       "[선다형 배점] 소수부 항목10점수"},
      {CardKindId::kAnswerKey, answer_key::kOrMarks.column, "[선다형 채점유형] 'OR 연산' 시작칼럼"},
      {CardKindId::kAnswerKey, answer_key::kWrittenBlockLineMove,
       "[서답형 점수표기] 블록별 시작위치사이의 이동라인수"},
      {CardKindId::kAnswerKey, answer_key::kWrittenDecimalPointMarks.points[9],
       "[서답형 점수표기] 소수부 항목10점수"},
      {CardKindId::kScore, score::kSubjectFirstDigitMarks, "[과목코드] 첫째자리 마크갯수"},
      {CardKindId::kScore, score::kScoreKindMarks[4].line, "[점수입력구분 : 실기+] 시작라인"},
      {CardKindId::kScore, score::kNumberGroupMarks, "[번호구분] 마크갯수"},
      {CardKindId::kScore, score::kStudentLineMove, "[점수] 학생별 시작위치사이의 이동라인수"},
      {CardKindId::kScore, score::kScoreBlocks[0].students, "[점수 블록1] 학생수"},
      {CardKindId::kScore, score::kScoreBlocks[9].hundred.line, "[점수 블록10] 백점 시작라인"},
      {CardKindId::kScore, score::kDecimalSkipLine, "[점수표기] 소수부 Skip라인"},
  };
  for (const Sample& s : samples) {
    const auto& items = CardKindOf(s.kind).items;
    // The number must lie in 1..items.size(). The ASSERTs end the test before an out-of-range
    // index is used.
    ASSERT_GE(s.item.number, 1);
    ASSERT_LE(static_cast<size_t>(s.item.number), items.size());
    EXPECT_STREQ(items[static_cast<size_t>(s.item.number - 1)].label, s.label)
        << "kind " << KindIndex(s.kind) << " item " << s.item.number;
  }
}

TEST(LayoutTables, LayoutSettingSelectors) {
  // Spot checks of selector names, labels, hints and entries. Student selector 7 has an empty
  // label, while its entries are still set.
  const RecordSelector& student_kind = kStudentLayoutSettings[0];
  EXPECT_STREQ(student_kind.name, "HaksaengCardCombo1");
  EXPECT_STREQ(student_kind.label, "카드종류");
  ASSERT_EQ(student_kind.entries.size(), 3u);
  EXPECT_STREQ(student_kind.entries[2], "단답형 [2줄로 1줄 skip]");
  EXPECT_STREQ(kStudentLayoutSettings[5].label, "선다형문제");
  EXPECT_STREQ(kStudentLayoutSettings[5].entries[1], "5지선다형");
  EXPECT_STREQ(kStudentLayoutSettings[7].label, "");
  EXPECT_STREQ(kStudentLayoutSettings[7].entries[1], "여러개 점수 표기 (합산)");
  EXPECT_STREQ(kAnswerKeyLayoutSettings[0].entries[1], "학과코드 2자리 (0~9)");
  EXPECT_STREQ(kAnswerKeyLayoutSettings[7].name, "JungdapSheetCombo8");
  EXPECT_STREQ(kAnswerKeyLayoutSettings[7].hint, "선다형, 서답형 배점 표기");
  EXPECT_STREQ(kScoreLayoutSettings[7].name, "SilgiSheetCombo8");
  EXPECT_STREQ(kScoreLayoutSettings[7].label, "0점 표기 방법");
  EXPECT_STREQ(kScoreLayoutSettings[7].entries[0], "한쪽 0 에만 표기");
  // Every layout selector offers two or three entries, so every byte value it
  // stores is a position in its list.
  for (const CardKind& card : kCardKinds) {
    for (const RecordSelector& selector : card.settings) {
      EXPECT_GE(selector.entries.size(), 2u) << selector.name;
      EXPECT_LE(selector.entries.size(), 3u) << selector.name;
    }
  }
}

TEST(LayoutTables, ReaderSettingSelectors) {
  // Expected label, entry count, and first and last entries for the seven reader selectors.
  // Selector i describes byte i of the reader record.
  struct Row {
    const char* label;
    size_t entries;
    const char* first;
    const char* last;
  } expected[] = {
      {"리더종류", 8, "0 MR-180, NMR-180   ★ 12행 CARD",
       "7 SR-700K, SR-3500, SR-2300, SR-1800   ★ 48행 SHEET"},
      {"통신포트", 9, "COM1", "COM9"},
      {"통신속도", 3, "9600", "38400"},
      {"패리티", 3, "None", "Odd"},
      {"데이터", 2, "7 Bit", "8 Bit"},
      {"스톱", 2, "1 Bit", "2 Bit"},
      {"OpScan 6 감도", 16, "0 사용 불가", "15 가장 나쁨"},
  };
  // Byte 6 is the sensor sensitivity. Its 16 entries cover stored values 0 to 15.
  for (int byte = 0; byte < 7; ++byte) {
    const RecordSelector& selector = kReaderSettingSelectors[byte];
    EXPECT_STREQ(selector.label, expected[byte].label);
    ASSERT_EQ(selector.entries.size(), expected[byte].entries) << selector.label;
    EXPECT_STREQ(selector.entries.front(), expected[byte].first);
    EXPECT_STREQ(selector.entries.back(), expected[byte].last);
  }
  const auto& sensitivity = kReaderSettingSelectors[6].entries;
  // Entries are matched exactly, including a trailing space in entry 2 and bare numbers for
  // entries that carry no note.
  EXPECT_STREQ(sensitivity[2], "2 ");
  EXPECT_STREQ(sensitivity[5], "5 기본 감도");
  EXPECT_STREQ(sensitivity[6], "6");
  EXPECT_STREQ(sensitivity[14], "14");
  EXPECT_STREQ(kReaderSettingSelectors[6].hint, "꼭 바꿔야 한다면 3 에서 8 범위 권장");
  EXPECT_STREQ(kReaderSettingSelectors[0].entries[4], "4 OpScan 6, iNSIGHT 4   ★ 48행 SHEET");
}

TEST(LayoutTables, ItemNIsByteNPlus13) {
  LayoutRecord layout;
  // Item 1 goes to byte 14, item 35 to byte 48 and item 117 to byte 130, each at N+13.
  layout.SetItem(LayoutItem{1}, 90);
  layout.SetItem(LayoutItem{35}, 20);
  layout.SetItem(LayoutItem{117}, 7);
  EXPECT_EQ(layout.bytes[14], 90);
  EXPECT_EQ(layout.bytes[48], 20);
  EXPECT_EQ(layout.bytes[130], 7);  // the student layout's last byte in use
  // Settings are addressed by byte index directly: LayoutSetting{0} reads byte 0, below the first
  // item byte.
  layout.bytes[0] = 2;
  EXPECT_EQ(layout.Setting(LayoutSetting{0}), 2);
  // Values are unsigned bytes; an entry above 255 keeps its low eight bits.
  layout.SetItem(LayoutItem{2}, 300);
  // 300 is 0x12C, whose low byte 0x2C is 44. 255 is the largest value kept whole.
  EXPECT_EQ(layout.Item(LayoutItem{2}), 44);
  layout.SetItem(LayoutItem{3}, 255);
  EXPECT_EQ(layout.Item(LayoutItem{3}), 255);
}

}  // namespace
}  // namespace tallyo
