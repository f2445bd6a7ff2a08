/*
 * Turns the panel's current selection into a table by running a panel model once per value of a
 * range. ratingSelection takes a snapshot of the selection and its given texts, and ratingTable
 * works from that snapshot alone, so the panel it came from is not touched. checkRange sets the
 * row count that ratingTable then relies on.
 */
#include "curves/rating_table.h"

#include <cmath>
#include <stdexcept>

#include "number_text/number_text.h"
#include "panel/panel_script.h"

namespace ovra::curves {
namespace {

// Lets a range whose last value lands on `to` up to rounding keep that value.
constexpr double kRangeEndSlack = 1e-9;  // share of a step

}  // namespace

RatingSelection ratingSelection(const OvraCalculatorCtl& panel) {
  RatingSelection s;
  const Selection chosen = chosenSelection(panel);
  s.function = chosen.function;
  s.formula = chosen.formula;
  s.mode = chosen.mode;
  s.locale = panel.locale();
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i) {
    const TextBox& box = panel.txtInput(i);
    // Skipped boxes leave no gap: `varied` counts the kept values, not the panel's input rows.
    if (!box.visible || !takesGivenValue(s.function, s.mode, box.fieldId)) continue;
    s.given.push_back({box.fieldId, panel.lblInput(i).caption, box.text()});
  }
  return s;
}

RangeCheck checkRange(const RatingRange& range) {
  // Written as a negation so that a NaN step is refused too.
  if (!(range.step > 0)) return {RangeProblem::StepNotPositive, 0};
  if (range.to < range.from) return {RangeProblem::ToBelowFrom, 0};
  // From 0 to 0.3 by 0.1 the quotient is 2.9999999999999996; the slack lifts it past 3, giving 4
  // rows instead of 3. Equal ends give one row.
  const double rows = std::floor((range.to - range.from) / range.step + kRangeEndSlack) + 1;
  // The negation also catches a NaN or infinite count, which keeps ratingTable's cast to size_t in
  // range.
  if (!(rows <= kMaxRatingRows)) return {RangeProblem::TooManyRows, rows};
  return {RangeProblem::None, rows};
}

RatingTable ratingTable(const RatingSelection& selection, std::size_t varied,
                        const RatingRange& range) {
  const RangeCheck check = checkRange(range);
  if (check.problem != RangeProblem::None || varied >= selection.given.size())
    throw std::invalid_argument("the rating table's range or varied value is not valid");

  OvraCalculatorCtl prototype(selection.locale);
  prototype.Initialize();
  if (chooseSelection(prototype, selection.function, selection.formula, selection.mode) !=
      SelectionRefusal::None)
    throw std::invalid_argument("the window does not offer the rating table's selection");

  RatingTable table;
  table.selection = selection;
  table.varied = varied;
  // Columns are fixed here, before any run; a row's results match them only while a run leaves the
  // outputs' visibility unchanged.
  for (int i = 0; i < OvraCalculatorCtl::kOutputRows; ++i) {
    if (!prototype.txtOutput(i).visible) continue;
    table.resultFields.push_back(prototype.txtOutput(i).fieldId);
    table.resultCaptions.push_back(prototype.lblOutput(i).caption);
  }

  const auto rows = static_cast<std::size_t>(check.rows);
  table.rows.reserve(rows);
  OvraCalculatorCtl work(prototype);
  for (std::size_t r = 0; r < rows; ++r) {
    RatingRow row;
    row.inputs.reserve(selection.given.size());
    // Multiplying by the row number keeps rounding errors from adding up down the table.
    for (std::size_t g = 0; g < selection.given.size(); ++g)
      row.inputs.push_back(g == varied
                               ? generalText(range.from + double(r) * range.step, selection.locale)
                               : selection.given[g].text);
    // Each row on what a fresh panel with this selection would be.
    work = prototype;
    // Stays -1 if typeGiven returns a negative number for every value.
    int lastRow = -1;
    for (std::size_t g = 0; g < selection.given.size(); ++g) {
      const int typed = typeGiven(work, selection.given[g].fieldId, row.inputs[g]);
      if (typed >= 0) lastRow = typed;
    }
    pressEnter(work, lastRow);
    for (int i = 0; i < OvraCalculatorCtl::kOutputRows; ++i)
      if (work.txtOutput(i).visible) row.results.push_back(work.txtOutput(i).text());
    row.messages = work.tMessages().text();
    row.failed = work.lastRunFailed();
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace ovra::curves
