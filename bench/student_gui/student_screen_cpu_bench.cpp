// Prints the processor use of the student card screen while it reads a stack
// from a reader simulator paced at the line's speed, as a user runs it: the
// demo program folder (reader type 7 at 38400 baud), the screen shown, the
// refresh every R cards (default 1), the read button clicked once. Figures:
//  - this process's processor time (user and system, the driver included)
//    over the wall time of the reading; goal under 3 % of a core;
//  - the share of that spent in the driver's reads (OmrRead), and the rest;
//    the driver's share per reader family alone is driver_bench's part 3;
//  - the same for the first and the last third of the stack, so that a cost
//    that grows with the list shows;
//  - the time from the read of a sheet returning (its last byte came a few
//    ms before: the driver waits for a short quiet on the line) to its row
//    being painted in the card grid; goal under 100 ms for every card (the
//    window is painted at most every 45 ms while reading, so at this speed
//    about every second row waits for the next card's, some 40 ms);
//  - the heap growth (peak resident size) over the reading.
// Run it on a real X display for the meaningful figures:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/student_screen_cpu_bench [--cards N]
//       [--refresh R] [--baud B] [--paint-tally] [--list-late MS]
// --list-late MS lists the rows painted more than MS after their sheet was read.
// --paint-tally also prints the paint events, painted area and processor time
// per widget, and the processor time of the window's paints as a whole.
// Exits with 1 when not every card reached the grid, so the smoke run in the
// test suite catches a broken path.
#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/card_kinds.h"
#include "core/cp949.h"
#include "core/read_loop.h"
#include "core/settings.h"
#include "student/gui/student_card_screen.h"
#include "support/reader_simulator.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "tools/cardgen/student_card_marks.h"
#include "tools/cardgen/student_card_stack.h"
#include "tools/demo/demo_program_folder.h"

namespace tallyo {
namespace {

struct Options {
  int cards = 300;
  int refresh_interval = 1;
  int baud = 38400;
  bool paint_tally = false;
  int list_late_ms = 0;  // 0: list no rows
};

double Seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long PeakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Questions answered as a teacher would: a new class is right, and at the
// end of the stack reading stops; the window messages run as in the program.
class BenchDialogs : public testing::ScriptedDialogs {
 public:
  void ProcessPendingEvents() override { QCoreApplication::processEvents(); }
  bool AskYesNo(const std::string& text, const std::string& caption, MessageIcon icon) override {
    if (caption == Utf8ToCp949("반 확인")) return true;
    return ScriptedDialogs::AskYesNo(text, caption, icon);
  }
};

// The driver's reader, noting the processor time of this thread spent in its
// reads and when each sheet read returned.
class MeasuredReader : public SheetReader {
 public:
  MeasuredReader(SheetReader& driver, const QElapsedTimer& clock)
      : driver_(driver), clock_(clock) {}

  int Open(const ReaderSettings& settings) override { return driver_.Open(settings); }
  void SetSensitivity(int level) override { driver_.SetSensitivity(level); }
  void SetTimingCheck(int flag) override { driver_.SetTimingCheck(flag); }
  int Read(int column_count, std::string& message) override {
    driver_.SetWaitCallback([this](int waited_ms) { return KeepWaiting(waited_ms); });
    const double start = Seconds(CLOCK_THREAD_CPUTIME_ID);
    const int result = driver_.Read(column_count, message);
    processor_s += Seconds(CLOCK_THREAD_CPUTIME_ID) - start;
    if (result >= 0) read_ms.push_back(clock_.nsecsElapsed() / 1e6);
    driver_.SetWaitCallback({});
    return result;
  }
  void Close() override { driver_.Close(); }

  double processor_s = 0;
  std::vector<double> read_ms;  // when each sheet read returned

 private:
  SheetReader& driver_;
  const QElapsedTimer& clock_;
};

// Notes when each card reaches the card grid, with the processor time so far,
// and when its row is first painted there. The first card fills the grid's
// empty row instead of adding one, so cards are counted in the list.
class PaintWatch : public QObject {
 public:
  PaintWatch(QTableView* grid, std::function<int()> card_count, const QElapsedTimer& clock)
      : grid_(grid), card_count_(std::move(card_count)), clock_(clock) {
    connect(grid->model(), &QAbstractItemModel::rowsInserted, this, &PaintWatch::NoteNewCards);
    connect(grid->model(), &QAbstractItemModel::dataChanged, this, &PaintWatch::NoteNewCards);
    grid->viewport()->installEventFilter(this);
  }

  std::vector<double> entered_ms;
  std::vector<double> painted_ms;
  std::vector<double> processor_s;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    const QRegion& region = static_cast<QPaintEvent*>(event)->region();
    const double now = clock_.nsecsElapsed() / 1e6;
    for (size_t row = first_unpainted_; row < entered_ms.size(); ++row) {
      if (painted_ms[row] >= 0) continue;
      const int y = grid_->rowViewportPosition(static_cast<int>(row));
      if (y < 0) continue;  // scrolled out of sight
      if (region.intersects(
              QRect(0, y, grid_->viewport()->width(), grid_->rowHeight(static_cast<int>(row))))) {
        painted_ms[row] = now;
      }
    }
    while (first_unpainted_ < painted_ms.size() && painted_ms[first_unpainted_] >= 0) {
      ++first_unpainted_;
    }
    return false;
  }

