// Mean bottom shear stress and the critical velocity of self-cleaning by kind of wastewater.

#include "engine/OvraCalculatorCls.h"
#include "engine/engine_constants.h"

namespace ovra {
namespace {

constexpr double kSpecificWeight = 9806.65;  // ρ g of water, N/m³
constexpr double kShearFactor = 1000;        // 1000 R J, the shear stress over g, kg/m²
constexpr double kMixedSewageCoeff = 13.73;  // critical velocity coefficient, mixed sewage
constexpr double kFoulSewageCoeff = 22.89;   // critical velocity coefficient, foul sewage

Real criticalVelocityCoeff(std::int16_t sewageType) {
  switch (sewageType) {
    case kMixedSewage:
      return kMixedSewageCoeff;
    case kFoulSewage:
      return kFoulSewageCoeff;
    default:
      return 0.0;
  }
}

}  // namespace

Real OvraCalculatorCls::calcCriticalVelocity(Real diameter, Real filling, Real slope,
                                             std::int16_t sewageType) const {
  const Real coeff = criticalVelocityCoeff(sewageType);
  const Real radius = calcHydraulicRadius(diameter, filling);
  const Real area = calcWettedSection(diameter, filling);
  // (1000 R J)³ K / A: grows with the cube of the slope.
  const Real x = radius * slope * kShearFactor;
  return cube(x) * coeff / area;
}

Real OvraCalculatorCls::calcSlidingTension(Real diameter, Real filling, Real slope) const {
  // τ = R ρ g J
  const Real radius = calcHydraulicRadius(diameter, filling);
  return radius * kSpecificWeight * slope;
}

double OvraCalculatorCls::SlidingTension() const {
  if (mSewerType != kGravityLine) return 0;
  return calcSlidingTension(mDiameter, mFilling, mSlope).value();
}

double OvraCalculatorCls::CriticalVelocity() const {
  if (mSewerType != kGravityLine) return 0;
  return calcCriticalVelocity(mDiameter, mFilling, mSlope, mSewageType).value();
}

}  // namespace ovra
