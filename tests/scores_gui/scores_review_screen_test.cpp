// The review screen of a saved student scores file, opened from "미리보기".
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "gui/qt_text.h"
#include "score_screen_fixture.h"
#include "scores/gui/student_scores_review_screen.h"

namespace tallyo::testing {
namespace {

using ScoresReviewScreenTest = ScoreScreenTest;

TEST_F(ScoresReviewScreenTest, PreviewOpensTheReviewModally) {
  Show();
  QPushButton* preview = Child<QPushButton>("BitBtn6");
  ASSERT_TRUE(preview->isEnabled());
  QString title;
  QString name;
  // The click runs the review's modal loop and returns only when it closes. The zero-delay timer
  // fires inside that loop, so it can read the dialog and close it.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    title = modal->windowTitle();
    name = modal->objectName();
    modal->close();
  });
  preview->click();
  EXPECT_EQ(name, "TFormVlVelmorEdit2");
  EXPECT_EQ(title, "학생점수.csv 파일 미리보기");
}

TEST_F(ScoresReviewScreenTest, LoadsShowsClearsAndSaves) {
  // The second line carries two empty fields beyond its five scores.
  folder.Write("s.csv",
               "C,1,2,03,09,D,1,5,90,91,92,93,94\r\n"
               "C,2,2,03,09,D,6,10,80,81,82,83,84,,\r\n");
  TFormVlVelmorEdit2 review;
  review.show();
  auto* load = review.findChild<QPushButton*>("LoadButton");
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load->text(), " 학생점수.csv  파일 불러오기");
  dialogs.open_files = {folder.File("s.csv")};
  load->click();

  QTableView* grid = review.grid();
  QAbstractItemModel* model = grid->model();
  // Two header rows plus two card rows.
  ASSERT_EQ(model->rowCount(), 4);
  EXPECT_EQ(review.findChild<QLabel*>("FilePanel")->text(),
            "  불러온 파일 => " + FromFilePath(folder.File("s.csv")));
  EXPECT_EQ(grid->rowSpan(0, 4), 2);
  // The second line has seven score fields, which makes seven score columns under the spanned
  // header.
  EXPECT_EQ(grid->columnSpan(0, 8), 7);
  EXPECT_EQ(model->index(0, 8).data().toString(), "학생별 점수 (시작/끝 번호 확인)");
  EXPECT_EQ(model->index(1, 14).data().toString(), "7");
  EXPECT_EQ(model->index(3, 4).data(Qt::ForegroundRole).value<QBrush>().color(),
            QColor(0xFF, 0x66, 0x00));
  // Row 3, column 9 is the second score of the card from 6, so it is number 7 with 81.
  EXPECT_EQ(model->index(3, 9).data(Qt::ToolTipRole).toString(), "7번 = 81점 (2학년 03반 09과목)");
  EXPECT_EQ(grid->columnWidth(1), 36);
  EXPECT_EQ(grid->columnWidth(8), 40);

  // Row 2, column 9 is number 2 of the first card.
  grid->setCurrentIndex(model->index(2, 9));
  dialogs.yes_no = {true};
  review.findChild<QPushButton*>("DeleteButton")->click();
  EXPECT_EQ(dialogs.Last().text, Cp("순번(1) => 2학년 03반 2번 09과목 점수를 삭제할까요?"));
  EXPECT_EQ(model->index(2, 9).data().toString(), "");
  ASSERT_EQ(model->rowCount(), 4);

  review.findChild<QPushButton*>("SaveButton")->click();
  // The save writes only each card's start-to-end scores, so the cleared 91 is empty and the two
  // extra empty fields are dropped.
  EXPECT_EQ(folder.Read("s.csv"),
            "C,1,2,03,09,D,1,5,90,,92,93,94\r\n"
            "C,2,2,03,09,D,6,10,80,81,82,83,84\r\n");
  EXPECT_EQ(dialogs.Last().text, folder.File("s.csv").UserText() + Cp(" 파일 보관 완료"));
}

}  // namespace
}  // namespace tallyo::testing
