/*
 * Checks the CSV text written for answer-key cards: one line per card from AnswerKeyLine, the
 * proposed file name, and how SaveAnswerKeyFile drives the save dialog, the config and the list.
 * Expected lines are assembled field by field with Joined and Repeated and compared whole. A save
 * that reaches the file empties the list and remembers the folder in the config; a cancel or a
 * failed write keeps the cards and returns false. SchoolKind is a global read by the writer, set
 * back to 0 around every test so a high-school case cannot carry over.
 */
#include "answerkey/answer_key_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "answerkey/answer_key_card_samples.h"
#include "core/files.h"
#include "core/ini_file.h"
#include "core/settings.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace tallyo {
namespace {

using testing::SampleAnswerKeyCard;
using testing::ScriptedDialogs;
using testing::TempFolder;

// Fields joined by commas, written out here independently of the writer.
std::string Joined(const std::vector<std::string>& fields) {
  std::string text;
  // The first field takes no leading comma, so n fields give n - 1 commas and none at the end.
  for (size_t i = 0; i < fields.size(); ++i) text += (i == 0 ? "" : ",") + fields[i];
  return text;
}

// `count` copies of `field`.
std::vector<std::string> Repeated(int count, const std::string& field) {
  return std::vector<std::string>(static_cast<size_t>(count), field);
}

class AnswerKeyFileTest : public ::testing::Test {
 protected:
  void SetUp() override { SchoolKind = 0; }
  void TearDown() override { SchoolKind = 0; }

  // Questions 1..20 answered with option (q - 1) % 5 + 1, 2 points each,
  // except: question 3 has options 2 and 4 with the 'OR' mark and 2.5 points,
  // question 5 options 1 and 3 without it, question 12 no answer.
  static AnswerKeyCard TwentyQuestions(int subject) {
    // An empty sample, so only the loop below sets answers and points.
    AnswerKeyCard card = SampleAnswerKeyCard(subject, {});
    for (int q = 1; q <= 20; ++q) {
      // Question q answers with the single option bit (q - 1) % 5; question 7, for one, answers
      // option 2.
      card.answers[q - 1] = 1 << ((q - 1) % 5);
      card.points[q - 1] = 20;
    }
    card.answers[2] = 2 | 8;
    card.or_marks[2] = 1;
    card.points[2] = 25;
    card.answers[4] = 1 | 4;
    card.or_marks[0] = 1;  // an 'OR' mark on a single option changes nothing
    card.answers[11] = 0;
    // Question 12 lies inside 1..20 with no answer and no points, which the line writes as all
    // five options with kind 4 and points 0.
    card.points[11] = 0;
    card.written_full_marks = 100;
    card.other_full_marks = 50;
    card.written_points = {30, 0};
    return card;
  }

  // The expected line of TwentyQuestions with WN = 2, row `row`, after the
  // department field `department` (none when empty).
  static std::string TwentyQuestionsLine(int row, const std::string& department) {
    // Fields: "A", row, optional department, grade, two-digit subject, departments 1, question
    // count 60, then 60 answers, 60 points and 60 kinds.
    std::vector<std::string> fields = {"A", std::to_string(row)};
    if (!department.empty()) fields.push_back(department);
    for (const char* field : {"2", "05", "1", "60"}) fields.push_back(field);
    const char* const options[] = {"1", "2", "3", "4", "5"};
    for (int q = 1; q <= 60; ++q) {
      // Several options are quoted since they hold commas; questions past 20 are empty.
      fields.push_back(q == 3    ? "\"2,4\""
                       : q == 5  ? "\"1,3\""
                       : q == 12 ? "\"1,2,3,4,5\""
                       : q <= 20 ? options[(q - 1) % 5]
                                 : "");
    }
    for (int q = 1; q <= 60; ++q) {
      fields.push_back(q == 3 ? "2.5" : q == 12 ? "0" : q <= 20 ? "2" : "");
    }
    for (int q = 1; q <= 60; ++q) {
      // Kinds as the line carries them: 2 for several options with the 'OR' mark, 1 without it, 4
      // for a gap, 0 otherwise.
      fields.push_back(q == 3 ? "2" : q == 5 ? "1" : q == 12 ? "4" : "0");
    }
    // 선다 38.5, items 1..2, item points 3 and none, 서답 10 + 3, 기타 5,
    // 가산 0, 만점 38.5 + 13 + 5.
    for (const char* field : {"38.5", "1", "2", "3", "", "13", "5", "0", "56.5"}) {
      fields.push_back(field);
    }
    return Joined(fields);
  }

