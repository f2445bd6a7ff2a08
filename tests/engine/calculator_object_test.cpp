/*
 * Pins down what an engine object holds and when it raises errors. The setters tested with extreme
 * values store them, and errors surface when something is computed; Formula differs, since it
 * rounds to a 16-bit code on assignment and raises overflow there. The default methods are checked
 * for what they leave alone as well as for what they restore. The last two tests cover the sewer
 * type: with a value other than 0 the hydraulic getters read zero, while calcFlowRate_ and the
 * solvers ignore it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/OvraCalculatorCls.h"
#include "engine/engine_constants.h"
#include "engine/engine_limits.h"
#include "tests/engine/engine_probe.h"
#include "tests/engine/expect_calc_error.h"

namespace ovra {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(CalculatorObject, NewObjectHoldsTheDefaults) {
  const OvraCalculatorCls engine;
  EXPECT_EQ(engine.Formula(), 0.0);
  EXPECT_EQ(engine.Diameter(), 0.3);
  EXPECT_EQ(engine.Roughness(), 0.0005);
  EXPECT_EQ(engine.CoeffManning(), 90.0);
  EXPECT_EQ(engine.Slope(), 0.005);
  EXPECT_EQ(engine.Length(), 100.0);
  EXPECT_EQ(engine.Filling(), 1.0);
  EXPECT_EQ(engine.KinematicViscosity(), 0.0000013);
  EXPECT_EQ(engine.WaterTemp(), 16.0);
  EXPECT_EQ(engine.WaterBOD(), 180.0);
  EXPECT_EQ(Probe::releaseFactor(engine), 0.5);
  EXPECT_EQ(engine.WaterSulphideConcIn(), 0.0);
  EXPECT_EQ(engine.SewageType(), 0);
  EXPECT_EQ(engine.SewerType(), 0);
  EXPECT_EQ(engine.PipeWallMaterialDensity(), 2400.0);
  EXPECT_EQ(engine.PipeWallCementContent(), 400.0);
  EXPECT_EQ(engine.PipeWallCementCaOContent(), 0.64);
  OvraCalculatorCls pressureLine;
  pressureLine.SewerType(1);  // the stored residence time is read back on a pressure line
  EXPECT_EQ(pressureLine.ResidenceTime(), 900.0);
}

TEST(CalculatorObject, SettersStoreAnyValueUnchecked) {
  OvraCalculatorCls engine;
  engine.Diameter(-1e300);
  engine.Filling(kNaN);
  engine.Slope(kInf);
  engine.SewageType(-7);
  EXPECT_EQ(engine.Diameter(), -1e300);
  // NaN compares unequal to itself, so EXPECT_EQ could not confirm it.
  EXPECT_TRUE(std::isnan(engine.Filling()));
  EXPECT_EQ(engine.Slope(), kInf);
  EXPECT_EQ(engine.SewageType(), -7);
}

TEST(CalculatorObject, FormulaRoundsHalfToEvenInto16Bits) {
  struct Case {
    double set;
    double reads;
  };
  // Ties go to the even neighbour: 0.5 and 2.5 go down to 0 and 2, 1.5 goes up to 2. At the lower
  // edge -32768.5 ties to -32768 and still fits.
  const Case cases[] = {{0.5, 0},       {1.5, 2},         {2.5, 2},           {-0.5, 0},
                        {-1.5, -2},     {0.49999, 0},     {1.2, 1},           {-2.7, -3},
                        {32767, 32767}, {32767.4, 32767}, {-32768.5, -32768}, {-32768, -32768}};
  for (const auto& c : cases) {
    OvraCalculatorCls engine;
    engine.Formula(c.set);
    EXPECT_EQ(engine.Formula(), c.reads) << c.set;
  }
}

TEST(CalculatorObject, FormulaOutside16BitsOverflowsAndKeepsTheOldValue) {
  // The range applies to the rounded number: 32767.5 ties to the even 32768 and -32768.51 rounds
  // to -32769, both just outside. NaN counts as an overflow here, not as an invalid call.
  for (const double bad : {40000.0, 32767.5, -32769.0, -32768.51, kNaN, kInf, -kInf}) {
    OvraCalculatorCls engine;
    // Set away from the default 0, so that a failed assignment that reset the formula would show.
    engine.Formula(kManningStrickler);
    EXPECT_RAISES(engine.Formula(bad), kOverflow) << bad;
    EXPECT_EQ(engine.Formula(), 1.0);
  }
}

TEST(CalculatorObject, FormulaCodeOtherThanTheTwoLawsFailsEveryVelocity) {
  OvraCalculatorCls engine;
  // Rounds to 2, which is neither Prandtl-Colebrook (0) nor Manning-Strickler (1).
  engine.Formula(1.5);
  EXPECT_RAISES(engine.FlowVelocity(), engineError(kErrFormula));
  EXPECT_RAISES(engine.FlowRate(), engineError(kErrFormula));
  EXPECT_RAISES(engine.calcFlowRate_(2, 0.3, 0.0005, 90, 0.005, 0.0000013, 1.0),
                engineError(kErrFormula));
  // The Reynolds number does not depend on the selected law. For this full pipe it is v · d / ν,
  // so the figure corresponds to 2.60464e5 · 0.0000013 / 0.3, about 1.13 m/s.
  EXPECT_NEAR(engine.ReynoldsNumber(), 2.60464e5, 0.5);
}

TEST(CalculatorObject, WaterDefaultsResetSewageTypeButNotTheConduit) {
  OvraCalculatorCls engine;
  engine.SewageType(1);
  engine.SewerType(1);
  engine.Length(55);
  engine.ResidenceTime(60);
  engine.KinematicViscosity(1e-6);
  engine.setDefaultWaterParameters();
  EXPECT_EQ(engine.SewageType(), 0);
  EXPECT_EQ(engine.KinematicViscosity(), 0.0000013);
  EXPECT_EQ(Probe::releaseFactor(engine), 0.5);
  EXPECT_EQ(engine.SewerType(), 1);
  EXPECT_EQ(engine.Length(), 55.0);
  EXPECT_EQ(engine.ResidenceTime(), 60.0);
}

TEST(CalculatorObject, EachDefaultMethodRestoresOnlyItsOwnProperties) {
  OvraCalculatorCls engine;
  // The properties start away from their defaults; otherwise a default method that did nothing
  // would pass.
  engine.Formula(kManningStrickler);
  engine.Diameter(1);
  engine.Roughness(0.001);
  engine.CoeffManning(75);
  engine.Slope(0.01);
  engine.Length(5);
  engine.Filling(0.5);
  engine.SewerType(1);
  engine.ResidenceTime(5);
  engine.PipeWallMaterialDensity(1);
  engine.PipeWallCementContent(1);
  engine.PipeWallCementCaOContent(1);
  // Called alone first, so the formula still reading 1 shows that this method does not reset the
  // whole object.
  engine.setDefaultDiameter();
  EXPECT_EQ(engine.Diameter(), 0.3);
  EXPECT_EQ(engine.Formula(), 1.0);
  engine.setDefaultFormula();
  engine.setDefaultRoughness();
  engine.setDefaultCoeffManning();
  engine.setDefaultSlope();
  engine.setDefaultLength();
  engine.setDefaultFilling();
  engine.setDefaultResidenceTime();
  EXPECT_EQ(engine.ResidenceTime(), 900.0);  // read while still a pressure line
  engine.setDefaultSewerType();
  engine.setDefaultPipeMaterialParameters();
  const OvraCalculatorCls fresh;
  EXPECT_EQ(engine.Formula(), fresh.Formula());
  EXPECT_EQ(engine.Roughness(), fresh.Roughness());
  EXPECT_EQ(engine.CoeffManning(), fresh.CoeffManning());
  EXPECT_EQ(engine.Slope(), fresh.Slope());
  EXPECT_EQ(engine.Length(), fresh.Length());
  EXPECT_EQ(engine.Filling(), fresh.Filling());
  EXPECT_EQ(engine.SewerType(), 0);
  EXPECT_EQ(engine.PipeWallMaterialDensity(), 2400.0);
  EXPECT_EQ(engine.PipeWallCementContent(), 400.0);
  EXPECT_EQ(engine.PipeWallCementCaOContent(), 0.64);
}

// The nine hydraulic properties of a conduit that is not a gravity line.
double (OvraCalculatorCls::*const kGatedProperties[])() const = {
    &OvraCalculatorCls::WettetSection,   &OvraCalculatorCls::WettetArc,
    &OvraCalculatorCls::HydraulicRadius, &OvraCalculatorCls::HydraulicDepth,
    &OvraCalculatorCls::FlowVelocity,    &OvraCalculatorCls::FlowRate,
    &OvraCalculatorCls::ReynoldsNumber,  &OvraCalculatorCls::SlidingTension,
    &OvraCalculatorCls::CriticalVelocity};

TEST(GravityLineGate, OtherConduitsReadZeroComputeNothingAndRaiseNothing) {
  for (const std::int16_t sewerType : {1, 2, -1}) {
    OvraCalculatorCls engine;
    engine.FlowRate();  // some remembered results to watch
    const CalcCacheType before = Probe::cache(engine);
    engine.SewerType(sewerType);
    engine.Filling(2);  // would raise kErrFillingRange
    // Like the filling above and the formula below, a value meant to make any computation fail: a
    // getter that computed before testing the sewer type would raise instead of reading 0.
    engine.Diameter(kNaN);
    engine.Formula(7);
    for (const auto property : kGatedProperties) EXPECT_EQ((engine.*property)(), 0.0);
    const CalcCacheType after = Probe::cache(engine);
    // Unchanged bytes show that reading zero did not overwrite the results remembered from the
    // gravity line.
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0) << sewerType;
  }
}

TEST(GravityLineGate, FlowRateRoutineAndSolversStillComputeForAPressureLine) {
  OvraCalculatorCls gravity;
  OvraCalculatorCls pressure;
  pressure.SewerType(1);
  // In the order calcFlowRate_ takes them: diameter, roughness, Manning coefficient, slope,
  // viscosity, filling.
  const double args[] = {0.3, 0.0005, 90, 0.005, 0.0000013, 0.8};
  EXPECT_EQ(pressure.calcFlowRate_(0, args[0], args[1], args[2], args[3], args[4], args[5]),
            gravity.calcFlowRate_(0, args[0], args[1], args[2], args[3], args[4], args[5]));
  EXPECT_EQ(pressure.findDiameter(0.05), gravity.findDiameter(0.05));
  EXPECT_EQ(pressure.findSlope(0.05), gravity.findSlope(0.05));
  EXPECT_EQ(pressure.findCriticalSlope(2.0), gravity.findCriticalSlope(2.0));
}

}  // namespace
}  // namespace ovra
