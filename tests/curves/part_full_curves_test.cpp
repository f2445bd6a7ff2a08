// Part-full curves from the engine's routines: the full pipe, the largest flow rate, the
// operating point to the last bit, both flow laws in both modes, on a copy of the engine.

#include "curves/part_full_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/engine_limits.h"
#include "tests/curves/curves_test_support.h"
#include "tests/engine/engine_probe.h"

namespace ovra::curves {
namespace {

// Brings a panel to a flow-rate run for each flow law and mode, hands its engine to partFullCurves
// and checks the curve that comes back: its two ends, its peak, its power law and the marked
// operating point. Figures that should be the engine's own are compared exactly; ratios reached by
// two different calculations get this tolerance. The second argument of partFullCurves asks for
// the operating point. The plain tests at the end cover the spacing, the independence from the
// pipe, and engines whose values the flow law rejects.
constexpr double kShapeTolerance = 1e-12;  // ratios that differ only by rounding

struct PanelCase {
  const char* name;
  Formula formula;
  Mode mode;
  // Each field has to have a visible box in the chosen formula and mode, otherwise typeField
  // reports a failure.
  std::vector<std::pair<Field, std::string>> given;
};

const PanelCase kPanelCases[] = {
    {"PrandtlColebrookSimple",
     Formula::PrandtlColebrook,
     Mode::Simple,
     {{Field::Diameter, "400"}, {Field::Filling, "60"}}},
    {"PrandtlColebrookDetailed",
     Formula::PrandtlColebrook,
     Mode::Detailed,
     {{Field::Diameter, "250"}, {Field::Filling, "35"}, {Field::Viscosity, "1.0E-06"}}},
    {"ManningStricklerSimple",
     Formula::ManningStrickler,
     Mode::Simple,
     {{Field::Diameter, "500"}, {Field::Filling, "80"}}},
    {"ManningStricklerDetailed",
     Formula::ManningStrickler,
     Mode::Detailed,
     {{Field::Slope, "12"}, {Field::Filling, "20"}}},
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class PartFullCurvesOfARun : public testing::TestWithParam<PanelCase> {
 protected:
  // GoogleTest builds the fixture anew for each test, so every test starts from its own freshly
  // run panel.
  PartFullCurvesOfARun()
      : panel_(startedPanel(Function::FlowRate, GetParam().formula, GetParam().mode,
                            GetParam().given)) {}

  // A reference into panel_, not a copy: read after partFullCurves, it shows whether the call
  // changed the panel's engine.
  const OvraCalculatorCls& engine() const { return panel_.engine(); }

  OvraCalculatorCtl panel_;
};

// The other tests of this fixture build on a finished run, so a case whose values are rejected
// shows up here under a plain name.
TEST_P(PartFullCurvesOfARun, RunSucceeded) { ASSERT_FALSE(panel_.lastRunFailed()); }

TEST_P(PartFullCurvesOfARun, AreOneAtTheFullPipeAndZeroWhenEmpty) {
  const PartFullCurves curves = partFullCurves(engine(), true);
  const CurvePoint& full = curves.points.back();
  // Exact on purpose: a finite number other than zero divided by itself is exactly 1.
  EXPECT_EQ(full.filling, 1.0);
  EXPECT_EQ(full.flowRatio, 1.0);
  EXPECT_EQ(full.velocityRatio, 1.0);
  EXPECT_EQ(full.areaRatio, 1.0);
  EXPECT_EQ(full.radiusRatio, 1.0);
  const CurvePoint& empty = curves.points.front();
  EXPECT_EQ(empty.filling, 0.0);
  EXPECT_EQ(empty.flowRatio, 0.0);
  EXPECT_EQ(empty.velocityRatio, 0.0);
}

TEST_P(PartFullCurvesOfARun, MarkTheOperatingPointWithTheEnginesOwnFiguresToTheLastBit) {
  const PartFullCurves curves = partFullCurves(engine(), true);
  ASSERT_TRUE(curves.operatingPoint.has_value());
  OvraCalculatorCls reference = engine();  // the panel's engine as it stands, read afresh
  const double flow = reference.FlowRate();
  const double velocity = reference.FlowVelocity();
  const CurvePoint& op = *curves.operatingPoint;
  EXPECT_EQ(op.filling, reference.Filling());
  EXPECT_EQ(op.flowRate, flow);
  EXPECT_EQ(op.velocity, velocity);
  // Holds to the last bit only while partFullCurves forms the ratio by this same division.
  // Multiplying by a stored reciprocal could round differently.
  EXPECT_EQ(op.flowRatio, flow / curves.full.flowRate);
  EXPECT_EQ(op.velocityRatio, velocity / curves.full.velocity);
  // The full pipe is the engine's own flow rate at h/D = 1.
  EXPECT_EQ(
      curves.full.flowRate,
      reference.calcFlowRate_(static_cast<std::int16_t>(reference.Formula()), reference.Diameter(),
                              reference.Roughness(), reference.CoeffManning(), reference.Slope(),
                              reference.KinematicViscosity(), 1.0));
  // The curve passes through the point it marks.
  const auto onCurve = std::find_if(curves.points.begin(), curves.points.end(),
                                    [&](const CurvePoint& p) { return p.filling == op.filling; });
  // The search uses exact equality, so the operating filling has to be among the points itself; a
  // nearby even step would not be found.
  ASSERT_NE(onCurve, curves.points.end());
  EXPECT_EQ(onCurve->flowRatio, op.flowRatio);
  EXPECT_EQ(onCurve->velocityRatio, op.velocityRatio);
}

TEST_P(PartFullCurvesOfARun, LeaveThePanelsEngineAndItsRememberedResultsAlone) {
  // A copy taken before the call, to hold against the live engine afterwards.
  const OvraCalculatorCls before = engine();
  // The curves are dropped; only what the call does to the engine matters here.
  partFullCurves(engine(), true);
  const CalcCacheType& kept = Probe::cache(before);
  const CalcCacheType& now = Probe::cache(engine());
  // Compares the remembered results byte for byte, so a field added to CalcCacheType is covered
  // without a change here.
  EXPECT_EQ(std::memcmp(&kept, &now, sizeof(CalcCacheType)), 0);
  EXPECT_EQ(engine().Filling(), before.Filling());
  EXPECT_EQ(engine().Diameter(), before.Diameter());
}

// Q/Qfull rises to its largest value near full and falls back to 1: for Prandtl-Colebrook
// at the filling of the engine's warning threshold, 94.09 %.
TEST_P(PartFullCurvesOfARun, HaveTheirLargestFlowRateNearTheWarningThreshold) {
  const PartFullCurves curves = partFullCurves(engine(), false);
  // The reported peak must be at least as high as every point of the curve, not merely close to
  // the expected filling.
  for (const CurvePoint& p : curves.points)
    EXPECT_LE(p.flowRatio, curves.largestFlow.flowRatio) << "at h/D " << p.filling;
  if (GetParam().formula == Formula::PrandtlColebrook) {
    EXPECT_NEAR(curves.largestFlow.filling, kMaxFlowFilling, 1e-4);
  } else {
    // Manning-Strickler on the partly filled radius peaks a little lower, at about 93.8 %.
    EXPECT_NEAR(curves.largestFlow.filling, 0.938, 5e-4);
    EXPECT_LT(curves.largestFlow.filling, kMaxFlowFilling);
  }
  EXPECT_GT(curves.largestFlow.flowRatio, 1.06);  // about 1.069 (PC) and 1.076 (MS)
}

// The velocity follows the law's own share of the full-pipe velocity:
// (R / Rfull)^(5/8) for Prandtl-Colebrook, (R / Rfull)^(2/3) for Manning-Strickler.
TEST_P(PartFullCurvesOfARun, VelocityFollowsTheFlowLawsPowerOfTheHydraulicRadius) {
  // 0.625 is 5/8. The other exponent is written with doubles because 2 / 3 in integers is 0.
  const double exponent = GetParam().formula == Formula::PrandtlColebrook ? 0.625 : 2.0 / 3.0;
  const PartFullCurves curves = partFullCurves(engine(), false);
  for (const CurvePoint& p : curves.points) {
    EXPECT_NEAR(p.velocityRatio, std::pow(p.radiusRatio, exponent), kShapeTolerance)
        << "at h/D " << p.filling;
    // Flow is velocity times area. At half full, for example, the hydraulic radius equals that of
    // the full pipe, so the velocity ratio is 1 and the flow ratio equals the area ratio, 0.5.
    EXPECT_NEAR(p.flowRatio, p.velocityRatio * p.areaRatio, kShapeTolerance);
  }
}

INSTANTIATE_TEST_SUITE_P(BothLawsBothModes, PartFullCurvesOfARun, testing::ValuesIn(kPanelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PartFullCurves, AreEvenlySpacedWithTheMarkedPointsInOrder) {
  const OvraCalculatorCtl panel = startedPanel(Function::FlowRate, Formula::PrandtlColebrook,
                                               Mode::Simple, {{Field::Filling, "33.3"}});
  const PartFullCurves curves = partFullCurves(panel.engine(), true, kCurvePointCount);
  // One of the two extra points is the operating point at 33.3 %; without it the count is one
  // lower, as the test with the rejected slope shows.
  EXPECT_EQ(curves.points.size(), std::size_t(kCurvePointCount) + 2);
  // Strictly rising, so a marked point may neither repeat an even step nor be appended at the end.
  for (std::size_t i = 1; i < curves.points.size(); ++i)
    EXPECT_LT(curves.points[i - 1].filling, curves.points[i].filling);
  // N points from 0 to 1 leave N - 1 gaps, so the first step is 1 / (N - 1). Both the operating
  // point at 0.333 and the peak near 0.94 lie further up and do not take index 1.
  EXPECT_EQ(curves.points[1].filling, 1.0 / (kCurvePointCount - 1));
}

// The shares depend on the flow law alone, not on the pipe.
TEST(PartFullCurves, HaveTheSameShapeForEveryPipeOfOneLaw) {
  const OvraCalculatorCtl small = startedPanel(Function::FlowRate, Formula::PrandtlColebrook,
                                               Mode::Simple, {{Field::Diameter, "200"}});
  const OvraCalculatorCtl large =
      startedPanel(Function::FlowRate, Formula::PrandtlColebrook, Mode::Simple,
                   {{Field::Diameter, "1600"}, {Field::Slope, "1.5"}});
  // Without the operating point neither list has an entry that depends on its own run, so equal
  // indexes stand for the same place on the curve.
  const PartFullCurves a = partFullCurves(small.engine(), false);
  const PartFullCurves b = partFullCurves(large.engine(), false);
  ASSERT_EQ(a.points.size(), b.points.size());
  for (std::size_t i = 0; i < a.points.size(); ++i)
    EXPECT_NEAR(a.points[i].flowRatio, b.points[i].flowRatio, kShapeTolerance);
}

TEST(PartFullCurves, OmitTheOperatingPointWhenTheLawRejectsTheEnginesState) {
  const OvraCalculatorCtl panel = startedPanel(Function::FlowRate, Formula::PrandtlColebrook,
                                               Mode::Simple, {{Field::Slope, "600"}});
  ASSERT_TRUE(panel.lastRunFailed());  // slope above 480 mm/m
  const PartFullCurves curves = partFullCurves(panel.engine(), true);
  EXPECT_FALSE(curves.operatingPoint.has_value());
  // The curve still comes back when the run itself failed; just the operating point is missing
  // from it.
  EXPECT_EQ(curves.points.size(), std::size_t(kCurvePointCount) + 1);
}

TEST(PartFullCurves, RaiseWhenThePipeHasNoFlowLaw) {
  OvraCalculatorCls engine;
  engine.Diameter(0);
  EXPECT_THROW(partFullCurves(engine, true), CalcError);
  // Puts a usable diameter back, so that the second exception can come only from the formula.
  engine.setDefaultDiameter();
  engine.Formula(2);
  EXPECT_THROW(partFullCurves(engine, true), CalcError);
}

}  // namespace
}  // namespace ovra::curves
