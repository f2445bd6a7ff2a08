/*
 * Checks the two flow laws, Prandtl-Colebrook and Manning-Strickler, from settled figures down to
 * their failures. Worked values go through the public properties, while range checks go through
 * the probe, which passes exact arguments to the checked routines. The unchecked calcFlowRate_ is
 * held to compute outside the ranges and to fail only on the formula code or on arithmetic. The
 * last test ties tryFlowRate to FlowRate: same value, or the same fault given back instead of
 * raised.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/OvraCalculatorCls.h"
#include "engine/engine_constants.h"
#include "engine/engine_limits.h"
#include "tests/engine/engine_probe.h"
#include "tests/engine/expect_calc_error.h"
#include "tests/engine/expect_figure.h"

namespace ovra {
namespace {

constexpr double kNu = 0.0000013;  // m²/s, the default viscosity

// Expected results are kept as text because EXPECT_FIGURE takes its tolerance from the digits
// written: "1.12868" allows 0.000005 either way. Dropping or adding a trailing zero changes how
// strict the check is.
struct PrandtlColebrookCase {
  double filling;
  const char *velocity, *reynolds, *flowRate, *fillingFactor;  // nullptr: not given
};

// The cases share the engine's default pipe: diameter 0.3, roughness 0.0005, slope 0.005. Full, it
// carries 1.12868 · π · 0.3² / 4 = 0.0797817 m³/s. Half full, the hydraulic radius is again a
// quarter of the diameter, so the velocity stays the same and the flow rate is halved.
TEST(FlowLaws, PrandtlColebrookWorkedValues) {
  const PrandtlColebrookCase cases[] = {
      {1, "1.12868", "2.60464e5", "0.0797817", nullptr},
      {0.5, "1.12868", "2.60464e5", "0.0398908", nullptr},
      {0.8, "1.27593", nullptr, "0.0773490", "1.130462"},
      {0.25, "0.808611", nullptr, "0.0111743", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filling);
    // A new engine for each case keeps results remembered from one filling out of the next.
    OvraCalculatorCls engine;
    engine.Filling(c.filling);
    EXPECT_FIGURE(engine.FlowVelocity(), c.velocity);
    EXPECT_FIGURE(engine.FlowRate(), c.flowRate);
    if (c.reynolds) {
      EXPECT_FIGURE(engine.ReynoldsNumber(), c.reynolds);
    }
    if (c.fillingFactor) {
      // Reads what the calls above left in the record, so it has to come after them. The factor is
      // the part-full velocity over the full one: 1.27593 / 1.12868 ≈ 1.1305 at a filling of 0.8.
      EXPECT_FIGURE(Probe::cache(engine).prandtlColebrook.fillingFactor, c.fillingFactor);
    }
    // Exact equality, not a tolerance: the property path and the direct call with the default
    // values spelled out must agree to the last bit. A changed default shows up here too.
    EXPECT_EQ(engine.calcFlowRate_(0, 0.3, 0.0005, 90, 0.005, kNu, c.filling), engine.FlowRate());
  }
}

// With slope 0.005 and hydraulic radius 0.3 / 4 = 0.075, the full pipe gives 90 · 0.075^(2/3) ·
// √0.005 ≈ 1.1318 m/s.
TEST(FlowLaws, ManningStricklerWorkedValues) {
  struct Case {
    double coeff, filling;
    const char *velocity, *flowRate;
  };
  const Case cases[] = {
      {90, 1, "1.131797", "0.0800020"},
      {90, 0.5, "1.131797", "0.0400010"},
      {75, 0.8, "1.074963", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.coeff << " " << c.filling);
    OvraCalculatorCls engine;
    engine.Formula(kManningStrickler);
    engine.CoeffManning(c.coeff);
    engine.Filling(c.filling);
    EXPECT_FIGURE(engine.FlowVelocity(), c.velocity);
    if (c.flowRate) {
      EXPECT_FIGURE(engine.FlowRate(), c.flowRate);
    }
  }
}

TEST(FlowLaws, ReynoldsNumberIsPrandtlColebrookWhateverTheFormula) {
  OvraCalculatorCls engine;
  // Codes 2 and -3 name neither law, yet the number has to stay that of the default pipe. One
  // engine serves the three codes, so switching the formula must not disturb it either.
  for (const double formula : {1.0, 2.0, -3.0}) {
    engine.Formula(formula);
    EXPECT_FIGURE(engine.ReynoldsNumber(), "2.60464e5");
  }
}

// Arguments of a checked law and the first range error they meet (0: none).
struct RangeCase {
  const char* name;
  double diameter, roughness, slope, viscosity, filling;
  int error;
};

TEST(FlowLaws, PrandtlColebrookRangeChecksInTheirOrder) {
  // Most rows sit on a limit or just past it, and limits themselves pass. The last rows break
  // several rules at once to fix the order: diameter, roughness, roughness/diameter, slope,
  // filling. Some rows need a second unusual value to stay clear of another check. "Too fast"
  // raises the viscosity to 1e-3, so that even 40 m/s in the 8 m pipe means a Reynolds number of
  // 320,000; with the default viscosity it would be about 246 million, far over that limit.
  const RangeCase cases[] = {
      {"smallest diameter", 0.05, 0.0005, 0.005, kNu, 1, 0},
      {"largest diameter", 8, 0.0005, 0.0001, kNu, 0.005, 0},
      {"diameter too small", 0.0499, 0.0005, 0.005, kNu, 1, kErrDiameter},
      {"diameter too large", 8.01, 0.0005, 0.005, kNu, 1, kErrDiameter},
      {"smoothest", 0.3, 0.00001, 0.005, kNu, 1, 0},
      {"roughest", 3, 0.3, 0.005, kNu, 1, 0},
      {"too smooth", 0.3, 0.0000099, 0.005, kNu, 1, kErrRoughness},
      {"too rough", 3, 0.31, 0.005, kNu, 1, kErrRoughness},
      {"roughness a tenth of the diameter", 0.3, 0.03, 0.005, kNu, 1, 0},
      {"roughness above a tenth", 0.3, 0.0301, 0.005, kNu, 1, kErrRelRoughness},
      {"roughness 1/50000 of the diameter", 0.5, 0.00001, 0.005, kNu, 1, 0},
      {"roughness 1/90000 of the diameter", 0.9, 0.00001, 0.005, kNu, 1, kErrRelRoughness},
      {"flattest slope", 0.3, 0.0005, 0.0001, kNu, 1, 0},
      {"steepest slope", 0.3, 0.0005, 0.48, kNu, 1, 0},
      {"slope too flat", 0.3, 0.0005, 0.000099, kNu, 1, kErrSlope},
      {"slope too steep", 0.3, 0.0005, 0.481, kNu, 1, kErrSlope},
      {"lowest filling", 0.3, 0.0005, 0.005, kNu, 0.005, 0},
      {"filling too low", 0.3, 0.0005, 0.005, kNu, 0.004, kErrLowFilling},
      {"filling below empty", 0.3, 0.0005, 0.005, kNu, -0.1, kErrFillingRange},
      {"filling above full", 0.3, 0.0005, 0.005, kNu, 1.1, kErrFillingRange},
      {"viscous flow", 0.3, 0.0005, 0.005, 1e-3, 1, kErrReynolds},
      {"Reynolds number too high", 2, 0.0005, 0.01, kNu, 1, kErrReynolds},
      {"too fast", 8, 0.0005, 0.48, 1e-3, 1, kErrVelocity},
      {"diameter reported before the slope", 9, 0.0005, 1, kNu, 1, kErrDiameter},
      {"roughness before its ratio and the filling", 0.3, 0.5, 0.005, kNu, 0.001, kErrRoughness},
      {"ratio before the slope", 0.3, 0.0301, 0.0, kNu, 1, kErrRelRoughness},
      {"slope before the filling", 0.3, 0.0005, 0.6, kNu, 0.001, kErrSlope},
  };
  for (const auto& c : cases) {
    const OvraCalculatorCls engine;
    const auto run = [&] {
      return Probe::velocityPC(engine, c.diameter, c.roughness, c.slope, c.viscosity, c.filling);
    };
    // Error 0 asks only that the checks pass; the velocity itself is not compared here.
    if (c.error == 0)
      EXPECT_NO_THROW(run()) << c.name;
    else
      EXPECT_RAISES(run(), engineError(c.error)) << c.name;
  }
}

// The order here is diameter, coefficient, slope, with the velocity tested on the result. "Too
// fast" gives about 90 · 2^(2/3) · √0.48 ≈ 99 m/s. "Too slow" needs its low filling: running full,
// that pipe would reach about 0.038 m/s and pass the 0.03 limit.
TEST(FlowLaws, ManningStricklerRangeChecksInTheirOrder) {
  // Here the roughness column holds the Manning-Strickler coefficient.
  const RangeCase cases[] = {
      {"usual pipe", 0.3, 90, 0.005, 0, 1, 0},
      {"smallest coefficient", 0.3, 70, 0.005, 0, 1, 0},
      {"coefficient too small", 0.3, 69.9, 0.005, 0, 1, kErrCoeffManning},
      {"coefficient too large", 0.3, 90.1, 0.005, 0, 1, kErrCoeffManning},
      {"diameter too large", 8.01, 90, 0.005, 0, 1, kErrDiameter},
      {"slope too steep", 0.3, 90, 0.5, 0, 1, kErrSlope},
      {"filling too low", 0.3, 90, 0.005, 0, 0.004, kErrLowFilling},
      {"too fast", 8, 90, 0.48, 0, 1, kErrVelocity},
      {"too slow", 0.05, 70, 0.0001, 0, 0.005, kErrVelocity},
      {"diameter before the coefficient", 9, 10, 0.005, 0, 1, kErrDiameter},
      {"coefficient before the slope", 0.3, 10, 1, 0, 1, kErrCoeffManning},
  };
  for (const auto& c : cases) {
    const OvraCalculatorCls engine;
    const auto run = [&] {
      return Probe::velocityMS(engine, c.diameter, c.roughness, c.slope, c.filling);
    };
    if (c.error == 0)
      EXPECT_NO_THROW(run()) << c.name;
    else
      EXPECT_RAISES(run(), engineError(c.error)) << c.name;
  }
}

// A filling of exactly 0 is let through although 0.004 is rejected as too low, so the fault
// appears only in the arithmetic, as a division by zero under either law.
TEST(FlowLaws, EmptyPipePassesTheChecksAndDividesByZero) {
  OvraCalculatorCls engine;
  engine.Filling(0);
  EXPECT_RAISES(engine.FlowVelocity(), kDivisionByZero);
  engine.Formula(kManningStrickler);
  EXPECT_RAISES(engine.FlowVelocity(), kDivisionByZero);
}

TEST(FlowLaws, CheckedLawTestsTheValuesPassedNotTheProperties) {
  const OvraCalculatorCls engine;  // Diameter still 0.3
  // Code 0 goes through the velocity and code 1 through the flow rate, so both laws are covered. A
  // check that read the property would see 0.3 and raise nothing.
  EXPECT_RAISES(Probe::flowVelocity(engine, 0, 9, 0.0005, 90, 0.005, kNu, 1),
                engineError(kErrDiameter));
  EXPECT_RAISES(Probe::flowRate(engine, 1, 9, 0.0005, 90, 0.005, kNu, 1),
                engineError(kErrDiameter));
}

// Diameter 10, coefficient 30, slope 1.0 and filling 0.001 are all outside the checked ranges. The
// solver tests rely on this freedom when they evaluate the same routine at trial values.
TEST(FlowLaws, UncheckedFlowRateComputesOutsideTheRanges) {
  const OvraCalculatorCls engine;
  EXPECT_GT(engine.calcFlowRate_(0, 10, 0.0005, 90, 0.005, kNu, 1), 0.0);
  EXPECT_GT(engine.calcFlowRate_(1, 10, 0.0005, 30, 1.0, kNu, 0.001), 0.0);
}

TEST(FlowLaws, FormulaCodeTwoFailsTheVelocityButNotTheReynoldsNumber) {
  OvraCalculatorCls engine;
  // The setter accepts the code; the error comes when a velocity or flow rate is asked for. The
  // unchecked routine raises it as well, since without a known law there is nothing to compute.
  engine.Formula(2);
  EXPECT_RAISES(engine.FlowVelocity(), engineError(kErrFormula));
  EXPECT_RAISES(engine.FlowRate(), engineError(kErrFormula));
  EXPECT_RAISES(engine.calcFlowRate_(2, 0.3, 0.0005, 90, 0.005, kNu, 1), engineError(kErrFormula));
  EXPECT_NO_THROW(engine.ReynoldsNumber());
}

// With no range check in the way, these values reach the arithmetic itself. The engine must raise
// there, where plain double arithmetic would carry on with an infinity or a NaN.
TEST(FlowLaws, ViscosityAndUncheckedArgumentsFailArithmetically) {
  const OvraCalculatorCls engine;
  struct Case {
    const char* name;
    std::int16_t formula;
    double diameter, slope, viscosity;
    ExpectedError error;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"zero viscosity", 0, 0.3, 0.005, 0, kDivisionByZero},
      {"negative viscosity", 0, 0.3, 0.005, -1e-3, kInvalidCall},
      {"negative slope", 0, 0.3, -0.005, kNu, kInvalidCall},
      {"negative slope, Manning-Strickler", 1, 0.3, -0.005, kNu, kInvalidCall},
      {"negative diameter", 0, -0.3, 0.005, kNu, kInvalidCall},
      {"NaN viscosity", 0, 0.3, 0.005, nan, kInvalidCall},
  };
  for (const auto& c : cases)
    EXPECT_RAISES(engine.calcFlowRate_(c.formula, c.diameter, 0.0005, 90, c.slope, c.viscosity, 1),
                  c.error)
        << c.name;
}

// The forms that give a failed range check back: the raising member's value where every check
// passes, its error's text id where one fails, and still an exception for an arithmetic fault
// or the geometry's filling range, which the flow law meets only while it computes.
TEST(FlowLaws, TryFlowRateGivesRangeFaultsBackAndRaisesArithmeticOnes) {
  struct Case {
    const char* name;
    std::int16_t formula;
    double diameter, slope, viscosity, filling;
    int fault;  // 0: passes
  };
  const Case cases[] = {
      {"passes", 0, 0.3, 0.005, kNu, 0.5, 0},
      {"passes, Manning-Strickler", 1, 0.3, 0.005, kNu, 0.5, 0},
      {"diameter", 0, 9, 0.005, kNu, 0.5, kErrDiameter},
      {"slope before filling", 1, 0.3, 1, kNu, 0.001, kErrSlope},
      {"Reynolds", 0, 0.3, 0.005, 0.01, 0.5, kErrReynolds},
      {"formula", 2, 0.3, 0.005, kNu, 0.5, kErrFormula},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OvraCalculatorCls engine;
    engine.Formula(c.formula);
    engine.CoeffManning(90);
    engine.Diameter(c.diameter);
    engine.Slope(c.slope);
    engine.KinematicViscosity(c.viscosity);
    engine.Filling(c.filling);
    // Tried before FlowRate() on a new engine, so the value cannot come from an earlier
    // calculation. It is compared only when the fault is 0.
    const RangeChecked<double> tried = engine.tryFlowRate();
    EXPECT_EQ(tried.fault, c.fault);
    if (c.fault == 0)
      EXPECT_EQ(tried.value, engine.FlowRate());
    else
      EXPECT_RAISES(engine.FlowRate(), engineError(c.fault));
  }
  OvraCalculatorCls engine;
  engine.KinematicViscosity(0);
  EXPECT_RAISES(engine.tryFlowRate(), kDivisionByZero);
  // The viscosity is put back first, so that the filling is the only bad value left and the
  // division by zero cannot hide its error.
  engine.KinematicViscosity(kNu);
  engine.Filling(1.1);
  EXPECT_RAISES(engine.tryFlowRate(), engineError(kErrFillingRange));
}

}  // namespace
}  // namespace ovra
