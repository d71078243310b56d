// Prints the figures of the student card path with the list shown as the
// student card screen shows it:
//  - the whole path per sheet for a stack of cards read from an unpaced
//    reader simulator (read, decode, accept, enter into the list) with the
//    card grid and class summary models attached; again with both grids
//    shown and a repaint every R cards; and through the screen itself;
//  - entering card 1 against card 2999 with the models, and with the grids
//    shown and repainted every R cards;
//  - what a refresh every R cards costs and paints with both grids shown,
//    and one repaint of the card grid's cells;
//  - the heap and peak memory a full list adds with its grids;
//  - that the grids' own cell painting shows what the style alone shows.
// Run it with QT_QPA_PLATFORM=offscreen (the default here). Exits with 1
// when a path did not produce what the generated cards say, so the smoke
// run in the test suite catches a broken path too.
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "bench/student/student_path_measures.h"
#include "core/card_kinds.h"
#include "core/card_limits.h"
#include "core/ini_file.h"
#include "core/record_file.h"
#include "gui/class_summary_model.h"
#include "gui/fixed_columns_table_view.h"
#include "gui/korean_fonts.h"
#include "student/gui/student_card_grid_model.h"
#include "student/gui/student_card_grids.h"
#include "student/gui/student_card_screen.h"

namespace tallyo {
namespace {

struct Options {
  int cards = kMaxStudentCards;
  int enter_repeats = 5;
  int refresh_interval = 5;
};

// The read loop's refreshes run the window messages, as in the program.
class GuiBenchDialogs : public bench::BenchDialogs {
 public:
  void ProcessPendingEvents() override { QCoreApplication::processEvents(); }
};

// The two models of the student card screen following the list as the
// screen makes them follow it; the window messages run every R cards.
class GridModels : public bench::StudentListView {
 public:
  GridModels(const StudentCardList& list, int refresh_interval)
      : grid(list), summary(list.Summary()), refresh_interval_(refresh_interval) {}

  void CardsReset() override {
    grid.CardsReset();
    summary.SummaryReset();
  }
  void CardAppended(int row) override {
    grid.CardAppended(row);
    ++entered_;
    if (row % refresh_interval_ == 0) ScrollTo(row);
  }
  void CardChanged(int row) override { grid.CardChanged(row); }
  void CardRemoved(int row) override { grid.CardRemoved(row); }
  void ClassSummaryChanged(int column, bool) override { summary.ClassChanged(column); }
  void ShowCard(int row) override { ScrollTo(row); }
  bool RefreshNow() override { return entered_ % refresh_interval_ == 0; }

  StudentCardGridModel grid;
  ClassSummaryModel summary;

 protected:
  virtual void ScrollTo(int /*row*/) {}

 private:
  int refresh_interval_;
  int entered_ = 0;
};

// Counts the paint events a widget receives.
class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

// The screen's two grids over the list, shown at the screen's size; the
// window messages run every R cards.
class ShownGrids : public bench::StudentListView {
 public:
  ShownGrids(StudentCardList& list, int refresh_interval)
      : grids_(list, [this](int row) { CardEntered(row); }), refresh_interval_(refresh_interval) {
    auto* layout = new QVBoxLayout(&window_);
    layout->addWidget(grids_.summary_grid());
    layout->addWidget(grids_.card_grid(), 1);
    window_.resize(1000, 600);
    window_.show();
    QCoreApplication::processEvents();
  }

  // The list tells the grids, as it tells them on the screen.
  void CardsReset() override { grids_.CardsReset(); }
  void CardAppended(int row) override { grids_.CardAppended(row); }
  void CardChanged(int row) override { grids_.CardChanged(row); }
  void CardRemoved(int row) override { grids_.CardRemoved(row); }
  void ClassSummaryChanged(int column, bool added) override {
    grids_.ClassSummaryChanged(column, added);
  }
  void ShowCard(int row) override { grids_.ShowCard(row); }
  bool RefreshNow() override { return entered_ % refresh_interval_ == 0; }

