// The two flow laws of the partly filled pipe, Prandtl-Colebrook and Manning-Strickler, each
// as an unchecked remembering routine and a checked one, and the dispatchers over them. The
// checked routines raise what their try forms give back, so both report the same check.

#include "engine/OvraCalculatorCls.h"
#include "engine/engine_constants.h"
#include "engine/engine_limits.h"

namespace ovra {
namespace {

constexpr double kTwoG = 19.6133;               // 2 g, m/s²
constexpr double kColebrookLaminar = 2.51;      // Prandtl-Colebrook, viscous term
constexpr double kColebrookRough = 3.71;        // Prandtl-Colebrook, roughness term
constexpr double kFillingExponent = 0.625;      // partial filling, (R / Rfull)^(5/8)
constexpr double kManningExponent = 2.0 / 3.0;  // Manning-Strickler, R^(2/3)

// Each check gives the text id of the engine error it reports, 0 when the value passes.
std::int32_t diameterFault(Real diameter) {
  // Both bounds pass. A NaN is not reported as a fault: the Real comparison itself raises, here
  // and in the checks below.
  return diameter < kMinDiameter || diameter > kMaxDiameter ? kErrDiameter : 0;
}

std::int32_t slopeAndFillingFault(Real slope, Real filling) {
  if (slope < kMinSlope || slope > kMaxSlope) return kErrSlope;
  if (filling > 0.0 && filling < kMinFilling) return kErrLowFilling;
  return 0;
}

// ln 10, which the full-pipe velocity divides by: the very same expression every time, so
// it is worked out once.
Real logOfTen() {
  static const Real value = log(Real(10.0));
  return value;
}

// A velocity of 0 counts as out of range, since it lies below kMinVelocity.
std::int32_t velocityFault(Real velocity) {
  return velocity > kMaxVelocity || velocity < kMinVelocity ? kErrVelocity : 0;
}

// Prandtl-Colebrook's checks before the law, in their order.
std::int32_t prandtlColebrookInputFault(Real diameter, Real roughness, Real slope, Real filling) {
  // The first failing check decides which error is reported, so reordering them changes the error
  // for inputs with several faults.
  if (const std::int32_t fault = diameterFault(diameter)) return fault;
  if (roughness < kMinRoughness || roughness > kMaxRoughness) return kErrRoughness;
  // The ratio D / k is tested by multiplying, which needs no division by the roughness. For D =
  // 0.3 m the roughness may be at most 0.03 m; the lower limit, 0.00000375 m, is already covered
  // by kMinRoughness.
  if (kMinDiameterPerRoughness * roughness > diameter ||
      kMaxDiameterPerRoughness * roughness < diameter)
    return kErrRelRoughness;
  return slopeAndFillingFault(slope, filling);
}

// Roughness and viscosity are not arguments here, so with this law their values cannot cause a
// rejection.
std::int32_t manningStricklerInputFault(Real diameter, Real coeffManning, Real slope,
                                        Real filling) {
  if (const std::int32_t fault = diameterFault(diameter)) return fault;
  if (coeffManning < kMinCoeffManning || coeffManning > kMaxCoeffManning) return kErrCoeffManning;
  return slopeAndFillingFault(slope, filling);
}

}  // namespace

// Does no range checks, but the Real operations still raise: a slope or viscosity of 0 ends in a
// division by zero, a negative slope in an invalid call. ReynoldsNumber and the critical slope
// search call it directly to get results outside the accepted ranges too.
OvraCalculatorCls::VelocityPC OvraCalculatorCls::calcVelocityPC_(Real diameter, Real roughness,
                                                                 Real slope,
                                                                 Real kinematicViscosity,
                                                                 Real filling) const {
  // Held by reference, so that the assignment at the end replaces the record itself.
  auto& kept = CalcCache.prandtlColebrook;
  if (kept.holds(diameter.value(), roughness.value(), slope.value(), kinematicViscosity.value(),
                 filling.value()))
    return {kept.velocity, kept.reynolds};
  // Prandtl-Colebrook, full pipe: v = -2 log10(2.51 ν / (D s) + k / (3.71 D)) s, s = sqrt(2gJD)
  const Real s = sqrt(slope * kTwoG * diameter);
  // With the default properties s is about 0.1715 m/s and x about 0.0000634 + 0.000449 = 0.000513.
  // Its decimal logarithm is about -3.29, which gives a full-pipe velocity of about 1.13 m/s.
  const Real x = kinematicViscosity * kColebrookLaminar / diameter / s +
                 roughness / kColebrookRough / diameter;
  // Dividing by ln 10 turns the natural logarithm into the decimal one. The velocity is positive
  // only while x is below 1; for D / k of at least 10 the roughness term is at most 1 / 37.1,
  // about 0.027.
  const Real fullVelocity = (log(x) * -2.0) / logOfTen() * s;
  const Real fullRadius = calcHydraulicRadius(diameter, 1.0);
  const Real radius = calcHydraulicRadius(diameter, filling);
  // Partial filling scales the full-pipe velocity by (R / Rfull)^(5/8).
  const Real fillingFactor = pow(radius / fullRadius, kFillingExponent);
  // At filling 1.0 both radii come from the same arguments, so the factor is 1 and the full-pipe
  // velocity is returned unchanged.
  const Real velocity = fillingFactor * fullVelocity;
  // Formed with the pipe diameter even when the pipe is partly filled, not with four times the
  // hydraulic radius. The default properties give about 260,000.
  const Real reynolds = velocity * diameter / kinematicViscosity;
  // Written last, so an operation that raises leaves the previous record whole. The values must
  // follow the field order of the struct: they are all doubles, and a swapped pair would still
  // compile.
  kept = {diameter.value(),           roughness.value(),    slope.value(),
          kinematicViscosity.value(), filling.value(),      velocity.value(),
          reynolds.value(),           fullVelocity.value(), fillingFactor.value()};
  return {velocity, reynolds};
}

// Range violations come back as a fault, which lets a caller go on without an exception.
// Arithmetic errors such as a NaN input still raise CalcError from here.
RangeChecked<Real> OvraCalculatorCls::tryVelocityPC(Real diameter, Real roughness, Real slope,
                                                    Real kinematicViscosity, Real filling) const {
  // Tested before the law runs, so rejected inputs neither reach the formula nor replace the kept
  // record.
  if (const std::int32_t fault = prandtlColebrookInputFault(diameter, roughness, slope, filling))
    return RangeChecked<Real>::rejected(fault);
  const VelocityPC result =
      calcVelocityPC_(diameter, roughness, slope, kinematicViscosity, filling);
  // The Reynolds number is tested before the velocity and wins when both are out of range. The
  // record is already replaced by then, which does no harm to later calls because these tests run
  // again on remembered values.
  if (result.reynolds < kMinReynolds || result.reynolds > kMaxReynolds)
    return RangeChecked<Real>::rejected(kErrReynolds);
  // The velocity is handed over even when it is out of range, so callers must look at the fault
  // before using the value.
  return {result.velocity, velocityFault(result.velocity)};
}

Real OvraCalculatorCls::calcVelocityPC(Real diameter, Real roughness, Real slope,
                                       Real kinematicViscosity, Real filling) const {
  return tryVelocityPC(diameter, roughness, slope, kinematicViscosity, filling).orRaise();
}

// Partial filling enters through the radius alone, without the scaling from a full pipe that
// Prandtl-Colebrook uses. For a full 0.3 m pipe R is 0.075 m, so a coefficient of 90 and a slope
// of 0.005 give 0.178 * 90 * 0.0707, about 1.13 m/s.
Real OvraCalculatorCls::calcVelocityMS_(Real diameter, Real coeffManning, Real slope,
                                        Real filling) const {
  auto& kept = CalcCache.manningStrickler;
  if (kept.holds(diameter.value(), coeffManning.value(), slope.value(), filling.value()))
    return kept.velocity;
  // Manning-Strickler on the hydraulic radius of the partly filled section itself.
  const Real radius = calcHydraulicRadius(diameter, filling);
  const Real velocity = pow(radius, kManningExponent) * coeffManning * sqrt(slope);
  kept = {diameter.value(), coeffManning.value(), slope.value(), filling.value(), velocity.value()};
  return velocity;
}

RangeChecked<Real> OvraCalculatorCls::tryVelocityMS(Real diameter, Real coeffManning, Real slope,
                                                    Real filling) const {
  if (const std::int32_t fault = manningStricklerInputFault(diameter, coeffManning, slope, filling))
    return RangeChecked<Real>::rejected(fault);
  const Real velocity = calcVelocityMS_(diameter, coeffManning, slope, filling);
  // No Reynolds test here, as this law has no viscosity to form the number with.
  return {velocity, velocityFault(velocity)};
}

Real OvraCalculatorCls::calcVelocityMS(Real diameter, Real coeffManning, Real slope,
                                       Real filling) const {
  return tryVelocityMS(diameter, coeffManning, slope, filling).orRaise();
}

// Takes both roughness and Manning coefficient so that callers need not know the law; the one that
// the chosen law does not use is ignored and not checked.
RangeChecked<Real> OvraCalculatorCls::tryFlowVelocity(std::int16_t formula, Real diameter,
                                                      Real roughness, Real coeffManning, Real slope,
                                                      Real kinematicViscosity, Real filling) const {
  if (formula == kPrandtlColebrook)
    return tryVelocityPC(diameter, roughness, slope, kinematicViscosity, filling);
  if (formula == kManningStrickler) return tryVelocityMS(diameter, coeffManning, slope, filling);
  return RangeChecked<Real>::rejected(kErrFormula);
}

Real OvraCalculatorCls::calcFlowVelocity(std::int16_t formula, Real diameter, Real roughness,
                                         Real coeffManning, Real slope, Real kinematicViscosity,
                                         Real filling) const {
  return tryFlowVelocity(formula, diameter, roughness, coeffManning, slope, kinematicViscosity,
                         filling)
      .orRaise();
}

// The unchecked counterpart of calcFlowVelocity: only an unknown formula is an engine error, and
// it is raised at once. The function ends without a return, so it relies on raiseEngineError not
// coming back.
Real OvraCalculatorCls::calcFlowVelocity_(std::int16_t formula, Real diameter, Real roughness,
                                          Real coeffManning, Real slope, Real kinematicViscosity,
                                          Real filling) const {
  if (formula == kPrandtlColebrook)
    return calcVelocityPC_(diameter, roughness, slope, kinematicViscosity, filling).velocity;
  if (formula == kManningStrickler) return calcVelocityMS_(diameter, coeffManning, slope, filling);
  raiseEngineError(kErrFormula);
}

RangeChecked<Real> OvraCalculatorCls::tryFlowRate(std::int16_t formula, Real diameter,
                                                  Real roughness, Real coeffManning, Real slope,
                                                  Real kinematicViscosity, Real filling) const {
  const RangeChecked<Real> velocity = tryFlowVelocity(formula, diameter, roughness, coeffManning,
                                                      slope, kinematicViscosity, filling);
  // The failed velocity is passed on with its own fault, so a flow rate reports the same errors as
  // the velocity. The flow rate itself has no range of its own.
  if (velocity.failed()) return velocity;
  // For the default pipe, 1.13 m/s times 0.0707 m² is about 0.080 m³/s.
  return {velocity.value * calcWettedSection(diameter, filling), 0};
}

Real OvraCalculatorCls::calcFlowRate(std::int16_t formula, Real diameter, Real roughness,
                                     Real coeffManning, Real slope, Real kinematicViscosity,
                                     Real filling) const {
  return tryFlowRate(formula, diameter, roughness, coeffManning, slope, kinematicViscosity, filling)
      .orRaise();
}

double OvraCalculatorCls::calcFlowRate_(std::int16_t pFormula, double pDiameter, double pRoughness,
                                        double pCoeffManning, double pSlope,
                                        double pKinematicViscosity, double pFilling) const {
  const Real velocity = calcFlowVelocity_(pFormula, pDiameter, pRoughness, pCoeffManning, pSlope,
                                          pKinematicViscosity, pFilling);
  return (velocity * calcWettedSection(pDiameter, pFilling)).value();
}

// For other sewer types the properties are not even checked, so an out-of-range diameter raises
// only on a gravity line.
double OvraCalculatorCls::FlowVelocity() const {
  if (mSewerType != kGravityLine) return 0;
  return calcFlowVelocity(mFormula, mDiameter, mRoughness, mCoeffManning, mSlope,
                          mKinematicViscosity, mFilling)
      .value();
}

double OvraCalculatorCls::FlowRate() const { return tryFlowRate().orRaise(); }

RangeChecked<double> OvraCalculatorCls::tryFlowRate() const {
  if (mSewerType != kGravityLine) return {0, 0};
  const RangeChecked<Real> flowRate = tryFlowRate(mFormula, mDiameter, mRoughness, mCoeffManning,
                                                  mSlope, mKinematicViscosity, mFilling);
  // On a fault the number only fills the place of a result; FlowRate raises instead of returning
  // it.
  return {flowRate.value.value(), flowRate.fault};
}

// Uses Prandtl-Colebrook whatever Formula holds, and without range checks, so a value below
// kMinReynolds is returned and not raised. After FlowVelocity with that law and unchanged
// properties, the kept record answers.
double OvraCalculatorCls::ReynoldsNumber() const {
  if (mSewerType != kGravityLine) return 0;
  return calcVelocityPC_(mDiameter, mRoughness, mSlope, mKinematicViscosity, mFilling)
      .reynolds.value();
}

}  // namespace ovra
