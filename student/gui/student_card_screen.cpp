#include "student/gui/student_card_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/screen_registry.h"
#include "core/card_kinds.h"
#include "core/ini_file.h"
#include "core/messages.h"
#include "core/reading_layout.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/user_dialogs.h"
#include "gui/caption_blanks.h"
#include "gui/fixed_columns_table_view.h"
#include "gui/grid_cell_delegate.h"
#include "gui/qt_text.h"
#include "student/gui/class_summary_model.h"
#include "student/gui/student_card_grid_model.h"
#include "student/student_answers_file.h"
#include "student/student_card_acceptance.h"
#include "student/student_card_decoder.h"

namespace tallyo {
namespace {

constexpr int kFixedCardColumns = 6;  // the first non-fixed column is the current one

const char kOptionNotice[] =
    "학생이 표기한 과목코드를 무시하므로 아래 경우에만 권장합니다!\n\n★ 입력한 과목으로 무조건 "
    "저장하므로 다른 과목 카드 넣지 않도록 특히 주의!!\n\n1. 학생카드에 과목코드 표기하는 칸이 "
    "없는 경우 (과목마다 수작업 입력)\n\n2. 모든 학생이 과목코드를 잘못 표기한 경우 (학생이 "
    "표기한 값을 무시하고 수작업 입력)";

// The numeric value of a box's text, as every selection and option field is read.
int NumberIn(const QLineEdit* edit) {
  return LeadingNumber(ToCp949(edit->text()));
}

QString TwoDigits(int value) {
  return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// A check box's tallyo.ini key: checked when it holds 1.
bool Flag(const char* key) {
  return LeadingNumber(ReadConfig(key, "0")) == 1;
}

// A number field's key, shown again as the decimal value of what is stored.
QString Number(const char* key, const char* default_value) {
  return QString::number(LeadingNumber(ReadConfig(key, default_value)));
}

std::string FlagText(const QCheckBox* box) {
  return box->isChecked() ? "1" : "0";
}

}  // namespace

TFormVlCard2::TFormVlCard2(QWidget* parent)
    : WorkingScreen(QStringLiteral("학생카드 읽기"), parent),
      list_(std::make_shared<StudentCardList>(0, 0)),
      reader_(&DriverReader()) {
  setObjectName(QStringLiteral("TFormVlCard2"));
  BuildControls();
  list_->SetObserver(this);
}

TFormVlCard2::~TFormVlCard2() {
  list_->SetObserver(nullptr);
  // The grids and their models go before the list they show.
  delete AdvGrid1;
  delete AdvGrid2;
  delete grid_model_;
  delete summary_model_;
}

void TFormVlCard2::BuildControls() {
  auto* top = new QHBoxLayout;

  HakCombo = new QComboBox;
  HakCombo->setObjectName(QStringLiteral("HakCombo"));
  HakCombo->setAccessibleName(QStringLiteral("학년"));
  HakCombo->addItems({QStringLiteral("1학년"), QStringLiteral("2학년"), QStringLiteral("3학년")});
  connect(HakCombo, &QComboBox::activated, this, [this] { focusNextChild(); });
  top->addWidget(HakCombo);

  auto code_box = [this, top](QLabel*& label, QLineEdit*& edit, const char* name,
                              const QString& caption) {
    label = new QLabel(caption);
    label->setObjectName(
        QString::fromLatin1(name).replace(QStringLiteral("Edit"), QStringLiteral("Label")));
    edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(caption);
    edit->setMaxLength(2);
    edit->setFixedWidth(32);
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->installEventFilter(this);
    label->setBuddy(edit);
    top->addWidget(label);
    top->addWidget(edit);
  };
  code_box(KyeLabel, KyeEdit, "KyeEdit", QStringLiteral("학과코드"));
  code_box(GwaLabel, GwaEdit, "GwaEdit", QStringLiteral("과목코드"));

  BitBtn1 = new QPushButton(QStringLiteral(" 카드 읽기"));
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  connect(BitBtn1, &QPushButton::clicked, this, &TFormVlCard2::BitBtn1Click);
  top->addWidget(BitBtn1);

  BitBtn2 = new QToolButton;
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  BitBtn2->setToolTip(QStringLiteral("현재까지 읽은 카드 파일로 저장"));
  BitBtn2->setAccessibleName(BitBtn2->toolTip());
  connect(BitBtn2, &QToolButton::clicked, this, &TFormVlCard2::BitBtn2Click);
  top->addWidget(BitBtn2);

  auto button = [this, top](const char* name, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    top->addWidget(b);
    return b;
  };
  BitBtn5 = button("BitBtn5", QStringLiteral("줄 삭제"),
                   QStringLiteral("삭제할 학생카드 줄을 미리 클릭 후 [줄 삭제]"));
  connect(BitBtn5, &QPushButton::clicked, this, &TFormVlCard2::BitBtn5Click);
  BitBtn4 = button("BitBtn4", QStringLiteral("초기화"),
                   QStringLiteral("화면에 표시된 카드를 모두 삭제 후 다시 읽기"));
  connect(BitBtn4, &QPushButton::clicked, this, &TFormVlCard2::BitBtn4Click);
  // The review screen of saved files is not there yet.
  BitBtn6 = button("BitBtn6", QStringLiteral("미리보기"),
                   QStringLiteral("파일로 저장한 학생답안.csv 파일 미리보기"));
  BitBtn6->setEnabled(false);

  auto panel_button = [this, top](const char* name, const QString& name_shown,
                                  QStyle::StandardPixmap icon) {
    auto* b = new QToolButton;
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(style()->standardIcon(icon));
    b->setToolTip(name_shown);
    b->setAccessibleName(name_shown);
    top->addWidget(b);
    return b;
  };
  PanelView = panel_button("PanelView", QStringLiteral("옵션 보기"), QStyle::SP_ArrowDown);
  PanelHide = panel_button("PanelHide", QStringLiteral("옵션 숨기기"), QStyle::SP_ArrowUp);
  connect(PanelView, &QToolButton::clicked, this, [this] { ShowOptionsPanel(true); });
  connect(PanelHide, &QToolButton::clicked, this, [this] { ShowOptionsPanel(false); });
  top->addStretch();

  auto* total = new QVBoxLayout;
  auto* total_title = new QLabel(QStringLiteral("총매수"));
  total_title->setAlignment(Qt::AlignCenter);
  total_title->setFrameShape(QFrame::Panel);
  total_title->setFrameShadow(QFrame::Raised);
  TotPanel = new QLabel;
  TotPanel->setObjectName(QStringLiteral("TotPanel"));
  TotPanel->setAlignment(Qt::AlignCenter);
  TotPanel->setFrameShape(QFrame::Panel);
  TotPanel->setFrameShadow(QFrame::Sunken);
  TotPanel->setMinimumWidth(60);
  total->addWidget(total_title);
  total->addWidget(TotPanel);
  top->addLayout(total);

  AdvGrid2 = new QTableView;
  AdvGrid2->setObjectName(QStringLiteral("AdvGrid2"));
  AdvGrid2->setAccessibleName(QStringLiteral("반별 입력 현황"));
  summary_model_ = new ClassSummaryModel(*list_, this);
  AdvGrid2->setModel(summary_model_);
  AdvGrid2->setItemDelegate(new GridCellDelegate(AdvGrid2));
  AdvGrid2->horizontalHeader()->hide();
  AdvGrid2->verticalHeader()->hide();
  AdvGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AdvGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AdvGrid2->setWordWrap(false);
  AdvGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
  AdvGrid2->setSelectionMode(QAbstractItemView::NoSelection);
  AdvGrid2->setFocusPolicy(Qt::NoFocus);
  AdvGrid2->verticalHeader()->setDefaultSectionSize(30);
  AdvGrid2->horizontalHeader()->setDefaultSectionSize(45);
  AdvGrid2->setFixedHeight(2 * 30 + 2 * AdvGrid2->frameWidth());
  top->addWidget(AdvGrid2, 1);

  AdvGrid1 = new FixedColumnsTableView(kFixedCardColumns);
  AdvGrid1->setObjectName(QStringLiteral("AdvGrid1"));
  AdvGrid1->setAccessibleName(QStringLiteral("학생카드 목록"));
  AdvGrid1->verticalHeader()->hide();
  AdvGrid1->verticalHeader()->setDefaultSectionSize(22);
  AdvGrid1->horizontalHeader()->setMinimumSectionSize(10);
  // The header keeps its plain fixed font over the current column too, and a
  // text a little wider than its narrow column shows whole, not as "1…".
  for (QTableView* part : {static_cast<QTableView*>(AdvGrid1), AdvGrid1->fixedPart()}) {
    part->horizontalHeader()->setHighlightSections(false);
    part->setTextElideMode(Qt::ElideNone);
    part->setWordWrap(false);
  }
  AdvGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  AdvGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  AdvGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
  AdvGrid1->setTabKeyNavigation(true);
  AdvGrid1->setFont(QFont(QStringLiteral("굴림"), 10));
  grid_model_ = new StudentCardGridModel(*list_, this);
  AdvGrid1->setModel(grid_model_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(BuildOptionsPanel());
  layout->addWidget(AdvGrid1, 1);
  setTabOrder(HakCombo, KyeEdit);
  setTabOrder(KyeEdit, GwaEdit);
  setTabOrder(GwaEdit, BitBtn1);
}

QWidget* TFormVlCard2::BuildOptionsPanel() {
  ConditionPanel = new QFrame;
  ConditionPanel->setObjectName(QStringLiteral("ConditionPanel"));
  ConditionPanel->setFrameShape(QFrame::StyledPanel);
  auto* rows = new QVBoxLayout(ConditionPanel);
  auto* first = new QHBoxLayout;
  auto* second = new QHBoxLayout;
  rows->addLayout(first);
  rows->addLayout(second);

  auto check_box = [](const char* name, const QString& caption, const QString& hint) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(caption);
    box->setToolTip(hint);
    return box;
  };
  auto number_field = [](const char* name, const QString& shown_as) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(shown_as);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
  };

