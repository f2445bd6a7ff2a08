/*
 * Checks the shear stress and the critical velocity of a pipe, from worked figures to inputs that
 * raise. Each check reads one property of a new engine built by pipe(), so no result remembered
 * from another case can answer. Both properties rest on the section geometry, and its errors come
 * through them.
 */
#include <gtest/gtest.h>

#include "engine/OvraCalculatorCls.h"
#include "engine/engine_limits.h"
#include "tests/engine/expect_calc_error.h"
#include "tests/engine/expect_figure.h"

namespace ovra {
namespace {

OvraCalculatorCls pipe(double diameter, double filling, double slope, std::int16_t sewage = 0) {
  OvraCalculatorCls engine;
  engine.Diameter(diameter);
  engine.Filling(filling);
  engine.Slope(slope);
  engine.SewageType(sewage);
  return engine;
}

TEST(ShearStress, WorkedShearStressesAndCriticalVelocities) {
  struct Case {
    double diameter, filling, slope;
    const char *tension, *mixed, *foul;  // τ N/m², vc m/s for SewageType 0 and 1
  };
  // The stress goes with hydraulic radius times slope: 0.3 m half full and full share the radius
  // 0.075, hence 3.67749 twice. The critical velocities go with the cube of the stress over the
  // wetted area, so twice the area halves 20.4862 to 10.2431.
  const Case cases[] = {
      {0.3, 0.5, 0.005, "3.67749", "20.4862", "34.1537"},
      {0.3, 1, 0.005, "3.67749", "10.2431", nullptr},
      {1, 0.5, 0.001, "2.45166", "0.546299", "0.910764"},
      {0.3, 0.8, 0.002, "1.78987", "1.37704", "2.29573"},
      {0.3, 0.5, -0.005, "-3.67749", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.diameter << " " << c.filling << " " << c.slope);
    EXPECT_FIGURE(pipe(c.diameter, c.filling, c.slope).SlidingTension(), c.tension);
    if (c.mixed) {
      EXPECT_FIGURE(pipe(c.diameter, c.filling, c.slope, 0).CriticalVelocity(), c.mixed);
    }
    if (c.foul) {
      EXPECT_FIGURE(pipe(c.diameter, c.filling, c.slope, 1).CriticalVelocity(), c.foul);
    }
  }
}

TEST(ShearStress, OtherSewageCodesHaveNoCriticalVelocityAndNegativeSlopesNoError) {
  EXPECT_EQ(pipe(0.3, 0.5, 0.005, 2).CriticalVelocity(), 0.0);
  EXPECT_EQ(pipe(0.3, 0.5, 0.005, -1).CriticalVelocity(), 0.0);
  EXPECT_LT(pipe(0.3, 0.5, -0.005).CriticalVelocity(), 0.0);  // a negative cube
}

TEST(ShearStress, EmptyOrZeroSectionsFailOrGiveZero) {
  // With diameter and filling both 0 the hydraulic radius counts as 0 and so does the stress, but
  // the critical velocity still raises.
  EXPECT_EQ(pipe(0, 0, 0.005).SlidingTension(), 0.0);
  EXPECT_RAISES(pipe(0, 0, 0.005).CriticalVelocity(), kDivisionByZero);
  EXPECT_RAISES(pipe(0, 0.5, 0.005).SlidingTension(), kDivisionByZero);
  EXPECT_RAISES(pipe(0, 0.5, 0.005).CriticalVelocity(), kDivisionByZero);
  EXPECT_RAISES(pipe(0.3, 0, 0.005).SlidingTension(), kDivisionByZero);
  EXPECT_RAISES(pipe(0.3, 1.5, 0.005).CriticalVelocity(), engineError(kErrFillingRange));
}

}  // namespace
}  // namespace ovra
