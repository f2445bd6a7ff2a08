/*
 * Tests findCriticalSlope, which derives a slope from a required shear stress. The starting value
 * is the stress / (1000 · 9.80665 · hydraulic radius) times a factor for the roughness; in some
 * cases a search that depends on the sewage type then ends at a steeper slope. Diameters and
 * stresses outside the method's ranges raise errors, with the diameter tested first.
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

OvraCalculatorCls pipe(double diameter, double filling, double roughness, std::int16_t sewage = 0) {
  OvraCalculatorCls engine;
  engine.Diameter(diameter);
  engine.Filling(filling);
  engine.Roughness(roughness);
  engine.SewageType(sewage);
  return engine;
}

TEST(CriticalSlope, WorkedValues) {
  struct Case {
    const char* name;
    double diameter, filling, roughness, tension;
    std::int16_t sewage;
    const char* slope;
  };
  // In the first row the radius of the half-full pipe is 0.3 / 4 = 0.075 m, and 2 / 1000 / 9.80665
  // / 0.075 = 0.0027192. The second multiplies this by 1.048. In the third the formula gives about
  // 0.00041, so the expected 0.0012458 comes from the search.
  const Case cases[] = {
      {"no search, factor 1", 0.3, 0.5, 0.0015, 2.0, 0, "0.0027192"},
      {"no search, factor 1.048", 0.3, 0.5, 0.0005, 2.0, 0, "0.0028498"},
      {"search, mixed sewage", 1.0, 0.5, 0.0015, 1.0, 0, "0.0012458"},
      {"search, foul sewage", 1.0, 0.5, 0.0015, 1.0, 1, "0.0010116"},
  };
  for (const auto& c : cases) {
    const auto engine = pipe(c.diameter, c.filling, c.roughness, c.sewage);
    EXPECT_FIGURE(engine.findCriticalSlope(c.tension), c.slope) << c.name;
  }
}

TEST(CriticalSlope, WithoutSearchTheResultIsExactlyTheShearStressSlopeTimesTheFactor) {
  const auto engine = pipe(0.3, 0.5, 0.0005);
  const double radius = engine.HydraulicRadius();
  // The comparison is exact, so the order of the divisions matters: regrouping them could change
  // the last bit.
  EXPECT_EQ(engine.findCriticalSlope(2.0), 1.048 * (2.0 / 1000 / 9.80665 / radius));
}

TEST(CriticalSlope, RoughnessFactorInterpolatesTheTable) {
  struct Case {
    double roughness;  // m
    const char* factor;
  };
  // The range includes its lower end of 0.1 mm but not its upper end of 3.0 mm, and outside it the
  // factor is 0 rather than an error.
  const Case cases[] = {{0.0001, "1.103"}, {0.0003, "1.0683"}, {0.0015, "1.000"},
                        {0.0005, "1.048"}, {0.00005, "0"},     {0.003, "0"},
                        {0.0031, "0"},     {0.00009999, "0"}};
  const OvraCalculatorCls engine;
  for (const auto& c : cases)
    EXPECT_FIGURE(Probe::roughnessFactor(engine, c.roughness), c.factor) << c.roughness;
  // Just inside the upper end the factor is still about 0.963, so it drops to 0 in one step
  // instead of fading out.
  const double justBelowTop = Probe::roughnessFactor(engine, 0.002999);
  EXPECT_GT(justBelowTop, 0.963);
  EXPECT_LT(justBelowTop, 0.9631);
  EXPECT_EQ(Probe::roughnessFactor(engine, 0.0015), 1.0);
}

TEST(CriticalSlope, RangesOfTheMethodAndTheirErrors) {
  struct Case {
    const char* name;
    double diameter, roughness, tension;
    int error;  // 0: a slope is returned
  };
  // Both ends of the diameter and shear stress ranges are accepted. A roughness outside the table
  // has no error of its own: its factor 0 makes the slope 0, which fails as a slope error.
  const Case cases[] = {
      {"smallest diameter", 0.1, 0.0005, 2.0, 0},
      {"largest diameter", 1.0, 0.0005, 2.0, 0},
      {"lowest shear stress", 0.3, 0.0005, 1.0, 0},
      {"highest shear stress", 0.3, 0.0005, 3.0, 0},
      {"diameter too small", 0.0999, 0.0005, 2.0, kErrCriticalSlopeDiameter},
      {"diameter too large", 1.01, 0.0005, 2.0, kErrCriticalSlopeDiameter},
      {"shear stress too low", 0.3, 0.0005, 0.99, kErrShearStress},
      {"shear stress too high", 0.3, 0.0005, 3.01, kErrShearStress},
      {"diameter reported before the shear stress", 2.0, 0.0005, 5.0, kErrCriticalSlopeDiameter},
      {"roughness 3.0 mm: factor 0, slope error", 0.3, 0.003, 2.0, kErrSlope},
      {"roughness 0.05 mm: factor 0, slope error", 0.3, 0.00005, 2.0, kErrSlope},
  };
  for (const auto& c : cases) {
    const auto engine = pipe(c.diameter, 0.5, c.roughness);
    if (c.error == 0)
      EXPECT_GT(engine.findCriticalSlope(c.tension), 0.0) << c.name;
    else
      EXPECT_RAISES(engine.findCriticalSlope(c.tension), engineError(c.error)) << c.name;
  }
}

TEST(CriticalSlope, ManningStricklerOnlyInTheFinalCheck) {
  auto engine = pipe(0.3, 0.5, 0.0015);
  const double prandtlColebrook = engine.findCriticalSlope(2.0);
  engine.Formula(kManningStrickler);
  EXPECT_EQ(engine.findCriticalSlope(2.0), prandtlColebrook);
  // The slope was identical under both laws, so the coefficient shows itself through the closing
  // check, which refuses 60.
  engine.CoeffManning(60);
  EXPECT_RAISES(engine.findCriticalSlope(2.0), engineError(kErrCoeffManning));
}

TEST(CriticalSlope, SewageWithoutCriticalVelocitySearchesUpToTheTop) {
  // Sewage type 2 has no critical velocity to stop at, so the search runs on and ends less than
  // 0.000005 below 0.48.
  const auto engine = pipe(0.3, 0.5, 0.0015, 2);
  const double slope = engine.findCriticalSlope(2.0);
  EXPECT_LT(slope, 0.48);
  EXPECT_GT(slope, 0.48 - 0.000005);
}

TEST(CriticalSlope, NaNInputsGiveNoNumber) {
  const auto engine = pipe(0.3, 0.5, 0.0015);
  // With plain doubles a NaN is neither below nor above a limit and could slip through range
  // checks; a checked comparison raises.
  EXPECT_RAISES(engine.findCriticalSlope(std::numeric_limits<double>::quiet_NaN()), kInvalidCall);
  const auto nanRoughness = pipe(0.3, 0.5, std::numeric_limits<double>::quiet_NaN());
  EXPECT_RAISES(nanRoughness.findCriticalSlope(2.0), kInvalidCall);
}

}  // namespace
}  // namespace ovra