  QWidget& window() { return window_; }
  FixedColumnsTableView& grid_view() { return *grids_.card_grid(); }
  QTableView& summary_view() { return *grids_.summary_grid(); }

 private:
  void CardEntered(int row) {
    ++entered_;
    if (row % refresh_interval_ == 0) grids_.card_grid()->ScrollToRow(row - 1);
  }

  QWidget window_;
  StudentCardGrids grids_;  // its views go before the window
  int refresh_interval_;
  int entered_ = 0;
};

bench::ListViewFactory Models(int refresh_interval) {
  return [refresh_interval](StudentCardList& list) -> std::unique_ptr<bench::StudentListView> {
    return std::make_unique<GridModels>(list, refresh_interval);
  };
}

bench::ListViewFactory Grids(int refresh_interval) {
  return [refresh_interval](StudentCardList& list) -> std::unique_ptr<bench::StudentListView> {
    return std::make_unique<ShownGrids>(list, refresh_interval);
  };
}

// What the read loop's refresh every R cards costs with both grids shown,
// how often it paints each part, and one repaint of the card grid's cells.
void MeasureRefresh(int refresh_interval, int repaints) {
  StudentCardList list(kMostQuestions, kMostWrittenQuestions);
  ShownGrids grids(list, refresh_interval);
  list.SetObserver(&grids);
  PaintCount grid(grids.grid_view().viewport());
  PaintCount fixed(grids.grid_view().fixedPart()->viewport());
  PaintCount summary(grids.summary_view().viewport());
  PaintCount window(&grids.window());
  int refreshes = 0;
  double refreshing = 0;
  bench::FillStudentList(list, [&] {
    if (!grids.RefreshNow()) return;
    double start = bench::SecondsNow();
    QCoreApplication::processEvents();
    refreshing += bench::SecondsNow() - start;
    ++refreshes;
  });
  auto per_refresh = [refreshes](const PaintCount& count) {
    return static_cast<double>(count.paints) / refreshes;
  };
  std::printf(
      "refresh (grids shown, R=%d): %d refreshes, %.2f ms each; each paints the card grid %.1f "
      "times, its fixed columns %.1f, the class summary %.1f, the window %.1f\n",
      refresh_interval, refreshes, refreshing / refreshes * 1e3, per_refresh(grid),
      per_refresh(fixed), per_refresh(summary), per_refresh(window));
  double start = bench::SecondsNow();
  for (int i = 0; i < repaints; ++i) grids.grid_view().viewport()->repaint();
  std::printf("repaint: the card grid's cells with %d cards, at the last: %.2f ms (%d repaints)\n",
              list.Count(), (bench::SecondsNow() - start) / repaints * 1e3, repaints);
  list.SetObserver(nullptr);
}

// The grids keep their cell texts laid out instead of leaving every cell to
// the style; what they show must not change. Compares the shown grids, a
// selected cell among them, with the same grids painted by the style alone.
bool PaintsAsTheStyle() {
  StudentCardList list(kMostQuestions, kMostWrittenQuestions);
  ShownGrids grids(list, 5);
  list.SetObserver(&grids);
  bench::FillStudentList(list);
  list.SetObserver(nullptr);
  FixedColumnsTableView& grid = grids.grid_view();
  grid.setCurrentIndex(grid.model()->index(list.Count() - 3, grid.fixedColumnCount() + 3));
  grid.scrollTo(grid.currentIndex());
  QCoreApplication::processEvents();
  QImage kept = grids.window().grab().toImage();
  auto* style_only = new QStyledItemDelegate(&grids.window());
  grid.setItemDelegate(style_only);
  grid.fixedPart()->setItemDelegate(style_only);
  grids.summary_view().setItemDelegate(style_only);
  QCoreApplication::processEvents();
  QImage styled = grids.window().grab().toImage();
  if (kept.size() != styled.size()) return false;
  qsizetype differ = 0;
  for (int y = 0; y < kept.height(); ++y) {
    for (int x = 0; x < kept.width(); ++x) differ += kept.pixel(x, y) != styled.pixel(x, y);
  }
  std::printf(
      "paint: the grids with kept cell texts against the style alone: %lld of %lld pixels differ\n",
      static_cast<long long>(differ), static_cast<long long>(kept.width()) * kept.height());
  return differ == 0;
}

bool MeasurePath(const std::string& label, const LayoutRecord& layout, int cards,
                 const bench::ListViewFactory& make_view, bench::BenchDialogs& dialogs) {
  bench::StudentStackOnReader stack(layout, cards);
  StudentCardList list(kMostQuestions, kMostWrittenQuestions);
  std::unique_ptr<bench::StudentListView> view = make_view(list);
  list.SetObserver(view.get());
  bool ok = bench::ReportPath(label, stack, bench::RunStudentPath(layout, list, *view, dialogs));
  list.SetObserver(nullptr);
  return ok;
}

// The read button of the student card screen itself, with its layout copy
// from CARD.CFG and R from tallyo.ini.
bool MeasureScreenPath(const std::string& label, const LayoutRecord& layout, int cards,
                       int refresh_interval, bench::BenchDialogs& dialogs) {
  if (WriteLayoutRecord(layout.bytes.data(), CardKindOf(CardKindId::kStudent).record) != 1)
    return false;
  WriteConfig("vl_card2_Edit1", std::to_string(refresh_interval));
  bench::StudentStackOnReader stack(layout, cards);
  TFormVlCard2 screen;
  screen.resize(1000, 600);
  screen.show();
  screen.FormShow();
  screen.findChild<QCheckBox*>(QStringLiteral("CheckBox4"))->setChecked(false);
  screen.findChild<QLineEdit*>(QStringLiteral("GwaEdit"))->setText(QStringLiteral("1"));
  QCoreApplication::processEvents();
  bench::PathFigures figures;
  double start = bench::SecondsNow();
  screen.ReadCards();
  figures.seconds = bench::SecondsNow() - start;
  figures.entered_part_seconds = bench::TakeEnteredPart(dialogs, start);
  figures.entered = screen.cards().Count();
  figures.ran = true;
  return bench::ReportPath(label, stack, figures);
}

}  // namespace
}  // namespace tallyo

