#include "app/curves_chart.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "app/qt_text.h"
#include "texts/pane_texts.h"

namespace ovra {
namespace {

constexpr double kPercent = 100;
constexpr double kShareAxisTop = 120;      // %; Q/Qfull peaks near 108 %, v/vfull near 114 %
constexpr int kFillingTicks = 11;          // every 10 %
constexpr int kShareTicks = 7;             // every 20 %
constexpr double kMarkerSize = 8;          // px
constexpr double kLabelShare = 12;         // %, height of the largest flow rate's label
constexpr double kLabelGap = 4;            // px, between the label and its guide
constexpr double kLabelLayer = 100;        // above the grid and the series
constexpr double kLegendFontShare = 0.92;  // of the labels' size: three entries in one row
constexpr double kTitleSlack = 8;          // px the chart's title keeps clear of its edges
constexpr double kLegendMarkerRoom = 2.5;  // line heights a legend entry takes beside its name
const QColor kFlowColour(20, 84, 150);
const QColor kVelocityColour(204, 85, 0);
const QColor kMarkColour(30, 30, 30);

QString legendName(PaneText name, const char* symbol) {
  return qs(text(name)) + QStringLiteral(" ") + QLatin1String(symbol);
}

QList<QPointF> curve(const curves::PartFullCurves& curves, double curves::CurvePoint::*ratio) {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(curves.points.size()));
  for (const curves::CurvePoint& p : curves.points)
    points.append(QPointF(p.filling * kPercent, p.*ratio * kPercent));
  return points;
}

QValueAxis* makeAxis(const QString& title, double top, int ticks, const QFont& font) {
  auto* axis = new QValueAxis;
  axis->setRange(0, top);
  axis->setTickCount(ticks);
  axis->setLabelFormat("%d");  // whole percent: no decimal separator to localise
  axis->setTitleText(title);
  axis->setTitleFont(font);
  axis->setLabelsFont(font);
  return axis;
}

// A space where a line may break: not inside "Q = 142.1 l/s", between a symbol, its equals
// sign, its number and its unit.
bool breaksAt(const QString& text, qsizetype i) {
  const QChar before = i > 0 ? text[i - 1] : QChar();
  const QChar after = i + 1 < text.size() ? text[i + 1] : QChar();
  return text[i] == QLatin1Char(' ') && before != QLatin1Char('=') && after != QLatin1Char('=') &&
         !before.isDigit();
}

// The title at the chart's width: on one line where it fits, else wrapped at the spaces where
// it may break, each line as long as the width allows.
QStringList titleLines(const QString& title, const QFont& font, double width) {
  const QFontMetricsF metrics(font);
  QStringList lines;
  qsizetype start = 0;
  while (start < title.size()) {
    qsizetype end = title.size();
    qsizetype lastBreak = -1;
    for (qsizetype i = start; i < title.size(); ++i) {
      if (!breaksAt(title, i)) continue;
      if (metrics.horizontalAdvance(title.mid(start, i - start)) > width && lastBreak >= 0) break;
      lastBreak = i;
    }
    if (metrics.horizontalAdvance(title.mid(start)) > width && lastBreak >= 0) end = lastBreak;
    lines << title.mid(start, end - start);
    start = end + 1;
  }
  return lines;
}

// The report's fonts are sized in pixels, the window's in points.
QFont shrunk(QFont font, double share) {
  if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() * share);
  else
    font.setPixelSize(std::max(1, int(font.pixelSize() * share)));
  return font;
}

// Left of the guide, low in the plot, where no curve passes; in a smaller font where the
// plot is too narrow for it.
void placeLargestFlowLabel(const CurvesChart& c) {
  if (c.largestFlowGuide->count() == 0) return;
  const QPointF foot =
      c.chart->mapToPosition(QPointF(c.largestFlowGuide->at(0).x(), kLabelShare), c.flow);
  const double room = foot.x() - kLabelGap - c.chart->plotArea().left();
  QFont font = c.labelFont;
  const double wide = QFontMetricsF(font).horizontalAdvance(c.largestFlowLabel->text());
  if (wide > room && room > 0) font = shrunk(font, room / wide);
  c.largestFlowLabel->setFont(font);
  const QRectF box = c.largestFlowLabel->boundingRect();
  c.largestFlowLabel->setPos(foot.x() - kLabelGap - box.width(), foot.y() - box.height() / 2);
}

// The legend's entries in one row: each a marker, a gap and its name.
double legendWidth(const CurvesChart& c, const QFont& font) {
  const QFontMetricsF metrics(font);
  double width = 0;
  for (const QLegendMarker* marker : c.chart->legend()->markers())
    if (marker->isVisible())
      width += metrics.horizontalAdvance(marker->label()) + kLegendMarkerRoom * metrics.height();
  return width;
}

}  // namespace

