#pragma once
// What each input box accepts, for its tooltip: the range the engine checks and the unit, in
// the display language, numbers in the user's regional format.

#include <string>

#include "panel/OvraCalculatorCtl.h"

namespace ovra {

// The hint of input row `row` in the panel's current layout; empty for a hidden row.
std::string inputHint(const OvraCalculatorCtl& panel, int row);

}  // namespace ovra
