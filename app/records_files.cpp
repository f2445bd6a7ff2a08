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
#include "app/save_file_dialog.h"
#include "records/calculation_file.h"
#include "texts/languages.h"
#include "texts/record_texts.h"
#include "texts/texts.h"

namespace ovra {
namespace {

QString calculationFilter() { return qText(text(RecordText::CalculationFilter)); }

// A name that ends in the calculation files' suffix.
QString withSuffix(QString path) {
  // Only the pointer is passed, so fromUtf8 reads up to a zero byte: kFileSuffix must stay a
  // zero-terminated literal.
  const QString suffix = QString::fromUtf8(records::kFileSuffix.data());
  if (!path.endsWith(suffix, Qt::CaseInsensitive)) path += suffix;
  return path;
}

}  // namespace

QString notAnOrdinaryFile(const QString& path) {
  const QFileInfo info(path);
  // A path where nothing exists yet passes, since saving will create the file there.
  return info.exists() && !info.isFile() ? qText(text(RecordText::NotAFile)) : QString();
}

// Unbuffered, so that a short write (a full disk, a file size limit) shows in the count
// written: a buffered QSaveFile can commit a file cut short without an error.
QString saveWhole(const QString& path, const QByteArray& bytes) {
  if (QString reason = notAnOrdinaryFile(path); !reason.isEmpty()) return reason;
  QSaveFile file(path);
  // QSaveFile writes to a temporary file; the one at the path is not touched before commit().
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  // Cleared so that a value left by some earlier call is not reported as the reason for a short
  // write.
  errno = 0;
  if (file.write(bytes) != bytes.size()) {
    // Copied at once, because cancelWriting makes system calls of its own that may change errno.
    // If it is still 0, the file's own error text is used.
    const int error = errno;
    file.cancelWriting();
    return error != 0 ? qt_error_string(error) : file.errorString();
  }
  if (!file.commit()) return file.errorString();
  return {};
}

bool RecordsController::openFile(const QString& path) {
  records::Calculation calculation;
  // A regular file only: a named pipe or a device is refused without waiting for it.
  std::optional<Refusal> refusal =
      records::loadCalculationFile(QFile::encodeName(path).toStdString(), calculation);
  // The second check runs only on a file that loaded. Both come before apply, so a refused file
  // has changed neither the panel nor the report fields nor the current file.
  if (!refusal) refusal = records::checkApplicable(panel().model(), calculation);
  if (refusal) {
    showProblem(qText(formatText(text(RecordText::OpenFailed),
                                 {QFileInfo(path).fileName().toStdString()})) +
                '\n' + QString::fromStdString(refusal->message()));
    return false;
  }
  panel().apply([&](OvraCalculatorCtl& model) { records::applyCalculation(model, calculation); });
  setReportFields(window_, calculation.report);
  // Comes last because it clears the modified flag, which filling the panel and the report fields
  // may have set.
  setCurrentFile(path);
  return true;
}

bool RecordsController::saveTo(const QString& path) {
  records::Calculation calculation;
  if (const auto refusal = records::captureCalculation(panel().model(), calculation)) {
    showProblem(QString::fromStdString(refusal->message()));
    return false;
  }
  // OVRA_VERSION must be a string literal, as it is joined to the program's name at compile time.
  // The time is in UTC, so the file does not depend on the local time zone.
  const records::SaveInfo info{"ovra-calculator " OVRA_VERSION,
                               QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString(),
                               std::string(languageInfo(displayLanguage()).iso639)};
  // The report fields belong to the window and not to the panel's model, so they are added
  // separately here and put back separately in openFile.
  calculation.report = reportFieldsOf(window_);
  std::string content;
  const auto unsavable = records::writeCalculationFile(calculation, info, content);
  // The whole content is built in memory first; if it is refused, saveWhole is not called and the
  // disk is not touched. An empty reason means success on either path.
  const QString reason = unsavable ? QString::fromStdString(unsavable->message())
                                   : saveWhole(path, QByteArray::fromStdString(content));
  if (reason.isEmpty()) {
    // After saving under another name, that file becomes the current one, and later saves go
    // there.
    setCurrentFile(path);
    return true;
  }
  showProblem(qText(formatText(text(RecordText::SaveFailed),
                               {QFileInfo(path).fileName().toStdString(), reason.toStdString()})));
  return false;
}

void RecordsController::open() {
  // Asked before the file dialog, so that a Cancel here, or a failed save, ends the command before
  // a file is chosen.
  if (!maySetAside()) return;
  const QString path =
      QFileDialog::getOpenFileName(&window_, qText(text(RecordText::OpenTitle)),
                                   QFileInfo(currentFile_).path(), calculationFilter());
  // An empty path means that the dialog was cancelled.
  if (!path.isEmpty()) openFile(path);
}

void RecordsController::save() {
  if (currentFile_.isEmpty())
    saveAs();
  else
    saveTo(currentFile_);
}

void RecordsController::saveAs() {
  // The first save proposes the untitled name with the suffix added; later ones start from the
  // current file.
  const QString start =
      currentFile_.isEmpty() ? withSuffix(qText(text(RecordText::Untitled))) : currentFile_;
  const QString path =
      askSavePath(&window_, qText(text(RecordText::SaveTitle)), start, calculationFilter(),
                  QString::fromUtf8(records::kFileSuffix.data()));
  // Cancelling leaves the current file and its unsaved mark as they were.
  if (!path.isEmpty()) saveTo(path);
}

}  // namespace ovra
