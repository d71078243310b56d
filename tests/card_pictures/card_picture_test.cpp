// The preset card pictures: a bubble at every cell the layout's reading walk
// asks about and none elsewhere, and the build tool writing them as JPEG.
#include "tools/card_pictures/card_picture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <set>
#include <string>

#include "core/layout_items.h"
#include "gui/qt_text.h"
#include "settings/layout_presets.h"
#include "settings/layout_text.h"
#include "support/screen_test_app.h"
#include "support/temp_folder.h"

namespace tallyo::testing {
namespace {

namespace items = student_items;

// A 12-column student card: grade and number in the left columns, three
// four-option questions in the right ones, all starting on `line` (the
// fields run down the card from there, or up it with the timing marks on top).
LayoutRecord SmallStudentLayout(int timing_on_top = 0) {
  const int line = timing_on_top ? 2 : 11;
  LayoutRecord layout;
  layout.bytes[static_cast<size_t>(items::kTimingMarkSetting.index)] =
      static_cast<uint8_t>(timing_on_top);
  layout.SetItem(kCardColumnsItem, 12);
  layout.SetItem(items::kGrade.column, 1);
  layout.SetItem(items::kGrade.line, line);
  layout.SetItem(items::kNumber.column, 3);
  layout.SetItem(items::kNumber.line, line);
  layout.SetItem(items::kQuestionCount, 3);
  layout.SetItem(items::kQuestionsPerBlock, 3);
  layout.SetItem(items::kAnswerBlocks[0].column, 8);
  layout.SetItem(items::kAnswerBlocks[0].line, line);
  return layout;
}

// The printing ink, as against paper, white bubbles and black print.
bool IsInk(QRgb pixel) {
  return qRed(pixel) > 150 && qGreen(pixel) < 130 && qBlue(pixel) < 160;
}

// Whether ink crosses the line from the cell's centre to its right edge,
// as a bubble's outline does.
bool InkAcross(const QImage& picture, const QRectF& cell) {
  const int y = static_cast<int>(cell.center().y());
  for (int x = static_cast<int>(cell.center().x()); x < static_cast<int>(cell.right()); ++x) {
    if (IsInk(picture.pixel(x, y))) return true;
  }
  return false;
}

class CardPictureTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureScreenTestApp(); }
};

TEST_F(CardPictureTest, EveryCellTheWalkReadsHasABubbleAndNoOtherCellHas) {
  for (int timing_on_top : {0, 1}) {
    const LayoutRecord turned = SmallStudentLayout(timing_on_top);
    const std::vector<PictureField> fields = LayoutPictureOf(CardKindId::kStudent, turned);
    const CardGeometry geometry(turned, fields);
    const QImage picture = DrawCardPicture(CardKindId::kStudent, turned, QStringLiteral("시험"));
    ASSERT_EQ(picture.size(), geometry.picture_size());
    EXPECT_EQ(geometry.columns(), 12);
    EXPECT_EQ(geometry.lines(), 12);

    std::set<PictureCell> read;
    for (const PictureField& field : fields) {
      for (const PictureCell& cell : field.cells) {
        if (cell.column < 1 || cell.column > 12 || cell.line < 1 || cell.line > 12) {
          continue;  // the class field, left without a place
        }
        read.insert(cell);
        EXPECT_TRUE(InkAcross(picture, geometry.CellRect(cell)))
            << "no bubble at " << cell.column << "," << cell.line << " top " << timing_on_top;
      }
    }
    ASSERT_GT(read.size(), 20u);
    for (PictureCell empty : {PictureCell{12, 1}, PictureCell{10, 7}, PictureCell{6, 9}}) {
      ASSERT_EQ(read.count(empty), 0u);
      EXPECT_FALSE(InkAcross(picture, geometry.CellRect(empty)))
          << "bubble at " << empty.column << "," << empty.line << " top " << timing_on_top;
    }
    // The card turned round with its timing marks: column 1 sits at the other side.
    const bool left = geometry.CellRect({1, 1}).left() < geometry.CellRect({12, 1}).left();
    EXPECT_EQ(left, timing_on_top == 0);
  }
}

TEST_F(CardPictureTest, BubblesShowTheirDigitsOptionsAndPoints) {
  const LayoutRecord layout = SmallStudentLayout();
  for (const PictureField& field : LayoutPictureOf(CardKindId::kStudent, layout)) {
    const std::vector<QString> texts = CellTexts(CardKindId::kStudent, layout, field);
    ASSERT_EQ(texts.size(), field.cells.size());
    const QString caption = FieldCaption(field.label);
    if (caption == QStringLiteral("학년")) {
      EXPECT_EQ(texts, (std::vector<QString>{"1", "2", "3"}));
    } else if (caption == QStringLiteral("번호")) {
      ASSERT_EQ(texts.size(), 20u);
      EXPECT_EQ(texts[0], QStringLiteral("0"));
      EXPECT_EQ(texts[19], QStringLiteral("9"));
    } else if (caption == QStringLiteral("선다형 블록1")) {
      ASSERT_EQ(texts.size(), 12u);
      EXPECT_EQ(texts[0], QStringLiteral("1"));
      EXPECT_EQ(texts[7], QStringLiteral("4"));
    }
  }
  EXPECT_EQ(FieldCaption(Cp("[학년] 시작칼럼")), QStringLiteral("학년"));
  EXPECT_EQ(FieldCaption(Cp("[서답형 점수] 정수부 시작칼럼")),
            QStringLiteral("서답형 점수 정수부"));
}

TEST_F(CardPictureTest, TheBuildToolWritesAJpegBesideEachLayoutFile) {
  TempFolder folder;
  folder.Write("hak01.txt", LayoutTextOf(CardKindOf(CardKindId::kStudent), SmallStudentLayout()));
  const std::string command = std::string("QT_QPA_PLATFORM=offscreen ") + CARD_PICTURES_PATH + " " +
                              folder.path().native() + " 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << "designs without a layout file are left out";
  QImage written;
  ASSERT_TRUE(written.load(FromFilePath(folder.File("hak01.jpg")), "JPG"));
  EXPECT_GT(written.width(), 500);
  EXPECT_TRUE(folder.Read("hak02.jpg").empty());

  folder.Write("dap01.txt", "1, pos 1\r\n");
  EXPECT_NE(std::system(command.c_str()), 0) << "a layout file without [end] fails the build";
}

}  // namespace
}  // namespace tallyo::testing
