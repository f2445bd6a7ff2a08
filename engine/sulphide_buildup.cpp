// Sulphide build-up along the conduit: the gravity-line model with its limiting
// concentration, and the linear build-up of a full-flowing pressure line.

#include <bit>
#include <cstdint>

#include "engine/OvraCalculatorCls.h"
#include "engine/engine_constants.h"

namespace ovra {
namespace {

constexpr double kBodTempBase = 1.07;             // temperature correction base per °C
constexpr double kBodReferenceTemp = 20;          // °C
constexpr double kBodEffectFactor = 0.0005;       // gravity model, per mg/l BOD
constexpr double kVelocitySlopeExponent = 0.375;  // (v J)^(3/8)
constexpr double kSecondsPerHour = 3600;
constexpr double kSulphideRate = 0.64;          // gravity model, build-up rate per hour
constexpr double kPressureBodFactor = 4;        // pressure model, per mg/l BOD
constexpr double kPressureDiameterTerm = 0.37;  // pressure model, wall effect per m
constexpr double kPressureScale = 1000;         // pressure model, to mg/l

}  // namespace

Real OvraCalculatorCls::calcSulphideGravity(Real diameter, Real slope, Real velocity, Real filling,
                                            Real bod, Real temperature, Real residenceTime,
                                            Real concIn, Real& concLimit) const {
  auto& kept = CalcCache.sulphideGravity;
  if (kept.holds(diameter.value(), slope.value(), velocity.value(), filling.value(), bod.value(),
                 temperature.value(), residenceTime.value(), concIn.value())) {
    concLimit = kept.concLimit;
    return kept.concOut;
  }
  const Real arc = calcWettedArc(diameter, filling);
  const Real width = calcSurfaceWidth(diameter, filling);
  const Real depth = calcHydraulicDepth(diameter, filling);
  // The water's BOD and temperature are the same run after run: the record's effect stands
  // for them when both are its own, bit for bit. The empty first record's 0 is the effect of
  // a BOD and a temperature of +0 too.
  const bool sameWater =
      std::bit_cast<std::uint64_t>(kept.bod) == std::bit_cast<std::uint64_t>(bod.value()) &&
      std::bit_cast<std::uint64_t>(kept.temperature) ==
          std::bit_cast<std::uint64_t>(temperature.value());
  const Real bodEffect =
      sameWater ? Real(kept.bodEffect)
                : pow(kBodTempBase, temperature - kBodReferenceTemp) * (bod * kBodEffectFactor);
  const Real flowEffect = pow(velocity * slope, kVelocitySlopeExponent);
  // Steady state: the concentration tends to the limit exponentially with the time in hours.
  const Real limit = bodEffect / flowEffect * (arc / width);
  const Real decay = exp(flowEffect * ((residenceTime / kSecondsPerHour) * kSulphideRate) / depth);
  const Real concOut = limit - (limit - concIn) / decay;
  kept = {diameter.value(), slope.value(),       velocity.value(),      filling.value(),
          bod.value(),      temperature.value(), residenceTime.value(), concIn.value(),
          limit.value(),    concOut.value(),     arc.value(),           width.value(),
          depth.value(),    bodEffect.value()};
  concLimit = limit;
  return concOut;
}

Real OvraCalculatorCls::calcSulphidePressure(Real diameter, Real bod, Real temperature,
                                             Real residenceTime, Real concIn) const {
  auto& kept = CalcCache.sulphidePressure;
  if (!kept.holds(diameter.value(), bod.value(), temperature.value(), residenceTime.value())) {
    // Linear build-up: 0.004 BOD 1.07^(T - 20) (1 + 0.37 D) / D mg/l per hour.
    const Real buildUp =
        ((((kPressureBodFactor * (bod * pow(kBodTempBase, temperature - kBodReferenceTemp))) *
           ((1.0 + kPressureDiameterTerm * diameter) / diameter)) *
          residenceTime) /
         kSecondsPerHour) /
        kPressureScale;
    kept = {diameter.value(), bod.value(), temperature.value(), residenceTime.value(),
            buildUp.value()};
  }
  return kept.buildUp + concIn;
}

double OvraCalculatorCls::ResidenceTime() const {
  switch (mSewerType) {
    case kGravityLine:
      return (Real(mLength) / FlowVelocity()).value();
    case kPressureLine:
      return mResidenceTime;
    default:
      return 0;
  }
}

OvraCalculatorCls::SulphideOutcome OvraCalculatorCls::sulphideOutcome(Real velocity) const {
  if (mSewerType != kGravityLine)
    return {calcSulphidePressure(mDiameter, mWaterBOD, mWaterTemp, mResidenceTime,
                                 mWaterSulphideConcIn),
            0.0};
  const Real residenceTime = Real(mLength) / velocity;
  Real limit;
  const Real concOut = calcSulphideGravity(mDiameter, mSlope, velocity, mFilling, mWaterBOD,
                                           mWaterTemp, residenceTime, mWaterSulphideConcIn, limit);
  return {concOut, limit};
}

double OvraCalculatorCls::WaterSulphideConcLimit() const {
  if (mSewerType != kGravityLine) return 0;
  return sulphideOutcome(FlowVelocity()).concLimit.value();
}

double OvraCalculatorCls::WaterSulphideConcOut() const {
  return sulphideOutcome(FlowVelocity()).concOut.value();
}

double OvraCalculatorCls::getWaterSulphideConcOut() const {
  if (mSewerType != kGravityLine)
    return calcSulphidePressure(mDiameter, mWaterBOD, mWaterTemp, mResidenceTime,
                                mWaterSulphideConcIn)
        .value();
  const Real velocity = calcFlowVelocity(mFormula, mDiameter, mRoughness, mCoeffManning, mSlope,
                                         mKinematicViscosity, mFilling);
  const Real residenceTime = Real(mLength) / velocity;
  Real limit;
  return calcSulphideGravity(mDiameter, mSlope, velocity, mFilling, mWaterBOD, mWaterTemp,
                             residenceTime, mWaterSulphideConcIn, limit)
      .value();
}

}  // namespace ovra
