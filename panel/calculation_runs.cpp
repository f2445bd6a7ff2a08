// The calculation runs: doCalculation, the flow-rate run and what every run shares.

#include "panel/OvraCalculatorCtl.h"

namespace ovra {
namespace {

// Counts a run as in progress for as long as it lasts, whichever way it ends.
class RunScope {
 public:
  RunScope(int& depth, int& deepest) : depth_(depth) {
    if (++depth_ > deepest) deepest = depth_;
  }
  ~RunScope() { --depth_; }
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

 private:
  int& depth_;
};

}  // namespace

void OvraCalculatorCtl::doCalculation() {
  const std::int16_t formula = chosenIndex(optFormula_.data(), kFormulaCount);
  const std::int16_t mode = chosenIndex(optMode_.data(), kModeCount);
  for (int i = 0; i < kFunctionCount; ++i) {
    if (!optFunct_[i].value) continue;
    switch (i) {
      case 0:
        return calcForFlowRate(formula, mode);
      case 1:
        return calcForDiameter(formula, mode);
      case 2:
        return calcForFilling(formula, mode);
      case 3:
        return calcForSlope(formula, mode);
      case 4:
        return calcForRoughness(formula, mode);
      default:
        return calcForCriticalSlope(formula, mode);
    }
  }
}

// One handler per run: an error ends the run and its description becomes the whole
// message text. Nothing is rolled back and nothing reaches the caller.
void OvraCalculatorCtl::guardedRun(const std::function<void()>& steps) {
  ++runsStarted_;
  RunScope scope(runDepth_, deepestRunDepth_);
  lastRunFailed_ = false;
  try {
    steps();
  } catch (const CalcError& error) {
    lastRunFailed_ = true;
    tMessages_.setText(error.what());
  }
}

// The water step: the typed viscosity where the layout shows it for a detailed
// Prandtl-Colebrook calculation, else the engine's default water parameters.
void OvraCalculatorCtl::waterStep(std::int16_t formula, std::int16_t mode) {
  if (formula == 0 && mode == 1)
    calculator().KinematicViscosity(inputValue(7, 1));
  else
    calculator().setDefaultWaterParameters();
}

// The results every run shows after its unknown, in this order.
void OvraCalculatorCtl::writeFlowOutputs() {
  const OvraCalculatorCls& e = calculator();
  writeOutput(9, e.FlowRate(), 1000, "#,##0.0");
  writeOutput(10, e.FlowVelocity(), 1, "#,##0.00");
  writeOutput(11, e.WettetArc(), 1, "#,##0.000");
  writeOutput(12, e.WettetSection(), 1, "#,##0.000");
  writeOutput(13, e.HydraulicRadius(), 1, "#,##0.000");
  writeOutput(14, e.ReynoldsNumber(), 1, "#,##0");
}

void OvraCalculatorCtl::showComments() { tMessages_.setText(calculator().getComments()); }

// K stands for the roughness (mm) under Prandtl-Colebrook, the Manning-Strickler
// coefficient under Manning-Strickler.
void OvraCalculatorCtl::readFlowLawCoefficient(std::int16_t formula) {
  if (formula == 0) calculator().Roughness(inputValue(3, 1000));
  if (formula == 1) calculator().CoeffManning(inputValue(4, 1));
}

void OvraCalculatorCtl::writeFlowLawCoefficient(std::int16_t formula) {
  if (formula != 0)
    writeInput(4, calculator().CoeffManning(), 1);
  else
    writeInput(3, calculator().Roughness(), 1000);
}

void OvraCalculatorCtl::calcForFlowRate(const std::int16_t& formula, const std::int16_t& mode) {
  guardedRun([&] {
    OvraCalculatorCls& e = calculator();
    e.Formula(formula);
    e.Diameter(inputValue(2, 1000));
    readFlowLawCoefficient(formula);
    e.Slope(inputValue(5, 1000));
    e.Filling(inputValue(6, 100));
    waterStep(formula, mode);

    writeInput(2, e.Diameter(), 1000);
    writeFlowLawCoefficient(formula);
    writeInput(5, e.Slope(), 1000);
    writeInput(6, e.Filling(), 100);
    if (formula == 0 && mode == 1) writeInput(7, e.KinematicViscosity(), 1);

    writeFlowOutputs();
    showComments();
  });
}

}  // namespace ovra
