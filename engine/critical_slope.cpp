// Critical slope: the slope at which the bottom shear stress reaches a minimum, raised where
// the flow would stay faster than the critical velocity, corrected for the roughness.

#include <array>

#include "engine/OvraCalculatorCls.h"
#include "engine/bisection.h"
#include "engine/engine_limits.h"

namespace ovra {
namespace {

constexpr double kWaterDensity = 1000;        // kg/m³
constexpr double kGravity = 9.80665;          // m/s²
constexpr double kSlopeTolerance = 0.000005;  // m/m
constexpr double kMillimetresPerMetre = 1000;

// One segment [x1, x2) of the roughness factor table, roughness in mm.
struct FactorSegment {
  double x1, y1, x2, y2;
};

constexpr double kSmoothestTabled = 0.1;  // mm; below it the factor is 0
constexpr std::array<FactorSegment, 7> kRoughnessFactors{{
    {0.1, 1.103, 0.25, 1.074},
    {0.25, 1.074, 0.4, 1.057},
    {0.4, 1.057, 0.5, 1.048},
    {0.5, 1.048, 0.75, 1.031},
    {0.75, 1.031, 1.0, 1.017},
    {1.0, 1.017, 1.5, 1.000},
    {1.5, 1.000, 3.0, 0.963},
}};

}  // namespace

// Returns 0 below 0.1 mm and from 3.0 mm up, else the table interpolated linearly.
Real OvraCalculatorCls::calcRoughnessFactor(Real roughness) const {
  const Real x = roughness * kMillimetresPerMetre;
  if (x < kSmoothestTabled) return 0.0;
  for (const FactorSegment& segment : kRoughnessFactors)
    if (segment.x2 > x) return calcInterpolation(x, segment.x1, segment.y1, segment.x2, segment.y2);
  return 0.0;
}

Real OvraCalculatorCls::calcInterpolation(Real x, Real x1, Real y1, Real x2, Real y2) const {
  return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
}

// Starts from the slope J0 at which ρ g R J reaches the minimum shear stress. Where the
// Prandtl-Colebrook velocity there exceeds the critical velocity, bisects [J0, kMaxSlope] down
// to 0.000005 for the slope at which the velocity has come down to it (a velocity at least the
// critical one moves the lower end up). The slope times the roughness factor is checked once
// with the selected flow law. Raises kErrCriticalSlopeDiameter for a diameter outside
// 0.1..1.0 m, then kErrShearStress for a shear stress outside 1.0..3.0 N/m², then the errors
// of the final check.
double OvraCalculatorCls::findCriticalSlope(double minimumSlidingTension) const {
  return tryFindCriticalSlope(minimumSlidingTension).orRaise();
}

RangeChecked<double> OvraCalculatorCls::tryFindCriticalSlope(double minimumSlidingTension) const {
  const Real diameter = mDiameter;
  const Real filling = mFilling;
  const Real roughness = mRoughness;
  const Real tension = minimumSlidingTension;
  if (diameter < kMinCriticalSlopeDiameter || diameter > kMaxCriticalSlopeDiameter)
    return RangeChecked<double>::rejected(kErrCriticalSlopeDiameter);
  if (tension < kMinShearStress || tension > kMaxShearStress)
    return RangeChecked<double>::rejected(kErrShearStress);
  const Real radius = calcHydraulicRadius(diameter, filling);
  const Real startSlope = tension / kWaterDensity / kGravity / radius;
  // Critical velocity first, then the Prandtl-Colebrook velocity, whatever Formula holds.
  struct Velocities {
    Real critical, flow;  // m/s
  };
  const auto velocitiesAt = [&](Real slope) {
    const Real critical = calcCriticalVelocity(diameter, filling, slope, mSewageType);
    const Real flow =
        calcVelocityPC_(diameter, roughness, slope, mKinematicViscosity, filling).velocity;
    return Velocities{critical, flow};
  };
  Real slope = startSlope;
  const Velocities start = velocitiesAt(startSlope);
  if (start.flow > start.critical) {
    slope = bisect(startSlope, kMaxSlope, kSlopeTolerance, [&](Real trial) {
      const Velocities at = velocitiesAt(trial);
      return at.flow < at.critical;
    });
  }
  const Real criticalSlope = calcRoughnessFactor(roughness) * slope;
  const RangeChecked<Real> finalCheck = tryFlowVelocity(
      mFormula, diameter, roughness, mCoeffManning, criticalSlope, mKinematicViscosity, filling);
  if (finalCheck.failed()) return RangeChecked<double>::rejected(finalCheck.fault);
  return {criticalSlope.value(), 0};
}

}  // namespace ovra
