// The calculator object: stored properties, their defaults and the Formula conversion.

#include <cmath>

#include "engine/OvraCalculatorCls.h"
#include "engine/engine_constants.h"

namespace ovra {
namespace {

// Rounds to the nearest 16-bit integer, halves to the even neighbour, as the formula code is
// stored. NaN and values outside -32768..32767 after rounding raise the overflow error.
std::int16_t roundToInt16(double value) {
  // The range is tested before the cast because converting a double that does not fit into a
  // 16-bit integer is undefined in C++.
  constexpr double kLowest = -32768.5;  // rounds to -32768 (even)
  constexpr double kHighest = 32767.5;  // rounds to 32768, checked below
  // Written as a negated test so that NaN, for which both comparisons are false, raises as well.
  if (!(value >= kLowest && value <= kHighest)) raiseArithmeticError(kErrOverflow);
  const double below = std::floor(value);
  // Since floor goes down for negative values too, the fraction lies in 0..1 and one rule serves
  // both signs: -1.5 gives -2 and 0.5.
  const double fraction = value - below;
  double rounded = fraction > 0.5 ? below + 1 : below;
  // A tie moves up only from an odd neighbour: 1.5 becomes 2, 2.5 stays 2, -1.5 stays -2. The
  // remainder of an odd negative number is -1, hence the test against 0 and not against 1.
  if (fraction == 0.5 && std::fmod(below, 2.0) != 0.0) rounded = below + 1;
  // Only 32767.5 is stopped here: 32767 is odd, so the tie goes up to 32768, one more than the
  // type holds.
  if (rounded > 32767.0) raiseArithmeticError(kErrOverflow);
  return static_cast<std::int16_t>(rounded);
}

}  // namespace

OvraCalculatorCls::OvraCalculatorCls() { initialize(); }

// The steps assign constants to separate fields, so their order does not matter. The remembered
// results in CalcCache are left alone, as they are matched by input values and not by the state of
// the object.
void OvraCalculatorCls::initialize() {
  setDefaultFormula();
  setDefaultDiameter();
  setDefaultRoughness();
  setDefaultCoeffManning();
  setDefaultSlope();
  setDefaultLength();
  setDefaultFilling();
  setDefaultSewerType();
  setDefaultWaterParameters();
  setDefaultPipeMaterialParameters();
  setDefaultResidenceTime();
}

// Rounding comes before the assignment, so a value that raises leaves the old formula in place.
// Only the 16-bit range is tested: 1.5 is stored as 2, which the flow laws later refuse with
// kErrFormula.
void OvraCalculatorCls::Formula(double pFormula) { mFormula = roundToInt16(pFormula); }
double OvraCalculatorCls::Formula() const { return mFormula; }
// Stored as given, like the values of the setters below. The ranges are tested when a checked
// result is asked for, so diameter and roughness, which are also limited against each other, can
// be set in either order.
void OvraCalculatorCls::Diameter(double pDiameter) { mDiameter = pDiameter; }
double OvraCalculatorCls::Diameter() const { return mDiameter; }
void OvraCalculatorCls::Roughness(double pRoughness) { mRoughness = pRoughness; }
double OvraCalculatorCls::Roughness() const { return mRoughness; }
void OvraCalculatorCls::CoeffManning(double pCoeffManning) { mCoeffManning = pCoeffManning; }
double OvraCalculatorCls::CoeffManning() const { return mCoeffManning; }
void OvraCalculatorCls::Slope(double pSlope) { mSlope = pSlope; }
double OvraCalculatorCls::Slope() const { return mSlope; }
void OvraCalculatorCls::Length(double pLength) { mLength = pLength; }
double OvraCalculatorCls::Length() const { return mLength; }
void OvraCalculatorCls::Filling(double pFilling) { mFilling = pFilling; }
double OvraCalculatorCls::Filling() const { return mFilling; }
void OvraCalculatorCls::KinematicViscosity(double pKinematicViscosity) {
  mKinematicViscosity = pKinematicViscosity;
}
double OvraCalculatorCls::KinematicViscosity() const { return mKinematicViscosity; }
void OvraCalculatorCls::WaterTemp(double pWaterTemp) { mWaterTemp = pWaterTemp; }
double OvraCalculatorCls::WaterTemp() const { return mWaterTemp; }
void OvraCalculatorCls::WaterBOD(double pWaterBOD) { mWaterBOD = pWaterBOD; }
double OvraCalculatorCls::WaterBOD() const { return mWaterBOD; }
void OvraCalculatorCls::WaterSulphideConcIn(double pWaterSulphideConcIn) {
  mWaterSulphideConcIn = pWaterSulphideConcIn;
}
double OvraCalculatorCls::WaterSulphideConcIn() const { return mWaterSulphideConcIn; }
// With any value other than kGravityLine, FlowVelocity, FlowRate and ReynoldsNumber return 0
// without calculating.
void OvraCalculatorCls::SewerType(std::int16_t pSewerType) { mSewerType = pSewerType; }
std::int16_t OvraCalculatorCls::SewerType() const { return mSewerType; }
void OvraCalculatorCls::SewageType(std::int16_t pSewageType) { mSewageType = pSewageType; }
std::int16_t OvraCalculatorCls::SewageType() const { return mSewageType; }
void OvraCalculatorCls::PipeWallMaterialDensity(double pMaterialDensity) {
  mPipeWallMaterialDensity = pMaterialDensity;
}
double OvraCalculatorCls::PipeWallMaterialDensity() const { return mPipeWallMaterialDensity; }
void OvraCalculatorCls::PipeWallCementContent(double pCementContent) {
  mPipeWallCementContent = pCementContent;
}
double OvraCalculatorCls::PipeWallCementContent() const { return mPipeWallCementContent; }
void OvraCalculatorCls::PipeWallCementCaOContent(double pCementCaOContent) {
  mPipeWallCementCaOContent = pCementCaOContent;
}
double OvraCalculatorCls::PipeWallCementCaOContent() const { return mPipeWallCementCaOContent; }
void OvraCalculatorCls::ResidenceTime(double pResidenceTime) { mResidenceTime = pResidenceTime; }

void OvraCalculatorCls::setDefaultFormula() { mFormula = kPrandtlColebrook; }
void OvraCalculatorCls::setDefaultDiameter() { mDiameter = 0.3; }
// 0.5 mm, which with the default diameter gives D / k = 600, inside the accepted 10..80000.
void OvraCalculatorCls::setDefaultRoughness() { mRoughness = 0.0005; }
void OvraCalculatorCls::setDefaultCoeffManning() { mCoeffManning = 90; }
void OvraCalculatorCls::setDefaultSlope() { mSlope = 0.005; }
void OvraCalculatorCls::setDefaultLength() { mLength = 100; }
// A full pipe. This lies above kMaxFlowFilling, so a gravity line left at its defaults gets the
// overfilled warning from getComments.
void OvraCalculatorCls::setDefaultFilling() { mFilling = 1.0; }
void OvraCalculatorCls::setDefaultSewerType() { mSewerType = kGravityLine; }
void OvraCalculatorCls::setDefaultResidenceTime() { mResidenceTime = 900; }

void OvraCalculatorCls::setDefaultWaterParameters() {
  mKinematicViscosity = 0.0000013;
  mWaterTemp = 16;
  mWaterBOD = 180;
  sulphideReleaseFactor = 0.5;
  mWaterSulphideConcIn = 0;
  mSewageType = kMixedSewage;
}

void OvraCalculatorCls::setDefaultPipeMaterialParameters() {
  mPipeWallMaterialDensity = 2400;
  mPipeWallCementContent = 400;
  mPipeWallCementCaOContent = 0.64;
}

}  // namespace ovra
