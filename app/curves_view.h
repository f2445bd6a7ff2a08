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

 private:
  CurvesChart chart_;
};

}  // namespace ovra