CurvesChart makeCurvesChart(const QFont& font) {
  CurvesChart c;
  c.labelFont = font;
  c.chart = new QChart;
  c.chart->setObjectName("curvesChart");
  c.chart->setMargins(QMargins(6, 2, 10, 4));
  c.chart->setBackgroundRoundness(0);
  c.chart->layout()->setContentsMargins(0, 0, 0, 0);
  QFont title = font;
  title.setBold(true);
  c.chart->setTitleFont(title);
  c.chart->legend()->setFont(shrunk(font, kLegendFontShare));
  c.chart->legend()->setAlignment(Qt::AlignBottom);

  c.flow = new QLineSeries;
  c.flow->setName(legendName(PaneText::NameFlowRate, "Q"));
  c.flow->setPen(QPen(kFlowColour, 2));
  c.velocity = new QLineSeries;
  c.velocity->setName(legendName(PaneText::NameVelocity, "v"));
  c.velocity->setPen(QPen(kVelocityColour, 2));
  c.operatingPoint = new QScatterSeries;
  c.operatingPoint->setName(qs(text(PaneText::LegendOperatingPoint)));
  c.operatingPoint->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  c.operatingPoint->setMarkerSize(kMarkerSize);
  c.operatingPoint->setColor(kMarkColour);
  c.operatingPoint->setBorderColor(Qt::white);
  c.largestFlow = new QScatterSeries;
  c.largestFlow->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
  c.largestFlow->setMarkerSize(kMarkerSize);
  c.largestFlow->setColor(kFlowColour);
  c.largestFlow->setBorderColor(Qt::white);
  c.largestFlowGuide = new QLineSeries;
  c.largestFlowGuide->setPen(QPen(kFlowColour, 1, Qt::DashLine));
  c.largestFlowLabel = new QGraphicsSimpleTextItem(c.chart);
  c.largestFlowLabel->setFont(font);
  c.largestFlowLabel->setBrush(kFlowColour);
  c.largestFlowLabel->setZValue(kLabelLayer);

  c.filling = makeAxis(qs(text(PaneText::AxisFilling)), kPercent, kFillingTicks, font);
  c.share = makeAxis(qs(text(PaneText::AxisShareOfFullPipe)), kShareAxisTop, kShareTicks, font);
  c.chart->addAxis(c.filling, Qt::AlignBottom);
  c.chart->addAxis(c.share, Qt::AlignLeft);
  for (QAbstractSeries* series :
       {static_cast<QAbstractSeries*>(c.flow), static_cast<QAbstractSeries*>(c.velocity),
        static_cast<QAbstractSeries*>(c.largestFlowGuide),
        static_cast<QAbstractSeries*>(c.largestFlow),
        static_cast<QAbstractSeries*>(c.operatingPoint)}) {
    c.chart->addSeries(series);
    series->attachAxis(c.filling);
    series->attachAxis(c.share);
  }
  // The largest flow rate is named beside its guide, not in the legend.
  for (QAbstractSeries* series : {static_cast<QAbstractSeries*>(c.largestFlowGuide),
                                  static_cast<QAbstractSeries*>(c.largestFlow)})
    for (QLegendMarker* marker : c.chart->legend()->markers(series)) marker->setVisible(false);
  QObject::connect(c.chart, &QChart::plotAreaChanged, c.chart, [c] { placeLargestFlowLabel(c); });
  return c;
}

QStringList curvesTitleLines(const CurvesChart& c) {
  const QMargins margins = c.chart->margins();
  const double width = c.chart->size().width() - margins.left() - margins.right() - kTitleSlack;
  return titleLines(c.title, c.chart->titleFont(), width);
}

void fitCurvesText(CurvesChart& c) {
  QStringList lines = curvesTitleLines(c);
  for (QString& line : lines) line = line.toHtmlEscaped();
  c.chart->setTitle(lines.join(QStringLiteral("<br>")));
  // The legend in one row: a smaller font where its names need more than the width.
  const QFont legend = shrunk(c.labelFont, kLegendFontShare);
  const double wide = legendWidth(c, legend);
  const double room = c.chart->size().width() - kTitleSlack;
  c.chart->legend()->setFont(wide > room && room > 0 ? shrunk(legend, room / wide) : legend);
  placeLargestFlowLabel(c);
}

bool legendFits(const CurvesChart& c) {
  return legendWidth(c, c.chart->legend()->font()) <= c.chart->size().width() - kTitleSlack + 0.5;
}

void showCurves(CurvesChart& c, const curves::PipePicture& picture) {
  c.title = qs(picture.curvesTitle);
  if (!picture.curves) {
    for (QXYSeries* series :
         {static_cast<QXYSeries*>(c.flow), static_cast<QXYSeries*>(c.velocity),
          static_cast<QXYSeries*>(c.largestFlow), static_cast<QXYSeries*>(c.largestFlowGuide),
          static_cast<QXYSeries*>(c.operatingPoint)})
      series->clear();
    c.largestFlowLabel->setText(QString());
    return fitCurvesText(c);
  }
  const curves::PartFullCurves& curves = *picture.curves;
  c.flow->replace(curve(curves, &curves::CurvePoint::flowRatio));
  c.velocity->replace(curve(curves, &curves::CurvePoint::velocityRatio));
  const QPointF largest(curves.largestFlow.filling * kPercent,
                        curves.largestFlow.flowRatio * kPercent);
  c.largestFlow->replace({largest});
  c.largestFlowGuide->replace({QPointF(largest.x(), 0), largest});
  c.largestFlowLabel->setText(qs(picture.largestFlowLegend));
  QList<QPointF> marks;
  if (const auto& op = curves.operatingPoint) {
    marks.append(QPointF(op->filling * kPercent, op->flowRatio * kPercent));
    marks.append(QPointF(op->filling * kPercent, op->velocityRatio * kPercent));
  }
  c.operatingPoint->replace(marks);
  // Without water there is no operating point to name in the legend.
  for (QLegendMarker* marker : c.chart->legend()->markers(c.operatingPoint))
    marker->setVisible(!marks.isEmpty());
  fitCurvesText(c);
}

void paintCurves(QPainter& painter, const QRectF& target, const curves::PipePicture& picture,
                 const QFont& font) {
  QGraphicsScene scene;
  CurvesChart c = makeCurvesChart(font);
  scene.addItem(c.chart);  // the scene owns the chart from here
  c.chart->resize(target.size());
  showCurves(c, picture);
  // No event loop lays a chart out between here and the rendering: without this the title
  // keeps an empty geometry and is left out.
  c.chart->layout()->activate();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  scene.render(&painter, target, QRectF(QPointF(0, 0), target.size()));
  painter.restore();
}

}  // namespace ovra
