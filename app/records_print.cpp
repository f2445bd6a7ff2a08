// The report on one A4 page, printed or written as PDF, in the display language and the
// panel's number format: the values as a rich-text document, then the pipe's section and the
// part-full curves drawn below it by the pane's own painters, as vector graphics.

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <algorithm>

#include "app/OvraCalculatorFrm.h"
#include "app/curves_chart.h"
#include "app/panel_view.h"
#include "app/records_controller.h"
#include "app/section_painter.h"
#include "curves/pipe_picture.h"
#include "records/report.h"
#include "texts/catalogue_ids.h"
#include "texts/record_texts.h"
#include "texts/texts.h"

namespace ovra {
namespace {

constexpr qreal kMarginMm = 20;
constexpr qreal kFontPt = 10;
constexpr qreal kFigureFontPt = 8;
constexpr qreal kLayoutDpi = 96;       // the document's and the painters' logical pixels
constexpr qreal kFigureGap = 12;       // between the values and the figures, logical pixels
constexpr qreal kSectionShare = 0.44;  // side by side: of the width; the curves take the rest
constexpr qreal kFigureAspect = 0.8;   // height to the page width, at the most
constexpr qreal kStackedAspect = 0.6;  // from this height to width on, one figure above the other
constexpr qreal kStackedSectionShare = 0.4;   // stacked: of the height
constexpr qreal kStackedSectionAspect = 2.4;  // stacked: width to height, at the most
constexpr qreal kMinFigureHeight = 120;

void laidOutForA4(QPagedPaintDevice& device) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                   QPageLayout::Millimeter));
}

// Dark lines and text on white paper, whatever the screen's colours.
QPalette paperPalette() {
  QPalette palette = QApplication::palette();
  for (auto role : {QPalette::Window, QPalette::Base}) palette.setColor(role, Qt::white);
  for (auto role : {QPalette::WindowText, QPalette::Text}) palette.setColor(role, Qt::black);
  return palette;
}

// The section with its figures above the curves where the page leaves room for both at full
// width, else the section on the left of `area` and the curves on the right.
void paintFigures(QPainter& painter, const QRectF& area, const curves::PipePicture& picture) {
  // In logical pixels: a point size would follow the device's resolution on top of the
  // painter's scale.
  QFont font = QApplication::font();
  font.setPixelSize(qRound(kFigureFontPt * kLayoutDpi / 72));
  QRectF section = area;
  QRectF curves = area;
  if (area.height() >= area.width() * kStackedAspect) {
    section.setHeight(area.height() * kStackedSectionShare);
    section.setWidth(std::min(area.width(), section.height() * kStackedSectionAspect));
    curves.setTop(section.bottom() + kFigureGap);
  } else {
    section.setWidth(area.width() * kSectionShare);
    curves.setLeft(section.right() + kFigureGap);
  }
  paintSection(painter, section, picture, font, paperPalette());
  paintCurves(painter, curves, picture, font);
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
  document.setHtml(QString::fromStdString(records::reportHtml(content)));
  document.setMetaInformation(QTextDocument::DocumentTitle,
                              qText(getText(catalogue::kCalculatorWindowCaption)));
}

// Everything in logical pixels at 96 dpi, scaled to the device; the figures take the room the
// values leave on the page, up to a band of the page's width.
void RecordsController::paintReport(QPagedPaintDevice& device) const {
  QPainter painter(&device);
  const qreal scale = device.logicalDpiX() / kLayoutDpi;
  painter.scale(scale, scale);
  const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
  const QSizeF size(page.width() / scale, page.height() / scale);

  QTextDocument document;
  document.setDocumentMargin(0);
  buildReport(document);
  document.setTextWidth(size.width());
  document.drawContents(&painter);

  const qreal top = document.size().height() + kFigureGap;
  const QRectF figures(0, top, size.width(),
                       std::min(size.height() - top, size.width() * kFigureAspect));
  if (figures.height() >= kMinFigureHeight)
    paintFigures(painter, figures, curves::pipePicture(panel().model()));
}

// The PDF is made in memory and then saved whole, so a failure leaves no partial file.
bool RecordsController::exportPdfTo(const QString& path) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    laidOutForA4(writer);
    writer.setResolution(static_cast<int>(4 * kLayoutDpi));
    writer.setTitle(qText(getText(catalogue::kCalculatorWindowCaption)));
    writer.setCreator(QStringLiteral("ovra-calculator " OVRA_VERSION));
    paintReport(writer);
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
  printer.setDocName(qText(getText(catalogue::kCalculatorWindowCaption)));
  QPrintDialog dialog(&printer, &window_);
  if (dialog.exec() != QDialog::Accepted) return;
  paintReport(printer);
  if (printer.printerState() == QPrinter::Error) showProblem(qText(text(RecordText::PrintFailed)));
}

}  // namespace ovra
