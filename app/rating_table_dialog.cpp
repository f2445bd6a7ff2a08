/*
 * Calculates a table by stepping one given value of the panel's selection through a range, then
 * shows, copies or saves it. Each model change leads through refreshChoices, which renews
 * selection_ and, when the fields differ, the list and the proposed range. calculate reads the
 * boxes, has the range checked and stores the result in table_, on which the grid, the clipboard
 * and the CSV file all draw. Until a first calculation table_ is empty, and copying and saving do
 * nothing. Problems and the closing summary share one label.
 */
#include "app/rating_table_dialog.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <cmath>
#include <string>

#include "app/OvraCalculatorFrm.h"
#include "app/mnemonics.h"
#include "app/panel_view.h"
#include "app/qt_text.h"
#include "app/rating_table_model.h"
#include "app/rating_table_shown.h"
#include "app/records_controller.h"
#include "number_text/number_text.h"
#include "records/rating_table_csv.h"
#include "records/record_fields.h"
#include "texts/pane_texts.h"

namespace ovra {
namespace {

// A proposed range: from half the value shown to the value itself, in ten steps.
constexpr double kProposedStart = 0.5;
constexpr double kProposedSteps = 10;
constexpr int kMessagesWidth = 320;  // px, at first

// Within this unnamed namespace the name hides ovra::qs, hence the qualified call; the members
// further down see both overloads.
QString qs(PaneText id) { return ovra::qs(text(id)); }

// A label's text as a caption in a message: no access key, no colon.
QString plainCaption(PaneText id) {
  std::string caption(text(id));
  std::erase(caption, '&');
  return ovra::qs(records::bareCaption(std::move(caption)));
}

// The box has no parent yet; it gets one when its layout joins the dialog's.
QLineEdit* numberBox(const char* objectName) {
  auto* box = new QLineEdit;
  box->setObjectName(objectName);
  box->setAlignment(Qt::AlignRight);
  return box;
}

}  // namespace

// The panel is held by reference and read again at every refresh, so it has to outlive the dialog.
RatingTableDialog::RatingTableDialog(const PanelView& panel, QWidget* parent)
    : QDialog(parent),
      panel_(panel),
      vary_(new QComboBox),
      from_(numberBox("ratingFrom")),
      to_(numberBox("ratingTo")),
      step_(numberBox("ratingStep")),
      rows_(new QTableView),
      summary_(new QLabel),
      model_(new RatingTableModel(this)) {
  setObjectName("ratingTable");
  setWindowTitle(qs(PaneText::RatingTitle));
  vary_->setObjectName("ratingVary");
  rows_->setObjectName("ratingRows");
  rows_->setModel(model_);
  rows_->horizontalHeader()->setStretchLastSection(true);
  rows_->verticalHeader()->setDefaultSectionSize(rows_->fontMetrics().height() + 4);
  summary_->setObjectName("ratingSummary");
  summary_->setWordWrap(true);

  // One line: what varies, from, to, step, and the button that calculates.
  auto* range = new QHBoxLayout;
  const auto addField = [range](PaneText caption, QWidget* field, int stretch) {
    auto* label = new QLabel(qs(caption));
    // The buddy makes the label's access key move the focus to the field; separateMnemonics passes
    // over labels that have none.
    label->setBuddy(field);
    range->addWidget(label);
    range->addWidget(field, stretch);
  };
  addField(PaneText::RatingVary, vary_, 3);
  addField(PaneText::RatingFrom, from_, 1);
  addField(PaneText::RatingTo, to_, 1);
  addField(PaneText::RatingStep, step_, 1);
  auto* calculateButton = new QPushButton(qs(PaneText::RatingCalculate));
  calculateButton->setObjectName("ratingCalculate");
  // Enter in one of the number boxes presses this button.
  calculateButton->setDefault(true);
  range->addWidget(calculateButton);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  auto* copyButton = buttons->addButton(qs(PaneText::RatingCopy), QDialogButtonBox::ActionRole);
  copyButton->setObjectName("ratingCopy");
  auto* saveButton = buttons->addButton(qs(PaneText::RatingSaveCsv), QDialogButtonBox::ActionRole);
  saveButton->setObjectName("ratingSave");

  auto* column = new QVBoxLayout(this);
  // Joining the dialog's own layout gives the row's parentless labels, boxes and button the dialog
  // as their parent, which then deletes them.
  column->addLayout(range);
  column->addWidget(rows_, 1);
  column->addWidget(summary_);
  column->addWidget(buttons);
  resize(960, 560);

  connect(calculateButton, &QPushButton::clicked, this, &RatingTableDialog::calculate);
  connect(copyButton, &QPushButton::clicked, this, &RatingTableDialog::copyTable);
  connect(saveButton, &QPushButton::clicked, this, &RatingTableDialog::chooseCsvFile);
  // Close has the reject role, so the button box reports it as rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  connect(vary_, &QComboBox::currentIndexChanged, this, &RatingTableDialog::proposeRange);
  // saveCsvAs asks through this callable; unless another is assigned, the question is a message
  // box.
  confirmReplace = [this](const QString& path) { return askReplace(path); };
  // Runs once the labels, their buddies and the buttons are all in the dialog, since it compares
  // the access keys of what it finds there.
  separateMnemonics(*this);
  connect(&panel, &PanelView::modelChanged, this, &RatingTableDialog::refreshChoices);
  refreshChoices();
}

RatingTableDialog::~RatingTableDialog() = default;

// Offers the given values of the panel's selection; a new selection brings new choices.
void RatingTableDialog::refreshChoices() {
  curves::RatingSelection now = curves::ratingSelection(panel_.model());
  // Compares which fields are given, not their texts: editing a number on the panel must not
  // overwrite a range the user has typed. The order counts too, because a position in the list is
  // also the index into selection_.given.
  const auto sameFields = [](const curves::RatingSelection& a, const curves::RatingSelection& b) {
    if (a.function != b.function || a.formula != b.formula || a.mode != b.mode ||
        a.given.size() != b.given.size())
      return false;
    for (std::size_t i = 0; i < a.given.size(); ++i)
      if (a.given[i].fieldId != b.given[i].fieldId) return false;
    return true;
  };
  // The empty list forces the first filling, even if the panel's selection happens to equal the
  // initial selection_.
  const bool changed = !sameFields(now, selection_) || vary_->count() == 0;
  // Taken over even when the fields are the same, so that calculate works with the panel's current
  // texts.
  selection_ = std::move(now);
  if (!changed) return;
  const QVariant chosen = vary_->currentData();
  // Clearing and refilling would raise currentIndexChanged and propose a range from a half-filled
  // list; with the signals blocked, proposeRange runs just once, at the end.
  QSignalBlocker block(vary_);
  vary_->clear();
  for (const curves::GivenValue& given : selection_.given)
    vary_->addItem(qs(records::bareCaption(given.caption)), int(given.fieldId));
  // The field id stored with each item finds the user's choice again at its new position; if that
  // field is gone, the first one is taken.
  const int again = vary_->findData(chosen);
  vary_->setCurrentIndex(again >= 0 ? again : 0);
  proposeRange();
}

// Fills the three boxes from the chosen value as the panel shows it. A value of 10 gives from 5,
// to 10 and step 10 * (1 - 0.5) / 10 = 0.5, each then put in the form the panel uses for that
// field. If the text is no number, the exception comes before the first setText and the boxes keep
// what they held.
void RatingTableDialog::proposeRange() {
  const int index = vary_->currentIndex();
  if (index < 0) return;
  const NumberLocale& locale = selection_.locale;
  try {
    const curves::GivenValue& given = selection_.given.at(std::size_t(index));
    const double value = textToDouble(given.text, locale);
    const auto shown = [&](double proposed) {
      return qs(asShownByThePanel(given.fieldId, generalText(proposed, locale), locale));
    };
    from_->setText(shown(value * kProposedStart));
    to_->setText(shown(value));
    step_->setText(shown(value * (1 - kProposedStart) / kProposedSteps));
  } catch (const CalcError&) {
    // a box that holds no number proposes nothing
  }
}

// Reads a box by the locale of selection_. Text that is no number is reported under the box's
// caption and gives nullopt, so the caller only has to stop.
std::optional<double> RatingTableDialog::number(const QLineEdit& box, const QString& caption) {
  try {
    return textToDouble(box.text().toStdString(), selection_.locale);
  } catch (const CalcError&) {
    showProblem(qs(formatText(text(PaneText::RatingNotANumber), {caption.toStdString()})));
    return std::nullopt;
  }
}

void RatingTableDialog::showProblem(const QString& message) { summary_->setText(message); }

// Returns true only when a new table is shown. The boxes are read in order and the first fault
// ends the attempt, so one problem is reported at a time, and the earlier table_ and its rows
// stay.
bool RatingTableDialog::calculate() {
  refreshChoices();
  if (vary_->currentIndex() < 0) return false;  // a selection without given values
  const auto from = number(*from_, plainCaption(PaneText::RatingFrom));
  if (!from) return false;
  const auto to = number(*to_, plainCaption(PaneText::RatingTo));
  if (!to) return false;
  const auto step = number(*step_, plainCaption(PaneText::RatingStep));
  if (!step) return false;
  const curves::RatingRange range{*from, *to, *step};
  const curves::RangeCheck check = curves::checkRange(range);
  switch (check.problem) {
    case curves::RangeProblem::StepNotPositive:
      showProblem(qs(PaneText::RatingStepNotPositive));
      return false;
    case curves::RangeProblem::ToBelowFrom:
      showProblem(qs(PaneText::RatingToBelowFrom));
      return false;
    case curves::RangeProblem::TooManyRows:
      // The row count is a double and may be infinite, which the digit pattern cannot express; the
      // sign stands in for it.
      showProblem(qs(formatText(
          text(PaneText::RatingTooManyRows),
          {std::isfinite(check.rows) ? formatPattern(check.rows, "#,##0", selection_.locale)
                                     : std::string("∞"),
           formatPattern(curves::kMaxRatingRows, "#,##0", selection_.locale)})));
      return false;
    case curves::RangeProblem::None:
      break;
  }
  // The calculation runs in this thread and the window does not respond until it is done.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  table_ = curves::ratingTable(selection_, std::size_t(vary_->currentIndex()), range);
  QApplication::restoreOverrideCursor();

  // One flag per row, in the order of the table's rows: with the second of three rows failed, the
  // flags are false, true, false and failures is 1.
  std::vector<bool> failed;
  int failures = 0;
  for (const curves::RatingRow& row : table_->rows) {
    failed.push_back(row.failed);
    failures += row.failed ? 1 : 0;
  }
  ShownRatingTable shown = shownTable();
  model_->setGrid(std::move(shown.shown), std::move(shown.full), std::move(failed));
  // Numbers as wide as they are; the messages take the rest, in full as a tooltip.
  const int messages = model_->columnCount() - 1;
  for (int column = 0; column < messages; ++column) rows_->resizeColumnToContents(column);
  rows_->horizontalHeader()->resizeSection(messages, kMessagesWidth);
  summary_->setText(
      qs(formatText(text(PaneText::RatingSummary),
                    {integerText(std::int32_t(table_->rows.size())), integerText(failures)})));
  return true;
}

// Copies the last calculated table as the grid shows it, in two forms, from which the receiving
// program takes the one it understands.
void RatingTableDialog::copyTable() {
  if (!table_) return;
  const TextGrid grid = shownTable().shown;
  auto* data = new QMimeData;
  data->setText(qs(tabSeparatedText(grid)));
  data->setHtml(qs(htmlTable(grid)));
  // The clipboard takes ownership of the data, so it is not deleted here.
  QApplication::clipboard()->setMimeData(data);
}

// Writes table_ itself, not the grid on screen. An empty reason means success; otherwise the
// reason and the path appear in the summary label.
bool RatingTableDialog::saveCsv(const QString& path) {
  if (!table_) return false;
  const QString reason = saveWhole(path, QByteArray::fromStdString(records::batchCsv(*table_)));
  if (reason.isEmpty()) return true;
  showProblem(
      qs(formatText(text(PaneText::RatingSaveFailed), {path.toStdString(), reason.toStdString()})));
  return false;
}

void RatingTableDialog::chooseCsvFile() {
  if (!table_) return;
  const QString path = QFileDialog::getSaveFileName(this, qs(PaneText::RatingTitle).remove('&'),
                                                    QString(), qs(PaneText::RatingCsvFilter));
  // An empty path means that the user cancelled.
  if (!path.isEmpty()) saveCsvAs(path);
}

// The file dialog asked about the name chosen; a name that gains ".csv" may be another file.
bool RatingTableDialog::saveCsvAs(QString path) {
  // "rates" becomes "rates.csv" and "rates.txt" becomes "rates.txt.csv", while "RATES.CSV" stays
  // as it is and needs no second question.
  if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
    path += QStringLiteral(".csv");
    if (QFileInfo::exists(path) && !confirmReplace(path)) return false;
  }
  return saveCsv(path);
}

