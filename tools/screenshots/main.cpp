// Renders the program's frame and dialogs to PNG files so a person can look
// at them without a display: tallyo_screenshots OUTPUT_FOLDER
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <vector>

#include "answerkey/answer_key_card_list.h"
#include "answerkey/gui/answer_key_card_screen.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/pictures.h"
#include "app/startup.h"
#include "app/welcome_panel.h"
#include "core/card_kinds.h"
#include "core/record_file.h"
#include "core/settings.h"
#include "gui/card_change_dialog.h"
#include "gui/card_edit_dialog.h"
#include "gui/card_modify_dialog.h"
#include "gui/korean_fonts.h"
#include "scores/gui/score_card_screen.h"
#include "settings/gui/preset_picker.h"
#include "tools/demo/demo_program_folder.h"

namespace {

// Set by any save that fails. The tool goes on with the remaining pictures and exits with 1 at the
// end.
bool failed = false;

// show plus processEvents lets layout and painting finish before grab renders the widget; the
// ".png" suffix chooses the format. Each written path is printed on stdout.
void Save(QWidget& widget, const QString& folder, const char* name) {
  widget.show();
  QApplication::processEvents();
  const QString path = folder + "/" + name + ".png";
  if (!widget.grab().save(path)) {
    std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
    failed = true;
    return;
  }
  std::printf("%s\n", path.toLocal8Bit().constData());
}

}  // namespace

