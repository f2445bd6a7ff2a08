#include "app/curves_view.h"

#include <QChart>

#include "texts/pane_texts.h"

namespace ovra {

CurvesView::CurvesView(QWidget* parent) : QChartView(parent), chart_(makeCurvesChart(font())) {
  setObjectName("curvesView");
  setChart(chart_.chart);  // the view owns the chart
  setRenderHint(QPainter::Antialiasing);
  setFrameShape(QFrame::NoFrame);
  const std::string_view tip = text(PaneText::CurvesTooltip);
  setToolTip(QString::fromUtf8(tip.data(), static_cast<qsizetype>(tip.size())));
}

void CurvesView::setPicture(const curves::PipePicture& picture) { showCurves(chart_, picture); }

}  // namespace ovra
