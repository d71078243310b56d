// The review screen of a saved student answers file, opened from "미리보기".
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "gui/qt_text.h"
#include "student/gui/student_answers_review_screen.h"
#include "student_screen_fixture.h"

namespace tallyo::testing {
namespace {

using AnswersReviewScreenTest = StudentScreenTest;

// A high-school line: department 01, no per-question scores, question 1
// answered 1 and 3.
std::string HighSchoolLine(int sequence, int number) {
  // Numbers below 10 get a leading zero, so 2 becomes "02". The answer "1,3" is quoted so its
  // comma stays inside one field.
  std::string line = "B," + std::to_string(sequence) + ",01,3,02," + (number < 10 ? "0" : "") +
                     std::to_string(number) + ",09,0,1,60,\"1,3\"";
  // Adds 59 empty fields after the quoted answer.
  line += std::string(59, ',');
  // The line ends in CRLF. Its fifth character from the end is the 8 that the save test later
  // expects as 9.
  return line + ",0,0,,8,0\r\n";
}

TEST_F(AnswersReviewScreenTest, PreviewOpensTheReviewModally) {
  Show();
  QPushButton* preview = Child<QPushButton>("BitBtn6");
  ASSERT_TRUE(preview->isEnabled());
  QString title;
  QString name;
  // click() blocks until the modal dialog closes. A zero-delay timer fires inside the dialog's
  // event loop, records its title and name, and closes it so click() can return.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    title = modal->windowTitle();
    name = modal->objectName();
    modal->close();
  });
  preview->click();
  EXPECT_EQ(name, "TFormVlVelmorEdit");
  EXPECT_EQ(title, "학생답안.csv 파일 미리보기");
}

TEST_F(AnswersReviewScreenTest, LoadsShowsEditsDeletesAndSaves) {
  // Two cards give four grid rows. Rows 0 and 1 are headers, since column 0 spans two rows there,
  // and rows 2 and 3 are the cards.
  folder.Write("a.csv", HighSchoolLine(1, 1) + HighSchoolLine(2, 2));
  TFormVlVelmorEdit review;
  review.show();
  auto* load = review.findChild<QPushButton*>("LoadButton");
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load->text(), " 학생답안.csv  파일 불러오기");
  dialogs.open_files = {folder.File("a.csv")};
  load->click();

  QTableView* grid = review.grid();
  QAbstractItemModel* model = grid->model();
  ASSERT_EQ(model->rowCount(), 4);
  EXPECT_EQ(review.findChild<QLabel*>("FilePanel")->text(),
            "  불러온 파일 => " + FromFilePath(folder.File("a.csv")));
  // Column 10 spans 60 columns in the header row, and row 1 numbers question 1.
  EXPECT_EQ(grid->rowSpan(0, 0), 2);
  EXPECT_EQ(grid->columnSpan(0, 10), 60);
  EXPECT_EQ(model->index(0, 10).data().toString(), "선다형 답안 list");
  EXPECT_EQ(model->index(1, 10).data().toString(), "1");
  EXPECT_EQ(model->index(2, 10).data().toString(), "1,3");
  // An answer with several options is painted red.
  EXPECT_EQ(model->index(2, 10).data(Qt::BackgroundRole).value<QBrush>().color(),
            QColor(0xFF, 0x80, 0x80));
  EXPECT_EQ(model->index(2, 2).data(Qt::ToolTipRole).toString(), "Velmor용 학과코드");
  EXPECT_EQ(grid->columnWidth(73), 45);
  EXPECT_EQ(grid->currentIndex(), model->index(2, 0));

  // Edits the second card (row 3) at column 73.
  ASSERT_TRUE(model->setData(model->index(3, 73), "9"));
  // Makes the first card current, so Delete asks about sequence 1.
  grid->setCurrentIndex(model->index(2, 5));
  dialogs.yes_no = {true};
  review.findChild<QPushButton*>("DeleteButton")->click();
  EXPECT_EQ(dialogs.Last().text, Cp("순번(1) => 3학년 02반 01번 09과목 카드를 삭제할까요?"));
  ASSERT_EQ(model->rowCount(), 3);

  review.findChild<QPushButton*>("SaveButton")->click();
  std::string expected = HighSchoolLine(2, 2);
  // Only the second card remains. Its fifth character from the end, the 8, becomes the "9" typed
  // into column 73.
  expected.replace(expected.size() - 5, 1, "9");
  EXPECT_EQ(folder.Read("a.csv"), expected);
  EXPECT_EQ(dialogs.Last().text, folder.File("a.csv").UserText() + Cp(" 파일 저장 완료"));
}

}  // namespace
}  // namespace tallyo::testing