 private:
  void NoteNewCards() {
    const auto cards = static_cast<size_t>(card_count_());
    while (entered_ms.size() < cards) {
      entered_ms.push_back(clock_.nsecsElapsed() / 1e6);
      painted_ms.push_back(-1);
      processor_s.push_back(ProcessorSeconds());
    }
  }

  QTableView* grid_;
  std::function<int()> card_count_;
  const QElapsedTimer& clock_;
  size_t first_unpainted_ = 0;
};

// Paint events, painted area and processor time per widget over the reading,
// and the window's paints as a whole (laying out, painting every widget,
// handing the pixels to the display), to show where painting goes.
class PaintTally {
 public:
  struct Entry {
    int paints = 0;
    double pixels = 0;
    double processor_s = 0;
  };
  std::map<std::string, Entry> by_widget;
  Entry window;

  bool Deliver(QObject* receiver, QEvent* event, const std::function<bool()>& deliver) {
    const bool paint = event->type() == QEvent::Paint;
    const bool window_paint = event->type() == QEvent::UpdateRequest && receiver->isWidgetType() &&
                              static_cast<QWidget*>(receiver)->isWindow();
    if (!paint && !window_paint) return deliver();
    const double start = Seconds(CLOCK_THREAD_CPUTIME_ID);
    const bool result = deliver();
    Entry& entry = paint ? by_widget[WidgetName(*receiver)] : window;
    ++entry.paints;
    entry.processor_s += Seconds(CLOCK_THREAD_CPUTIME_ID) - start;
    if (paint) {
      for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
        entry.pixels += double(rect.width()) * rect.height();
      }
    }
    return result;
  }

 private:
  static std::string WidgetName(const QObject& object) {
    QString name = QString::fromLatin1(object.metaObject()->className());
    name += QLatin1Char(' ') + object.objectName();
    QObject* named = object.parent();
    while (named != nullptr && named->objectName().isEmpty()) named = named->parent();
    if (named != nullptr) name += QStringLiteral(" in ") + named->objectName();
    return name.toStdString();
  }
};

// Hands paint events to the tally while one is set.
class BenchApplication : public QApplication {
 public:
  using QApplication::QApplication;
  PaintTally* tally = nullptr;

  bool notify(QObject* receiver, QEvent* event) override {
    if (tally == nullptr) return QApplication::notify(receiver, event);
    return tally->Deliver(receiver, event, [&] { return QApplication::notify(receiver, event); });
  }
};

