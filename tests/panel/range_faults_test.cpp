// A run that a range check ends without an exception ends where and as the raised error
// ended it: the messages box holds the error the engine's raising member gives for the
// values the run left, no result after that step is written, and a solver's unknown stays
// as it was. Each check of each flow law and of the solvers, from the start-up values
// (300 mm, 0.5 mm, 5 mm/m, 50 %), in English.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_limits.h"
#include "panel/OvraCalculatorCtl.h"
#include "panel/failure_advice.h"
#include "panel_test_support.h"
#include "texts/texts.h"

namespace ovra {
namespace {

using enum Field;

struct Case {
  const char* name;
  Function function;
  Formula formula;
  std::vector<Typed> typed;
  int engineText;
};

const Case kCases[] = {
    {"PcDiameter", Function::FlowRate, Formula::PrandtlColebrook, {{Diameter, "40"}}, kErrDiameter},
    {"PcRoughness",
     Function::FlowRate,
     Formula::PrandtlColebrook,
     {{Roughness, "400"}},
     kErrRoughness},
    {"PcRoughnessForDiameter",
     Function::FlowRate,
     Formula::PrandtlColebrook,
     {{Roughness, "40"}},
     kErrRelRoughness},
    {"PcSlope", Function::FlowRate, Formula::PrandtlColebrook, {{Slope, "500"}}, kErrSlope},
    {"PcLowFilling",
     Function::FlowRate,
     Formula::PrandtlColebrook,
     {{Filling, "0.3"}},
     kErrLowFilling},
    {"PcReynolds",
     Function::FlowRate,
     Formula::PrandtlColebrook,
     {{Diameter, "2000"}, {Slope, "3.5"}, {Filling, "60"}},
     kErrReynolds},
    {"MsDiameter",
     Function::FlowRate,
     Formula::ManningStrickler,
     {{Diameter, "9000"}},
     kErrDiameter},
    {"MsCoefficient",
     Function::FlowRate,
     Formula::ManningStrickler,
     {{Manning, "60"}},
     kErrCoeffManning},
    {"MsSlope", Function::FlowRate, Formula::ManningStrickler, {{Slope, "0.01"}}, kErrSlope},
    {"MsLowFilling",
     Function::FlowRate,
     Formula::ManningStrickler,
     {{Filling, "0.2"}},
     kErrLowFilling},
    {"MsVelocity",
     Function::FlowRate,
     Formula::ManningStrickler,
     {{Diameter, "50"}, {Manning, "70"}, {Slope, "0.1"}, {Filling, "1"}},
     kErrVelocity},
    {"DiameterOfNoFlow",
     Function::Diameter,
     Formula::PrandtlColebrook,
     {{FlowRate, "0"}},
     kErrDiameter},
    {"DiameterBeyondReynolds",
     Function::Diameter,
     Formula::PrandtlColebrook,
     {{FlowRate, "20000"}, {Slope, "3.5"}, {Filling, "60"}},
     kErrReynolds},
    {"FillingTooLow",
     Function::Filling,
     Formula::PrandtlColebrook,
     {{FlowRate, "0.001"}},
     kErrFillingTooLow},
    {"FillingTooHigh",
     Function::Filling,
     Formula::ManningStrickler,
     {{FlowRate, "5000"}},
     kErrFillingTooHigh},
    {"SlopeTooLow",
     Function::Slope,
     Formula::PrandtlColebrook,
     {{FlowRate, "0.01"}},
     kErrSlopeTooLow},
    {"SlopeTooHigh",
     Function::Slope,
     Formula::ManningStrickler,
     {{FlowRate, "50000"}},
     kErrSlopeTooHigh},
    {"RoughnessTooLow",
     Function::Roughness,
     Formula::PrandtlColebrook,
     {{FlowRate, "50000"}},
     kErrRoughnessTooLow},
    {"RoughnessTooHigh",
     Function::Roughness,
     Formula::PrandtlColebrook,
     {{FlowRate, "0.1"}},
     kErrRoughnessTooHigh},
    {"CriticalSlopeDiameter",
     Function::CriticalSlope,
     Formula::PrandtlColebrook,
     {{Diameter, "1200"}},
     kErrCriticalSlopeDiameter},
    {"CriticalSlopeShearStress",
     Function::CriticalSlope,
     Formula::PrandtlColebrook,
     {{MinimumShearStress, "5"}},
     kErrShearStress},
};

// The raising member the run's failing step stands for, on the engine the run left.
double raisingStep(const OvraCalculatorCls& e, Function function, double target) {
  switch (function) {
    case Function::FlowRate:
      return e.FlowRate();
    case Function::Diameter:
      return e.findDiameter(target);
    case Function::Filling:
      return e.findFilling(target);
    case Function::Slope:
      return e.findSlope(target);
    case Function::Roughness:
      return e.findRoughness(target);
    case Function::CriticalSlope:
      return e.findCriticalSlope(target);
  }
  return 0;
}

class RangeFaults : public ::testing::TestWithParam<Case> {};

TEST_P(RangeFaults, EndTheRunAsTheRaisedErrorDid) {
  const Case& c = GetParam();
  OvraCalculatorCtl panel;
  panel.Initialize();
  panel.optMode_Click(Mode::Detailed);
  panel.optFunct_Click(c.function);
  panel.optFormula_Click(c.formula);
  typeAll(panel, c.typed);
  const OvraCalculatorCls before = panel.engine();
  pressEnter(panel);

  ASSERT_TRUE(panel.lastRunFailed());
  EXPECT_EQ(panel.tMessages().text(), getText(c.engineText));
  const Field target = targetOf(c.function);
  const double engineTarget = c.function == Function::FlowRate
                                  ? 0  // no target
                                  : textToDouble(panel.GetInputFieldValue(target), panel.locale()) /
                                        fieldSpec(target).factor;
  EXPECT_EQ(errorOf([&] { raisingStep(panel.engine(), c.function, engineTarget); }),
            panel.tMessages().text());
  for (int i = 0; i < OvraCalculatorCtl::kOutputRows; ++i)
    EXPECT_EQ(panel.txtOutput(i).text(), "") << "output row " << i;
  // A solver's unknown is stored only once the solver has passed its checks.
  if (c.function != Function::FlowRate) {
    const FieldSpec& unknown = fieldSpec(unknownOf(c.function));
    EXPECT_EQ(unknown.get(panel.engine()), unknown.get(before));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCheck, RangeFaults, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ovra
