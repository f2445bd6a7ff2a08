#pragma once
// What a failed run can still tell the engineer: what the pipe carries at the end of the
// solver's bracket when no value there carries the target, and which way the Reynolds number
// or the velocity must move when the flow law rejects the flow. Computed from the values the
// run left in the engine, with the unchecked flow rate, so it never raises.

#include <cstdint>
#include <string>

#include "engine/OvraCalculatorCls.h"
#include "number_text/number_text.h"
#include "panel/fields.h"

namespace ovra {

// The sentence for engine error `textId` of a run of `function` whose target flow rate is
// `targetFlow` (m³/s; unused by the flow-rate function); empty when there is nothing to add.
std::string failureAdvice(const OvraCalculatorCls& engine, Function function, double targetFlow,
                          std::int32_t textId, const NumberLocale& locale);

// The unknown a function solves for, and its target's box.
Field unknownOf(Function function);
Field targetOf(Function function);

}  // namespace ovra
