/*
 * Hosts one chart in a Qt chart view, refilling it for each new picture and refitting its texts
 * whenever the view's size changes.
 */
#include "app/curves_view.h"

#include <QApplication>
#include <QChart>

#include "texts/pane_texts.h"

namespace ovra {

CurvesView::CurvesView(QWidget* parent)
    : CurvesView(makeCurvesChart(QApplication::font()), parent) {}

CurvesView::CurvesView(CurvesChart chart, QWidget* parent)
    : QChartView(chart.chart, parent), chart_(chart) {
  setObjectName("curvesView");
  setRenderHint(QPainter::Antialiasing);
  setFrameShape(QFrame::NoFrame);
  const std::string_view tip = text(PaneText::CurvesTooltip);
  setToolTip(QString::fromUtf8(tip.data(), static_cast<qsizetype>(tip.size())));
}

void CurvesView::setPicture(const curves::PipePicture& picture) { showCurves(chart_, picture); }

void CurvesView::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);  // resizes the chart to the view
  // Must follow the base call: the fit reads the chart's own size, which would otherwise still be
  // the old one.
  fitCurvesText(chart_);
}

}  // namespace ovra