// Exits with 2 on wrong usage and with 1 when the folder cannot be made or prepared.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  // Picks Qt's offscreen platform unless the caller chose one. This must happen before the
  // application object is built, so no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  tallyo::TallyoApplication app(argc, argv);  // Korean Qt texts, as in the program
  tallyo::SetUpKoreanFonts();
  const QString folder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }

  // The screens read their settings from a program folder: give them an
  // empty one of their own.
  QTemporaryDir program_folder;
  // The trailing slash lets plain concatenation such as program_path + "CARD.CFG" form file paths.
  const std::string program_path = program_folder.path().toStdString() + "/";
  tallyo::ProgramFolder = tallyo::FilePath(program_path);
  tallyo::CardConfig().set_name(tallyo::ProgramPath("CARD.CFG"));
  QFile card_cfg(QString::fromStdString(program_path + "CARD.CFG"));
  // CARD.CFG becomes 7 x 300 zero bytes. Comparing the written count catches a short write as well
  // as a failed open.
  if (!card_cfg.open(QIODevice::WriteOnly) ||
      card_cfg.write(QByteArray(7 * 300, '\0')) != 7 * 300) {
    std::fprintf(stderr, "cannot prepare a program folder\n");
    return 1;
  }
  card_cfg.close();
  // The demo answer-key layout goes into CARD.CFG before InitSettings runs, so settings are read
  // from the prepared folder.
  tallyo::WriteLayoutRecord(tallyo::DemoAnswerKeyLayout().bytes.data(),
                            tallyo::CardKindOf(tallyo::CardKindId::kAnswerKey).record);
  tallyo::InitSettings();

  tallyo::TFormVlMenu menu;
  menu.resize(1280, 800);
  Save(menu, folder, "main_window");
  Save(*menu.welcome_panel(), folder, "welcome_panel");
  // Buttons are found by object name and clicked the way a user would switch screens.
  menu.findChild<QAbstractButton*>(QStringLiteral("VlCard2"))->click();
  Save(menu, folder, "main_window_student_screen");

  // The answer-key screen with two cards: several correct options, a
  // question without answer among answered ones, written items.
  menu.findChild<QAbstractButton*>(QStringLiteral("VlCard1"))->click();
  if (auto* answer_keys = menu.findChild<tallyo::TFormVlCard1*>()) {
    for (int subject : {1, 2}) {
      tallyo::AnswerKeyCard card;
      card.subject = subject;
      card.written_full_marks = 200;
      // Subject 1 gets 30 questions and subject 2 gets 40. Each answer is one option bit; e.g.
      // subject 2, q = 3 gives 6 % 5 = 1, so 0b10. Points alternate between 20 and 25.
      for (int q = 0; q < 20 + 10 * subject; ++q) {
        card.answers[static_cast<size_t>(q)] = 1 << (q * subject % 5);
        card.points[static_cast<size_t>(q)] = 20 + 5 * (q % 2);
      }
      // Question index 3 accepts two options with an or-mark, index 6 has no answer, and five
      // written items carry points including a zero.
      card.answers[3] = 0b1010;
      card.or_marks[3] = 1;
      card.answers[6] = 0;
      card.written_points = {30, 45, 0, 10, 20};
      tallyo::EnterAnswerKeyCard(answer_keys->cards(), card);
    }
    Save(menu, folder, "main_window_answer_key_screen");
    // Emptied again, so that leaving the screen asks nothing.
    answer_keys->cards().Reset();
  }

  // The score card screen with the demo score layout and a few cards.
  {
    // Writes the demo score layout over the score kind's record of the same CARD.CFG. The block
    // closes the file before the score screen opens.
    tallyo::LayoutRecord layout = tallyo::DemoScoreLayout();
    tallyo::RecordFile file(tallyo::ProgramPath("CARD.CFG"), tallyo::kRecordSize,
                            layout.bytes.data());
    file.Open();
    file.WriteRecord(tallyo::CardKindOf(tallyo::CardKindId::kScore).record);
    file.Close();
  }
  menu.findChild<QAbstractButton*>(QStringLiteral("VlCard3"))->click();
  // The cards go in only when the current screen really is the score screen.
  if (auto* scores = dynamic_cast<tallyo::TFormVlCard3*>(menu.current_screen())) {
    std::array<int, 20> values{};
    for (int card = 0; card < 5; ++card) {
      for (int slot = 0; slot < 20; ++slot) {
        // Slots 3, 10 and 17 hold -1. The others hold (card*20 + slot*37) % 101 * 100; e.g. card
        // 1, slot 2 gives 94 * 100 = 9400.
        values[static_cast<size_t>(slot)] =
            slot % 7 == 3 ? -1 : (card * 20 + slot * 37) % 101 * 100;
      }
      // Cards alternate between slots 1..20 and 21..40, and 1 + card/2 gives them the first values
      // 1, 1, 2, 2, 3.
      const int group = card % 2;
      scores->cards().EnterScoreCard({1 + card / 2, group * 20 + 1, group * 20 + 20, values});
    }
  }
  Save(menu, folder, "main_window_score_screen");

  // The settings screen on its last tab, and the student preset picker with
  // the presets the build put beside this tool.
  menu.findChild<QAbstractButton*>(QStringLiteral("VlData"))->click();
  // Shows the last tab whatever the number of tabs.
  if (auto* tabs = menu.findChild<QTabWidget*>()) tabs->setCurrentIndex(tabs->count() - 1);
  Save(menu, folder, "main_window_settings_old_settings_tab");
  // Presets found beside the executable are copied into the temporary program folder. The picker
  // picture is made only when that folder exists.
  const QString presets = QCoreApplication::applicationDirPath() + QStringLiteral("/카드설정파일");
  const QString preset_copy = program_folder.path() + QStringLiteral("/카드설정파일");
  if (QDir(presets).exists() && QDir().mkpath(preset_copy)) {
    for (const QString& name : QDir(presets).entryList(QDir::Files)) {
      QFile::copy(presets + "/" + name, preset_copy + "/" + name);
    }
    tallyo::TFormVlData0 picker(tallyo::CardKindId::kStudent);
    picker.resize(1280, 900);
    picker.FormShow();
    Save(picker, folder, "preset_picker");
  }

  // Every picture button in its four states, one row per state.
  {
    using tallyo::ButtonGlyph;
    using tallyo::ButtonState;
    std::vector<std::pair<ButtonGlyph, QString>> buttons;
    // One button per card kind, captioned with its screen's caption, and then four fixed buttons.
    for (const tallyo::CardKind& kind : tallyo::kCardKinds) {
      buttons.emplace_back(tallyo::CardGlyph(kind.id),
                           tallyo::ScreenCaption(tallyo::ScreenKindOf(kind.id)));
    }
    buttons.insert(buttons.end(), {{ButtonGlyph::kSettings, QStringLiteral("환경설정")},
                                   {ButtonGlyph::kQuit, QStringLiteral("종료")},
                                   {ButtonGlyph::kHelp, QStringLiteral("도움말")},
                                   {ButtonGlyph::kLogo, QStringLiteral("Velmor OMR")}});
    const ButtonState states[] = {ButtonState::kUp, ButtonState::kHot, ButtonState::kDown,
                                  ButtonState::kDisabled};
    // The sheet is four bar heights plus a 10-pixel margin tall. Row r starts 5 + r bar heights
    // down, and buttons sit 4 pixels apart.
    QPixmap sheet(900, 4 * tallyo::kButtonBarHeight + 10);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int row = 0; row < 4; ++row) {
      int x = 5;
      for (const auto& [glyph, caption] : buttons) {
        const QPixmap picture = tallyo::DrawButtonPicture(glyph, caption, states[row]);
        painter.drawPixmap(x, 5 + row * tallyo::kButtonBarHeight, picture);
        x += picture.width() + 4;
      }
    }
    painter.end();
    const QString path = folder + "/buttons.png";
    if (!sheet.save(path)) {
      std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
      failed = true;
    } else {
      std::printf("%s\n", path.toLocal8Bit().constData());
    }
  }

  // The dialogs are filled with sample input before saving, so the pictures show typed values.
  tallyo::TFormVlCardEdit edit;
  edit.FormShow(QStringLiteral("반 수정"), QStringLiteral("반을 입력하세요 (1 ~ 30)"));
  edit.value_box->setText(QStringLiteral("3"));
  Save(edit, folder, "card_edit");

  tallyo::TFormVlCardChange change;
  change.FormShow(QStringLiteral("3반 12번 학생 카드가 이미 입력되어 있습니다."));
  change.class_box->setText(QStringLiteral("3"));
  change.number_box->setText(QStringLiteral("13"));
  Save(change, folder, "card_change");

  tallyo::TFormVlCardModify modify;
  std::array<int, 20> statuses{};
  std::array<int, 20> sets{};
  // Question q gets option bit q*3 % 5. Index 5 is given status 1 with no options, and index 11
  // status 2 with options 1 and 3.
  for (int q = 0; q < 20; ++q) sets[static_cast<size_t>(q)] = 1 << (q * 3 % 5);
  statuses[5] = 1;
  sets[5] = 0;
  statuses[11] = 2;
  sets[11] = 0b101;
  modify.SetCall(QStringLiteral("중간 공백 or 중복 표기 문항이 있음"), statuses, sets);
  modify.FormShow();
  modify.resize(520, 640);
  Save(modify, folder, "card_modify");

  QMessageBox box(QMessageBox::Warning, QStringLiteral("확인"),
                  QStringLiteral("프로그램이 실행되고 있습니다"), QMessageBox::Ok);
  Save(box, folder, "message_box");
  QMessageBox question(QMessageBox::Question, QStringLiteral("저장 확인"),
                       QStringLiteral("현재 읽은 카드를 저장할까요?"),
                       QMessageBox::Yes | QMessageBox::No);
  Save(question, folder, "question_box");

  // The help window is saved through the pointer ShowHelpWindow returns, with the main window as
  // its parent.
  Save(*tallyo::ShowHelpWindow(QString(), &menu), folder, "help_window");

  // The temporary program folder is removed when program_folder leaves scope.
  menu.close();
  return failed ? 1 : 0;
}
