#pragma once
// What each input box accepts: the range the engine checks and the unit, for its tooltip and
// for the messages of a failed run, in the display language with numbers in the user's
// regional format.

#include <optional>
#include <string>

#include "panel/OvraCalculatorCtl.h"

namespace ovra {

// Accepted values of a box in display units.
struct AcceptedRange {
  double lowest;
  double highest;
};

// The closed range of the box of `field` while `function` is chosen; none for a box that
// only needs a positive value (flow rate, viscosity) and for the sewer type's code.
std::optional<AcceptedRange> acceptedRange(Field field, Function function);

// True when `value` lies where the engine accepts it for that box.
bool isAccepted(Field field, Function function, double value);

// The hint of input row `row` in the panel's current layout; empty for a hidden row.
std::string inputHint(const OvraCalculatorCtl& panel, int row);

// The tooltip of input row `row`: its hint and, where the flow law checks the Reynolds
// number of the flow (Prandtl-Colebrook), the range it must stay in for the boxes that set
// it (diameter, slope, viscosity).
std::string inputTooltip(const OvraCalculatorCtl& panel, int row);

}  // namespace ovra
