// The report on one A4 page, printed or written as PDF, in the display language and the
// panel's number format.

#include <QBuffer>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include "app/OvraCalculatorFrm.h"
#include "app/panel_view.h"
#include "app/records_controller.h"
#include "records/report.h"
#include "texts/record_texts.h"
#include "texts/texts.h"

namespace ovra {
namespace {

constexpr int kWindowCaption = 50;
// QTextDocument::print adds 2 cm inside the page's own margins.
constexpr qreal kMarginMm = 5;
constexpr qreal kFontPt = 10;

// The section drawing and the part-full curves, as HTML with embedded images, once the
// window draws them; until then the report holds the values and messages only.
std::string figuresHtml() { return {}; }

void laidOutForA4(QPagedPaintDevice& device) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                   QPageLayout::Millimeter));
}

}  // namespace

void RecordsController::buildReport(QTextDocument& document) const {
  records::ReportContent content = records::reportOf(panel().model());
  const QString now =
      QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
  content.dateLine = formatText(text(RecordText::ReportDate), {now.toStdString()});
  if (!currentFile_.isEmpty())
    content.fileLine = formatText(text(RecordText::ReportFile),
                                  {QFileInfo(currentFile_).fileName().toStdString()});
  QFont font = document.defaultFont();
  font.setPointSizeF(kFontPt);
  document.setDefaultFont(font);
  document.setHtml(QString::fromStdString(records::reportHtml(content, figuresHtml())));
  document.setMetaInformation(QTextDocument::DocumentTitle, qText(getText(kWindowCaption)));
}

// The PDF is made in memory and then saved whole, so a failure leaves no partial file.
bool RecordsController::exportPdfTo(const QString& path) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    laidOutForA4(writer);
    writer.setTitle(qText(getText(kWindowCaption)));
    writer.setCreator(QStringLiteral("ovra-calculator " OVRA_VERSION));
    QTextDocument document;
    buildReport(document);
    document.print(&writer);
  }
  const QString reason = saveWhole(path, pdf.data());
  if (reason.isEmpty()) return true;
  showProblem(qText(formatText(text(RecordText::PdfFailed),
                               {QFileInfo(path).fileName().toStdString(), reason.toStdString()})));
  return false;
}

void RecordsController::exportPdf() {
  QString start = currentFile_.isEmpty() ? qText(text(RecordText::Untitled)) : currentFile_;
  if (start.endsWith(QStringLiteral(".ovra"))) start.chop(5);
  QString path = QFileDialog::getSaveFileName(&window_, qText(text(RecordText::ExportPdfTitle)),
                                              start + QStringLiteral(".pdf"),
                                              qText(text(RecordText::PdfFilter)));
  if (path.isEmpty()) return;
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
  exportPdfTo(path);
}

void RecordsController::print() {
  QPrinter printer(QPrinter::HighResolution);
  laidOutForA4(printer);
  printer.setDocName(qText(getText(kWindowCaption)));
  QPrintDialog dialog(&printer, &window_);
  if (dialog.exec() != QDialog::Accepted) return;
  QTextDocument document;
  buildReport(document);
  document.print(&printer);
  if (printer.printerState() == QPrinter::Error) showProblem(qText(text(RecordText::PrintFailed)));
}

}  // namespace ovra
