// Degenerate property values that once made a call misbehave; each must end with a clear
// error (or a value), never hang or crash.

#include <gtest/gtest.h>

#include "engine/OvraCalculatorCls.h"
#include "engine/engine_constants.h"
#include "engine/engine_limits.h"
#include "tests/engine/expect_calc_error.h"

namespace ovra {
namespace {

// A fresh object answers all-zero flow-law inputs with the zero its remembered groups start
// from, so the diameter search sees a flow rate of 0 at a start diameter of 0 and doubling
// 0 never brackets the target.
TEST(DegenerateInputs, DiameterSearchFromZeroEndsWithTheDiameterError) {
  OvraCalculatorCls engine;
  engine.Diameter(0);
  engine.Roughness(0);
  engine.Slope(0);
  engine.KinematicViscosity(0);
  engine.Filling(0);
  EXPECT_RAISES(engine.findDiameter(0.05), engineError(kErrDiameter));
  engine.Formula(kManningStrickler);
  engine.CoeffManning(0);
  EXPECT_RAISES(engine.findDiameter(0.05), engineError(kErrDiameter));
}

}  // namespace
}  // namespace ovra
