// Opening and saving calculation files.

#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "app/OvraCalculatorFrm.h"
#include "app/panel_view.h"
#include "app/records_controller.h"
#include "app/report_fields.h"
#include "records/calculation_file.h"
#include "texts/languages.h"
#include "texts/record_texts.h"
#include "texts/texts.h"

namespace ovra {
namespace {

QString calculationFilter() { return qText(text(RecordText::CalculationFilter)); }

// The file's bytes, at most one more than a calculation file may have, so the reader can
// tell a file that is too large.
std::optional<Refusal> readBytes(const QString& path, QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return Refusal{RecordText::Unreadable, {file.errorString().toStdString()}};
  bytes = file.read(static_cast<qint64>(records::kMaxFileBytes) + 1);
  if (file.error() != QFileDevice::NoError)
    return Refusal{RecordText::Unreadable, {file.errorString().toStdString()}};
  return std::nullopt;
}

// A name that ends in the calculation files' suffix.
QString withSuffix(QString path) {
  const QString suffix = QString::fromUtf8(records::kFileSuffix.data());
  if (!path.endsWith(suffix, Qt::CaseInsensitive)) path += suffix;
  return path;
}

}  // namespace

QString notAnOrdinaryFile(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && !info.isFile() ? qText(text(RecordText::NotAFile)) : QString();
}

// Unbuffered, so that a short write (a full disk, a file size limit) shows in the count
// written: a buffered QSaveFile can commit a file cut short without an error.
QString saveWhole(const QString& path, const QByteArray& bytes) {
  if (QString reason = notAnOrdinaryFile(path); !reason.isEmpty()) return reason;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  errno = 0;
  if (file.write(bytes) != bytes.size()) {
    const int error = errno;
    file.cancelWriting();
    return error != 0 ? qt_error_string(error) : file.errorString();
  }
  if (!file.commit()) return file.errorString();
  return {};
}

bool RecordsController::openFile(const QString& path) {
  QByteArray bytes;
  records::Calculation calculation;
  std::optional<Refusal> refusal = readBytes(path, bytes);
  if (!refusal)
    refusal = records::readCalculationFile(std::string_view(bytes.constData(), bytes.size()),
                                           calculation);
  if (!refusal) refusal = records::checkApplicable(panel().model(), calculation);
  if (refusal) {
    showProblem(qText(formatText(text(RecordText::OpenFailed),
                                 {QFileInfo(path).fileName().toStdString()})) +
                '\n' + QString::fromStdString(refusal->message()));
    return false;
  }
  panel().apply([&](OvraCalculatorCtl& model) { records::applyCalculation(model, calculation); });
  setReportFields(window_, calculation.report);
  setCurrentFile(path);
  return true;
}

bool RecordsController::saveTo(const QString& path) {
  records::Calculation calculation;
  if (const auto refusal = records::captureCalculation(panel().model(), calculation)) {
    showProblem(QString::fromStdString(refusal->message()));
    return false;
  }
  const records::SaveInfo info{"ovra-calculator " OVRA_VERSION,
                               QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString(),
                               std::string(languageInfo(displayLanguage()).iso639)};
  calculation.report = reportFieldsOf(window_);
  const std::string content = records::writeCalculationFile(calculation, info);

  const QString reason = saveWhole(path, QByteArray::fromStdString(content));
  if (reason.isEmpty()) {
    setCurrentFile(path);
    return true;
  }
  showProblem(qText(formatText(text(RecordText::SaveFailed),
                               {QFileInfo(path).fileName().toStdString(), reason.toStdString()})));
  return false;
}

void RecordsController::open() {
  const QString path =
      QFileDialog::getOpenFileName(&window_, qText(text(RecordText::OpenTitle)),
                                   QFileInfo(currentFile_).path(), calculationFilter());
  if (!path.isEmpty()) openFile(path);
}

void RecordsController::save() {
  if (currentFile_.isEmpty())
    saveAs();
  else
    saveTo(currentFile_);
}

void RecordsController::saveAs() {
  const QString start =
      currentFile_.isEmpty() ? withSuffix(qText(text(RecordText::Untitled))) : currentFile_;
  const QString path = QFileDialog::getSaveFileName(&window_, qText(text(RecordText::SaveTitle)),
                                                    start, calculationFilter());
  if (!path.isEmpty()) saveTo(withSuffix(path));
}

}  // namespace ovra
