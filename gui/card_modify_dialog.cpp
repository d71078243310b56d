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

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      line->setMaxLength(5);
      line->setAlignment(Qt::AlignCenter);
    }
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

int AnswerSetOf(const QString& text) {
  std::string typed = ToCp949(text);
  RemoveChar(typed, ' ');
  return AnswerSetFromDigits(typed);
}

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
  if (state() != EditingState || !editor) return;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void CorrectionTable::keyPressEvent(QKeyEvent* event) {
  const bool right = event->key() == Qt::Key_Right || event->key() == Qt::Key_Tab;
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

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Label1->setTextFormat(Qt::PlainText);
  Label1->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
  Label2 = new QLabel(QStringLiteral("오류 문항만 수정 가능함"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

  Table1 = new CorrectionTable(this);
  Table1->setObjectName(QStringLiteral("Table1"));
  Table1->setAccessibleName(QStringLiteral("오류 문항 수정"));
  Table1->setColumnCount(3);
  Table1->setHorizontalHeaderLabels(
      {QStringLiteral("문항"), QStringLiteral("학생 표기"), QStringLiteral("오류 내용")});
  Table1->verticalHeader()->hide();
  Table1->verticalHeader()->setDefaultSectionSize(22);
  Table1->horizontalHeader()->setStretchLastSection(true);
  Table1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  Table1->setSelectionMode(QAbstractItemView::SingleSelection);
  Table1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  Table1->setColumnWidth(kQuestionColumn, 60);
  Table1->setColumnWidth(kAnswerColumn, 90);
  Table1->setColumnWidth(kErrorColumn, 100);
  Table1->setMinimumWidth(275);

  BitBtn1 = MakeDialogButton(this, "BitBtn1", QStringLiteral(" 수정한 내용으로 저장"));
  BitBtn1->setAutoDefault(false);
  BitBtn2 = MakeDialogButton(this, "BitBtn2", QStringLiteral(" 카드 입력 취소"));
  BitBtn2->setAutoDefault(false);

  auto* left = new QVBoxLayout;
  left->addWidget(Label1);
  left->addWidget(Table1, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(Label2);
  right->addSpacing(16);
  right->addWidget(BitBtn1);
  right->addWidget(BitBtn2);
  right->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(right);

  // As high as the screen minus 60 pixels.
  int height = 700;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    height = std::max(300, screen->availableGeometry().height() - 60);
  }
  resize(500, height);

  connect(Table1, &QTableWidget::itemChanged, this, &TFormVlCardModify::AnswerEdited);
  connect(BitBtn1, &QPushButton::clicked, this, &TFormVlCardModify::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TFormVlCardModify::BitBtn2Click);
}

bool TFormVlCardModify::Ask(const QString& caption, std::span<const int> statuses,
                            std::span<int> answer_sets) {
  SetCall(caption, statuses, answer_sets);
  FormShow();
  exec();
  if (saved_) std::copy(answer_sets_.begin(), answer_sets_.end(), answer_sets.begin());
  return saved_;
}

void TFormVlCardModify::SetCall(const QString& caption, std::span<const int> statuses,
                                std::span<const int> answer_sets) {
  const size_t count = std::min(statuses.size(), answer_sets.size());
  caption_ = caption;
  statuses_.assign(statuses.begin(), statuses.begin() + static_cast<std::ptrdiff_t>(count));
  answer_sets_.assign(answer_sets.begin(),
                      answer_sets.begin() + static_cast<std::ptrdiff_t>(count));
}

void TFormVlCardModify::FormShow() {
  setWindowTitle(caption_);
  saved_ = false;
  Table1->EndEdit();

  building_ = true;
  const int count = static_cast<int>(statuses_.size());
  Table1->clearContents();
  Table1->setRowCount(count);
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
    if (status == 1 || status == 2) flagged << QString::number(row + 1);
    Table1->setItem(row, kQuestionColumn, MakeItem(QString::number(row + 1), locked));
    Table1->setItem(row, kAnswerColumn, MakeItem(answer, editable));
    Table1->setItem(row, kErrorColumn, MakeItem(error, Qt::ItemIsEnabled | Qt::ItemIsSelectable));
  }
  Label1->setText(QStringLiteral("오류 문항 : ") + flagged.join(QStringLiteral(", ")));
  building_ = false;

  if (count > 0) Table1->setCurrentCell(0, kAnswerColumn);
  Table1->setFocus();
}

void TFormVlCardModify::AnswerEdited(QTableWidgetItem* item) {
  if (building_ || item->column() != kAnswerColumn) return;
  const auto row = static_cast<size_t>(item->row());
  if (row >= statuses_.size()) return;
  // Rows in order cannot change; flagged rows keep only option digits 1..5,
  // once each and ascending.
  const QString text =
      statuses_[row] == 0 ? initial_texts_[row] : AnswerDigits(AnswerSetOf(item->text()));
  if (text == item->text()) return;
  building_ = true;
  item->setText(text);
  building_ = false;
}

void TFormVlCardModify::BitBtn1Click() {
  Table1->EndEdit();
  for (size_t row = 0; row < answer_sets_.size(); ++row) {
    answer_sets_[row] = AnswerSetOf(Table1->item(static_cast<int>(row), kAnswerColumn)->text());
  }
  saved_ = true;
  accept();
}

void TFormVlCardModify::BitBtn2Click() {
  reject();
}

void TFormVlCardModify::reject() {
  Table1->EndEdit();
  saved_ = false;
  QDialog::reject();
}

}  // namespace tallyo