  CheckBox4 = check_box("CheckBox4", QStringLiteral("반코드 바뀔 때 확인"),
                        QStringLiteral("체크하면 이전 학생과 반코드 달라질 때 확인함"));
  CheckBox9 = check_box("CheckBox9", QStringLiteral("과목코드 무시"),
                        QStringLiteral("체크하면 학생이 표기한 과목코드를 무시함"));
  connect(CheckBox9, &QCheckBox::clicked, this, &TFormVlCard2::CheckBox9Click);
  CheckBox7 = check_box("CheckBox7", QStringLiteral("기타 점수 무시"),
                        QStringLiteral("체크하면 기타 점수를 무조건 0 으로 저장함"));
  CheckBox6 = check_box("CheckBox6", QStringLiteral("서답형 점수 무시"),
                        QStringLiteral("체크하면 서답형 점수를 무조건 0 으로 저장함"));
  CheckBox3 =
      check_box("CheckBox3", QStringLiteral("서답형 앞쪽만 공백시 0"),
                QStringLiteral("체크하면 서답형/기타 점수 정수부 앞쪽만 공백 시 0 으로 처리함"));
  CheckBox10 = check_box("CheckBox10", QStringLiteral("서답형 00 = 100점"),
                         QStringLiteral("체크하면 서답형/기타 점수에 00 표기 시 100점으로 기록함"));
  for (QCheckBox* box : {CheckBox4, CheckBox9, CheckBox7, CheckBox6, CheckBox3, CheckBox10}) {
    first->addWidget(box);
  }
  first->addStretch();

