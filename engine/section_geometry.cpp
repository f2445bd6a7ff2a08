// Geometry of the partly filled circular section: wetted section, wetted arc, surface width
// and the two ratios formed from them. The half-angle is always atan(sqrt((1 - h) / h)).

#include <bit>
#include <cstdint>

#include "engine/OvraCalculatorCls.h"
#include "engine/engine_constants.h"
#include "engine/engine_limits.h"

namespace ovra {
namespace {

void checkFillingRange(Real filling) {
  if (filling < 0.0 || filling > 1.0) raiseEngineError(kErrFillingRange);
}

// Half-angle α at the water surface, rad: 0 for a full pipe, π/4 for a half-full one. The
// three records keep the angle of the filling they were computed for, and a run asks for
// the section, the arc and the width of one filling in turn, so the angle is taken from a
// record of the very same filling where one holds it. A record of filling +0 is only ever
// the first, empty one: at 0 the angle divides by zero.
Real halfAngle(const CalcCacheType& kept, Real filling) {
  const auto bits = std::bit_cast<std::uint64_t>(filling.value());
  const auto holds = [bits](double h) {
    return bits != 0 && std::bit_cast<std::uint64_t>(h) == bits;
  };
  if (holds(kept.arc.h)) return kept.arc.alpha;
  if (holds(kept.section.h)) return kept.section.alpha;
  if (holds(kept.width.h)) return kept.width.alpha;
  return atan(sqrt((1.0 - filling) / filling));
}

}  // namespace

Real OvraCalculatorCls::calcWettedSection(Real diameter, Real filling) const {
  auto& kept = CalcCache.section;
  if (kept.holds(diameter.value(), filling.value())) return kept.area;
  checkFillingRange(filling);
  const Real alpha = halfAngle(CalcCache, filling);
  const Real width = 2.0 * sqrt((1.0 - filling) * filling);
  const Real areaFactor = ((filling - 0.5) * width) / 2.0 + (kPi - 2.0 * alpha) / 4.0;
  const Real area = areaFactor * diameter * diameter;
  kept = {diameter.value(), filling.value(), area.value(),      filling.value(),
          alpha.value(),    width.value(),   areaFactor.value()};
  return area;
}

Real OvraCalculatorCls::calcWettedArc(Real diameter, Real filling) const {
  auto& kept = CalcCache.arc;
  if (kept.holds(diameter.value(), filling.value())) return kept.arc;
  checkFillingRange(filling);
  const Real alpha = halfAngle(CalcCache, filling);
  const Real phi = kPi - 2.0 * alpha;
  const Real arc = phi * diameter;
  kept = {diameter.value(), filling.value(), arc.value(),
          filling.value(),  alpha.value(),   phi.value()};
  return arc;
}

Real OvraCalculatorCls::calcSurfaceWidth(Real diameter, Real filling) const {
  auto& kept = CalcCache.width;
  if (kept.holds(diameter.value(), filling.value())) return kept.width;
  checkFillingRange(filling);
  const Real alpha = halfAngle(CalcCache, filling);
  const Real phi = kPi - 2.0 * alpha;
  const Real width = sin(phi) * diameter;
  kept = {diameter.value(), filling.value(), width.value(),
          filling.value(),  alpha.value(),   phi.value()};
  return width;
}

Real OvraCalculatorCls::calcHydraulicRadius(Real diameter, Real filling) const {
  if (diameter == 0.0 && filling == 0.0) return 0.0;
  const Real arc = calcWettedArc(diameter, filling);
  const Real area = calcWettedSection(diameter, filling);
  return area / arc;
}

Real OvraCalculatorCls::calcHydraulicDepth(Real diameter, Real filling) const {
  if (diameter == 0.0 && filling == 0.0) return 0.0;
  const Real width = calcSurfaceWidth(diameter, filling);
  const Real area = calcWettedSection(diameter, filling);
  return area / width;
}

double OvraCalculatorCls::WettetSection() const {
  if (mSewerType != kGravityLine) return 0;
  return calcWettedSection(mDiameter, mFilling).value();
}

double OvraCalculatorCls::WettetArc() const {
  if (mSewerType != kGravityLine) return 0;
  return calcWettedArc(mDiameter, mFilling).value();
}

double OvraCalculatorCls::HydraulicRadius() const {
  if (mSewerType != kGravityLine) return 0;
  return calcHydraulicRadius(mDiameter, mFilling).value();
}

double OvraCalculatorCls::HydraulicDepth() const {
  if (mSewerType != kGravityLine) return 0;
  return calcHydraulicDepth(mDiameter, mFilling).value();
}

}  // namespace ovra
