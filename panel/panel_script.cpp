/*
 * Turns a wanted selection and typed texts into calls of the panel's own event handlers. An
 * accepted option click rebuilds the layout and runs the calculation, so the option flags read
 * after it already reflect that click. The selection therefore comes first, as it decides which
 * input boxes are visible; typeGiven then finds a box by its field, and pressEnter takes the row
 * it returned. No state is kept here between calls.
 */
#include "panel/panel_script.h"

namespace ovra {
namespace {

template <typename Choice>
Choice chosen(const OvraCalculatorCtl& panel, int count,
              const OptionButton& (OvraCalculatorCtl::*option)(int) const) {
  // The first option whose value is set wins; with none set, the result is the enumerator of value
  // 0.
  for (int i = 0; i < count; ++i)
    if ((panel.*option)(i).value) return static_cast<Choice>(i);
  return static_cast<Choice>(0);
}

// Clicks `option` unless it is chosen already; false when the window offers no such click
// (the option is disabled or hidden).
template <typename Click>
bool choose(const OptionButton& option, Click click) {
  if (option.value) return true;
  if (!option.enabled || !option.visible) return false;
  click();
  // `option` refers to the panel's own button, so this reads the state after the click and reports
  // a click that the handler turned down.
  return option.value;
}

}  // namespace

Selection chosenSelection(const OvraCalculatorCtl& p) {
  return {chosen<Function>(p, kFunctionCount, &OvraCalculatorCtl::optFunct),
          chosen<Formula>(p, kFormulaCount, &OvraCalculatorCtl::optFormula),
          chosen<Mode>(p, kModeCount, &OvraCalculatorCtl::optMode)};
}

SelectionRefusal chooseSelection(OvraCalculatorCtl& p, Function function, Formula formula,
                                 std::optional<Mode> mode) {
  // Functions 3 to 5 are shown in detailed mode only.
  if (!p.optFunct(function).visible)
    choose(p.optMode(Mode::Detailed), [&] { p.optMode_Click(Mode::Detailed); });
  // Manning-Strickler cannot be chosen while function 4 or 5 is, nor those under it.
  const auto clickFormula = [&] {
    return choose(p.optFormula(formula), [&] { p.optFormula_Click(formula); });
  };
  const auto clickFunction = [&] {
    return choose(p.optFunct(function), [&] { p.optFunct_Click(function); });
  };
  // From function 4 to Manning-Strickler the formula is still disabled, so the function is clicked
  // first and frees it. From Manning-Strickler to function 4 the new formula is enabled and goes
  // first, which frees the function. If the first click fails, the second is not tried.
  const bool picked = p.optFormula(formula).enabled ? clickFormula() && clickFunction()
                                                    : clickFunction() && clickFormula();
  if (!picked) return SelectionRefusal::NotWithFormula;
  // Read only now, because the clicks above may have changed whether simple mode is enabled.
  const Mode chosenMode =
      mode.value_or(p.optMode(Mode::Simple).enabled ? Mode::Simple : Mode::Detailed);
  if (!choose(p.optMode(chosenMode), [&] { p.optMode_Click(chosenMode); }))
    return SelectionRefusal::NotInMode;
  return SelectionRefusal::None;
}

int shownInputRow(const OvraCalculatorCtl& panel, std::int16_t fieldId) {
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i)
    if (panel.txtInput(i).visible && panel.txtInput(i).fieldId == fieldId) return i;
  return -1;
}

int typeGiven(OvraCalculatorCtl& panel, std::int16_t fieldId, std::string_view text) {
  const int row = shownInputRow(panel, fieldId);
  if (row >= 0) panel.typeInput(row, text);
  return row;
}

void pressEnter(OvraCalculatorCtl& panel, int row) {
  if (row >= 0) panel.txtInput_KeyPress(row, OvraCalculatorCtl::kEnterKey);
}

bool takesGivenValue(Function function, Mode mode, std::int16_t fieldId) {
  return !(function == Function::CriticalSlope && mode == Mode::Simple &&
           fieldId == ovra::fieldId(Field::Viscosity));
}

void forEachMessageLine(std::string_view messages,
                        const std::function<void(std::string_view)>& visit) {
  std::size_t start = 0;
  // With "a\r\n\r\nb" (size 6) start goes 0, 3, 5, 7: "a" is visited, the lone "\r" shrinks to
  // nothing and is skipped, "b" is visited, and 7 ends the loop.
  while (start <= messages.size()) {
    std::size_t end = messages.find('\n', start);
    if (end == std::string_view::npos) end = messages.size();
    std::string_view line = messages.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) visit(line);
    start = end + 1;
  }
}

// The lines are copied into strings, so the list stays valid after the text behind `messages` is
// gone.
std::vector<std::string> messageLines(std::string_view messages) {
  std::vector<std::string> lines;
  forEachMessageLine(messages, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

}  // namespace ovra
