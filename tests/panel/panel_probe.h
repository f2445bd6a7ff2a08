#pragma once
// White-box access to the panel for its tests: the private procedures the events are built
// from, the engine object, and the run counters.

#include "panel/OvraCalculatorCtl.h"

namespace ovra {

class OvraCalculatorCtlProbe {
 public:
  explicit OvraCalculatorCtlProbe(OvraCalculatorCtl& panel) : panel_(panel) {}

  void applyLayout(Function function, Formula formula, Mode mode) {
    panel_.applyLayout(code(function), code(formula), code(mode));
  }
  void setupLayout() { panel_.setupLayout(); }
  void doCalculation() { panel_.doCalculation(); }
  void setCharset() { panel_.setCharset(); }
  void setOutputFieldValue(Field field, const std::string& text) {
    panel_.setOutputFieldValue(field, text);
  }
  // By a bare id, for ids that no field carries.
  void setOutputFieldValue(std::int16_t fieldId, const std::string& text) {
    panel_.setOutputFieldValue(fieldId, text);
  }
  void clearOutputs() { panel_.clearOutputs(); }
  // Chooses an option without raising its Click, as a design-time setting would; an index
  // outside a group leaves none of it chosen.
  void choose(int function, int formula, int mode) {
    for (int i = 0; i < OvraCalculatorCtl::kFunctionCount; ++i)
      panel_.optFunct_[i].value = i == function;
    for (int i = 0; i < OvraCalculatorCtl::kFormulaCount; ++i)
      panel_.optFormula_[i].value = i == formula;
    for (int i = 0; i < OvraCalculatorCtl::kModeCount; ++i) panel_.optMode_[i].value = i == mode;
  }
  void choose(Function function, Formula formula, Mode mode) {
    choose(code(function), code(formula), code(mode));
  }
  OvraCalculatorCls& engine() { return panel_.calculator(); }
  int runsStarted() const { return panel_.runsStarted_; }
  int deepestRunDepth() const { return panel_.deepestRunDepth_; }

 private:
  OvraCalculatorCtl& panel_;
};

}  // namespace ovra
