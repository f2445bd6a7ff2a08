#pragma once
// The sulphide concentration from inlet to outlet as the model's last run computed it, with
// the limiting concentration of a gravity line and the 1 mg/l of warning 205 as lines.

#include <QLocale>
#include <QtCharts/QChartView>

#include "sulphide/SulphideCalculatorCtl.h"

class QLineSeries;
class QValueAxis;

namespace ovra {

class SulphideChart : public QChartView {
  Q_OBJECT

 public:
  // Axis numbers are written by `numbers`.
  SulphideChart(const QLocale& numbers, QWidget* parent);

  // Writes the title, the legend and the axes in `font`, as the window's other texts.
  void useFont(const QFont& font);

  // Redraws the curve and the lines from the model; empty while the model has no curve.
  void draw(const sulphide::SulphideCalculatorCtl& model);

  const QLineSeries& concentration() const { return *concentration_; }
  const QLineSeries& limit() const { return *limit_; }
  const QLineSeries& warning() const { return *warning_; }

 private:
  QLineSeries* concentration_;
  QLineSeries* limit_;
  QLineSeries* warning_;
  QValueAxis* position_;
  QValueAxis* conc_;
};

}  // namespace ovra
