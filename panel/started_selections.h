#pragma once
// Panels started once per selection, for a driver that runs many calculations. A panel's
// start-up and the clicks of a selection never vary, so each selection is started and clicked
// once, and every calculation of it runs on a copy of that panel, which is what a fresh panel
// would be at that point. Calculations of the same selection one after another reuse the
// copy, putting back only what the last one changed.

#include <array>
#include <cstddef>
#include <optional>

#include "number_text/number_text.h"
#include "panel/OvraCalculatorCtl.h"
#include "panel/fields.h"
#include "panel/panel_script.h"

namespace ovra {

class StartedSelections {
 public:
  struct Started {
    OvraCalculatorCtl panel;                            // started, the selection clicked
    SelectionRefusal refusal = SelectionRefusal::None;  // why the window does not offer it
  };

  // Every function, formula and mode, or none, numbered 0 to kSelections - 1.
  static constexpr std::size_t kModeChoices = kModeCount + 1;  // not given, or a mode
  static constexpr std::size_t kSelections = kFunctionCount * kFormulaCount * kModeChoices;
  static std::size_t selectionKey(Function function, Formula formula, std::optional<Mode> mode);

  explicit StartedSelections(NumberLocale numbers);
  StartedSelections(const StartedSelections&) = delete;
  StartedSelections& operator=(const StartedSelections&) = delete;

  // The panel of the selection as a fresh panel shows it once the selection is clicked; a
  // mode of none is the one the function starts in.
  const Started& started(Function function, Formula formula, std::optional<Mode> mode);

  // The working panel, made what `started` is: the last calculation's panel with what it
  // changed put back when it ran on the same selection, else a copy.
  OvraCalculatorCtl& workOn(const Started& started);

 private:
  NumberLocale numbers_;
  std::array<std::optional<Started>, kSelections> started_;
  std::optional<OvraCalculatorCtl> work_;  // the copy the current calculation runs on
  const Started* workFrom_ = nullptr;      // what `work_` is a copy of
};

}  // namespace ovra
