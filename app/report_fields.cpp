/*
 * Keeps the report details of a window's calculation and lets the user edit them in a modal
 * dialog. The values sit in a holder object found by name among the window's direct children, so
 * no other class needs a field for them. The dialog is filled from the stored values and writes
 * back through the same setter other code can call. Only the dialog marks the calculation as
 * changed; the setter alone does not.
 */
#include "app/report_fields.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>

#include "app/OvraCalculatorFrm.h"
#include "app/records_controller.h"
#include "texts/record_texts.h"

namespace ovra {
namespace {

// Holds the details as a child of the window, so that they live and go with it.
class ReportFieldsHolder : public QObject {
 public:
  using QObject::QObject;
  records::ReportFields fields;
};

ReportFieldsHolder* holderOf(const QWidget& window) {
  // The holder class declares no Q_OBJECT, so the type matches any QObject and the name alone
  // singles it out: no other direct child may bear it.
  return window.findChild<ReportFieldsHolder*>("reportFields", Qt::FindDirectChildrenOnly);
}

struct Box {
  const char* objectName;
  RecordText caption;
  std::string records::ReportFields::*member;
};

// Sets the order of the dialog's rows; editDetails pairs boxes and members by index.
constexpr Box kBoxes[] = {
    {"reportProject", RecordText::ReportProject, &records::ReportFields::project},
    {"reportReach", RecordText::ReportReach, &records::ReportFields::reach},
    {"reportEngineer", RecordText::ReportEngineer, &records::ReportFields::engineer},
    {"reportRevision", RecordText::ReportRevision, &records::ReportFields::revision},
};

void editDetails(OvraCalculatorFrm& window) {
  QDialog dialog(&window);
  dialog.setObjectName("reportDetails");
  dialog.setWindowTitle(qText(text(RecordText::ReportDetailsTitle)));
  auto* form = new QFormLayout(&dialog);
  const records::ReportFields now = reportFieldsOf(window);
  std::vector<QLineEdit*> edits;
  for (const Box& box : kBoxes) {
    auto* edit = new QLineEdit(QString::fromStdString(now.*box.member));
    edit->setObjectName(box.objectName);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 40);
    form->addRow(qText(text(box.caption)), edit);
    edits.push_back(edit);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  form->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Cancel leaves before anything is stored or marked.
  if (dialog.exec() != QDialog::Accepted) return;
  records::ReportFields edited;
  // Trimming comes before the comparison with the old values, so "A12 " typed over "A12" counts as
  // no change.
  for (std::size_t i = 0; i < edits.size(); ++i)
    edited.*kBoxes[i].member = edits[i]->text().trimmed().toStdString();
  setReportFields(window, edited);
  // The details are kept in the calculation file: a change is one to save.
  if (edited != now) window.findChild<RecordsController*>("records")->markChanged();
}

}  // namespace

records::ReportFields reportFieldsOf(const QWidget& window) {
  const ReportFieldsHolder* holder = holderOf(window);
  return holder ? holder->fields : records::ReportFields{};
}

void setReportFields(QWidget& window, const records::ReportFields& fields) {
  ReportFieldsHolder* holder = holderOf(window);
  // Created on the first write; until then reportFieldsOf returns empty details.
  if (holder == nullptr) {
    holder = new ReportFieldsHolder(&window);
    holder->setObjectName("reportFields");
  }
  holder->fields = fields;
}

void installReportFields(OvraCalculatorFrm& window) {
  auto* edit = new QAction(qText(text(RecordText::ReportDetailsMenu)), &window);
  edit->setObjectName("actionReportDetails");
  QObject::connect(edit, &QAction::triggered, &window, [&window] { editDetails(window); });
  QMenu* file = window.menu(MenuText::File);
  auto* print = window.findChild<QAction*>("actionPrint");
  // With a null position insertAction appends, so the entry goes last when Print is not yet in the
  // menu.
  file->insertAction(print != nullptr && file->actions().contains(print) ? print : nullptr, edit);
}

}  // namespace ovra
