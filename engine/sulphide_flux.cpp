// Sulphide flux to the sewer atmosphere and onto the exposed pipe wall, the alkalinity of
// the wall material and the corrosion rate of a cement-bound wall, for gravity lines.

#include "engine/OvraCalculatorCls.h"
#include "engine/engine_constants.h"

namespace ovra {
namespace {

constexpr double kVelocitySlopeExponent = 0.375;  // (J v)^(3/8)
constexpr double kReleaseCoeff = 0.7;             // flux to the atmosphere, g/m²/h per mg/l
constexpr double kPercent = 100;
constexpr double kCaOMolarMass = 56;      // g/mol; CaCO3 is 100 g/mol
constexpr double kCorrosionCoeff = 11.5;  // mm/yr per g/m²/h over the alkalinity
constexpr double kLowConc = 1.0;          // mg/l
constexpr double kMediumConc = 5.0;       // mg/l
constexpr double kLowConcShare = 0.8;     // share of the flux that reacts, S <= 1 mg/l
constexpr double kMediumConcShare = 0.7;  // 1 < S <= 5 mg/l
constexpr double kHighConcShare = 0.6;    // S > 5 mg/l

}  // namespace

Real OvraCalculatorCls::calcFluxToAtmosphere(Real concOut, Real slope, Real velocity,
                                             Real releaseFactor) const {
  return ((pow(slope * velocity, kVelocitySlopeExponent) * kReleaseCoeff) * releaseFactor) *
         concOut;
}

// The flux released across the water surface B is spread over the unwetted part of the
// circumference, π D - P; for a full pipe that is 0 and the division raises.
Real OvraCalculatorCls::calcFluxToPipeWall(Real diameter, Real filling,
                                           Real fluxToAtmosphere) const {
  const Real width = calcSurfaceWidth(diameter, filling);
  const Real arc = calcWettedArc(diameter, filling);
  return (width * fluxToAtmosphere) / (kPi * diameter - arc);
}

// Mass share of CaO in the wall material, scaled by 100/56 to its CaCO3 equivalent.
Real OvraCalculatorCls::calcAlkalinity(Real materialDensity, Real cementContent,
                                       Real cementCaOContent) const {
  return cementContent * cementCaOContent * kPercent / materialDensity / kCaOMolarMass;
}

Real OvraCalculatorCls::calcCorrosionRate(Real concOut, Real fluxToPipeWall,
                                          Real alkalinity) const {
  const Real share = concOut <= kLowConc      ? Real(kLowConcShare)
                     : concOut <= kMediumConc ? Real(kMediumConcShare)
                                              : Real(kHighConcShare);
  return share * kCorrosionCoeff * fluxToPipeWall / alkalinity;
}

double OvraCalculatorCls::SulphideFluxToAtmosphere() const {
  if (mSewerType != kGravityLine) return 0;
  const Real concOut = WaterSulphideConcOut();
  const Real velocity = FlowVelocity();
  return calcFluxToAtmosphere(concOut, mSlope, velocity, sulphideReleaseFactor).value();
}

double OvraCalculatorCls::SulphideFluxToPipeWall() const {
  if (mSewerType != kGravityLine) return 0;
  return calcFluxToPipeWall(mDiameter, mFilling, SulphideFluxToAtmosphere()).value();
}

double OvraCalculatorCls::PipeWallCorrosionRate() const {
  if (mSewerType != kGravityLine) return 0;
  const Real concOut = WaterSulphideConcOut();
  const Real fluxToPipeWall = SulphideFluxToPipeWall();
  const Real alkalinity =
      calcAlkalinity(mPipeWallMaterialDensity, mPipeWallCementContent, mPipeWallCementCaOContent);
  return calcCorrosionRate(concOut, fluxToPipeWall, alkalinity).value();
}

double OvraCalculatorCls::PipeMaterialAlkalinity() const {
  return calcAlkalinity(mPipeWallMaterialDensity, mPipeWallCementContent, mPipeWallCementCaOContent)
      .value();
}

}  // namespace ovra
