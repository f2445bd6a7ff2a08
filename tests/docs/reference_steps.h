#pragma once
// The intermediate values a worked example of the technical reference may state, by key,
// each computed from the engine a run has left: the engine's own routines where it keeps the
// value, and the reference's formula over the engine's values where it does not (s, x, J0,
// the sulphide model's M, X and E), so a formula that the text gets wrong shows as well.

#include <span>
#include <string_view>

#include "engine/OvraCalculatorCls.h"

namespace ovra::docs {

struct StepContext {
  const OvraCalculatorCls& engine;  // as the run left it: its inputs and rounded unknown
  int function = 0;                 // the panel's function code; -1 for the sulphide window
  double startDiameter = 0;         // m, the diameter the engine held when the run began
  double target = 0;                // m³/s, the flow rate to carry (functions 1 to 4)
  double minimumShear = 0;          // N/m² (function 5)
};

struct StepSpec {
  std::string_view key;
  double (*value)(const StepContext&);
};

std::span<const StepSpec> stepSpecs();
// The step of `key`, or null.
const StepSpec* findStep(std::string_view key);

}  // namespace ovra::docs
