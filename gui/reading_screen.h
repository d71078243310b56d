// What every card reading screen (student, answer-key and score cards) does
// the same way, so that a screen of a new card kind only adds its layout,
// its grids, its options and the step that accepts one sheet:
//
//  - the selection boxes, locked from the first card to the next reset;
//  - the read button " 카드 읽기" (" 계속 읽기" once a card is in), the save
//    button, "줄 삭제", "초기화" and "미리보기", and the total panel;
//  - the read loop: the selection checked first, the buttons disabled while
//    it runs, window messages every R cards, and a screen that may be
//    closed inside it; while the reader keeps the loop waiting, a bar says so
//    and offers to stop the wait;
//  - no reading with what a CARD.CFG too short for the screen's records
//    held (the screen's kind is found by its designer name);
//  - the save question when the screen closes, and its options in tallyo.ini.
//
// A screen builds its own parts in its constructor and hands them over with
// PlaceParts; it keeps its cards and tells the skeleton of every card it
// enters with CardEntered.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "core/card_kinds.h"
#include "core/card_selection.h"
#include "core/read_loop.h"
#include "gui/ini_options.h"
#include "gui/working_screen.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace tallyo {

class CardGridModel;
class ClassSummaryGrid;
class FixedColumnsTableView;
class PaintPacer;
class SelectionBoxes;

class ReadingScreen : public WorkingScreen {
  Q_OBJECT

 public:
  // The controls that differ from screen to screen.
  struct Controls {
    bool subject_box = true;  // "과목코드"
    QString delete_hint;      // "줄 삭제" with this hint; none when empty
    QString preview_hint;     // "미리보기" with this hint; none when empty
    QString reset_caption = QStringLiteral("초기화");
    bool focus_read_after_reset = false;  // else the first selection box left to fill
    // Opens the review of saved files modally; the button stays disabled
    // without it.
    std::function<void(QWidget* parent)> open_preview;
  };
  // What a screen puts into the skeleton.
  struct Parts {
    std::vector<QWidget*> top_row;  // after the buttons
    QWidget* beside_total;          // right of the total panel: a summary or detail grid
    QWidget* under_top_row;         // may be nullptr: an options panel
    FixedColumnsTableView* card_grid;
  };

  // The caption, the designer name and the start of the tallyo.ini keys
  // come from the card kind's row of the card-kind table.
  ReadingScreen(CardKindId kind, const Controls& controls, QWidget* parent = nullptr);

  // The options from tallyo.ini, the screen's layout copy, an empty screen.
  void FormShow() override;
  // Offers to save the cards, then writes the options to tallyo.ini.
  void FormClose() override;

  // The user's actions.
  void ReadCards();   // the read button: the read loop
  void SaveCards();   // the save button: the upload file, then an empty screen
  void AskReset();    // "초기화"
  void DeleteCard();  // "줄 삭제": the card grid's current row

  // Empties the cards and their grids and unlocks the selection.
  void ResetScreen();

  // The selection taken when reading started; zeros after a reset.
  const CardSelection& selection() const { return selection_; }
  // The reader the loop talks to; the driver's unless a test puts its own.
  void SetSheetReader(SheetReader* reader) { reader_ = reader; }

  // The user stops the wait for the reader ("읽기 멈춤").
  void StopWaiting();

 protected:
  // Called once from the screen's constructor.
  void PlaceParts(const Parts& parts);
  // The screen's options: one row per widget with its tallyo.ini key after
  // the kind's prefix ("vl_card2_" + "Edit1").
  void KeepOptions(std::vector<IniOption> table);
  // From the screen's list: row `row` (1-based) was entered and the list
  // now holds `count` cards.
  void CardEntered(int row, int count);

  SelectionBoxes& selection_boxes() const { return *selection_boxes_; }

  // What each kind of screen does its own way.
  // The layout copy from CARD.CFG when the screen is shown.
  virtual void TakeLayout() = 0;
  // Empties the list; its grids follow.
  virtual void ClearCards() = 0;
  virtual int CardCount() const = 0;
  // Writes the upload file; true when it was written.
  virtual bool SaveCardsFile() = 0;
  // Asks and removes the card in row `row` (1-based).
  virtual void DeleteCardAt(int /*row*/) {}
  // Asked once the selection holds, before the reader opens: false (after
  // telling the user why) when the kind cannot read for this selection or
  // the screen's layout cannot read a card.
  virtual bool CheckSelection(const CardSelection& /*selection*/) { return true; }
  // Cards between window messages while reading; below 1 counts as 1.
  virtual int RefreshInterval() const { return 1; }
  // The column count of a sheet and the step that accepts the sheet just
  // read (-1 ends the loop). The step runs only while the screen exists, but
  // the screen may be closed while it asks the user: whatever the step needs
  // after its first question it must hold itself.
  virtual ReadLoopSteps SheetSteps() = 0;

 private:
  void SetButtonsEnabled(bool enabled);
  void SetReadCaption(const QString& caption);
  void ShowWaiting(bool waiting);
  // The grid's model; every kind's grid shows its cards through one.
  CardGridModel* CardModel() const;
  // Takes the cards held back into the grid and their classes into the
  // class summary, shows their count and scrolls to the row due.
  void ShowHeldCards();

  SelectionBoxes* selection_boxes_;
  QPushButton* read_button_;
  QToolButton* save_button_;
  QPushButton* delete_button_ = nullptr;
  QPushButton* reset_button_;
  QPushButton* preview_button_ = nullptr;
  bool has_preview_ = false;
  QLabel* total_panel_;
  QWidget* wait_bar_;
  QVBoxLayout* body_;
  QHBoxLayout* top_row_;
  FixedColumnsTableView* card_grid_ = nullptr;
  // The grid beside the total when it is a class summary, else nullptr.
  ClassSummaryGrid* class_summary_ = nullptr;

  const CardKind& kind_;
  IniOptions options_;
  // What CARD.CFG lacked when the layout was taken; empty when nothing.
  std::string card_config_shortfall_;
  CardSelection selection_;
  int entered_in_loop_ = 0;
  int refresh_interval_ = 1;
  // Paces the window's paints while the read loop runs.
  PaintPacer* paint_pacer_ = nullptr;
  // The row the grid scrolls to, and the count it shows, with the held
  // cards (-1: none).
  int held_scroll_row_ = -1;
  int held_count_ = -1;
  SheetReader* reader_;
  bool focus_read_after_reset_;
};

}  // namespace tallyo
