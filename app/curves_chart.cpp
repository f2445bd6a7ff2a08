#include "app/curves_chart.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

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

// Left of the guide, low in the plot, where no curve passes.
void placeLargestFlowLabel(const CurvesChart& c) {
  if (c.largestFlowGuide->count() == 0) return;
  const QPointF foot =
      c.chart->mapToPosition(QPointF(c.largestFlowGuide->at(0).x(), kLabelShare), c.flow);
  const QRectF box = c.largestFlowLabel->boundingRect();
  c.largestFlowLabel->setPos(foot.x() - kLabelGap - box.width(), foot.y() - box.height() / 2);
}

}  // namespace

CurvesChart makeCurvesChart(const QFont& font) {
  CurvesChart c;
  c.chart = new QChart;
  c.chart->setObjectName("curvesChart");
  c.chart->setMargins(QMargins(6, 2, 10, 4));
  c.chart->setBackgroundRoundness(0);
  c.chart->layout()->setContentsMargins(0, 0, 0, 0);
  QFont title = font;
  title.setBold(true);
  c.chart->setTitleFont(title);
  QFont legend = font;
  legend.setPointSizeF(font.pointSizeF() * kLegendFontShare);
  c.chart->legend()->setFont(legend);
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

void showCurves(CurvesChart& c, const curves::PipePicture& picture) {
  c.chart->setTitle(qs(picture.curvesTitle));
  if (!picture.curves) {
    for (QXYSeries* series :
         {static_cast<QXYSeries*>(c.flow), static_cast<QXYSeries*>(c.velocity),
          static_cast<QXYSeries*>(c.largestFlow), static_cast<QXYSeries*>(c.largestFlowGuide),
          static_cast<QXYSeries*>(c.operatingPoint)})
      series->clear();
    c.largestFlowLabel->setText(QString());
    return;
  }
  const curves::PartFullCurves& curves = *picture.curves;
  c.flow->replace(curve(curves, &curves::CurvePoint::flowRatio));
  c.velocity->replace(curve(curves, &curves::CurvePoint::velocityRatio));
  const QPointF largest(curves.largestFlow.filling * kPercent,
                        curves.largestFlow.flowRatio * kPercent);
  c.largestFlow->replace({largest});
  c.largestFlowGuide->replace({QPointF(largest.x(), 0), largest});
  c.largestFlowLabel->setText(qs(picture.largestFlowLegend));
  placeLargestFlowLabel(c);
  QList<QPointF> marks;
  if (const auto& op = curves.operatingPoint) {
    marks.append(QPointF(op->filling * kPercent, op->flowRatio * kPercent));
    marks.append(QPointF(op->filling * kPercent, op->velocityRatio * kPercent));
  }
  c.operatingPoint->replace(marks);
  // Without water there is no operating point to name in the legend.
  for (QLegendMarker* marker : c.chart->legend()->markers(c.operatingPoint))
    marker->setVisible(!marks.isEmpty());
}

void paintCurves(QPainter& painter, const QRectF& target, const curves::PipePicture& picture,
                 const QFont& font) {
  QGraphicsScene scene;
  CurvesChart c = makeCurvesChart(font);
  scene.addItem(c.chart);  // the scene owns the chart from here
  c.chart->resize(target.size());
  showCurves(c, picture);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  scene.render(&painter, target, QRectF(QPointF(0, 0), target.size()));
  painter.restore();
}

}  // namespace ovra