  CheckBox2 = check_box("CheckBox2",
                        QStringLiteral("         개 이상 중복 표기          문항 이상이면 멈춤"),
                        QString());
  Edit5 = number_field("Edit5", QStringLiteral("중복 표기 개수"));
  Edit6 = number_field("Edit6", QStringLiteral("중복 표기 문항수"));
  new CaptionBlanks(CheckBox2, {{Edit5, 0, 9}, {Edit6, 19, 10}});
  CheckBox1 =
      check_box("CheckBox1", QStringLiteral("중간 공백이          문항 이상이면 멈춤"), QString());
  Edit4 = number_field("Edit4", QStringLiteral("중간 공백 문항수"));
  new CaptionBlanks(CheckBox1, {{Edit4, 6, 10}});
  Edit1 = number_field("Edit1", QStringLiteral("장마다 화면 표시"));
  Edit1->setFixedWidth(40);
  auto* refresh_label = new QLabel(QStringLiteral("장마다 화면 표시"));
  refresh_label->setBuddy(Edit1);
  second->addWidget(CheckBox2);
  second->addWidget(CheckBox1);
  second->addWidget(Edit1);
  second->addWidget(refresh_label);
  second->addStretch();
  return ConditionPanel;
}

void TFormVlCard2::FormShow() {
  LoadOptions();
  layout_ = LoadForReading(CardKindId::kStudent);
  list_->Reset(StudentQuestionCount(layout_), StudentScoreCount(layout_));
  ResetStudentScreen();
  ShowOptionsPanel(false);
}

void TFormVlCard2::FormClose() {
  if (list_->Count() > 0 && AskQuestion(ToCp949(QStringLiteral("현재 읽은 카드를 저장할까요?")),
                                        ToCp949(QStringLiteral("저장 확인")))) {
    SaveStudentAnswersFile(*list_, selection_);
  }
  SaveOptions();
}

// Three check boxes start the same on every showing; the others come back as
// they were left.
void TFormVlCard2::LoadOptions() {
  CheckBox3->setChecked(true);
  CheckBox4->setChecked(true);
  CheckBox6->setChecked(false);
  CheckBox7->setChecked(false);
  CheckBox2->setChecked(Flag("vl_card2_CheckBox2"));
  Edit5->setText(Number("vl_card2_Edit5", "2"));
  Edit6->setText(Number("vl_card2_Edit6", "3"));
  CheckBox1->setChecked(Flag("vl_card2_CheckBox1"));
  CheckBox10->setChecked(Flag("vl_card2_CheckBox10"));
  Edit4->setText(Number("vl_card2_Edit4", "5"));
  Edit1->setText(Number("vl_card2_Edit1", "1"));
  int grade = LeadingNumber(ReadConfig("vl_card2_HakCombo", "0"));
  HakCombo->setCurrentIndex(grade >= 0 && grade <= 2 ? grade : 0);
}

void TFormVlCard2::SaveOptions() {
  WriteConfig("vl_card2_CheckBox2", FlagText(CheckBox2));
  WriteConfig("vl_card2_Edit5", ToCp949(Edit5->text()));
  WriteConfig("vl_card2_Edit6", ToCp949(Edit6->text()));
  WriteConfig("vl_card2_CheckBox1", FlagText(CheckBox1));
  WriteConfig("vl_card2_CheckBox10", FlagText(CheckBox10));
  WriteConfig("vl_card2_Edit4", ToCp949(Edit4->text()));
  WriteConfig("vl_card2_Edit1", ToCp949(Edit1->text()));
  WriteConfig("vl_card2_HakCombo", std::to_string(HakCombo->currentIndex()));
  WriteConfig("vl_card2_CheckBox3", FlagText(CheckBox3));
  WriteConfig("vl_card2_CheckBox6", FlagText(CheckBox6));
  WriteConfig("vl_card2_CheckBox7", FlagText(CheckBox7));
  WriteConfig("vl_card2_CheckBox4", FlagText(CheckBox4));
}

StudentReadingOptions TFormVlCard2::ReadingOptions() const {
  StudentReadingOptions options;
  options.ignore_subject_code = CheckBox9->isChecked();
  options.ignore_written_score = CheckBox6->isChecked();
  options.ignore_other_score = CheckBox7->isChecked();
  options.front_blank_is_zero = CheckBox3->isChecked();
  options.double_zero_is_hundred = CheckBox10->isChecked();
  return options;
}

StudentCheckingOptions TFormVlCard2::CheckingOptions() const {
  StudentCheckingOptions options;
  options.check_class_change = CheckBox4->isChecked();
  options.stop_on_multiple_marks = CheckBox2->isChecked();
  options.multiple_marks = NumberIn(Edit5);
  options.multiple_questions = NumberIn(Edit6);
  options.stop_on_blanks = CheckBox1->isChecked();
  options.blank_questions = NumberIn(Edit4);
  return options;
}

void TFormVlCard2::ResetStudentScreen() {
  list_->Reset();  // the grids follow through CardsReset
  selection_ = {};
  KyeEdit->clear();
  GwaEdit->clear();
  HakCombo->setEnabled(true);
  KyeEdit->setEnabled(true);
  GwaEdit->setEnabled(true);
  if (SchoolKind == 0) {
    // No departments: the subject box moves up into the department's place.
    KyeLabel->hide();
    KyeEdit->hide();
    KyeEdit->setText(QStringLiteral("1"));
    GwaEdit->setFocus();
  } else if (ForceDepartmentOne) {
    KyeEdit->setEnabled(false);
    KyeEdit->setText(QStringLiteral("1"));
    GwaEdit->setFocus();
  } else {
    KyeLabel->show();
    KyeEdit->show();
    KyeEdit->setFocus();
  }
  TotPanel->clear();
  SetReadCaption(QStringLiteral(" 카드 읽기"));
}

void TFormVlCard2::ApplyGridShape() {
  for (int column = 0; column < grid_model_->columnCount(); ++column) {
    AdvGrid1->setColumnWidth(column, StudentCardGridModel::ColumnWidth(column));
  }
  QModelIndex first = grid_model_->index(0, kFixedCardColumns);
  AdvGrid1->setCurrentIndex(first);
  AdvGrid1->scrollTo(first);
  AdvGrid2->setColumnWidth(0, 125);
  AdvGrid2->setCurrentIndex(summary_model_->index(1, 1));
}

void TFormVlCard2::ShowOptionsPanel(bool shown) {
  ConditionPanel->setVisible(shown);
  PanelView->setVisible(!shown);
  PanelHide->setVisible(shown);
}

void TFormVlCard2::CheckBox9Click(bool checked) {
  if (checked) ShowNotice(ToCp949(QString::fromUtf8(kOptionNotice)));
}

void TFormVlCard2::SetReadCaption(const QString& caption) {
  BitBtn1->setText(caption);
  BitBtn1->setAccessibleName(caption.trimmed());
}

void TFormVlCard2::SetButtonsEnabled(bool enabled) {
  for (QWidget* button : {static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(BitBtn2),
                          static_cast<QWidget*>(BitBtn4), static_cast<QWidget*>(BitBtn5)}) {
    button->setEnabled(enabled);
  }
}

void TFormVlCard2::BitBtn1Click() {
  if (IsReadLoopRunning()) return;
  int grade = HakCombo->currentIndex() + 1;
  int department = NumberIn(KyeEdit);
  int subject = NumberIn(GwaEdit);
  if (subject < 1 || subject > 99) {
    ShowNotice(ToCp949(QStringLiteral("'카드 과목코드' 를 입력하세요")));
    GwaEdit->setFocus();
    return;
  }
  GwaEdit->setText(TwoDigits(subject));
  if (department < 1) {
    ShowNotice(ToCp949(QStringLiteral("'카드 학과코드' 를 입력하세요")));
    KyeEdit->setFocus();
    return;
  }
  selection_.grade = grade;
  selection_.department = department;
  selection_.subject = subject;
  selection_.department_text = ToCp949(KyeEdit->text());

  // No second loop and no change of the list may start while this one lets
  // window messages run.
  SetButtonsEnabled(false);
  AdvGrid1->setCurrentIndex(
      grid_model_->index(std::max(AdvGrid1->currentIndex().row(), 0), kFixedCardColumns));
  Dialogs().ProcessPendingEvents();

  entered_in_loop_ = 0;
  refresh_interval_ = std::max(NumberIn(Edit1), 1);
  // The loop keeps what it works on, so the screen may go away inside it.
  QPointer<TFormVlCard2> alive(this);
  ReadLoopSteps steps;
  steps.column_count = layout_.Item(kCardColumnsItem);
  steps.decode_sheet = [this, alive, list = list_, selection = selection_, layout = layout_] {
    if (!alive) return -1;
    StudentReadingOptions reading = ReadingOptions();
    StudentCheckingOptions checking = CheckingOptions();  // read afresh for every card
    int result = AcceptStudentCard(*list, selection, reading, checking, layout);
    return alive ? result : -1;  // closed while a question was open: no further sheet
  };
  steps.refresh_now = [this, alive] { return alive && entered_in_loop_ % refresh_interval_ == 0; };
  SheetReader* reader = reader_;
  bool ran = RunReadLoop(steps, *reader);
  if (!alive) return;
  SetButtonsEnabled(true);
  if (ran) AdvGrid1->scrollToBottom();  // a reader that did not open leaves the grid alone
}

void TFormVlCard2::BitBtn2Click() {
  if (list_->Count() > 0 && SaveStudentAnswersFile(*list_, selection_)) ResetStudentScreen();
}

void TFormVlCard2::BitBtn4Click() {
  if (Dialogs().AskYesNo(
          ToCp949(QStringLiteral("화면에 표시된 모든 카드를 삭제합니다\n\n정말 삭제할까요?")),
          ToCp949(QStringLiteral("확인")), MessageIcon::kWarning)) {
    ResetStudentScreen();
  }
}

void TFormVlCard2::BitBtn5Click() {
  AskDeleteStudentCard(*list_, AdvGrid1->currentIndex().row() + 1);
}

bool TFormVlCard2::eventFilter(QObject* watched, QEvent* event) {
  bool code_box = watched == KyeEdit || watched == GwaEdit;
  if (code_box && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  if (watched == GwaEdit && event->type() == QEvent::FocusOut) {
    int subject = NumberIn(GwaEdit);
    if (subject > 0) GwaEdit->setText(TwoDigits(subject));
  }
  return WorkingScreen::eventFilter(watched, event);
}

void TFormVlCard2::ScrollToCard(int row) {
  int column = std::max(AdvGrid1->currentIndex().column(), 0);
  AdvGrid1->scrollTo(grid_model_->index(row - 1, column));
}

void TFormVlCard2::CardsReset() {
  grid_model_->CardsReset();
  summary_model_->SummaryReset();
  ApplyGridShape();
}

void TFormVlCard2::CardAppended(int row) {
  grid_model_->CardAppended(row);
  ++entered_in_loop_;
  if (row % refresh_interval_ == 0) ScrollToCard(row);
  TotPanel->setText(QString::number(list_->Count()));
  TotPanel->repaint();
  SetReadCaption(QStringLiteral(" 계속 읽기"));
  if (list_->Count() == 1) {
    // The selection holds for every card until the next reset.
    HakCombo->setEnabled(false);
    GwaEdit->setEnabled(false);
    KyeEdit->setEnabled(false);
  }
}

void TFormVlCard2::CardChanged(int row) {
  grid_model_->CardChanged(row);
}

void TFormVlCard2::CardRemoved(int row) {
  grid_model_->CardRemoved(row);
}

void TFormVlCard2::ClassSummaryChanged(int column, bool added) {
  summary_model_->ClassChanged(column, added);
}

void TFormVlCard2::ShowCard(int row) {
  ScrollToCard(row);
}

static const ScreenRegistration kStudentScreen(ScreenKind::kStudentCard,
                                               [] { return new TFormVlCard2; });

}  // namespace tallyo
