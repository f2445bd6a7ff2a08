#include "panel/decimal_rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ovra {
namespace {

// Ties are judged on the exact binary value: a decimal half that is stored a little above
// or below the half is no tie. Multiplying by 10^n first would round such values onto the
// half (0.3145 * 1000 gives exactly 314.5) and then wrongly to even.
TEST(DecimalRounding, RoundsToNearestAndExactHalvesToEven) {
  struct Case {
    double value;
    int places;
    double expected;
  };
  const Case cases[] =
      {
          {0.3125, 3, 0.312},       // exact half in binary: to even
          {0.3135, 3, 0.314},       // stored above the half
          {0.3145, 3, 0.315},       // stored above the half, though 314.5 would go to even
          {0.0625, 3, 0.062},       // exact half
          {0.000125, 5, 0.00013},   // stored above the half; the scaled product is 12.5
          {2.675, 2, 2.67},         // stored below the half
          {0.0012345, 5, 0.00123},  // stored below the half
          {0.31249, 3, 0.312},      // the diameter of a 312 mm pipe
          {0.31251, 3, 0.313},     {0.00123456, 4, 0.0012},  // a slope to 0.1 mm/m
          {2.5, 0, 2.0},           {3.5, 0, 4.0},           {-0.3125, 3, -0.312},
          {-0.31251, 3, -0.313},   {0.0004, 3, 0.0},        {0.1 + 0.2, 15, 0.3},
          {1e300, 3, 1e300},  // already integral at this scale
      };
  for (const auto& c : cases)
    EXPECT_EQ(roundHalfEven(c.value, c.places), c.expected) << c.value << " to " << c.places;
}

TEST(DecimalRounding, NonFiniteValuesPassThrough) {
  EXPECT_TRUE(std::isnan(roundHalfEven(std::nan(""), 3)));
  EXPECT_EQ(roundHalfEven(std::numeric_limits<double>::infinity(), 3),
            std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace ovra
