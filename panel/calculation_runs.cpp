// The calculation runs: doCalculation, the flow-rate run and what every run shares.

#include <string>
#include <utility>

#include "panel/OvraCalculatorCtl.h"
#include "panel/layout_table.h"
#include "panel/run_values.h"
#include "texts/texts.h"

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
    switch (static_cast<Function>(i)) {
      case Function::FlowRate:
        return calcForFlowRate(formula, mode);
      case Function::Diameter:
        return calcForDiameter(formula, mode);
      case Function::Filling:
        return calcForFilling(formula, mode);
      case Function::Slope:
        return calcForSlope(formula, mode);
      case Function::Roughness:
        return calcForRoughness(formula, mode);
      case Function::CriticalSlope:
        return calcForCriticalSlope(formula, mode);
    }
  }
}

// One handler per run: an error ends the run and its description, which names the box at
// fault where the run can tell, becomes the whole message text. Nothing is rolled back and
// nothing reaches the caller.
void OvraCalculatorCtl::guardedRun(const std::function<void()>& steps) {
  ++runsStarted_;
  RunScope scope(runDepth_, deepestRunDepth_);
  lastRunFailed_ = false;
  faults_.startRun();
  try {
    steps();
  } catch (const CalcError& error) {
    failRun(error);
  }
}

// Every failed run ends here, whether its error was raised or a range check gave it back.
void OvraCalculatorCtl::failRun(const CalcError& error) {
  lastRunFailed_ = true;
  std::string message = failureMessage(error);  // which may write input boxes, clearing
  outputsCleared_ = false;
  tMessages_.setText(std::move(message));
}

// A range check the engine gives back ends the run as the same check raised would: a batch
// of pipes meets many of them, and an exception costs more than the whole row.
std::optional<double> OvraCalculatorCtl::passed(const RangeChecked<double>& result) {
  if (!result.failed()) return result.value;
  failRun(CalcError(engineErrorNumber(result.fault), getText(result.fault)));
  return std::nullopt;
}

// The water step: the typed viscosity where the layout shows it for a detailed
// Prandtl-Colebrook calculation, else the engine's default water parameters.
void OvraCalculatorCtl::waterStep(std::int16_t formula, std::int16_t mode) {
  if (showsViscosity(formula, mode))
    readInput(Field::Viscosity);
  else
    calculator().setDefaultWaterParameters();
}

// The results every run shows after its unknown, in this order. The flow rate comes first
// and makes the flow law's checks; the velocity then reads the law's remembered result.
bool OvraCalculatorCtl::writeFlowOutputs() {
  const std::optional<double> flowRate = passed(calculator().tryFlowRate());
  if (!flowRate) return false;
  writeOutput(Field::FlowRate, *flowRate);
  writeOutput(Field::Velocity);
  writeOutput(Field::WettedPerimeter);
  writeOutput(Field::WettedSection);
  writeOutput(Field::HydraulicRadius);
  writeOutput(Field::Reynolds);
  return true;
}

// Made in the panel's own buffer and copied into the box's, so that neither allocates once
// they are long enough.
void OvraCalculatorCtl::showComments() {
  calculator().getComments(comments_);
  outputsCleared_ = false;
  tMessages_.setText(comments_);
}

// K stands for the flow law's wall coefficient: the roughness (mm) under Prandtl-Colebrook,
// the Manning-Strickler coefficient under Manning-Strickler. A code no law has reads none and
// writes back the Manning-Strickler one.
void OvraCalculatorCtl::readFlowLawCoefficient(std::int16_t formula) {
  if (const FlowLaw* law = flowLaw(formula)) readInput(law->coefficient);
}

void OvraCalculatorCtl::writeFlowLawCoefficient(std::int16_t formula) {
  const FlowLaw* law = flowLaw(formula);
  writeInput(law != nullptr ? law->coefficient : Field::Manning);
}

void OvraCalculatorCtl::calcForFlowRate(const std::int16_t& formula, const std::int16_t& mode) {
  guardedRun([this, formula, mode] {
    OvraCalculatorCls& e = calculator();
    e.Formula(formula);
    readInput(Field::Diameter);
    readFlowLawCoefficient(formula);
    readInput(Field::Slope);
    readInput(Field::Filling);
    waterStep(formula, mode);

    writeInput(Field::Diameter);
    writeFlowLawCoefficient(formula);
    writeInput(Field::Slope);
    writeInput(Field::Filling);
    if (showsViscosity(formula, mode)) writeInput(Field::Viscosity);

    if (writeFlowOutputs()) showComments();
  });
}

}  // namespace ovra
