/*
 * Turns the model's profile into three line series on two shared axes: the computed curve, a
 * dashed limit and a dotted warning level. The constructor builds series and axes once; each draw
 * then refills them from the model. While the points are collected the highest value is tracked,
 * and it decides both whether the limit fits and where the concentration axis ends.
 */
#include "app/sulphide_chart.h"

#include <QPen>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

#include "app/qt_text.h"
#include "texts/catalogue_ids.h"
#include "texts/texts.h"

namespace ovra {
namespace {

using sulphide::Conduit;
using sulphide::Result;

constexpr double kWarningConc = 1.0;  // mg/l at the outlet, warning 205
constexpr double kHeadroom = 1.15;    // space above the highest line
// A limit further above the curve than this would squash the curve flat; it is left out.
constexpr double kLimitShownUpTo = 10;
constexpr double kWholeNumbersFrom = 20;  // axis labels without decimals from here

// A caption without its closing colon, as an axis title.
QString axisTitle(int catalogueId) { return qs(sulphide::boxName(sulphide::Caption{catalogueId})); }

QLineSeries* addSeries(QChart* chart, SulphideText name, QColor colour, Qt::PenStyle style) {
  auto* series = new QLineSeries(chart);
  series->setName(qs(text(name)));
  QPen pen(colour);
  pen.setWidthF(style == Qt::SolidLine ? 2.0 : 1.5);
  pen.setStyle(style);
  series->setPen(pen);
  chart->addSeries(series);
  return series;
}

// Two points are enough for a level line; replace swaps out whatever an earlier run left.
void horizontalLine(QLineSeries* series, double x0, double x1, double y) {
  series->replace(QList<QPointF>{{x0, y}, {x1, y}});
}

}  // namespace

// The view owns the chart it is made with; a chart set later would orphan the one the
// view makes for itself.
SulphideChart::SulphideChart(const QLocale& numbers, QWidget* parent)
    : QChartView(new QChart, parent) {
  setObjectName("chartProfile");
  QChart* chart = this->chart();
  chart->setLocale(numbers);
  chart->setLocalizeNumbers(true);
  chart->setTitle(qs(text(SulphideText::ChartTitle)));
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(4, 4, 4, 4));
  concentration_ =
      addSeries(chart, SulphideText::SeriesConc, QColor(0x1f, 0x4e, 0x9c), Qt::SolidLine);
  limit_ = addSeries(chart, SulphideText::SeriesLimit, QColor(0x2e, 0x8b, 0x57), Qt::DashLine);
  warning_ = addSeries(chart, SulphideText::SeriesWarning, QColor(0xc0, 0x20, 0x20), Qt::DotLine);
  position_ = new QValueAxis(chart);
  conc_ = new QValueAxis(chart);
  conc_->setTitleText(qs(text(SulphideText::ChartConcAxis)));
  chart->addAxis(position_, Qt::AlignBottom);
  chart->addAxis(conc_, Qt::AlignLeft);
  // attachAxis works only for a series and an axis that already belong to the same chart, so this
  // follows addSeries and addAxis.
  for (QLineSeries* series : {concentration_, limit_, warning_}) {
    series->attachAxis(position_);
    series->attachAxis(conc_);
  }
  setRenderHint(QPainter::Antialiasing);
}

void SulphideChart::useFont(const QFont& font) {
  chart()->setTitleFont(font);
  chart()->legend()->setFont(font);
  for (QValueAxis* axis : {position_, conc_}) {
    axis->setLabelsFont(font);
    axis->setTitleFont(font);
  }
}

void SulphideChart::draw(const sulphide::SulphideCalculatorCtl& model) {
  const bool gravity = model.conduit() == Conduit::Gravity;
  position_->setTitleText(
      axisTitle(gravity ? catalogue::kLengthCaption : catalogue::kDetentionTimeCaption));
  const auto& profile = model.profile();
  QList<QPointF> points;
  // Starting at the warning level keeps that line in view: a curve peaking at 0.4 still gets an
  // axis up to at least 1.15.
  double highest = kWarningConc;
  for (const sulphide::ProfilePoint& p : profile) {
    points.append({p.position, p.concentration});
    highest = std::max(highest, p.concentration);
  }
  concentration_->replace(points);
  // Without points there is no front or back to read, so the axes get placeholder ranges and the
  // function ends here. For a gravity line the limit series stays visible though empty, which
  // keeps its legend entry.
  if (profile.empty()) {
    limit_->setVisible(gravity);
    limit_->clear();
    warning_->clear();
    position_->setRange(0, 1);
    conc_->setRange(0, kWarningConc * kHeadroom);
    return;
  }
  const double x0 = profile.front().position;
  const double x1 = profile.back().position;
  const auto limit = gravity ? model.resultValue(Result::ConcLimit) : std::nullopt;
  // `highest` is at least 1 here, so a curve peaking at 0.3 still admits a limit of 8, while 12 is
  // dropped. A negative limit is dropped too.
  const bool limitShown = limit && *limit >= 0 && *limit <= highest * kLimitShownUpTo;
  limit_->setVisible(limitShown);
  if (limitShown) {
    horizontalLine(limit_, x0, x1, *limit);
    highest = std::max(highest, *limit);
  } else {
    limit_->clear();
  }
  horizontalLine(warning_, x0, x1, kWarningConc);
  position_->setRange(x0, x1);
  conc_->setRange(0, highest * kHeadroom);
  conc_->applyNiceNumbers();  // the position axis ends where the conduit ends
  // The formats are chosen after the ranges are final, because nice numbers can raise the maximum.
  // A peak of 18 gives 18 * 1.15 = 20.7, already enough for whole numbers.
  position_->setLabelFormat(position_->max() >= kWholeNumbersFrom ? "%.0f" : "%.1f");
  conc_->setLabelFormat(conc_->max() >= kWholeNumbersFrom ? "%.0f" : "%.1f");
}

}  // namespace ovra
