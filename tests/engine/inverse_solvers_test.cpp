/*
 * Checks the searches that turn a wanted flow rate back into a diameter, filling, slope or
 * roughness. flowRateWith evaluates the unchecked flow law with one property replaced, exactValue
 * bisects that curve for a reference answer, and solve picks the matching engine search. On these
 * rest the tests of the tolerance, the errors at the bracket ends, the side a tie falls on and the
 * final check of a found value. The last test makes sure that a search leaves the engine's
 * properties as they were.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/OvraCalculatorCls.h"
#include "engine/engine_constants.h"
#include "engine/engine_limits.h"
#include "tests/engine/expect_calc_error.h"

namespace ovra {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The property being searched for; the others keep the engine's values.
enum class Unknown { kDiameter, kFilling, kSlope, kRoughness };

// Flow rate of the engine's pipe with `value` in place of the unknown.
double flowRateWith(const OvraCalculatorCls& e, Unknown unknown, double value) {
  // The unchecked routine takes the formula as a 16-bit code, hence the cast of the property.
  const auto formula = static_cast<std::int16_t>(e.Formula());
  const double d = unknown == Unknown::kDiameter ? value : e.Diameter();
  const double k = unknown == Unknown::kRoughness ? value : e.Roughness();
  const double j = unknown == Unknown::kSlope ? value : e.Slope();
  const double h = unknown == Unknown::kFilling ? value : e.Filling();
  return e.calcFlowRate_(formula, d, k, e.CoeffManning(), j, e.KinematicViscosity(), h);
}

double solve(const OvraCalculatorCls& e, Unknown unknown, double target) {
  switch (unknown) {
    case Unknown::kDiameter:
      return e.findDiameter(target);
    case Unknown::kFilling:
      return e.findFilling(target);
    case Unknown::kSlope:
      return e.findSlope(target);
    case Unknown::kRoughness:
      return e.findRoughness(target);
  }
  // Reached only by a value outside the enumeration. Leaving out a default case lets compilers
  // warn when an enumerator is added without its search.
  return 0;
}

// The value at which the flow rate meets the target, bisected far below any tolerance.
double exactValue(const OvraCalculatorCls& e, Unknown unknown, double target, double lo,
                  double hi) {
  // Flow rate grows with diameter, slope and filling but falls with roughness, so the direction is
  // read from the two ends. The curve must run one way only between lo and hi. That is why the
  // filling brackets stop at 0.9409, where the flow rate peaks: above it, two fillings can carry
  // the same flow.
  const bool rising = flowRateWith(e, unknown, hi) > flowRateWith(e, unknown, lo);
  // A fixed count always ends. Each step halves the bracket, so long before 200 steps lo and hi
  // are neighbouring doubles and further steps change nothing that matters.
  for (int step = 0; step < 200; ++step) {
    // On a rising curve a trial that reaches the target becomes hi; on a falling one it becomes
    // lo. For roughness, too much flow means the pipe is too smooth, so the lower end moves up.
    const double mid = lo + (hi - lo) / 2;
    ((flowRateWith(e, unknown, mid) >= target) == rising ? hi : lo) = mid;
  }
  return lo;
}

// Half full leaves room on both sides of the filling for the searches. It is returned by value, so
// each test changes an engine of its own.
OvraCalculatorCls halfFullPipe() {
  OvraCalculatorCls engine;
  engine.Filling(0.5);
  return engine;
}

TEST(InverseSolvers, FoundValuesLieWithinTheToleranceOfTheExactOnes) {
  struct Case {
    const char* name;
    Unknown unknown;
    double formula, target, lo, hi, tolerance;
  };
  // Each target lies between the flow rates at lo and hi, since exactValue does not test for a
  // bracket that misses it. The tolerances differ by unknown: 0.0001 for a filling ratio, 0.00005
  // for diameter and slope, 0.00001 for roughness.
  const Case cases[] = {
      {"diameter", Unknown::kDiameter, 0, 0.05, 0.05, 8, 0.00005},
      {"diameter, Manning-Strickler", Unknown::kDiameter, 1, 0.2, 0.05, 8, 0.00005},
      {"filling", Unknown::kFilling, 0, 0.03, 0.005, 0.9409, 0.0001},
      {"filling, Manning-Strickler", Unknown::kFilling, 1, 0.01, 0.005, 0.9409, 0.0001},
      {"slope", Unknown::kSlope, 0, 0.05, 0.0001, 0.48, 0.00005},
      {"roughness", Unknown::kRoughness, 0, 0.035, 0.00001, 0.03, 0.00001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OvraCalculatorCls engine = halfFullPipe();
    engine.Formula(c.formula);
    const double exact = exactValue(engine, c.unknown, c.target, c.lo, c.hi);
    EXPECT_NEAR(solve(engine, c.unknown, c.target), exact, c.tolerance);
  }
}

TEST(InverseSolvers, TargetsOutsideTheBracketRaiseTheEndPointErrors) {
  struct Case {
    const char* name;
    Unknown unknown;
    double end;      // the end of the bracket the target is moved past
    double towards;  // the direction of the move
    int error;
  };
  const Case cases[] = {
      {"filling: less than the lowest filling carries", Unknown::kFilling, 0.005, -kInf,
       kErrFillingTooLow},
      {"filling: more than the fullest carries", Unknown::kFilling, 0.9409, kInf,
       kErrFillingTooHigh},
      {"slope: less than the flattest carries", Unknown::kSlope, 0.0001, -kInf, kErrSlopeTooLow},
      {"slope: more than the steepest carries", Unknown::kSlope, 0.48, kInf, kErrSlopeTooHigh},
      {"roughness: more than the smoothest carries", Unknown::kRoughness, 0.00001, kInf,
       kErrRoughnessTooLow},
      {"roughness: less than the roughest carries", Unknown::kRoughness, 0.03, -kInf,
       kErrRoughnessTooHigh},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const OvraCalculatorCls engine = halfFullPipe();
    // The end's flow rate comes from the engine's own routine, so the limit is met to the last
    // bit.
    const double atEnd = flowRateWith(engine, c.unknown, c.end);
    // nextafter moves the target by a single representable step, the smallest miss there is. That
    // must already raise the error, while the unmoved target below must still be solved.
    EXPECT_RAISES(solve(engine, c.unknown, std::nextafter(atEnd, c.towards)), engineError(c.error));
    const double found = solve(engine, c.unknown, atEnd);  // the end itself is a solution
    EXPECT_NEAR(found, c.end, c.unknown == Unknown::kFilling ? 0.0001 : 0.00005);
  }
}

// A found filling under 0.005 would fall into the range that the checked law rejects as too low,
// so the lower result may not slip below it. At the other end the result must stay strictly under
// 0.9409, although the exact answer is 0.9409 itself.
TEST(InverseSolvers, FillingAtTheEndsOfItsBracketStaysInsideIt) {
  const OvraCalculatorCls engine = halfFullPipe();
  const double lowest = engine.findFilling(flowRateWith(engine, Unknown::kFilling, 0.005));
  EXPECT_GE(lowest, 0.005);
  EXPECT_LT(lowest, 0.005 + 0.0001);
  const double fullest = engine.findFilling(flowRateWith(engine, Unknown::kFilling, 0.9409));
  EXPECT_LT(fullest, 0.9409);
  EXPECT_GT(fullest, 0.9409 - 0.0001);
}

TEST(InverseSolvers, RoughnessBracketFollowsTheDiameter) {
  struct Case {
    double diameter, smoothest, roughest;
  };
  // The smooth end is the larger of 0.00001 and diameter/80000, the rough end the smaller of 0.3
  // and diameter/10. At 0.3 m, 0.3/80000 is below 0.00001, so the fixed limit holds, and 0.3/10 =
  // 0.03. At 4 m, 4/80000 = 0.00005 holds, while 4/10 = 0.4 is cut to 0.3.
  const Case cases[] = {{0.3, 0.00001, 0.03}, {4, 0.00005, 0.3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.diameter);
    OvraCalculatorCls engine = halfFullPipe();
    engine.Diameter(c.diameter);
    const double smooth = flowRateWith(engine, Unknown::kRoughness, c.smoothest);
    const double rough = flowRateWith(engine, Unknown::kRoughness, c.roughest);
    EXPECT_RAISES(engine.findRoughness(std::nextafter(smooth, kInf)),
                  engineError(kErrRoughnessTooLow));
    EXPECT_RAISES(engine.findRoughness(std::nextafter(rough, -kInf)),
                  engineError(kErrRoughnessTooHigh));
  }
}

// A trial that carries exactly the target becomes the upper end, in every solver: so the
// search then stays below the first midpoint.
TEST(InverseSolvers, TrialCarryingExactlyTheTargetBecomesTheUpperEnd) {
  struct Case {
    const char* name;
    Unknown unknown;
    double lo, hi;
  };
  const Case cases[] = {
      {"filling", Unknown::kFilling, 0.005, 0.9409},
      {"slope", Unknown::kSlope, 0.0001, 0.48},
      {"roughness", Unknown::kRoughness, 0.00001, 0.03},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const OvraCalculatorCls engine = halfFullPipe();
    // For the filling this is 0.005 + 0.9359 / 2 = 0.47295. With the tie as upper end the search
    // closes in from below, so the result must be strictly smaller, also for roughness, where the
    // flow falls as the value grows.
    const double midpoint = c.lo + (c.hi - c.lo) / 2;
    EXPECT_LT(solve(engine, c.unknown, flowRateWith(engine, c.unknown, midpoint)), midpoint);
  }
}

TEST(InverseSolvers, DiameterAtTheCurrentFlowRateStillHalvesOnce) {
  const OvraCalculatorCls engine = halfFullPipe();
  // The start diameter of 0.3 already carries this target, so it is the upper end, and the answer
  // lies just under it instead of being 0.3 itself.
  const double found = engine.findDiameter(engine.FlowRate());
  EXPECT_LT(found, 0.3);
  EXPECT_GT(found, 0.3 - 0.00005);
}

TEST(InverseSolvers, DiameterDependsOnTheStartOnlyWithinTheTolerance) {
  OvraCalculatorCls engine = halfFullPipe();
  const double exact = exactValue(engine, Unknown::kDiameter, 0.2, 0.05, 8);
  // From 0.3 the search has to grow, as that half-full pipe carries only about 0.04 m³/s. The
  // second search starts at 1.0, which carries more than 0.2, and has to shrink. Both ways must
  // end at the same diameter within the tolerance.
  const double fromSmall = engine.findDiameter(0.2);
  engine.Diameter(1.0);
  const double fromLarge = engine.findDiameter(0.2);
  EXPECT_NEAR(fromSmall, exact, 0.00005);
  EXPECT_NEAR(fromLarge, exact, 0.00005);
}

TEST(InverseSolvers, DiameterOutsideTheCheckedRangeIsRejectedByTheFinalCheck) {
  const OvraCalculatorCls engine = halfFullPipe();
  // 1e-6 needs a pipe under 50 mm, the other targets one over 8 m. The huge ones take many
  // doublings from 0.3 and must still end in the diameter error, not in an overflow.
  for (const double target : {1e-6, 2000.0, 1e40, 1e300}) {
    EXPECT_RAISES(engine.findDiameter(target), engineError(kErrDiameter)) << target;
  }
}

TEST(InverseSolvers, DiameterTargetOfZeroOrLessOrNotFiniteIsRejectedAtOnce) {
  const OvraCalculatorCls engine;
  // NaN is listed apart from the negative targets because every ordered comparison with it is
  // false, so a plain test for zero or less would let it through.
  for (const double target : {0.0, -0.0, -1.0, kNaN, kInf, -kInf})
    EXPECT_RAISES(engine.findDiameter(target), engineError(kErrDiameter)) << target;
}

TEST(InverseSolvers, DiameterSearchFromAZeroStartEndsWithTheDiameterError) {
  // Manning-Strickler gives 0 for an empty zero pipe on a new object, and doubling 0 gives 0.
  OvraCalculatorCls engine;
  engine.Formula(kManningStrickler);
  engine.Diameter(0);
  engine.Filling(0);
  EXPECT_RAISES(engine.findDiameter(0.05), engineError(kErrDiameter));
}

// These three searches answer NaN with the invalid-call error, where findDiameter gives its
// diameter error. Without an error, comparisons that are all false could steer a search to a
// meaningless number.
TEST(InverseSolvers, NaNTargetGivesNoNumber) {
  const OvraCalculatorCls engine = halfFullPipe();
  EXPECT_RAISES(engine.findFilling(kNaN), kInvalidCall);
  EXPECT_RAISES(engine.findSlope(kNaN), kInvalidCall);
  EXPECT_RAISES(engine.findRoughness(kNaN), kInvalidCall);
}

TEST(InverseSolvers, FinalCheckRejectsTheFoundValueWithTheFlowLawErrors) {
  OvraCalculatorCls engine = halfFullPipe();
  engine.Formula(kManningStrickler);
  engine.CoeffManning(60);  // trials ignore the ranges; only the found value is checked
  EXPECT_RAISES(engine.findSlope(0.05), engineError(kErrCoeffManning));
  // The coefficient is still 60, but Prandtl-Colebrook does not use it, so the error can only come
  // from the raised viscosity. At 1e-3 the Reynolds number is a few hundred, below 2,320.
  engine.Formula(kPrandtlColebrook);
  engine.KinematicViscosity(1e-3);
  EXPECT_RAISES(engine.findFilling(0.03), engineError(kErrReynolds));
}

struct Snapshot {
  // The size, the list in the constructor and the loop bound in operator== have to change
  // together. A list that is too short still compiles and leaves zeros that compare equal.
  double values[12];
  explicit Snapshot(const OvraCalculatorCls& e)
      : values{e.Formula(),
               e.Diameter(),
               e.Roughness(),
               e.CoeffManning(),
               e.Slope(),
               e.Length(),
               e.Filling(),
               e.KinematicViscosity(),
               e.WaterTemp(),
               e.WaterBOD(),
               e.WaterSulphideConcIn(),
               double(e.SewageType())} {}
  // Exact comparison: a property that was changed and restored with a rounding error counts as
  // changed.
  bool operator==(const Snapshot& other) const {
    for (int i = 0; i < 12; ++i)
      if (values[i] != other.values[i]) return false;
    return true;
  }
};

TEST(InverseSolvers, NoPropertyChangesWhetherTheSolverReturnsOrFails) {
  // The right-hand column holds targets out of reach, so the searches are also left by an
  // exception. A property set for a trial and restored only on normal return would be caught
  // there.
  const std::function<void(const OvraCalculatorCls&)> calls[] = {
      [](const auto& e) { e.findDiameter(0.05); },   [](const auto& e) { e.findDiameter(2000); },
      [](const auto& e) { e.findFilling(0.03); },    [](const auto& e) { e.findFilling(5); },
      [](const auto& e) { e.findSlope(0.05); },      [](const auto& e) { e.findSlope(1e-9); },
      [](const auto& e) { e.findRoughness(0.035); }, [](const auto& e) { e.findRoughness(5); },
      [](const auto& e) { e.findCriticalSlope(2); }, [](const auto& e) { e.findCriticalSlope(7); },
  };
  for (const auto& call : calls) {
    const OvraCalculatorCls engine = halfFullPipe();
    const Snapshot before(engine);
    // Either outcome is fine here, so an engine error is swallowed. Any other exception still
    // fails the test.
    try {
      call(engine);
    } catch (const CalcError&) {
    }
    EXPECT_TRUE(Snapshot(engine) == before);
  }
}

}  // namespace
}  // namespace ovra