bool RatingTableDialog::askReplace(const QString& path) {
  const QString question =
      qs(formatText(text(PaneText::RatingReplace), {QFileInfo(path).fileName().toStdString()}));
  // Dismissing the box counts as No, so the file is replaced only on an explicit Yes.
  return QMessageBox::question(this, qs(PaneText::RatingTitle), question) == QMessageBox::Yes;
}

// Needs a calculated table: calculate sets table_ just before the call, and copyTable tests it
// first. The two captions are the panel's at the time of the call.
ShownRatingTable RatingTableDialog::shownTable() const {
  const OvraCalculatorCtl& panel = panel_.model();
  return shownRatingTable(*table_,
                          ratingTableGrid(*table_, std::string(text(PaneText::RatingMessages))),
                          records::bareCaption(panel.lInputs().caption),
                          records::bareCaption(panel.lOutputs().caption));
}

void installRatingTable(OvraCalculatorFrm& window) {
  auto* open = new QAction(qs(PaneText::MenuRatingTable), &window);
  open->setObjectName("actionRatingTable");
  QObject::connect(open, &QAction::triggered, &window, [&window] {
    // The name set in the constructor finds the dialog made earlier. Closing only hides it, so
    // reopening brings back its range and table; it is created at the first use and belongs to the
    // window.
    auto* dialog = window.findChild<RatingTableDialog*>("ratingTable");
    if (dialog == nullptr) dialog = new RatingTableDialog(window.OvraCalculatorCtl1(), &window);
    // Shown without blocking the panel, whose changes keep reaching the dialog; raising and
    // activating bring forward one that is already open behind the window.
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
  });
  window.menu(MenuText::Tools)->addAction(open);
}

}  // namespace ovra
