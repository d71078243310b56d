// TFormVlData0: the preset picker of a layout tab. It lists the printed card
// designs of one card kind with the picture of the selected one, and gives
// back the layout text file of the design the user confirmed.
#pragma once

#include <QDialog>
#include <QImage>
#include <QScrollArea>

#include "core/card_kinds.h"
#include "core/file_path.h"
#include "settings/settings_model.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tallyo {

// The card picture: at its own size, scrollable when larger than the area,
// or fitted into the area; a click switches between the two.
class CardPictureArea : public QScrollArea {
  Q_OBJECT

 public:
  explicit CardPictureArea(QWidget* parent = nullptr);

  // Shows `picture` at its own size.
  void ShowPicture(const QImage& picture);
  void SetFitted(bool fitted);
  bool fitted() const { return fitted_; }
  const QImage& picture() const { return picture_; }
  // The widget the picture is painted on.
  QWidget* canvas() const { return widget(); }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  bool fitted_ = false;
};

class TFormVlData0 : public QDialog {
  Q_OBJECT

 public:
  explicit TFormVlData0(CardKindId kind, QWidget* parent = nullptr);

  // The layout text file of the confirmed design; empty while none is confirmed.
  const FilePath& chosen_file() const { return chosen_file_; }

  // Caption and title, the kind's designs with the first one's picture,
  // nothing chosen, the focus on " 닫기". Runs when the picker is shown.
  void FormShow();
  // The selected design's picture at its own size; when it is missing the
  // user is told and the area keeps what it showed.
  void ShowSelectedPicture();
  // " 아래 카드로 설정": asks first; Yes chooses the design and closes.
  void ChooseShownCard();

  // Designer names as object names: "TitLabel", "CardCombo", "BitBtn2",
  // "BitBtn3", "Image1".
  QLabel* title_label;
  QComboBox* card_combo;
  QPushButton* choose_button;
  QPushButton* close_button;
  CardPictureArea* picture_area;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  FilePath SelectedFile(std::string_view extension) const;

  CardKindId kind_;
  QString card_name_;
  FilePath chosen_file_;
};

// The preset button of a layout tab: shows the picker for `kind` and
// imports the confirmed design's layout file. True when the layout was
// replaced and `settings` reloaded, so the screen is to show them again.
bool ApplyPreset(SettingsModel& settings, CardKindId kind, QWidget* parent = nullptr);

}  // namespace tallyo
