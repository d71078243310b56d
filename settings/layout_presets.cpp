/*
 * Holds each card kind's fixed list of printed designs as constant tables. It builds the name and
 * the path of a design's picture or layout file from the kind's preset prefix and the design's
 * number.
 */
#include "settings/layout_presets.h"

#include <cstdio>
#include <string>

namespace tallyo {
namespace {

constexpr LayoutPreset kStudentPresets[] = {
    {1, "선다형 40문항 + 서답형 점수"},
    {2, "선다형 40문항 + 서답형/기타 점수 + 서답형 10문항 점수표기"},
    {3, "선다형 60문항 + 서답형/기타 점수 + 서답형 12문항 점수표기"},
    {4, "선다형 30문항 + 서답형 점수 + 기타 점수 + 결시"},
    {5, "결시 + 선다형 40문항 + 서답형 점수"},
    {6, "선다형 50문항 + 서답형 점수 + 결시"},
    {7, "선다형 40문항 + 서답형 12문항 점수표기 + 기타 점수"},
    {8, "선다형 40문항 + 서답형 점수 (48행 A4 SHEET 절반 크기)"},
};

constexpr LayoutPreset kAnswerKeyPresets[] = {
    {1, "서답형 만점 + 40문항 정답 / 유형 / 배점(1248.1248)"},
    {2, "40문항 정답 / 유형 / 배점(1248.1248) + 서답형/기타 만점"},
    {3, "서답형/기타 만점 + 30문항 정답 / 배점(12345.12345)"},
    {4, "기타 만점 + 40문항 정답 / 배점(1234.1234) + 서답형 12문항 배점(1234.1234)"},
    {5, "서답형 만점 + 48문항 정답 / 배점(1234.1234)"},
    {6, "서답형/기타 만점 + 40문항 정답 / 배점(124816.1248) / 유형 + 서답형 10문항 배점"},
    {7, "서답형/기타 만점 + 40문항 정답 / 유형 / 배점(1248.1248) + 서답형 20문항 배점"},
};

constexpr LayoutPreset kScorePresets[] = {
    {1, "20명 입력 (정수 2자리)"},
    {2, "10명 입력 (정수 2자리 + 소수 1자리)"},
    {3, "30명 입력 (정수 2자리)"},
    {4, "64명 입력 (정수 2자리 + 소수 1자리)"},
};

}  // namespace

// A kind value outside the three cases falls through to an empty list.
std::span<const LayoutPreset> PresetsOf(CardKindId kind) {
  switch (kind) {
    case CardKindId::kStudent:
      return kStudentPresets;
    case CardKindId::kAnswerKey:
      return kAnswerKeyPresets;
    case CardKindId::kScore:
      return kScorePresets;
  }
  return {};
}

std::string PresetFileName(CardKindId kind, int number, std::string_view extension) {
  char digits[16];
  // The number is written with at least two digits and then a dot: 3 with "jpg" gives the prefix,
  // then "03.jpg". The buffer holds any int.
  std::snprintf(digits, sizeof digits, "%02d.", number);
  return std::string(CardKindOf(kind).preset_prefix) + digits + std::string(extension);
}

FilePath PresetFilePath(const FilePath& program_folder, CardKindId kind, int number,
                        std::string_view extension) {
  // Only one "/" is added, and only between the preset folder and the file name, so program_folder
  // must already end in a separator.
  return program_folder + std::string(kPresetFolderName) + "/" +
         PresetFileName(kind, number, extension);
}

}  // namespace tallyo
