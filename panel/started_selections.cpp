/*
 * Builds the panel of a selection on first request and lends out one working copy for
 * calculations. A caller gets a Started from started() and passes it to workOn(), which returns
 * the panel to type into. There is a single working panel, so each workOn() call resets what the
 * previous calculation left in it.
 */
#include "panel/started_selections.h"

namespace ovra {

// Mixed-radix number with the mode as the fastest digit, shifted by one to make room for no mode.
// Function 0 with formula 0 gives 0 without a mode and 1 with mode 0.
std::size_t StartedSelections::selectionKey(Function function, Formula formula,
                                            std::optional<Mode> mode) {
  return (static_cast<std::size_t>(function) * kFormulaCount + static_cast<std::size_t>(formula)) *
             kModeChoices +
         (mode ? static_cast<std::size_t>(*mode) + 1 : 0);
}

StartedSelections::StartedSelections(NumberLocale numbers) : numbers_(std::move(numbers)) {}

const StartedSelections::Started& StartedSelections::started(Function function, Formula formula,
                                                             std::optional<Mode> mode) {
  std::optional<Started>& slot = started_.at(selectionKey(function, formula, mode));
  if (!slot) {
    slot.emplace(Started{OvraCalculatorCtl(numbers_), SelectionRefusal::None});
    slot->panel.Initialize();
    slot->refusal = chooseSelection(slot->panel, function, formula, mode);
  }
  return *slot;
}

OvraCalculatorCtl& StartedSelections::workOn(const Started& started) {
  // Comparing addresses is enough because the slots sit in a fixed array and, once filled, are not
  // replaced.
  if (workFrom_ == &started)
    work_->restoreRunState(started.panel);  // only what typing and Enter changed
  else if (work_)
    *work_ = started.panel;  // reuses the text buffers of the last calculation
  else
    work_.emplace(started.panel);
  workFrom_ = &started;
  return *work_;
}

}  // namespace ovra
