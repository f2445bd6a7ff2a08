/*
 * Checks how sulphide builds up in sewer water and how it then corrodes the pipe wall. On a
 * gravity line the flow gives the residence time, the limit and the outlet concentration, and from
 * these follow the flux to the air, the flux to the wall and the corrosion rate, so an error in
 * the flow surfaces in the later reads. SewerType 1 uses the stored residence time instead and has
 * no flux. Probe calls check single steps with given numbers; the properties check the chain on a
 * default pipe, which is full unless Filling is set.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/OvraCalculatorCls.h"
#include "engine/engine_constants.h"
#include "engine/engine_limits.h"
#include "tests/engine/engine_probe.h"
#include "tests/engine/expect_calc_error.h"
#include "tests/engine/expect_figure.h"

namespace ovra {
namespace {

TEST(SulphideBuildUp, GravityModelWorkedValues) {
  const OvraCalculatorCls engine;
  // D 0.3 m half full, J 0.005, v 1 m/s, 100 s, BOD 180 mg/l, no inflow.
  const auto [out20, limit20] =
      Probe::sulphideGravity(engine, 0.3, 0.005, 1.0, 0.5, 180, 20, 100, 0);
  EXPECT_FIGURE(limit20, "1.0310");
  EXPECT_FIGURE(out20, "0.0211");
  // With no inflow, out = limit · (1 − 1/E), so E comes back as limit / (limit − out): 1.0310 /
  // 1.0099 ≈ 1.0209.
  EXPECT_FIGURE(limit20 / (limit20 - out20), "1.02091");  // E = exp(rate · time)
  const auto [out16, limit16] =
      Probe::sulphideGravity(engine, 0.3, 0.005, 1.0, 0.5, 180, 16, 100, 0);
  EXPECT_FIGURE(limit16, "0.7865");
}

TEST(SulphideBuildUp, PressureModelWorkedValues) {
  const OvraCalculatorCls engine;
  EXPECT_FIGURE(Probe::sulphidePressure(engine, 0.3, 180, 20, 3600, 0), "2.6664");
  // The build-up is proportional to time and shrinks by a factor of 1.07 per degree: 2.6664 ·
  // 900/3600 / 1.07⁴ ≈ 0.5085.
  EXPECT_FIGURE(Probe::sulphidePressure(engine, 0.3, 180, 16, 900, 0), "0.5085");
}

TEST(SulphideBuildUp, InflowAtTheLimitLeavesAtTheLimit) {
  const OvraCalculatorCls engine;
  // The limit does not depend on the inflow, so a first call without inflow finds it and the
  // second feeds it back in; with no gap left to close, the outlet stays there.
  const double limit = Probe::sulphideGravity(engine, 0.3, 0.005, 1.0, 0.5, 180, 16, 100, 0).second;
  const auto [out, sameLimit] =
      Probe::sulphideGravity(engine, 0.3, 0.005, 1.0, 0.5, 180, 16, 100, limit);
  EXPECT_EQ(sameLimit, limit);
  EXPECT_NEAR(out, limit, 1e-15);
}

TEST(SulphideBuildUp, PressureLineUsesTheStoredResidenceTimeWhateverTheGravityInputs) {
  OvraCalculatorCls engine;
  engine.SewerType(1);
  engine.WaterTemp(20);
  engine.ResidenceTime(3600);
  engine.WaterSulphideConcIn(0.5);
  // A filling of 7 would raise on a gravity line. Here none of these three inputs matters, and the
  // outlet is the inflow plus the build-up, 0.5 + 2.6664 = 3.1664.
  engine.Length(0);
  engine.Slope(-1);
  engine.Filling(7);
  EXPECT_EQ(engine.WaterSulphideConcLimit(), 0.0);
  EXPECT_EQ(engine.ResidenceTime(), 3600.0);
  EXPECT_FIGURE(engine.WaterSulphideConcOut(), "3.1664");
  EXPECT_EQ(engine.getWaterSulphideConcOut(), engine.WaterSulphideConcOut());
  engine.SewerType(2);  // any other conduit: no residence time to read, same model
  EXPECT_EQ(engine.ResidenceTime(), 0.0);
  EXPECT_FIGURE(engine.WaterSulphideConcOut(), "3.1664");
}

TEST(SulphideBuildUp, GravityLineResidenceTimeIsLengthOverVelocity) {
  OvraCalculatorCls engine;
  engine.Filling(0.5);
  EXPECT_EQ(engine.ResidenceTime(), 100 / engine.FlowVelocity());
  EXPECT_EQ(engine.getWaterSulphideConcOut(), engine.WaterSulphideConcOut());
  EXPECT_GT(engine.WaterSulphideConcLimit(), engine.WaterSulphideConcOut());
}

TEST(SulphideBuildUp, ZeroResidenceTimeKeepsTheInflow) {
  OvraCalculatorCls gravity;
  // Half full keeps the limit small. In the full default pipe it exceeds 1e12, where neighbouring
  // doubles lie about 1e-4 apart, far too coarse for a difference from it to hit 0.4 within 1e-15.
  gravity.Filling(0.5);
  gravity.Length(0);
  gravity.WaterSulphideConcIn(0.4);
  EXPECT_NEAR(gravity.WaterSulphideConcOut(), 0.4, 1e-15);
  OvraCalculatorCls pressure;
  pressure.SewerType(1);
  pressure.ResidenceTime(0);
  pressure.WaterSulphideConcIn(0.4);
  EXPECT_EQ(pressure.WaterSulphideConcOut(), 0.4);
}

TEST(SulphideBuildUp, FullGravityPipeStaysFinite) {
  const OvraCalculatorCls engine;  // filling 1
  const double limit = engine.WaterSulphideConcLimit();
  const double out = engine.WaterSulphideConcOut();
  EXPECT_TRUE(std::isfinite(limit));
  EXPECT_GT(limit, 1e12);  // the surface width is nearly 0
  EXPECT_TRUE(std::isfinite(out));
  EXPECT_EQ(engine.getWaterSulphideConcOut(), out);
  EXPECT_NO_THROW(engine.getComments());
}

TEST(SulphideBuildUp, FlowErrorsPropagateFromEveryGravityRead) {
  OvraCalculatorCls engine;
  // The setter accepts 9; the error comes only when a property needs the flow.
  engine.Diameter(9);
  EXPECT_RAISES(engine.ResidenceTime(), engineError(kErrDiameter));
  EXPECT_RAISES(engine.WaterSulphideConcLimit(), engineError(kErrDiameter));
  EXPECT_RAISES(engine.WaterSulphideConcOut(), engineError(kErrDiameter));
  EXPECT_RAISES(engine.getWaterSulphideConcOut(), engineError(kErrDiameter));
  engine.SewerType(1);
  engine.Diameter(0);
  EXPECT_RAISES(engine.WaterSulphideConcOut(), kDivisionByZero);
}

TEST(SulphideFlux, WorkedValues) {
  const OvraCalculatorCls engine;
  // Outlet 2 mg/l, J 0.005, v 1 m/s, release factor 0.5; D 0.3 m half full.
  const double toAir = Probe::fluxToAtmosphere(engine, 2.0, 0.005, 1.0, 0.5);
  EXPECT_FIGURE(toAir, "0.095987");
  const double toWall = Probe::fluxToPipeWall(engine, 0.3, 0.5, toAir);
  EXPECT_FIGURE(toWall, "0.061107");
  // What leaves through the surface width of 0.3 spreads over the dry arc of π · 0.3 / 2, a factor
  // of 2/π.
  EXPECT_NEAR(toWall, toAir * 2 / kPi, 1e-15);  // half the circumference is exposed
  EXPECT_FIGURE(engine.PipeMaterialAlkalinity(), "0.190476");
  // An outlet of 2 mg/l falls in the 0.7 share: 0.7 · 11.5 · 0.061107 / 0.190476 ≈ 2.5825.
  EXPECT_FIGURE(Probe::corrosionRate(engine, 2.0, toWall, engine.PipeMaterialAlkalinity()),
                "2.5825");
}

TEST(SulphideFlux, ShareOfTheFluxThatCorrodesFollowsTheOutletConcentration) {
  struct Case {
    double concOut, share;
  };
  // The bounds 1 and 5 themselves still belong to the higher share. The comparison below is exact,
  // so regrouping the factors on either side could break it in the last bit.
  const Case cases[] = {{0.5, 0.8}, {1.0, 0.8}, {1.01, 0.7}, {5.0, 0.7}, {5.01, 0.6}};
  const OvraCalculatorCls engine;
  for (const auto& c : cases)
    EXPECT_EQ(Probe::corrosionRate(engine, c.concOut, 0.06, 0.19), c.share * 11.5 * 0.06 / 0.19)
        << c.concOut;
}

TEST(SulphideFlux, NoOutletSulphideNoFluxNoCorrosion) {
  const OvraCalculatorCls engine;
  EXPECT_EQ(Probe::fluxToAtmosphere(engine, 0, 0.005, 1.0, 0.5), 0.0);
  EXPECT_EQ(Probe::fluxToPipeWall(engine, 0.3, 0.5, 0), 0.0);
  EXPECT_EQ(Probe::corrosionRate(engine, 0, 0, 0.19), 0.0);
}

// The pipe is full by default, which on a gravity line makes the wall flux and the corrosion rate
// divide by zero; a pressure line gives 0 instead.
TEST(SulphideFlux, PressureLineHasNoFluxButItsWallStillHasAnAlkalinity) {
  OvraCalculatorCls engine;
  engine.SewerType(1);
  EXPECT_EQ(engine.SulphideFluxToAtmosphere(), 0.0);
  EXPECT_EQ(engine.SulphideFluxToPipeWall(), 0.0);
  EXPECT_EQ(engine.PipeWallCorrosionRate(), 0.0);
  EXPECT_FIGURE(engine.PipeMaterialAlkalinity(), "0.190476");
}

TEST(SulphideFlux, GravityLinePropertiesChainTheModel) {
  OvraCalculatorCls engine;
  engine.Filling(0.5);
  engine.WaterSulphideConcIn(3);
  const double toAir = engine.SulphideFluxToAtmosphere();
  // Exact equality holds only if the properties hand each other the same unrounded numbers that
  // the Probe calls receive here.
  EXPECT_EQ(toAir, Probe::fluxToAtmosphere(engine, engine.WaterSulphideConcOut(), 0.005,
                                           engine.FlowVelocity(), 0.5));
  EXPECT_EQ(engine.SulphideFluxToPipeWall(), Probe::fluxToPipeWall(engine, 0.3, 0.5, toAir));
  EXPECT_EQ(engine.PipeWallCorrosionRate(),
            Probe::corrosionRate(engine, engine.WaterSulphideConcOut(),
                                 engine.SulphideFluxToPipeWall(), engine.PipeMaterialAlkalinity()));
}

TEST(SulphideFlux, FullPipeAndMissingAlkalinityDivideByZero) {
  const OvraCalculatorCls full;  // no unwetted wall left
  EXPECT_NO_THROW(full.SulphideFluxToAtmosphere());
  EXPECT_RAISES(full.SulphideFluxToPipeWall(), kDivisionByZero);
  EXPECT_RAISES(full.PipeWallCorrosionRate(), kDivisionByZero);
  OvraCalculatorCls noDensity;
  noDensity.PipeWallMaterialDensity(0);
  EXPECT_RAISES(noDensity.PipeMaterialAlkalinity(), kDivisionByZero);
  OvraCalculatorCls noCement;
  // Without this the full pipe would raise the same error through the wall flux, and the test
  // would not show that an alkalinity of 0, from no cement, is what the corrosion rate divides by.
  noCement.Filling(0.5);
  noCement.PipeWallCementContent(0);
  EXPECT_RAISES(noCement.PipeWallCorrosionRate(), kDivisionByZero);
}

}  // namespace
}  // namespace ovra