int Run(const Options& options) {
  testing::TempFolder folder;
  if (!PrepareDemoProgramFolder(folder.path(), 0)) return 1;
  CardConfig().set_name(folder.File("CARD.CFG"));
  SchoolKind = 0;
  InitSettings();

  cardgen::StackOptions stack_options;
  stack_options.count = options.cards;
  stack_options.fault_fraction = 0;
  stack_options.grade = 2;
  stack_options.subject = 9;
  stack_options.students_per_class = 25;
  const LayoutRecord layout = DemoStudentLayout();
  std::vector<Sheet> sheets;
  for (const auto& card : cardgen::GenerateStudentCardStack(layout, stack_options)) {
    sheets.push_back(cardgen::MarkStudentCard(layout, card.content));
  }
  testing::ReaderSimulator reader(Reader.type, sheets, Reader.port + 1, options.baud);

  BenchDialogs dialogs;
  dialogs.yes_no = {false};  // the empty hopper: stop
  TFormVlCard2 screen;
  screen.resize(1000, 700);
  screen.show();
  screen.FormShow();
  QCoreApplication::processEvents();
  screen.findChild<QComboBox*>(QStringLiteral("HakCombo"))->setCurrentIndex(1);
  screen.findChild<QLineEdit*>(QStringLiteral("GwaEdit"))->setText("9");
  screen.findChild<QLineEdit*>(QStringLiteral("Edit1"))
      ->setText(QString::number(options.refresh_interval));
  QCoreApplication::processEvents();

  QElapsedTimer clock;
  clock.start();
  MeasuredReader reader_measure(DriverReader(), clock);
  screen.SetSheetReader(&reader_measure);
  PaintWatch watch(
      screen.findChild<QTableView*>(QStringLiteral("AdvGrid1")),
      [&screen] { return screen.cards().Count(); }, clock);
  PaintTally tally;
  auto* application = static_cast<BenchApplication*>(QCoreApplication::instance());
  if (options.paint_tally) application->tally = &tally;
  const long rss_start = PeakResidentKb();
  const double processor_start = ProcessorSeconds();
  screen.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
  const double wall_s = clock.nsecsElapsed() / 1e9;
  const double processor_s = ProcessorSeconds() - processor_start;
  application->tally = nullptr;
  // The last rows are painted once the loop has ended.
  QEventLoop settle;
  QTimer::singleShot(300, &settle, &QEventLoop::quit);
  settle.exec();

  const long rss_grown = PeakResidentKb() - rss_start;
  // What the display shows of the card grid must be what painting it afresh
  // gives: painting only what changed must leave nothing stale behind.
  const char* grid_check = "not checked (no X display)";
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    auto* grid = screen.findChild<QTableView*>(QStringLiteral("AdvGrid1"));
    const QPoint at = grid->mapTo(&screen, QPoint(0, 0));
    const QImage shown =
        screen.screen()
            ->grabWindow(screen.winId(), at.x(), at.y(), grid->width(), grid->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    const QImage fresh = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
    grid_check = shown == fresh ? "yes" : "NO";
  }
  const int read = screen.cards().Count();
  std::printf("Student screen, %d cards paced at %d baud, refresh every %d card(s), platform %s\n",
              options.cards, options.baud, options.refresh_interval,
              qPrintable(QGuiApplication::platformName()));
  std::printf("  read %d cards in %.1f s: %.3f s processor, %.2f %% of a core\n", read, wall_s,
              processor_s, 100 * processor_s / wall_s);
  std::printf("  of which the driver's reads %.2f %%, the rest of the program %.2f %% of a core\n",
              100 * reader_measure.processor_s / wall_s,
              100 * (processor_s - reader_measure.processor_s) / wall_s);
  const size_t cards = watch.entered_ms.size();
  if (cards >= 6) {
    const size_t third = cards / 3;
    auto share = [&](size_t from, size_t to) {
      return 100 * (watch.processor_s[to] - watch.processor_s[from]) /
             ((watch.entered_ms[to] - watch.entered_ms[from]) / 1e3);
    };
    std::printf("  cards 1-%zu: %.2f %%, cards %zu-%zu: %.2f %% of a core\n", third + 1,
                share(0, third), cards - third, cards, share(cards - third - 1, cards - 1));
  }
  std::vector<double> latencies;
  int never_painted = 0;
  for (size_t row = 0; row < cards && row < reader_measure.read_ms.size(); ++row) {
    if (watch.painted_ms[row] < 0) {
      ++never_painted;
    } else {
      latencies.push_back(watch.painted_ms[row] - reader_measure.read_ms[row]);
      if (options.list_late_ms > 0 && latencies.back() > options.list_late_ms) {
        std::printf(
            "  row %zu painted %.1f ms after its sheet was read (at %.1f ms; the next at %.1f)\n",
            row + 1, latencies.back(), reader_measure.read_ms[row],
            row + 1 < reader_measure.read_ms.size() ? reader_measure.read_ms[row + 1] : -1.0);
      }
    }
  }
  std::sort(latencies.begin(), latencies.end());
  if (!latencies.empty()) {
    std::printf(
        "  sheet read to its row painted: median %.1f ms, 99th percentile %.1f ms, worst %.1f ms; "
        "%d rows never painted\n",
        latencies[latencies.size() / 2], latencies[latencies.size() * 99 / 100], latencies.back(),
        never_painted);
  }
  if (tally.window.paints > 0) {
    std::printf("  window's update requests (held ones included) %d, %.1f ms processor\n",
                tally.window.paints, tally.window.processor_s * 1e3);
  }
  for (const auto& [name, entry] : tally.by_widget) {
    std::printf("  painted %-50s %5d times, %8.0f pixels a card, %6.1f ms processor\n",
                name.c_str(), entry.paints, entry.pixels / std::max(read, 1),
                entry.processor_s * 1e3);
  }
  std::printf("  card grid on the display matches a fresh paint: %s\n", grid_check);
  std::printf("  peak resident size grew by %ld kB\n", rss_grown);
  std::printf("  machine load average at the end: ");
  std::fflush(stdout);
  if (std::FILE* load = std::fopen("/proc/loadavg", "r")) {
    char text[64] = {};
    if (std::fgets(text, sizeof text, load) != nullptr) std::fputs(text, stdout);
    std::fclose(load);
  }
  return read == options.cards && std::strcmp(grid_check, "NO") != 0 ? 0 : 1;
}

}  // namespace
}  // namespace tallyo

int main(int argc, char** argv) {
  tallyo::Options options;
  for (int i = 1; i < argc; ++i) {
    auto value = [&](int& target) {
      if (i + 1 < argc) target = std::max(1, std::atoi(argv[++i]));
    };
    if (std::strcmp(argv[i], "--cards") == 0) {
      value(options.cards);
    } else if (std::strcmp(argv[i], "--refresh") == 0) {
      value(options.refresh_interval);
    } else if (std::strcmp(argv[i], "--baud") == 0) {
      value(options.baud);
    } else if (std::strcmp(argv[i], "--paint-tally") == 0) {
      options.paint_tally = true;
    } else if (std::strcmp(argv[i], "--list-late") == 0) {
      value(options.list_late_ms);
    } else {
      std::fprintf(stderr,
                   "usage: %s [--cards N] [--refresh R] [--baud B] [--paint-tally] "
                   "[--list-late MS]\n",
                   argv[0]);
      return 2;
    }
  }
  tallyo::BenchApplication application(argc, argv);
  return tallyo::Run(options);
}
