// The solver runs of functions 1 to 5: the unknown is solved for, rounded to the resolution
// its output shows, stored in the engine, and every result is read from the rounded value.

#include "panel/OvraCalculatorCtl.h"
#include "panel/layout_table.h"
#include "panel/run_values.h"

namespace ovra {

// Solves for the diameter from slope, filling and flow rate. Like the other runs here, it goes in
// a fixed order: choose the formula, read the inputs, take the water step, write the inputs back,
// solve, and only then write outputs. The lambda captures formula and mode as copies, although
// they arrive as references.
void OvraCalculatorCtl::calcForDiameter(const std::int16_t& formula, const std::int16_t& mode) {
  guardedRun([this, formula, mode] {
    OvraCalculatorCls& e = calculator();
    e.Formula(formula);
    readFlowLawCoefficient(formula);
    readInput(Field::Slope);
    readInput(Field::Filling);
    waterStep(formula, mode);
    // The flow rate stays in a local variable: it goes to the solver as an argument and has to be
    // handed to writeInput, while the values read with readInput are written back without one.
    const double pFlowRate = inputValue(Field::FlowRate);

    writeInput(Field::FlowRate, pFlowRate);
    writeFlowLawCoefficient(formula);
    writeInput(Field::Slope);
    writeInput(Field::Filling);
    if (showsViscosity(formula, mode)) writeInput(Field::Viscosity);

    // When storeSolved returns false the run ends here, with the inputs already written back but
    // neither the diameter nor the flow outputs written.
    if (!storeSolved(Field::Diameter, e.tryFindDiameter(pFlowRate))) return;  // whole millimetres
    writeOutput(Field::Diameter);
    // Comments are shown only when writeFlowOutputs returns true, so they never follow outputs it
    // reported as failed.
    if (writeFlowOutputs()) showComments();
  });
}

// The same sequence with the filling as the unknown: the diameter is now read and written back,
// and the filling box is left alone until storeSolved has accepted a value.
void OvraCalculatorCtl::calcForFilling(const std::int16_t& formula, const std::int16_t& mode) {
  guardedRun([this, formula, mode] {
    OvraCalculatorCls& e = calculator();
    e.Formula(formula);
    readInput(Field::Diameter);
    readFlowLawCoefficient(formula);
    readInput(Field::Slope);
    waterStep(formula, mode);
    const double pFlowRate = inputValue(Field::FlowRate);

    writeInput(Field::Diameter);
    writeInput(Field::FlowRate, pFlowRate);
    writeFlowLawCoefficient(formula);
    writeInput(Field::Slope);
    if (showsViscosity(formula, mode)) writeInput(Field::Viscosity);

    if (!storeSolved(Field::Filling, e.tryFindFilling(pFlowRate))) return;  // 0.1 %
    writeOutput(Field::Filling);
    if (writeFlowOutputs()) showComments();
  });
}

void OvraCalculatorCtl::calcForSlope(const std::int16_t& formula, const std::int16_t& mode) {
  guardedRun([this, formula, mode] {
    OvraCalculatorCls& e = calculator();
    e.Formula(formula);
    readInput(Field::Diameter);
    readFlowLawCoefficient(formula);
    readInput(Field::Filling);
    waterStep(formula, mode);
    const double pFlowRate = inputValue(Field::FlowRate);

    writeInput(Field::Diameter);
    writeInput(Field::FlowRate, pFlowRate);
    writeFlowLawCoefficient(formula);
    writeInput(Field::Filling);
    // The law alone decides about the viscosity box here, where the diameter and filling runs ask
    // showsViscosity, which also takes the mode. The null test comes first, so a formula without a
    // law skips the box.
    if (const FlowLaw* law = flowLaw(formula); law != nullptr && law->usesViscosity)
      writeInput(Field::Viscosity);

    if (!storeSolved(Field::Slope, e.tryFindSlope(pFlowRate))) return;  // 0.1 mm/m
    writeOutput(Field::Slope);
    if (writeFlowOutputs()) showComments();
  });
}

// Solves for the roughness, so no flow law coefficient is read or written back among the inputs;
// the roughness box is written only once a value has been stored.
void OvraCalculatorCtl::calcForRoughness(const std::int16_t& formula, const std::int16_t& mode) {
  guardedRun([this, formula, mode] {
    OvraCalculatorCls& e = calculator();
    e.Formula(formula);
    readInput(Field::Diameter);
    readInput(Field::Slope);
    readInput(Field::Filling);
    waterStep(formula, mode);
    const double pFlowRate = inputValue(Field::FlowRate);

    writeInput(Field::Diameter);
    writeInput(Field::FlowRate, pFlowRate);
    writeInput(Field::Slope);
    writeInput(Field::Filling);
    writeInput(Field::Viscosity);

    if (!storeSolved(Field::Roughness, e.tryFindRoughness(pFlowRate))) return;  // 0.01 mm
    writeOutput(Field::Roughness);
    if (writeFlowOutputs()) showComments();
  });
}

// Solves for a slope from the minimum shear stress; unlike the other four runs, it reads no flow
// rate. The roughness is read directly, not through readFlowLawCoefficient.
void OvraCalculatorCtl::calcForCriticalSlope(const std::int16_t& formula,
                                             const std::int16_t& mode) {
  guardedRun([this, formula, mode] {
    OvraCalculatorCls& e = calculator();
    e.Formula(formula);
    readInput(Field::Diameter);
    readInput(Field::Roughness);
    readInput(Field::Filling);
    waterStep(formula, mode);
    // After the water step, which resets the sewage type.
    e.SewageType(readCode(Field::SewageType));
    const double minimumSlidingTension = inputValue(Field::MinimumShearStress);

    writeInput(Field::Diameter);
    writeInput(Field::Roughness);
    writeInput(Field::Filling);
    writeInput(Field::Viscosity);
    // The code comes from the engine and not from the box, so the box shows the sewage type the
    // engine holds.
    SetInputFieldValue(Field::SewageType, integerText(e.SewageType()));
    writeInput(Field::MinimumShearStress, minimumSlidingTension);

    // 0.01 mm/m
    if (!storeSolved(Field::CriticalSlope, e.tryFindCriticalSlope(minimumSlidingTension))) return;
    writeOutput(Field::CriticalSlope);
    writeOutput(Field::ShearStress);
    if (writeFlowOutputs()) showComments();
  });
}

}  // namespace ovra
