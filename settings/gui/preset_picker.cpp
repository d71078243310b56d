/*
 * Runs the preset picker dialog for one card kind. The list is filled with the kind's presets, the
 * selected preset's jpg is shown in a CardPictureArea, and confirming stores the path of the
 * matching txt file. ApplyPreset runs the dialog modally and imports that file only when a path
 * was stored; closing the dialog or refusing the question leaves the path empty. The area owns the
 * picture and the fitted flag, and its inner PictureCanvas reads both back from it on each paint.
 */
#include "settings/gui/preset_picker.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/files.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "gui/dialog_button.h"
#include "gui/qt_text.h"
#include "settings/layout_presets.h"
#include "settings/layout_text_files.h"

namespace tallyo {
namespace {

// Paints the picture over its whole size, or fitted into it with the
// picture's proportions kept.
class PictureCanvas : public QWidget {
 public:
  PictureCanvas(const CardPictureArea& area, QWidget* parent) : QWidget(parent), area_(area) {}

 protected:
  // With a null picture the canvas paints nothing and the area's dark background shows.
  void paintEvent(QPaintEvent*) override {
    const QImage& picture = area_.picture();
    if (picture.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!area_.fitted()) {
      painter.drawImage(QPoint(0, 0), picture);
      return;
    }
    // Scaled to the largest size that keeps the proportions and centred; e.g. a 2000x1000 picture
    // in an 800x600 canvas becomes 800x400 placed at (0, 100).
    QSize size = picture.size().scaled(this->size(), Qt::KeepAspectRatio);
    QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.drawImage(target, picture);
  }

 private:
  const CardPictureArea& area_;
};

void ShowMissingFile(const FilePath& path) {
  // The path text and the message are joined as CP949 strings, the form ShowNotice is given here.
  ShowNotice(path.UserText() + ToCp949(QStringLiteral(" 파일이 없습니다")));
}

}  // namespace

CardPictureArea::CardPictureArea(QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("Image1"));
  setAccessibleName(QStringLiteral("카드 그림"));
  setToolTip(QStringLiteral("화면 크기에 이미지 맞춤 / 해제하려면 클릭"));
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setBackgroundRole(QPalette::Dark);
  // The canvas holds a reference to this area, so it always paints the area's current picture and
  // mode.
  setWidget(new PictureCanvas(*this, this));
  SetFitted(false);
}

void CardPictureArea::ShowPicture(const QImage& picture) {
  picture_ = picture;
  // A new picture always starts at its own size, whatever mode the last one was in.
  SetFitted(false);
}

void CardPictureArea::SetFitted(bool fitted) {
  fitted_ = fitted;
  // Fitted, the canvas follows the area; at its own size it is the
  // picture's size and the area scrolls over it.
  setWidgetResizable(fitted);
  // An empty picture gets a 1x1 canvas rather than a zero size; at its own size the canvas must be
  // resized by hand because the area no longer resizes it.
  if (!fitted) canvas()->resize(picture_.isNull() ? QSize(1, 1) : picture_.size());
  canvas()->update();
}

void CardPictureArea::mouseReleaseEvent(QMouseEvent* event) {
  // Any left-button release toggles the mode; the event is still passed on to the scroll area.
  if (event->button() == Qt::LeftButton) SetFitted(!fitted_);
  QScrollArea::mouseReleaseEvent(event);
}

