#pragma once
// The part-full curves in the pane: a chart view that shows the picture it was last given.

#include <QChartView>

#include "app/curves_chart.h"

namespace ovra {

class CurvesView : public QChartView {
  Q_OBJECT

 public:
  explicit CurvesView(QWidget* parent = nullptr);

  void setPicture(const curves::PipePicture& picture);
  const CurvesChart& chartParts() const { return chart_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;  // the title wraps to the new width

 private:
  // The view takes the chart from the start: one set later would leave the view's own
  // default chart behind.
  CurvesView(CurvesChart chart, QWidget* parent);

  CurvesChart chart_;
};

}  // namespace ovra
