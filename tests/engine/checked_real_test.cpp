/*
 * Tests the arithmetic of Real, which raises errors where plain floating point would pass on NaN
 * or infinity. A table pairs each operation with its value or its expected error, and one loop
 * runs them; a second test covers the comparisons. Building a Real from NaN or infinity succeeds,
 * so the error appears at an operation that uses the number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "engine/checked_real.h"
#include "tests/engine/expect_calc_error.h"

namespace ovra {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct OperationCase {
  const char* name;
  // Deferred in a function so that it runs inside EXPECT_RAISES; evaluated while the table is
  // built, the first failing row would end the test.
  std::function<Real()> operation;
  std::optional<ExpectedError> error;  // none: the operation yields `value`
  // Left at 0 and not looked at in rows that expect an error.
  double value = 0;
};

TEST(CheckedReal, EveryOperationYieldsAFiniteNumberOrRaises) {
  // A zero divisor is reported ahead of a NaN dividend. Sums, products and roots that come out
  // infinite overflow even if an operand was infinite already, but infinity is accepted where the
  // result is finite, as with exp(-∞) = 0. The logarithm of 0 is an invalid call, not an overflow.
  // The power function refuses NaN even where std::pow would return 1. Two rows lie just past the
  // limit of about 1.8e308: exp(710) is about 2.2e308 and 1e103 cubed is 1e309.
  const OperationCase cases[] = {
      {"sum", [] { return Real(1.5) + 2.25; }, {}, 3.75},
      {"sum overflowing", [] { return Real(1e308) + 1e308; }, kOverflow},
      {"sum of an infinity", [] { return Real(kInf) + 1.0; }, kOverflow},
      {"difference of infinities", [] { return Real(kInf) - kInf; }, kInvalidCall},
      {"sum with NaN", [] { return Real(kNaN) + 1.0; }, kInvalidCall},
      {"product overflowing", [] { return Real(1e200) * 1e200; }, kOverflow},
      {"infinity times zero", [] { return Real(kInf) * 0.0; }, kInvalidCall},
      {"quotient", [] { return Real(1.0) / 4.0; }, {}, 0.25},
      {"division by zero", [] { return Real(1.0) / 0.0; }, kDivisionByZero},
      {"zero by zero", [] { return Real(0.0) / 0.0; }, kDivisionByZero},
      {"NaN by zero", [] { return Real(kNaN) / 0.0; }, kDivisionByZero},
      {"division by minus zero", [] { return Real(-3.0) / -0.0; }, kDivisionByZero},
      {"division by NaN", [] { return Real(1.0) / kNaN; }, kInvalidCall},
      {"quotient overflowing", [] { return Real(1e308) / 1e-10; }, kOverflow},
      {"infinity by infinity", [] { return Real(kInf) / kInf; }, kInvalidCall},
      {"square root", [] { return sqrt(Real(2.25)); }, {}, 1.5},
      {"square root of minus zero", [] { return sqrt(Real(-0.0)); }, {}, 0.0},
      {"square root of a negative", [] { return sqrt(Real(-1e-300)); }, kInvalidCall},
      {"square root of NaN", [] { return sqrt(Real(kNaN)); }, kInvalidCall},
      {"square root of infinity", [] { return sqrt(Real(kInf)); }, kOverflow},
      {"logarithm", [] { return log(Real(1.0)); }, {}, 0.0},
      {"logarithm of zero", [] { return log(Real(0.0)); }, kInvalidCall},
      {"logarithm of a negative", [] { return log(Real(-2.0)); }, kInvalidCall},
      {"logarithm of infinity", [] { return log(Real(kInf)); }, kOverflow},
      {"exponential overflowing", [] { return exp(Real(710.0)); }, kOverflow},
      {"exponential of minus infinity", [] { return exp(Real(-kInf)); }, {}, 0.0},
      {"exponential of NaN", [] { return exp(Real(kNaN)); }, kInvalidCall},
      {"power", [] { return pow(Real(4.0), 0.5); }, {}, 2.0},
      {"integer power of a negative", [] { return pow(Real(-2.0), 3.0); }, {}, -8.0},
      {"fractional power of a negative", [] { return pow(Real(-8.0), 1.0 / 3.0); }, kInvalidCall},
      {"negative power of zero", [] { return pow(Real(0.0), -1.0); }, kDivisionByZero},
      {"power of one to NaN", [] { return pow(Real(1.0), kNaN); }, kInvalidCall},
      {"NaN to the power zero", [] { return pow(Real(kNaN), 0.0); }, kInvalidCall},
      {"power overflowing", [] { return pow(Real(1.07), 1e6); }, kOverflow},
      {"arc tangent of infinity", [] { return atan(Real(kInf)); }, {}, std::atan(kInf)},
      {"arc tangent of NaN", [] { return atan(Real(kNaN)); }, kInvalidCall},
      {"sine of infinity", [] { return sin(Real(kInf)); }, kInvalidCall},
      {"negative cube", [] { return cube(Real(-2.0)); }, {}, -8.0},
      {"cube overflowing", [] { return cube(Real(1e103)); }, kOverflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Minus zero and 0.0 compare equal, so the sign of the root of -0.0 is not tested.
    if (c.error)
      EXPECT_RAISES(c.operation(), *c.error);
    else
      EXPECT_EQ(c.operation().value(), c.value);
  }
}

TEST(CheckedReal, ComparisonsWithNaNAreInvalid) {
  const Real nan = kNaN;
  const Real one = 1.0;
  // With plain doubles the first five comparisons would be false and the last, !=, true, with no
  // sign of trouble; Real raises for NaN on either side.
  EXPECT_RAISES(nan < one, kInvalidCall);
  EXPECT_RAISES(one > nan, kInvalidCall);
  EXPECT_RAISES(nan <= one, kInvalidCall);
  EXPECT_RAISES(one >= nan, kInvalidCall);
  EXPECT_RAISES(nan == nan, kInvalidCall);
  EXPECT_RAISES(one != nan, kInvalidCall);
  // Infinity has a place in the order, so comparing it is allowed.
  EXPECT_TRUE(Real(kInf) > one);
  EXPECT_TRUE(Real(-0.0) == Real(0.0));
}

}  // namespace
}  // namespace ovra
