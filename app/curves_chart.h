#pragma once
// The part-full curves as a Qt chart: Q/Qfull and v/vfull against h/D in percent, the
// operating point marked on both, the largest flow rate marked, axes and legend in the
// display language. The pane's view shows one; paintCurves draws one into any QPainter.

#include <QRectF>

#include "curves/pipe_picture.h"

class QChart;
class QFont;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QPainter;
class QScatterSeries;
class QValueAxis;

namespace ovra {

// A chart and the series it shows, owned by whoever owns `chart`.
struct CurvesChart {
  QChart* chart = nullptr;
  QLineSeries* flow = nullptr;
  QLineSeries* velocity = nullptr;
  QScatterSeries* operatingPoint = nullptr;
  QScatterSeries* largestFlow = nullptr;
  QLineSeries* largestFlowGuide = nullptr;  // from the axis up to the largest flow rate
  QGraphicsSimpleTextItem* largestFlowLabel = nullptr;
  QValueAxis* filling = nullptr;
  QValueAxis* share = nullptr;
};

// A new chart with its axes, series and legend captions, showing nothing yet.
CurvesChart makeCurvesChart(const QFont& font);

// Shows `picture`'s curves, or empty axes under its note when it has none.
void showCurves(CurvesChart& chart, const curves::PipePicture& picture);

// Draws the chart of `picture` into `target`.
void paintCurves(QPainter& painter, const QRectF& target, const curves::PipePicture& picture,
                 const QFont& font);

}  // namespace ovra
