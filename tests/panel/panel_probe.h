#pragma once
// White-box access to the panel for its tests: the private procedures the events are built
// from, the engine object, and the run counters.

#include "panel/OvraCalculatorCtl.h"

namespace ovra {

class OvraCalculatorCtlProbe {
 public:
  explicit OvraCalculatorCtlProbe(OvraCalculatorCtl& panel) : panel_(panel) {}

  void applyLayout(int function, int formula, int mode) {
    panel_.applyLayout(static_cast<std::int16_t>(function), static_cast<std::int16_t>(formula),
                       static_cast<std::int16_t>(mode));
  }
  void setupLayout() { panel_.setupLayout(); }
  void doCalculation() { panel_.doCalculation(); }
  void setCharset() { panel_.setCharset(); }
  void setOutputFieldValue(int fieldId, const std::string& text) {
    panel_.setOutputFieldValue(static_cast<std::int16_t>(fieldId), text);
  }
  void clearOutputs() { panel_.clearOutputs(); }
  // Chooses an option without raising its Click, as a design-time setting would.
  void choose(int function, int formula, int mode) {
    for (int i = 0; i < OvraCalculatorCtl::kFunctionCount; ++i)
      panel_.optFunct_[i].value = i == function;
    for (int i = 0; i < OvraCalculatorCtl::kFormulaCount; ++i)
      panel_.optFormula_[i].value = i == formula;
    for (int i = 0; i < OvraCalculatorCtl::kModeCount; ++i) panel_.optMode_[i].value = i == mode;
  }
  OvraCalculatorCls& engine() { return panel_.calculator(); }
  int runsStarted() const { return panel_.runsStarted_; }
  int deepestRunDepth() const { return panel_.deepestRunDepth_; }

 private:
  OvraCalculatorCtl& panel_;
};

}  // namespace ovra
