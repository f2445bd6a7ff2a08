// The solver runs of functions 1 to 5: the unknown is solved for, rounded to the resolution
// its output shows, stored in the engine, and every result is read from the rounded value.

#include "panel/OvraCalculatorCtl.h"
#include "panel/decimal_rounding.h"

namespace ovra {

void OvraCalculatorCtl::calcForDiameter(const std::int16_t& formula, const std::int16_t& mode) {
  guardedRun([&] {
    OvraCalculatorCls& e = calculator();
    e.Formula(formula);
    readFlowLawCoefficient(formula);
    e.Slope(inputValue(5, 1000));
    e.Filling(inputValue(6, 100));
    waterStep(formula, mode);
    const double pFlowRate = inputValue(9, 1000);

    writeInput(9, pFlowRate, 1000);
    writeFlowLawCoefficient(formula);
    writeInput(5, e.Slope(), 1000);
    writeInput(6, e.Filling(), 100);
    if (formula == 0 && mode == 1) writeInput(7, e.KinematicViscosity(), 1);

    e.Diameter(roundHalfEven(e.findDiameter(pFlowRate), 3));  // whole millimetres
    writeOutput(2, e.Diameter(), 1000, "#,##0");
    writeFlowOutputs();
    showComments();
  });
}

void OvraCalculatorCtl::calcForFilling(const std::int16_t& formula, const std::int16_t& mode) {
  guardedRun([&] {
    OvraCalculatorCls& e = calculator();
    e.Formula(formula);
    e.Diameter(inputValue(2, 1000));
    readFlowLawCoefficient(formula);
    e.Slope(inputValue(5, 1000));
    waterStep(formula, mode);
    const double pFlowRate = inputValue(9, 1000);

    writeInput(2, e.Diameter(), 1000);
    writeInput(9, pFlowRate, 1000);
    writeFlowLawCoefficient(formula);
    writeInput(5, e.Slope(), 1000);
    if (formula == 0 && mode == 1) writeInput(7, e.KinematicViscosity(), 1);

    e.Filling(roundHalfEven(e.findFilling(pFlowRate), 3));  // 0.1 %
    writeOutput(6, e.Filling(), 100, "#,##0.0");
    writeFlowOutputs();
    showComments();
  });
}

void OvraCalculatorCtl::calcForSlope(const std::int16_t& formula, const std::int16_t& mode) {
  guardedRun([&] {
    OvraCalculatorCls& e = calculator();
    e.Formula(formula);
    e.Diameter(inputValue(2, 1000));
    readFlowLawCoefficient(formula);
    e.Filling(inputValue(6, 100));
    waterStep(formula, mode);
    const double pFlowRate = inputValue(9, 1000);

    writeInput(2, e.Diameter(), 1000);
    writeInput(9, pFlowRate, 1000);
    writeFlowLawCoefficient(formula);
    writeInput(6, e.Filling(), 100);
    if (formula == 0) writeInput(7, e.KinematicViscosity(), 1);

    e.Slope(roundHalfEven(e.findSlope(pFlowRate), 4));  // 0.1 mm/m
    writeOutput(5, e.Slope(), 1000, "0.0");
    writeFlowOutputs();
    showComments();
  });
}

void OvraCalculatorCtl::calcForRoughness(const std::int16_t& formula, const std::int16_t& mode) {
  guardedRun([&] {
    OvraCalculatorCls& e = calculator();
    e.Formula(formula);
    e.Diameter(inputValue(2, 1000));
    e.Slope(inputValue(5, 1000));
    e.Filling(inputValue(6, 100));
    waterStep(formula, mode);
    const double pFlowRate = inputValue(9, 1000);

    writeInput(2, e.Diameter(), 1000);
    writeInput(9, pFlowRate, 1000);
    writeInput(5, e.Slope(), 1000);
    writeInput(6, e.Filling(), 100);
    writeInput(7, e.KinematicViscosity(), 1);

    e.Roughness(roundHalfEven(e.findRoughness(pFlowRate), 5));  // 0.01 mm
    writeOutput(3, e.Roughness(), 1000, "0.00");
    writeFlowOutputs();
    showComments();
  });
}

void OvraCalculatorCtl::calcForCriticalSlope(const std::int16_t& formula,
                                             const std::int16_t& mode) {
  guardedRun([&] {
    OvraCalculatorCls& e = calculator();
    e.Formula(formula);
    e.Diameter(inputValue(2, 1000));
    e.Roughness(inputValue(3, 1000));
    e.Filling(inputValue(6, 100));
    waterStep(formula, mode);
    // After the water step, which resets the sewage type.
    e.SewageType(textToInt16(GetInputFieldValue(18), locale_));
    const double minimumSlidingTension = inputValue(17, 1);

    writeInput(2, e.Diameter(), 1000);
    writeInput(3, e.Roughness(), 1000);
    writeInput(6, e.Filling(), 100);
    writeInput(7, e.KinematicViscosity(), 1);
    SetInputFieldValue(18, integerText(e.SewageType()));
    writeInput(17, minimumSlidingTension, 1);

    e.Slope(roundHalfEven(e.findCriticalSlope(minimumSlidingTension), 5));  // 0.01 mm/m
    writeOutput(5, e.Slope(), 1000, "0.00");
    writeOutput(16, e.SlidingTension(), 1, "0.00");
    writeFlowOutputs();
    showComments();
  });
}

}  // namespace ovra