  ScriptedDialogs dialogs;
  TempFolder folder;
  AnswerKeyCardList list{2};
  AnswerKeySelection selection{2, 3, "03"};
};

TEST_F(AnswerKeyFileTest, LineForms) {
  ASSERT_EQ(EnterAnswerKeyCard(list, TwentyQuestions(5)), 0);
  // With SchoolKind 0 from the fixture the line has no department field.
  EXPECT_EQ(AnswerKeyLine(list, 1, selection, 0), TwentyQuestionsLine(1, ""));
  // High schools: the department box's text as typed.
  EXPECT_EQ(AnswerKeyLine(list, 1, selection, 1), TwentyQuestionsLine(1, "03"));

  // No written items: the range 0,0 and one empty field before 서답.
  AnswerKeyCardList plain(0);
  // Answers {1, 0, 24}: question 2 is a gap before question 3, which holds options 4 and 5 without
  // an 'OR' mark.
  AnswerKeyCard card = SampleAnswerKeyCard(12, {1, 0, 24});
  card.written_full_marks = 155;
  ASSERT_EQ(EnterAnswerKeyCard(plain, card), 0);
  std::vector<std::string> fields = {"A",      "1", "2", "12", "1", "60", "1", "\"1,2,3,4,5\"",
                                     "\"4,5\""};
  // After 3 questions come 57 empty answers, 57 empty points and 57 kinds of 0; 선다 4 is 2 + 2,
  // written full marks 155 tenths read 15.5, and the total is 4 + 15.5 = 19.5.
  for (const auto& part :
       {Repeated(57, ""), std::vector<std::string>{"2", "0", "2"}, Repeated(57, ""),
        std::vector<std::string>{"0", "4", "1"}, Repeated(57, "0"),
        std::vector<std::string>{"4", "0", "0", "", "15.5", "0", "0", "19.5"}}) {
    fields.insert(fields.end(), part.begin(), part.end());
  }
  EXPECT_EQ(AnswerKeyLine(plain, 1, selection, 0), Joined(fields));
  EXPECT_NE(AnswerKeyLine(plain, 1, selection, 0).find(",4,0,0,,15.5,"), std::string::npos);

  // A card without answers: every question empty with kind 0.
  ASSERT_EQ(EnterAnswerKeyCard(plain, SampleAnswerKeyCard(13, {})), 0);
  // With nothing answered there is no last answered question, so no gap is filled and every kind
  // is 0.
  fields = {"A", "2", "2", "13", "1", "60"};
  for (const auto& part : {Repeated(120, ""), Repeated(60, "0"),
                           std::vector<std::string>{"0", "0", "0", "", "0", "0", "0", "0"}}) {
    fields.insert(fields.end(), part.begin(), part.end());
  }
  EXPECT_EQ(AnswerKeyLine(plain, 2, selection, 0), Joined(fields));
}

TEST_F(AnswerKeyFileTest, SavesOneLinePerSubjectByteForByte) {
  // High school: the department field carries the selection's text "03" as typed.
  SchoolKind = 1;
  ASSERT_EQ(EnterAnswerKeyCard(list, TwentyQuestions(5)), 0);
  AnswerKeyCard second = TwentyQuestions(5);
  second.subject = 9;
  ASSERT_EQ(EnterAnswerKeyCard(list, second), 0);
  const FilePath path = folder.File("key.CSV");
  dialogs.save_files = {path};

  EXPECT_TRUE(SaveAnswerKeyFile(list, selection));

  std::string second_line = TwentyQuestionsLine(2, "03");
  // Only the subject differs between the two lines.
  second_line.replace(second_line.find(",05,"), 4, ",09,");
  // Every line, the last one too, ends in CR LF.
  EXPECT_EQ(folder.Read("key.CSV"), TwentyQuestionsLine(1, "03") + "\r\n" + second_line + "\r\n");
  ASSERT_EQ(dialogs.file_requests.size(), 1u);
  const FileDialogRequest& request = dialogs.file_requests[0];
  EXPECT_EQ(request.title, "저장할 파일명");
  EXPECT_EQ(request.default_extension, "CSV");
  EXPECT_EQ(request.folder, folder.File("VELMOR"));
  const std::string proposed = folder.File("VELMOR/정답배점_2학년_03학과_").native();
  EXPECT_EQ(request.file_name.native().rfind(proposed, 0), 0u);
  // The 17 characters after the prefix are the stamp and extension ProposedAnswerKeyFileName
  // writes: 8 date digits, "_", 4 time digits, ".CSV".
  EXPECT_EQ(request.file_name.native().size(), proposed.size() + 17);
  ASSERT_EQ(dialogs.shown.back().kind, "message");
  EXPECT_EQ(dialogs.shown.back().caption, "알림");
  EXPECT_EQ(dialogs.shown.back().text, path.UserText() + "\n\n위 파일에 2 과목 저장 완료");
  // A completed save empties the list.
  EXPECT_EQ(list.Count(), 0);
  // The remembered folder is the text of folder.path() less its final character.
  std::string chosen = folder.path().native();
  chosen.pop_back();
  EXPECT_EQ(ReadConfig("velmor_csv_file_path", ""), chosen);
}

TEST_F(AnswerKeyFileTest, ProposedFileName) {
  std::tm time{};
  time.tm_year = 2011 - 1900;
  // tm_mon counts from 0, so 4 is written as month 05.
  time.tm_mon = 4;
  time.tm_mday = 2;
  time.tm_hour = 14;
  time.tm_min = 5;
  selection.department_text = "3";
  EXPECT_EQ(ProposedAnswerKeyFileName(selection, 1, time),
            "정답배점_2학년_3학과_20110502_1405.CSV");
  // SchoolKind 0 leaves the department out of the name.
  EXPECT_EQ(ProposedAnswerKeyFileName(selection, 0, time), "정답배점_2학년_20110502_1405.CSV");
  // A leading space in the department text is dropped from the name.
  selection.department_text = " 3";
  EXPECT_EQ(ProposedAnswerKeyFileName(selection, 1, time),
            "정답배점_2학년_3학과_20110502_1405.CSV");
}

TEST_F(AnswerKeyFileTest, NothingToSaveOnlyResets) {
  WriteConfig("velmor_csv_file_path", folder.File("gone").native());
  // With no cards the save returns true and shows no dialog at all.
  EXPECT_TRUE(SaveAnswerKeyFile(list, selection));
  EXPECT_TRUE(dialogs.shown.empty());
  // The missing folder falls back to the program's "VELMOR", made on the way.
  EXPECT_TRUE(IsFolderPresent(folder.File("VELMOR")));
}

TEST_F(AnswerKeyFileTest, CancelledOrFailedSavesKeepTheCards) {
  ASSERT_EQ(EnterAnswerKeyCard(list, TwentyQuestions(5)), 0);
  // The first request is cancelled; the second names a file in a folder that does not exist.
  dialogs.save_files = {std::nullopt, folder.File("missing/key.CSV")};
  EXPECT_FALSE(SaveAnswerKeyFile(list, selection));
  EXPECT_EQ(dialogs.shown.back().kind, "save");
  EXPECT_FALSE(SaveAnswerKeyFile(list, selection));
  ASSERT_EQ(dialogs.shown.back().kind, "message");
  EXPECT_EQ(dialogs.shown.back().icon, MessageIcon::kWarning);
  // The warning text starts with the path as the user sees it.
  EXPECT_EQ(dialogs.shown.back().text.find(folder.File("missing/key.CSV").UserText()), 0u);
  EXPECT_EQ(list.Count(), 1);

  // A write that does not reach the disk says why and keeps the cards.
  if (IsFilePresent(FilePath("/dev/full"))) {
    dialogs.save_files = {FilePath("/dev/full")};
    EXPECT_FALSE(SaveAnswerKeyFile(list, selection));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(dialogs.shown.back().text.find("/dev/full 파일 쓰기 실패"), 0u);
  }
}

}  // namespace
}  // namespace tallyo
