/*
 * Defines the drop-down lists of the settings screen for the three card layouts and for the reader
 * settings record. Each RecordSelector ties a widget name, a caption and an optional hint to an
 * entry list whose position v is shown for record byte value v. Entry lists used by several
 * selectors are defined once, in the unnamed namespace. The order within each table is the byte
 * order, so selector i edits byte i of its record.
 */
#include "core/layout_tables.h"

namespace tallyo {
namespace {

// Entry lists of the layout settings selectors.
constexpr const char* kStudentCardTypes[] = {"일반카드", "학과코드(2자리)",
                                             "단답형 [2줄로 1줄 skip]"};
// Only values 0 and 1 have an entry here; the student card's list adds a third card kind.
constexpr const char* kCardTypes[] = {"일반카드", "학과코드 2자리 (0~9)"};
constexpr const char* kTimingMarkSides[] = {"카드아래쪽", "카드위쪽"};
// Shared by every direction selector: 0 is vertical, 1 is horizontal.
constexpr const char* kDirections[] = {"세로방향", "가로방향"};
constexpr const char* kOptionCounts[] = {"4지선다형", "5지선다형"};
// Position 0 is a single point mark and 1 is several marks added up, the values kPointMarksSetting
// reads.
constexpr const char* kScoreMarkings[] = {"한개 점수만 표기", "여러개 점수 표기 (합산)"};
constexpr const char* kNumberOrders[] = {"세로방향으로 번호 증가", "가로방향으로 번호 증가"};
constexpr const char* kHundredMarkings[] = {"백점란에 표기", "00 으로 표기"};
constexpr const char* kZeroMarkings[] = {"한쪽 0 에만 표기", "00 으로 표기"};

// Entry lists of the reader settings selectors.
constexpr const char* kReaderTypes[] = {
    "0 MR-180, NMR-180   ★ 12행 CARD",
    "1 SR-305S, SR-410, SR-430, SR-500, SP-600, SUPER-1000, NICE2000, SL-450   ★ 12행 CARD",
    "2 SR-505   ★ 24행 SHEET",
    "3 MR-230   ★ 48행 SHEET",
    "4 OpScan 6, iNSIGHT 4   ★ 48행 SHEET",
    "5 ES-2010, ScanMark 2000   ★ 48행 SHEET",
    "6 SR-510, SR-360, SUPER-6000   ★ 48행 SHEET",
    "7 SR-700K, SR-3500, SR-2300, SR-1800   ★ 48행 SHEET",
};
// COM1 to COM9 sit at positions 0 to 8, so the stored byte is the port number minus one.
constexpr const char* kPorts[] = {"COM1", "COM2", "COM3", "COM4", "COM5",
                                  "COM6", "COM7", "COM8", "COM9"};
constexpr const char* kSpeeds[] = {"9600", "19200", "38400"};
constexpr const char* kParities[] = {"None", "Even", "Odd"};
constexpr const char* kDataBits[] = {"7 Bit", "8 Bit"};
constexpr const char* kStopBits[] = {"1 Bit", "2 Bit"};
// Sixteen entries whose text begins with their own position, so the byte equals the level. Level 0
// means not usable, 1 is best, 5 is the default and 15 is worst.
constexpr const char* kSensitivities[] = {
    "0 사용 불가", "1 가장 좋음", "2 ", "3 ", "4 ", "5 기본 감도", "6",  "7",
    "8",           "9",           "10", "11", "12", "13",          "14", "15 가장 나쁨",
};

}  // namespace

// Nine selectors for bytes 0..8; only this card offers the third card kind.
const RecordSelector kStudentLayoutSettings[9] = {
    {"HaksaengCardCombo1", "카드종류", "", kStudentCardTypes},
    {"HaksaengCardCombo2", "타이밍마크", "", kTimingMarkSides},
    {"HaksaengCardCombo3", "학과/학년/반/번호 표기방향(0~9)", "", kDirections},
    {"HaksaengCardCombo4", "과목코드 표기방향(0~9)", "", kDirections},
    {"HaksaengCardCombo5", "선다형 문항배열", "", kDirections},
    {"HaksaengCardCombo6", "선다형문제", "", kOptionCounts},
    {"HaksaengCardCombo7", "서답형 문항배열", "", kDirections},
    {"HaksaengCardCombo8", "", "", kScoreMarkings},  // stands right of "서답형 문항배열"
    {"HaksaengCardCombo9", "서답형/기타 점수 표기방향(0~9)", "", kDirections},
};

// Uses the two-entry card kind list, unlike the student card.
const RecordSelector kAnswerKeyLayoutSettings[9] = {
    {"JungdapSheetCombo1", "카드종류", "", kCardTypes},
    {"JungdapSheetCombo2", "타이밍마크위치", "", kTimingMarkSides},
    {"JungdapSheetCombo3", "학과/학년 표기방향(0~9)", "", kDirections},
    {"JungdapSheetCombo4", "과목코드 표기방향(0~9)", "", kDirections},
    {"JungdapSheetCombo5", "선다형 문항배열", "", kDirections},
    {"JungdapSheetCombo6", "선다형문제", "", kOptionCounts},
    {"JungdapSheetCombo7", "서답형 문항배열", "", kDirections},
    {"JungdapSheetCombo8", "", "선다형, 서답형 배점 표기", kScoreMarkings},
    {"JungdapSheetCombo9", "서답형/기타 표기방향(0~9)", "", kDirections},
};

// Byte 8 of the score layout is not used.
const RecordSelector kScoreLayoutSettings[8] = {
    {"SilgiSheetCombo1", "카드종류", "", kCardTypes},
    {"SilgiSheetCombo2", "타이밍마크위치", "", kTimingMarkSides},
    {"SilgiSheetCombo3", "학과/학년/반 표기방향(0~9)", "", kDirections},
    {"SilgiSheetCombo4", "과목코드 표기방향(0~9)", "", kDirections},
    {"SilgiSheetCombo5", "학생 번호 배열", "", kNumberOrders},
    {"SilgiSheetCombo6", "점수 표기방향(0~9)", "", kDirections},
    {"SilgiSheetCombo7", "백점 표기 방법", "", kHundredMarkings},
    {"SilgiSheetCombo8", "0점 표기 방법", "선다형, 서답형 배점 표기", kZeroMarkings},
};

// Bytes 0..6 of record 2, in the order the header lists them.
const RecordSelector kReaderSettingSelectors[7] = {
    {"ComboBox1", "리더종류", "", kReaderTypes},
    {"ComboBox2", "통신포트", "", kPorts},
    {"ComboBox3", "통신속도", "", kSpeeds},
    {"ComboBox4", "패리티", "", kParities},
    {"ComboBox5", "데이터", "", kDataBits},
    {"ComboBox6", "스톱", "", kStopBits},
    {"ComboBox7", "OpScan 6 감도", "꼭 바꿔야 한다면 3 에서 8 범위 권장", kSensitivities},
};

}  // namespace tallyo