TFormVlData0::TFormVlData0(CardKindId kind, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      kind_(kind),
      card_name_(FromCp949(CardKindOf(kind).name)) {
  setObjectName(QStringLiteral("TFormVlData0"));
  setModal(true);

  title_label = new QLabel(this);
  title_label->setObjectName(QStringLiteral("TitLabel"));
  QFont title_font = title_label->font();
  title_font.setPointSize(title_font.pointSize() + 4);
  title_font.setBold(true);
  title_label->setFont(title_font);
  card_combo = new QComboBox(this);
  card_combo->setObjectName(QStringLiteral("CardCombo"));
  card_combo->setAccessibleName(QStringLiteral("카드 선택"));
  card_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  choose_button = MakeDialogButton(this, "BitBtn2", QStringLiteral(" 아래 카드로 설정"));
  close_button = MakeDialogButton(this, "BitBtn3", QStringLiteral(" 닫기"));
  choose_button->setAutoDefault(false);
  close_button->setAutoDefault(false);
  picture_area = new CardPictureArea(this);

  auto* row = new QHBoxLayout;
  row->addWidget(title_label);
  row->addWidget(card_combo, 1);
  row->addWidget(choose_button);
  row->addWidget(close_button);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(picture_area, 1);
  // The size it returns to from maximised.
  resize(1000, 700);
  setWindowState(Qt::WindowMaximized);

  connect(card_combo, &QComboBox::currentIndexChanged, this, &TFormVlData0::ShowSelectedPicture);
  connect(choose_button, &QPushButton::clicked, this, &TFormVlData0::ChooseShownCard);
  connect(close_button, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormVlData0::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only a show the program asked for, not a spontaneous one from the window system, refills the
  // list and clears the choice.
  if (!event->spontaneous()) FormShow();
}

void TFormVlData0::FormShow() {
  setWindowTitle(QStringLiteral("%1 자동 설정").arg(card_name_));
  title_label->setText(QStringLiteral("%1 선택").arg(card_name_));
  {
    // Filling the list shows no pictures; the first one is shown once below.
    QSignalBlocker quiet(card_combo);
    card_combo->clear();
    for (const LayoutPreset& preset : PresetsOf(kind_)) {
      // Each entry shows the preset number in two digits, e.g. 7 gives "07. " followed by the
      // text, and keeps the number as item data for the file lookup.
      card_combo->addItem(QStringLiteral("%1. %2")
                              .arg(preset.number, 2, 10, QChar('0'))
                              .arg(FromCp949(preset.text)),
                          preset.number);
    }
    card_combo->setCurrentIndex(0);
  }
  ShowSelectedPicture();
  // Cleared after every show, so a reopened picker starts with nothing chosen.
  chosen_file_ = FilePath();
  close_button->setFocus();
}

FilePath TFormVlData0::SelectedFile(std::string_view extension) const {
  // The file comes from the number stored with the entry, not from the entry's position in the
  // list.
  return PresetFilePath(ProgramFolder, kind_, card_combo->currentData().toInt(), extension);
}

void TFormVlData0::ShowSelectedPicture() {
  // The index is -1 when the kind has no presets, and nothing is shown.
  if (card_combo->currentIndex() < 0) return;
  FilePath path = SelectedFile("jpg");
  QImage picture;
  // A file that exists but does not load as an image is reported as missing too.
  if (!IsFilePresent(path) || !picture.load(FromFilePath(path))) {
    ShowMissingFile(path);
    return;
  }
  picture_area->ShowPicture(picture);
}

void TFormVlData0::ChooseShownCard() {
  QString question = QStringLiteral(
                         "현재 화면에 보이는 카드로 %1 설정을 바꿉니다.\n\n카드 설정이 바뀌므로 "
                         "가능하면 CARD.CFG 파일을 백업 후 작업하십시오.\n\n작업을 진행할까요?")
                         .arg(card_name_);
  if (!AskQuestion(ToCp949(question), ToCp949(QStringLiteral("%1 설정 확인").arg(card_name_)))) {
    return;
  }
  // The path is stored before the check, so a missing file still counts as chosen and is passed on
  // to the import.
  chosen_file_ = SelectedFile("txt");
  // The import that follows ends by itself on a missing file.
  if (!IsFilePresent(chosen_file_)) ShowMissingFile(chosen_file_);
  accept();
}

bool ApplyPreset(SettingsModel& settings, CardKindId kind, QWidget* parent) {
  FilePath chosen;
  {
    // The picker lives only in this block; its chosen path is copied out before it is destroyed
    // and before the import runs.
    TFormVlData0 picker(kind, parent);
    picker.exec();
    chosen = picker.chosen_file();
  }
  // A blank path means the picker was closed or the question refused, so nothing is imported and
  // false is returned.
  if (IsBlank(chosen.native())) return false;
  return ImportLayoutText(settings, kind, chosen);
}

}  // namespace tallyo
