/*
 * Shows a modal table of a card's answers with one row per question; edits stick only on rows
 * whose status is not 0. Ask stores the call through SetCall, rebuilds the rows with FormShow and
 * runs the dialog. It copies the answer sets back only if SaveCorrections ran. While FormShow or
 * AnswerEdited writes cells, building_ is set so that the itemChanged slot ignores those writes.
 * CorrectionTable can close an open editor from outside. This is done before rebuilding, saving
 * and rejecting, so the typed text reaches its item first.
 */
#include "gui/card_modify_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "core/answer_values.h"
#include "core/text_helpers.h"
#include "gui/dialog_button.h"
#include "gui/qt_text.h"

namespace tallyo {

// Editor of the answer cells: at most 5 characters, centred. It remembers its
// open editor so the table can end an edit from outside.
class AnswerCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // createEditor is const, so the editor pointer it records is a mutable member.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      line->setMaxLength(5);
      line->setAlignment(Qt::AlignCenter);
    }
    // Held through a QPointer, so editor() turns null once Qt has deleted the closed editor.
    editor_ = editor;
    return editor;
  }

  QWidget* editor() const { return editor_; }

 private:
  mutable QPointer<QWidget> editor_;
};

namespace {

// The digits of an answer set without the padding: "13", "" for none.
QString AnswerDigits(int answer_set) {
  std::string digits = AnswerSetToDigits(answer_set);
  RemoveChar(digits, ' ');
  return FromCp949(digits);
}

// Does the reverse of AnswerDigits: it converts the text to the core's encoding and drops typed
// spaces before reading the digits as a set.
int AnswerSetOf(const QString& text) {
  std::string typed = ToCp949(text);
  RemoveChar(typed, ' ');
  return AnswerSetFromDigits(typed);
}

// The flags replace an item's defaults, so an item given only Qt::ItemIsEnabled can be neither
// selected nor edited.
QTableWidgetItem* MakeItem(const QString& text, Qt::ItemFlags flags) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignCenter);
  item->setFlags(flags);
  return item;
}

}  // namespace

CorrectionTable::CorrectionTable(QWidget* parent)
    : QTableWidget(parent), delegate_(new AnswerCellDelegate(this)) {
  setItemDelegate(delegate_);
}

void CorrectionTable::EndEdit() {
  QWidget* editor = delegate_->editor();
  // The stored editor may still exist after it has closed, so the table's editing state is checked
  // as well.
  if (state() != EditingState || !editor) return;
  // commitData writes the editor's text into the item, which raises itemChanged and so
  // AnswerEdited. Closing without it would drop what was typed.
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void CorrectionTable::keyPressEvent(QKeyEvent* event) {
  const bool right = event->key() == Qt::Key_Right || event->key() == Qt::Key_Tab;
  // Right or Tab in the last column jumps to the next row's answer cell: from (3, 2) it goes to
  // (4, 1). On the last row the key falls through to the default handling.
  if (right && currentColumn() == columnCount() - 1 && currentRow() + 1 < rowCount()) {
    setCurrentCell(currentRow() + 1, TFormVlCardModify::kAnswerColumn);
    return;
  }
  QTableWidget::keyPressEvent(event);
}

TFormVlCardModify::TFormVlCardModify(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("TFormVlCardModify"));
  setModal(true);

  questions_label = new QLabel(this);
  questions_label->setObjectName(QStringLiteral("Label1"));
  questions_label->setWordWrap(true);
  questions_label->setTextFormat(Qt::PlainText);
  questions_label->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
  banner_label = new QLabel(QStringLiteral("오류 문항만 수정 가능함"), this);
  banner_label->setObjectName(QStringLiteral("Label2"));
  banner_label->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

  table = new CorrectionTable(this);
  table->setObjectName(QStringLiteral("Table1"));
  table->setAccessibleName(QStringLiteral("오류 문항 수정"));
  table->setColumnCount(3);
  table->setHorizontalHeaderLabels(
      {QStringLiteral("문항"), QStringLiteral("학생 표기"), QStringLiteral("오류 내용")});
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(22);
  table->horizontalHeader()->setStretchLastSection(true);
  table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  // With AnyKeyPressed, typing on a current answer cell starts an edit at once.
  table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  table->setColumnWidth(kQuestionColumn, 60);
  table->setColumnWidth(kAnswerColumn, 90);
  table->setColumnWidth(kErrorColumn, 100);
  table->setMinimumWidth(275);

  save_button = MakeDialogButton(this, "BitBtn1", QStringLiteral(" 수정한 내용으로 저장"));
  // The buttons are not auto-default, so Enter in the table does not press save.
  save_button->setAutoDefault(false);
  cancel_button = MakeDialogButton(this, "BitBtn2", QStringLiteral(" 카드 입력 취소"));
  cancel_button->setAutoDefault(false);

  auto* left = new QVBoxLayout;
  left->addWidget(questions_label);
  left->addWidget(table, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(banner_label);
  right->addSpacing(16);
  right->addWidget(save_button);
  right->addWidget(cancel_button);
  right->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(right);

  // As high as the screen minus 60 pixels.
  int height = 700;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // The height never falls below 300: with 320 pixels available, max(300, 260) gives 300.
    height = std::max(300, screen->availableGeometry().height() - 60);
  }
  resize(500, height);

  // setItem in FormShow also raises itemChanged; building_ makes AnswerEdited ignore those calls.
  connect(table, &QTableWidget::itemChanged, this, &TFormVlCardModify::AnswerEdited);
  connect(save_button, &QPushButton::clicked, this, &TFormVlCardModify::SaveCorrections);
  connect(cancel_button, &QPushButton::clicked, this, &TFormVlCardModify::Cancel);
}

