#pragma once
// The part-full curves as a Qt chart: Q/Qfull and v/vfull against h/D in percent, the
// operating point marked on both, the largest flow rate marked, axes and legend in the
// display language. The pane's view shows one; paintCurves draws one into any QPainter.

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "curves/pipe_picture.h"

class QChart;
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
  QString title;    // in one line, as the picture gives it
  QFont labelFont;  // the axes' and labels' font, before any shrinking to fit
};

// A new chart with its axes, series and legend captions, showing nothing yet.
CurvesChart makeCurvesChart(const QFont& font);

// Shows `picture`'s curves, or empty axes under its note when it has none.
void showCurves(CurvesChart& chart, const curves::PipePicture& picture);

// The title's lines at the chart's present width, and the title set from them: broken
// between its words, never inside a figure, where one line is too wide.
QStringList curvesTitleLines(const CurvesChart& chart);
// Fits the title, the legend (in one row, its font shrunk where needed) and the largest flow
// rate's label (within the plot) to the chart's present size.
void fitCurvesText(CurvesChart& chart);
bool legendFits(const CurvesChart& chart);

// Draws the chart of `picture` into `target`.
void paintCurves(QPainter& painter, const QRectF& target, const curves::PipePicture& picture,
                 const QFont& font);

}  // namespace ovra
