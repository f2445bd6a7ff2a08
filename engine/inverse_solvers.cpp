// Inverse solvers: the diameter, filling ratio, slope or roughness at which the pipe carries
// a target flow rate, all other properties held fixed. Trials use the unchecked flow rate;
// the found value is checked once with the checked flow velocity, whose range errors
// (kErrFormula to kErrVelocity) end the solver, as do arithmetic errors of any evaluation. No
// property changes. Each solver's try form gives its range errors back; the solver raises them.

#include <cmath>

#include "engine/OvraCalculatorCls.h"
#include "engine/bisection.h"
#include "engine/engine_limits.h"

namespace ovra {
namespace {

constexpr double kDiameterTolerance = 0.00005;   // m
constexpr double kFillingTolerance = 0.0001;     // h/D
constexpr double kSlopeTolerance = 0.00005;      // m/m
constexpr double kRoughnessTolerance = 0.00001;  // m

// The answer in a fixed bracket [lo, hi] of a flow rate that rises with the unknown:
// `tooMuchAtLo` when the lower end already carries more than the target, then `tooLittleAtHi`
// when the upper end carries less, else bisection down to `tolerance`, a trial carrying at
// least the target becoming the upper end.
template <class FlowRate>
RangeChecked<Real> searchRisingBracket(const FlowRate& flowRate, Real target, Real lo, Real hi,
                                       Real tolerance, int tooMuchAtLo, int tooLittleAtHi) {
  if (flowRate(lo) > target) return RangeChecked<Real>::rejected(tooMuchAtLo);
  if (flowRate(hi) < target) return RangeChecked<Real>::rejected(tooLittleAtHi);
  return {bisect(lo, hi, tolerance, [&](Real trial) { return flowRate(trial) >= target; }), 0};
}

// The found value, unless the final check of the flow law rejected it.
RangeChecked<double> checkedAnswer(Real found, const RangeChecked<Real>& finalCheck) {
  if (finalCheck.failed()) return RangeChecked<double>::rejected(finalCheck.fault);
  return {found.value(), 0};
}

}  // namespace

// Bracket by expansion from the current Diameter: halve while the flow rate exceeds the
// target, or double while it falls short, at least once; the start stays the fixed end.
// Then bisection to 0.05 mm, a trial carrying at least the target becoming the upper end.
// A target of 0 or less, or not finite, has no diameter and raises kErrDiameter before any
// search.
// The expansion ends when it brackets the target, when an evaluation fails arithmetically,
// or when the step no longer moves the trial (a start of 0, which would double forever);
// the final check then rejects that diameter with kErrDiameter.
double OvraCalculatorCls::findDiameter(double pFlowRate) const {
  return tryFindDiameter(pFlowRate).orRaise();
}

RangeChecked<double> OvraCalculatorCls::tryFindDiameter(double pFlowRate) const {
  if (!(std::isfinite(pFlowRate) && pFlowRate > 0.0))
    return RangeChecked<double>::rejected(kErrDiameter);
  const Real target = pFlowRate;
  const auto flowRate = [&](Real diameter) -> Real {
    return calcFlowRate_(mFormula, diameter.value(), mRoughness, mCoeffManning, mSlope,
                         mKinematicViscosity, mFilling);
  };
  const Real start = mDiameter;
  Real lo = start;
  Real hi = start;
  Real trial = start;
  bool stuck = false;
  if (flowRate(start) >= target) {
    do {
      const Real halved = trial / 2.0;
      stuck = halved == trial;
      trial = halved;
    } while (!(flowRate(trial) <= target) && !stuck);
    lo = trial;
  } else {
    do {
      const Real doubled = trial * 2.0;
      stuck = doubled == trial;
      trial = doubled;
    } while (!(flowRate(trial) >= target) && !stuck);
    hi = trial;
  }
  const Real found = bisect(lo, hi, kDiameterTolerance,
                            [&](Real diameter) { return flowRate(diameter) >= target; });
  return checkedAnswer(found, tryFlowVelocity(mFormula, found, mRoughness, mCoeffManning, mSlope,
                                              mKinematicViscosity, mFilling));
}

// Bracket [kMinFilling, kMaxFlowFilling], 0.5 % to 94.09 %: kErrFillingTooLow when the
// lowest filling already carries more than the target, kErrFillingTooHigh when the filling of
// maximum flow carries less. Bisection to 0.0001, a trial
// carrying at least the target becoming the upper end.
double OvraCalculatorCls::findFilling(double pFlowRate) const {
  return tryFindFilling(pFlowRate).orRaise();
}

RangeChecked<double> OvraCalculatorCls::tryFindFilling(double pFlowRate) const {
  const Real target = pFlowRate;
  const auto flowRate = [&](Real filling) -> Real {
    return calcFlowRate_(mFormula, mDiameter, mRoughness, mCoeffManning, mSlope,
                         mKinematicViscosity, filling.value());
  };
  const RangeChecked<Real> found =
      searchRisingBracket(flowRate, target, kMinFilling, kMaxFlowFilling, kFillingTolerance,
                          kErrFillingTooLow, kErrFillingTooHigh);
  if (found.failed()) return RangeChecked<double>::rejected(found.fault);
  return checkedAnswer(found.value, tryFlowVelocity(mFormula, mDiameter, mRoughness, mCoeffManning,
                                                    mSlope, mKinematicViscosity, found.value));
}

// Bracket [kMinSlope, kMaxSlope], 0.1 to 480 mm/m: kErrSlopeTooLow when the lowest slope
// already carries more than the target, kErrSlopeTooHigh when the highest carries less. Bisection
// to 0.00005, a trial carrying at least the target becoming the upper end.
double OvraCalculatorCls::findSlope(double pFlowRate) const {
  return tryFindSlope(pFlowRate).orRaise();
}

RangeChecked<double> OvraCalculatorCls::tryFindSlope(double pFlowRate) const {
  const Real target = pFlowRate;
  const auto flowRate = [&](Real slope) -> Real {
    return calcFlowRate_(mFormula, mDiameter, mRoughness, mCoeffManning, slope.value(),
                         mKinematicViscosity, mFilling);
  };
  const RangeChecked<Real> found = searchRisingBracket(
      flowRate, target, kMinSlope, kMaxSlope, kSlopeTolerance, kErrSlopeTooLow, kErrSlopeTooHigh);
  if (found.failed()) return RangeChecked<double>::rejected(found.fault);
  return checkedAnswer(found.value, tryFlowVelocity(mFormula, mDiameter, mRoughness, mCoeffManning,
                                                    found.value, mKinematicViscosity, mFilling));
}

// Bracket from the smoothest pipe the flow laws take, D / 80000 and at least 0.01 mm, to the
// roughest, D / 10 and at most 300 mm: kErrRoughnessTooLow when the smoothest pipe carries
// less than the target, kErrRoughnessTooHigh when the roughest carries more.
// Bisection to 0.01 mm; the flow rate falls with roughness, so a trial carrying more than
// the target becomes the lower end and a tie goes to the upper (rougher) end.
double OvraCalculatorCls::findRoughness(double pFlowRate) const {
  return tryFindRoughness(pFlowRate).orRaise();
}

RangeChecked<double> OvraCalculatorCls::tryFindRoughness(double pFlowRate) const {
  const Real target = pFlowRate;
  const auto flowRate = [&](Real roughness) -> Real {
    return calcFlowRate_(mFormula, mDiameter, roughness.value(), mCoeffManning, mSlope,
                         mKinematicViscosity, mFilling);
  };
  const Real diameter = mDiameter;
  const Real smoothest = diameter / kMaxDiameterPerRoughness;
  const Real roughest = diameter / kMinDiameterPerRoughness;
  const Real lo = smoothest > kMinRoughness ? smoothest : Real(kMinRoughness);
  const Real hi = roughest < kMaxRoughness ? roughest : Real(kMaxRoughness);
  if (flowRate(lo) < target) return RangeChecked<double>::rejected(kErrRoughnessTooLow);
  if (flowRate(hi) > target) return RangeChecked<double>::rejected(kErrRoughnessTooHigh);
  const Real found = bisect(lo, hi, kRoughnessTolerance,
                            [&](Real roughness) { return flowRate(roughness) <= target; });
  return checkedAnswer(found, tryFlowVelocity(mFormula, mDiameter, found, mCoeffManning, mSlope,
                                              mKinematicViscosity, mFilling));
}

}  // namespace ovra
