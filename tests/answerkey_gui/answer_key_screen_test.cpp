// The answer-key screen: what it shows when opened, its grids, the checks
// before reading, " 초기화" and closing.
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "answer_key_screen_fixture.h"
#include "core/ini_file.h"
#include "core/read_loop.h"

namespace tallyo::testing {
namespace {

// These are the colours the card grid test expects. For example, kSeveral is the background of the
// cell showing "24", an answer set that marks two options.
const QColor kOrange(0xFF, 0x66, 0x00);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kSeveral(0xFF, 0x80, 0x80);

// A reader that is never expected to open.
class UnusedReader : public SheetReader {
 public:
  // Open counts its calls, so the tests can prove the department check stops reading before the
  // reader is ever opened. It returns -1 after counting.
  int opens = 0;
  int Open(const ReaderSettings&) override { return ++opens, -1; }
  void SetSensitivity(int) override {}
  void SetTimingCheck(int) override {}
  int Read(int, std::string&) override { return -1; }
  void Close() override {}
};

// Builds a grade-1 card for `subject`. The q-th answer set goes to question q+1 and gets 25 points
// when it is not 0, so {1,0,10,16} gives the points 25, 0, 25, 25. Questions beyond the list stay
// as the default-constructed card holds them. The written items 1..3 get 10, 0 and 5 points.
AnswerKeyCard Card(int subject, std::initializer_list<int> answers) {
  AnswerKeyCard card;
  card.subject = subject;
  card.grade = 1;
  int q = 0;
  for (int answer_set : answers) {
    card.answers[q] = answer_set;
    card.points[q++] = answer_set != 0 ? 25 : 0;
  }
  card.written_full_marks = 100;
  card.written_points = {10, 0, 5};
  return card;
}

TEST_F(AnswerKeyScreenTest, ShowsAnEmptyScreenWithTheGradeKept) {
  // The stored grade index 2 must come back into HakCombo when the screen opens.
  folder.Write("tallyo.ini", "[CONFIG]\r\nvl_card1_HakCombo=2\r\n");
  Show();
  EXPECT_EQ(screen->objectName(), "TFormVlCard1");
  EXPECT_EQ(screen->windowTitle(), "정답카드 읽기");
  EXPECT_EQ(Child<QComboBox>("HakCombo")->currentIndex(), 2);
  EXPECT_EQ(Child<QPushButton>("BitBtn1")->text(), " 카드 읽기");
  EXPECT_EQ(Child<QPushButton>("BitBtn4")->text(), " 초기화");
  EXPECT_EQ(Child<QPushButton>("BitBtn4")->toolTip(),
            "화면에 표시된 카드를 모두 삭제 후 다시 읽기");
  // This screen has no GwaEdit.
  EXPECT_EQ(screen->findChild<QLineEdit*>("GwaEdit"), nullptr);
  EXPECT_EQ(screen->focusWidget(), Child<QWidget>("BitBtn1"));
  EXPECT_EQ(Child<QLabel>("TotPanel")->text(), "");
  for (const char* name : {"HakCombo", "KyeEdit", "AdvGrid1", "AdvGrid2"}) {
    EXPECT_FALSE(Child<QWidget>(name)->accessibleName().isEmpty()) << name;
  }

  // Closing writes the grade back; an index outside the list shows grade 1.
  Child<QComboBox>("HakCombo")->setCurrentIndex(1);
  // FormClose is called directly so the close handler stores HakCombo's index under
  // vl_card1_HakCombo.
  screen->FormClose();
  EXPECT_EQ(ReadConfig("vl_card1_HakCombo", "?"), "1");
  // Index 3 lies past the combo's last item, so the screen must fall back to index 0.
  folder.Write("tallyo.ini", "[CONFIG]\r\nvl_card1_HakCombo=3\r\n");
  Show();
  EXPECT_EQ(Child<QComboBox>("HakCombo")->currentIndex(), 0);
}

TEST_F(AnswerKeyScreenTest, CardGridShapeAndDisplayRules) {
  Show();
  QTableView* grid = Child<QTableView>("AdvGrid1");
  QAbstractItemModel* model = grid->model();
  // Columns 0..6 hold the seven card columns, and three runs of 60 question columns follow them
  // (7..66, 67..126 and 127..186), which makes 187. The written items come after these, headed
  // 주1..주5.
  ASSERT_EQ(model->columnCount(), 187 + 5);  // the demo layout has 5 written items
  EXPECT_EQ(model->rowCount(), 1);
  QStringList headers;
  for (int column : {0, 1, 2, 3, 4, 5, 6, 7, 66, 67, 127, 186, 187, 191}) {
    headers << model->headerData(column, Qt::Horizontal).toString();
  }
  EXPECT_EQ(headers, QStringList({"순번", "과목", "만점", "선다", "서답", "기타", "가산", "1", "60",
                                  "1", "1", "60", "주1", "주5"}));
  EXPECT_EQ(model->headerData(6, Qt::Horizontal, Qt::ToolTipRole).toString(), "가산점");
  EXPECT_EQ(grid->columnWidth(6), 40);
  EXPECT_EQ(grid->columnWidth(7), 30);
  EXPECT_EQ(grid->columnWidth(191), 30);
  // The current cell starts on column 6, 가산.
  EXPECT_EQ(grid->currentIndex(), model->index(0, 6));
  // The FixedColumns child view must show column 5 and hide column 6.
  auto* fixed = grid->findChild<QTableView*>("FixedColumns");
  ASSERT_NE(fixed, nullptr);
  EXPECT_FALSE(fixed->isColumnHidden(5));
  EXPECT_TRUE(fixed->isColumnHidden(6));

  // Questions 1..4: 1, none, options 2 and 4, 5.
  ASSERT_EQ(EnterAnswerKeyCard(screen->cards(), Card(3, {1, 0, 10, 16})), 0);
  ASSERT_EQ(EnterAnswerKeyCard(screen->cards(), Card(4, {})), 0);
  EXPECT_EQ(model->rowCount(), 2);
  // The lambda takes 1-based row numbers, which match 순번, and subtracts one to get the model row.
  auto cell = [&](int row, int column, int role = Qt::DisplayRole) {
    return model->index(row - 1, column).data(role);
  };
  // The subject shows as two digits, in bold, unlike the other columns.
  EXPECT_EQ(cell(1, 1).toString(), "03");
  EXPECT_TRUE(cell(1, 1, Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(cell(1, 2, Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(cell(1, 2).toString(), "19");
  EXPECT_EQ(cell(1, 2, Qt::ForegroundRole).value<QColor>(), kOrange);
  EXPECT_EQ(cell(1, 3, Qt::ForegroundRole).value<QColor>(), kGreen);
  EXPECT_EQ(cell(1, 4, Qt::ForegroundRole).value<QColor>(), kBlue);
  EXPECT_EQ(cell(1, 5, Qt::ForegroundRole).value<QColor>(), kGreen);
  EXPECT_EQ(cell(1, 9).toString(), "24");
  EXPECT_EQ(cell(1, 9, Qt::BackgroundRole).value<QColor>(), kSeveral);
  EXPECT_EQ(cell(1, 8, Qt::BackgroundRole).value<QColor>(), kYellow);
  EXPECT_FALSE(cell(1, 11, Qt::BackgroundRole).isValid());
  // The second card holds no answers, so its question 60 cell gets the yellow background.
  EXPECT_EQ(cell(2, 66, Qt::BackgroundRole).value<QColor>(), kYellow);
  EXPECT_EQ(cell(1, 9, Qt::ToolTipRole).toString(), "24");
  EXPECT_EQ(cell(1, 0, Qt::ToolTipRole).toString(), "순번");
  EXPECT_EQ(cell(1, 0, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
  EXPECT_EQ(cell(1, 30, Qt::FontRole).value<QFont>().pointSize(), 11);
}

TEST_F(AnswerKeyScreenTest, DetailGridShowsTheCardEnteredLast) {
  Show();
  QTableView* detail = Child<QTableView>("AdvGrid2");
  QAbstractItemModel* model = detail->model();
  // There are four heading rows, and the columns are heading column 0 followed by questions 1..60.
  ASSERT_EQ(model->rowCount(), 4);
  ASSERT_EQ(model->columnCount(), 61);
  EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "문항 번호");
  EXPECT_EQ(model->headerData(60, Qt::Horizontal).toString(), "60");
  QStringList headings;
  for (int row = 0; row < 4; ++row) headings << model->index(row, 0).data().toString();
  EXPECT_EQ(headings, QStringList({"선다형 정답", "선다형 배점", "선다형 유형", "서답형 배점"}));
  EXPECT_EQ(detail->columnWidth(0), 100);
  EXPECT_EQ(detail->columnWidth(1), 30);
  auto* fixed = detail->findChild<QTableView*>("FixedColumns");
  ASSERT_NE(fixed, nullptr);
  // Only column 0 stays in the FixedColumns view.
  EXPECT_TRUE(fixed->isColumnHidden(1));

  ASSERT_EQ(EnterAnswerKeyCard(screen->cards(), Card(3, {1})), 0);
  // On this last card question 2 has answer set 12, options 3 and 4, shown as "34". Its 25 points
  // show as "2.5", its or_marks entry 1 fills the 유형 row, and written item 2 has 0 points. Written
  // item 1's 10 points show as "1" in column 1.
  AnswerKeyCard last = Card(4, {0, 12});
  last.or_marks[1] = 1;
  ASSERT_EQ(EnterAnswerKeyCard(screen->cards(), last), 0);
  QStringList column2;
  for (int row = 0; row < 4; ++row) column2 << model->index(row, 2).data().toString();
  EXPECT_EQ(column2, QStringList({"34", "2.5", "1", "0"}));
  // Question 1 of the last card has no answer set, so its cell is empty.
  EXPECT_EQ(model->index(0, 1).data().toString(), "");
  EXPECT_EQ(model->index(3, 1).data().toString(), "1");
  // TotPanel counts the cards entered, and the read button switches to continuing once any card
  // exists.
  EXPECT_EQ(Child<QLabel>("TotPanel")->text(), "2");
  EXPECT_EQ(Child<QPushButton>("BitBtn1")->text(), " 계속 읽기");
  EXPECT_FALSE(Child<QWidget>("HakCombo")->isEnabled());
  EXPECT_FALSE(Child<QWidget>("KyeEdit")->isEnabled());

  // " 초기화": asked with a warning, then everything empty and open again.
  dialogs.yes_no = {true};
  Child<QPushButton>("BitBtn4")->click();
  EXPECT_EQ(dialogs.Last().caption, Cp("확인"));
  EXPECT_EQ(dialogs.Last().icon, MessageIcon::kWarning);
  EXPECT_EQ(dialogs.Last().text, Cp("화면에 표시된 모든 카드를 삭제합니다\n\n정말 삭제할까요?"));
  EXPECT_EQ(screen->cards().Count(), 0);
  EXPECT_EQ(model->index(0, 2).data().toString(), "");
  EXPECT_EQ(Child<QLabel>("TotPanel")->text(), "");
  EXPECT_TRUE(Child<QWidget>("HakCombo")->isEnabled());
  EXPECT_TRUE(Child<QWidget>("KyeEdit")->isEnabled());
}

TEST_F(AnswerKeyScreenTest, DepartmentIsCheckedBeforeReading) {
  Show();
  UnusedReader reader;
  screen->SetSheetReader(&reader);
  auto* department = Child<QLineEdit>("KyeEdit");
  // "" and "0" fail as missing or out of range, and "31" and "99" fail the 1..30 range. Each of
  // them shows a 알림 message and puts the focus back on the department field.
  for (const char* typed : {"", "0", "31", "99"}) {
    department->setText(typed);
    Child<QPushButton>("BitBtn1")->click();
    EXPECT_EQ(dialogs.Last().caption, Cp("알림")) << typed;
    EXPECT_EQ(screen->focusWidget(), department) << typed;
  }
  EXPECT_EQ(dialogs.shown[0].text, Cp("'카드 학과코드' 를 입력하세요"));
  EXPECT_EQ(dialogs.shown[2].text, Cp("'카드 학과코드' 는 1 ~ 30 사이로 입력하세요"));
  EXPECT_EQ(reader.opens, 0);
  department->setText("30");
  Child<QPushButton>("BitBtn1")->click();
  // 30 is the upper bound and is accepted, so the reader is opened once.
  EXPECT_EQ(reader.opens, 1);
}

TEST_F(AnswerKeyScreenTest, ClosingWithCardsOffersToSave) {
  SchoolKind = 0;
  Show();
  ASSERT_EQ(EnterAnswerKeyCard(screen->cards(), Card(3, {1})), 0);
  const FilePath saved = folder.File("key.CSV");
  // The yes answer accepts saving, and save_files supplies the file the save dialog returns.
  dialogs.yes_no = {true};
  dialogs.save_files = {saved};
  screen->FormClose();
  EXPECT_EQ(dialogs.shown[0].caption, Cp("저장 확인"));
  EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::kQuestion);
  EXPECT_EQ(dialogs.shown[0].text, Cp("현재 읽은 카드를 저장할까요?"));
  // The grade and department come from reading; none was read here.
  EXPECT_NE(folder.Read("key.CSV").find(",03,1,60,1,"), std::string::npos);
  // Saving on close empties the card list.
  EXPECT_EQ(screen->cards().Count(), 0);
}

}  // namespace
}  // namespace tallyo::testing