bool TFormVlCardModify::Ask(const QString& caption, std::span<const int> statuses,
                            std::span<int> answer_sets) {
  SetCall(caption, statuses, answer_sets);
  FormShow();
  exec();
  // answer_sets_ holds only the shorter count, so only that many leading entries of the caller's
  // span are overwritten.
  if (saved_) std::copy(answer_sets_.begin(), answer_sets_.end(), answer_sets.begin());
  return saved_;
}

void TFormVlCardModify::SetCall(const QString& caption, std::span<const int> statuses,
                                std::span<const int> answer_sets) {
  // Excess entries of the longer list are dropped: 3 statuses and 5 answer sets give 3 rows.
  const size_t count = std::min(statuses.size(), answer_sets.size());
  caption_ = caption;
  statuses_.assign(statuses.begin(), statuses.begin() + static_cast<std::ptrdiff_t>(count));
  answer_sets_.assign(answer_sets.begin(),
                      answer_sets.begin() + static_cast<std::ptrdiff_t>(count));
}

void TFormVlCardModify::FormShow() {
  setWindowTitle(caption_);
  saved_ = false;
  // An editor left open from a previous showing is closed before the rows under it are replaced.
  table->EndEdit();

  building_ = true;
  const int count = static_cast<int>(statuses_.size());
  table->clearContents();
  table->setRowCount(count);
  // One original text per row, restored whenever an unflagged row is edited.
  initial_texts_.assign(statuses_.size(), QString());
  QStringList flagged;
  const Qt::ItemFlags locked = Qt::ItemIsEnabled;
  const Qt::ItemFlags editable = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
  for (int row = 0; row < count; ++row) {
    const int status = statuses_[static_cast<size_t>(row)];
    const QString answer = AnswerDigits(answer_sets_[static_cast<size_t>(row)]);
    initial_texts_[static_cast<size_t>(row)] = answer;
    QString error;
    if (status == 1) error = QStringLiteral("공백 응답");
    if (status == 2) error = QStringLiteral("중복 응답");
    // Holds 1-based numbers of rows with status 1 or 2: statuses {0, 1, 2} give "2, 3".
    if (status == 1 || status == 2) flagged << QString::number(row + 1);
    table->setItem(row, kQuestionColumn, MakeItem(QString::number(row + 1), locked));
    table->setItem(row, kAnswerColumn, MakeItem(answer, editable));
    table->setItem(row, kErrorColumn, MakeItem(error, Qt::ItemIsEnabled | Qt::ItemIsSelectable));
  }
  questions_label->setText(QStringLiteral("오류 문항 : ") + flagged.join(QStringLiteral(", ")));
  building_ = false;

  // The first answer cell becomes current only when there are rows.
  if (count > 0) table->setCurrentCell(0, kAnswerColumn);
  table->setFocus();
}

void TFormVlCardModify::AnswerEdited(QTableWidgetItem* item) {
  // Edits are ignored while cells are being built, and in the question and error columns.
  if (building_ || item->column() != kAnswerColumn) return;
  const auto row = static_cast<size_t>(item->row());
  if (row >= statuses_.size()) return;
  // Rows in order cannot change; flagged rows keep only option digits 1..5,
  // once each and ascending.
  const QString text =
      statuses_[row] == 0 ? initial_texts_[row] : AnswerDigits(AnswerSetOf(item->text()));
  // The text is written back only when it differs, with building_ set so that the itemChanged
  // raised by setText is ignored.
  if (text == item->text()) return;
  building_ = true;
  item->setText(text);
  building_ = false;
}

void TFormVlCardModify::SaveCorrections() {
  // The open editor is committed first, so the text still being typed is in its item before the
  // items are read.
  table->EndEdit();
  for (size_t row = 0; row < answer_sets_.size(); ++row) {
    // Each row's set is read back from its answer cell, which FormShow created for every row.
    answer_sets_[row] = AnswerSetOf(table->item(static_cast<int>(row), kAnswerColumn)->text());
  }
  saved_ = true;
  // accept ends exec inside Ask, which then sees saved_ as true.
  accept();
}

void TFormVlCardModify::Cancel() {
  reject();
}

void TFormVlCardModify::reject() {
  // Cancel and Esc both arrive here. The editor is committed and closed, but saved_ stays false,
  // so Ask copies nothing back.
  table->EndEdit();
  saved_ = false;
  QDialog::reject();
}

}  // namespace tallyo
