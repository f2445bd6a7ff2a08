#include "curves/rating_table.h"

#include <cmath>
#include <stdexcept>

#include "number_text/number_text.h"

namespace ovra::curves {
namespace {

// Lets a range whose last value lands on `to` up to rounding keep that value.
constexpr double kRangeEndSlack = 1e-9;  // share of a step

template <typename Option, typename Click>
void choose(const Option& option, Click click) {
  if (!option.value) click();
}

// Clicks the selection on a started panel in an order the window allows: functions 3 to 5
// are offered in detailed mode only, and the formula goes before the function it limits.
void select(OvraCalculatorCtl& p, const RatingSelection& s) {
  if (!p.optFunct(s.function).visible)
    choose(p.optMode(Mode::Detailed), [&] { p.optMode_Click(Mode::Detailed); });
  choose(p.optFormula(s.formula), [&] { p.optFormula_Click(s.formula); });
  choose(p.optFunct(s.function), [&] { p.optFunct_Click(s.function); });
  choose(p.optMode(s.mode), [&] { p.optMode_Click(s.mode); });
}

int inputRowOf(const OvraCalculatorCtl& panel, std::int16_t fieldId) {
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i)
    if (panel.txtInput(i).visible && panel.txtInput(i).fieldId == fieldId) return i;
  return -1;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
}

}  // namespace

RatingSelection ratingSelection(const OvraCalculatorCtl& panel) {
  RatingSelection s;
  for (Function function : kAllFunctions)
    if (panel.optFunct(function).value) s.function = function;
  s.formula = panel.optFormula(Formula::ManningStrickler).value ? Formula::ManningStrickler
                                                                : Formula::PrandtlColebrook;
  s.mode = panel.optMode(Mode::Detailed).value ? Mode::Detailed : Mode::Simple;
  s.locale = panel.locale();
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i) {
    const TextBox& box = panel.txtInput(i);
    if (!box.visible) continue;
    if (s.function == Function::CriticalSlope && s.mode == Mode::Simple &&
        box.fieldId == fieldId(Field::Viscosity))
      continue;
    s.given.push_back({box.fieldId, panel.lblInput(i).caption, box.text()});
  }
  return s;
}

RangeCheck checkRange(const RatingRange& range) {
  if (!(range.step > 0)) return {RangeProblem::StepNotPositive, 0};
  if (range.to < range.from) return {RangeProblem::ToBelowFrom, 0};
  const double rows = std::floor((range.to - range.from) / range.step + kRangeEndSlack) + 1;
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
  select(prototype, selection);

  RatingTable table;
  table.selection = selection;
  table.varied = varied;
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
    for (std::size_t g = 0; g < selection.given.size(); ++g)
      row.inputs.push_back(g == varied
                               ? generalText(range.from + double(r) * range.step, selection.locale)
                               : selection.given[g].text);
    // Each row on what a fresh panel with this selection would be.
    work = prototype;
    int lastRow = -1;
    for (std::size_t g = 0; g < selection.given.size(); ++g) {
      lastRow = inputRowOf(work, selection.given[g].fieldId);
      if (lastRow >= 0) work.typeInput(lastRow, row.inputs[g]);
    }
    if (lastRow >= 0) work.txtInput_KeyPress(lastRow, OvraCalculatorCtl::kEnterKey);
    for (int i = 0; i < OvraCalculatorCtl::kOutputRows; ++i)
      if (work.txtOutput(i).visible) row.results.push_back(work.txtOutput(i).text());
    row.messages = work.tMessages().text();
    row.failed = work.lastRunFailed();
    table.rows.push_back(std::move(row));
  }
  return table;
}

std::string plainNumberText(std::string_view text, const NumberLocale& locale) {
  std::string plain(text);
  replaceAll(plain, locale.groupSeparator, "");
  // A no-break space as group separator also accepts a plain space, as the reader does.
  if (locale.groupSeparator == "\u00A0" || locale.groupSeparator == "\u202F")
    replaceAll(plain, " ", "");
  replaceAll(plain, locale.decimalSeparator, ".");
  return plain;
}

}  // namespace ovra::curves
