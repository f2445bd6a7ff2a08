// The report on A4, printed or written as PDF, in the display language and the panel's
// number format: the values as a rich-text document, then the pipe's section and the
// part-full curves drawn below it by the pane's own painters, as vector graphics; on a second
// page where the values leave them too little room. A footer on every page names the
// program, the file and the page.

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <string>

#include "app/OvraCalculatorFrm.h"
#include "app/curves_chart.h"
#include "app/panel_view.h"
#include "app/records_controller.h"
#include "app/report_fields.h"
#include "app/save_file_dialog.h"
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
constexpr qreal kMinFigureShare = 0.55;       // of the page width: less room moves the figures on
constexpr qreal kFooterGap = 8;               // between the page's body and its footer
constexpr qreal kFooterFontPt = 8;

// Ligatures would put "ﬁ" and "ﬂ" glyphs into the PDF's text, which then cannot be
// searched for "filling" or "flow"; Latin text needs no shaping anyway.
QFont unshaped(QFont font) {
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

QFont pixelFont(qreal points) {
  QFont font = unshaped(QApplication::font());
  font.setPixelSize(qRound(points * kLayoutDpi / 72));
  return font;
}

// ISO 8601 to the minute with the offset of the local time zone: 2026-03-14T09:30+01:00.
QString isoDateTime(const QDateTime& local) {
  const int offset = local.offsetFromUtc() / 60;  // minutes
  const QChar sign = offset < 0 ? QLatin1Char('-') : QLatin1Char('+');
  return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm")) + sign +
         QStringLiteral("%1:%2")
             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
}

QPageLayout a4Layout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                     QPageLayout::Millimeter);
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
  const QFont font = pixelFont(kFigureFontPt);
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

// The program and its version at the left, the file in the middle, the page at the right.
void paintFooter(QPainter& painter, const QSizeF& body, const QFont& font, const QString& file,
                 int page, int pages) {
  painter.save();
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QRectF line(0, body.height() + kFooterGap, body.width(), QFontMetricsF(font).height());
  painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("ovra-calculator " OVRA_VERSION));
  painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, file);
  painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                   qText(formatText(text(RecordText::ReportPage),
                                    {std::to_string(page), std::to_string(pages)})));
  painter.restore();
}

}  // namespace

void RecordsController::buildReport(QTextDocument& document) const {
  records::ReportContent content = records::reportOf(panel().model());
  const QString now = isoDateTime(QDateTime::currentDateTime());
  content.dateLine = formatText(text(RecordText::ReportDate), {now.toStdString()});
  if (!currentFile_.isEmpty())
    content.fileLine = formatText(text(RecordText::ReportFile),
                                  {QFileInfo(currentFile_).fileName().toStdString()});
  content.details = records::detailRows(reportFieldsOf(window_));
  QFont font = unshaped(document.defaultFont());
  font.setPointSizeF(kFontPt);
  document.setDefaultFont(font);
  document.setHtml(QString::fromStdString(records::reportHtml(content)));
  document.setMetaInformation(QTextDocument::DocumentTitle,
                              qText(getText(catalogue::kCalculatorWindowCaption)));
}

// Everything in logical pixels at 96 dpi, scaled to the device; the figures take the room the
// values leave on the page, up to a band of the page's width, or a page of their own when
// that room is too small to draw them legibly.
void RecordsController::paintReport(QPagedPaintDevice& device) const {
  QPainter painter(&device);
  const qreal scale = device.logicalDpiX() / kLayoutDpi;
  painter.scale(scale, scale);
  const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
  const QFont footerFont = pixelFont(kFooterFontPt);
  const qreal footerHeight = QFontMetricsF(footerFont).height() + kFooterGap;
  const QSizeF size(page.width() / scale, page.height() / scale - footerHeight);

  QTextDocument document;
  document.setDocumentMargin(0);
  buildReport(document);
  document.setTextWidth(size.width());

  const qreal wanted = size.width() * kFigureAspect;
  qreal top = document.size().height() + kFigureGap;
  const bool ownPage = size.height() - top < size.width() * kMinFigureShare;
  const int pages = ownPage ? 2 : 1;
  const QString file = currentFile_.isEmpty() ? qText(text(RecordText::Untitled))
                                              : QFileInfo(currentFile_).fileName();
  document.drawContents(&painter);
  paintFooter(painter, size, footerFont, file, 1, pages);
  if (ownPage) {
    device.newPage();
    top = 0;
    paintFooter(painter, size, footerFont, file, 2, pages);
  }
  const QRectF figures(0, top, size.width(), std::min(size.height() - top, wanted));
  paintFigures(painter, figures, curves::pipePicture(panel().model()));
}

// The PDF is made in memory and then saved whole, so a failure leaves no partial file.
bool RecordsController::exportPdfTo(const QString& path) { return savePdf(path, a4Layout()); }

bool RecordsController::savePdf(const QString& path, const QPageLayout& layout) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setPageLayout(layout);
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
  const QString path =
      askSavePath(&window_, qText(text(RecordText::ExportPdfTitle)), start + QStringLiteral(".pdf"),
                  qText(text(RecordText::PdfFilter)), QStringLiteral(".pdf"));
  if (!path.isEmpty()) exportPdfTo(path);
}

void RecordsController::print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(a4Layout());
  printer.setDocName(qText(getText(catalogue::kCalculatorWindowCaption)));
  QPrintDialog dialog(&printer, &window_);
  if (dialog.exec() != QDialog::Accepted) return;
  // Printing to a PDF file goes the way of Export PDF, in the page layout chosen: a printer
  // writing the file itself would cut the old one short on a full disk and say nothing.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    savePdf(printer.outputFileName(), printer.pageLayout());
    return;
  }
  paintReport(printer);
  if (printer.printerState() == QPrinter::Error) showProblem(qText(text(RecordText::PrintFailed)));
}

}  // namespace ovra