int main(int argc, char** argv) {
  using namespace tallyo;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  Options options;
  if (!bench::ParseIntOptions(argc, argv,
                              {{"--cards", &options.cards},
                               {"--enter-repeats", &options.enter_repeats},
                               {"--refresh", &options.refresh_interval}})) {
    std::fprintf(stderr,
                 "usage: student_gui_bench [--cards N] [--enter-repeats N] [--refresh R]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetUpKoreanFonts();
  testing::TempFolder folder;
  if (!bench::PrepareBenchProgramFolder(folder)) return 1;
  GuiBenchDialogs dialogs;
  const int r = options.refresh_interval;
  const std::string shown = "grids shown, R=" + std::to_string(r);

  // Qt sets up fonts, styles and the backing store on the first showing;
  // that is the program's, not the cards'.
  {
    StudentCardList warm_up(kMostQuestions, kMostWrittenQuestions);
    ShownGrids grids(warm_up, r);
  }
  bool ok = PaintsAsTheStyle();
  bench::MeasureMemory("memory (" + shown + ")", Grids(r));
  MeasureRefresh(r, options.enter_repeats * 20);
  bench::MeasureEntering("entering (models)", Models(r), options.enter_repeats);
  bench::MeasureEntering("entering (" + shown + ")", Grids(r), options.enter_repeats);
  const LayoutRecord layout = bench::FullStudentLayout();
  ok = MeasurePath("whole path (models)", layout, options.cards, Models(r), dialogs) && ok;
  ok = MeasurePath("whole path (" + shown + ")", layout, options.cards, Grids(r), dialogs) && ok;
  ok = MeasureScreenPath("whole path (student card screen, R=" + std::to_string(r) + ")", layout,
                         options.cards, r, dialogs) &&
       ok;
  return ok ? 0 : 1;
}
