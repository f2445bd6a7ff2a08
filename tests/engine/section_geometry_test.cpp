/*
 * Checks the geometry of a circular pipe filled to a fraction of its diameter: wetted area, arc,
 * surface width and the two ratios built on them. Inputs go either through the Diameter and
 * Filling setters to the public properties, or straight to single routines as Probe arguments.
 * Even a const engine remembers earlier results, so the order of calls on one object can matter,
 * as the last test shows.
 */
#include <gtest/gtest.h>

#include "engine/OvraCalculatorCls.h"
#include "engine/engine_limits.h"
#include "tests/engine/engine_probe.h"
#include "tests/engine/expect_calc_error.h"
#include "tests/engine/expect_figure.h"

namespace ovra {
namespace {

struct GeometryCase {
  double diameter, filling;
  // Expected figures as given; nullptr where none is given.
  const char *area, *arc, *width, *radius, *depth;
};

// For D 1 half full the arc is π/2 and the area π/8, so the radius is their ratio 0.25 and the
// depth is area over width, 0.3927 / 1. In the full row the width is tiny but not 0, so the depth
// is a huge 2.43e14 and not an error.
TEST(SectionGeometry, WorkedSectionsOfThePartlyFilledCircle) {
  const GeometryCase cases[] = {
      {1, 0.5, "0.392699081699", "1.570796326795", "1", "0.25", "0.392699081699"},
      {0.3, 0.8, "0.0606216923", "0.6642892307", "0.24", "0.0912579785", nullptr},
      {0.3, 0.005, "4.2362710e-5", "0.0424618420", "0.0423202079", nullptr, nullptr},
      {1, 1, "0.785398163397", "3.14159265359", "3.23e-15", "0.25", "2.43e14"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "D " << c.diameter << " h " << c.filling);
    OvraCalculatorCls engine;
    engine.Diameter(c.diameter);
    engine.Filling(c.filling);
    EXPECT_FIGURE(engine.WettetSection(), c.area);
    EXPECT_FIGURE(engine.WettetArc(), c.arc);
    EXPECT_FIGURE(Probe::surfaceWidth(engine, c.diameter, c.filling), c.width);
    if (c.radius) {
      EXPECT_FIGURE(engine.HydraulicRadius(), c.radius);
    }
    if (c.depth) {
      EXPECT_FIGURE(engine.HydraulicDepth(), c.depth);
    }
  }
}

// Area over arc is (πD²/8) / (πD/2) at half fill and (πD²/4) / (πD) when full, D/4 both times.
TEST(SectionGeometry, HalfAndFullPipesHaveAQuarterDiameterAsHydraulicRadius) {
  const OvraCalculatorCls engine;
  for (const double diameter : {0.3, 1.0, 4.0}) {
    SCOPED_TRACE(diameter);
    EXPECT_NEAR(Probe::hydraulicRadius(engine, diameter, 0.5), diameter / 4, 1e-15 * diameter);
    EXPECT_NEAR(Probe::hydraulicRadius(engine, diameter, 1), diameter / 4, 1e-15 * diameter);
    EXPECT_NEAR(Probe::surfaceWidth(engine, diameter, 0.5), diameter, 1e-15 * diameter);
    EXPECT_GT(Probe::surfaceWidth(engine, diameter, 1), 0.0);  // sin of the 15-digit π
  }
}

// The area goes with the square of the diameter, which drops the sign; arc and width go with its
// first power and keep it.
TEST(SectionGeometry, NegativeDiameterGivesPositiveSectionAndNegativeArc) {
  const OvraCalculatorCls engine;
  EXPECT_GT(Probe::wettedSection(engine, -0.3, 0.5), 0.0);
  EXPECT_LT(Probe::wettedArc(engine, -0.3, 0.5), 0.0);
  EXPECT_LT(Probe::surfaceWidth(engine, -0.3, 0.5), 0.0);
}

TEST(SectionGeometry, FillingOutsideTheRangeAndEmptyPipesRaise) {
  using Routine = double (*)(const OvraCalculatorCls&, double, double);
  const Routine routines[] = {&Probe::wettedSection, &Probe::wettedArc, &Probe::surfaceWidth,
                              &Probe::hydraulicRadius, &Probe::hydraulicDepth};
  struct Case {
    const char* name;
    double diameter, filling;
    ExpectedError error;
  };
  const Case cases[] = {
      {"just above full", 0.3, 1.0000001, engineError(kErrFillingRange)},
      {"below empty", 0.3, -0.0001, engineError(kErrFillingRange)},
      {"empty pipe, within the range, divides by zero", 0.3, 0, kDivisionByZero},
  };
  for (const auto& c : cases)
    for (const Routine routine : routines) {
      // A new engine for each call, so that no routine can answer from a record another one left.
      const OvraCalculatorCls engine;
      EXPECT_RAISES(routine(engine, c.diameter, c.filling), c.error) << c.name;
    }
}

TEST(SectionGeometry, ZeroDiameterMakesTheRatiosZeroByZero) {
  const OvraCalculatorCls engine;
  EXPECT_EQ(Probe::wettedSection(engine, 0, 0.5), 0.0);
  EXPECT_RAISES(Probe::hydraulicRadius(engine, 0, 0.5), kDivisionByZero);
  EXPECT_RAISES(Probe::hydraulicDepth(engine, 0, 0.5), kDivisionByZero);
}

TEST(SectionGeometry, ZeroDiameterAndFillingGiveZeroRatiosAtAnyTime) {
  OvraCalculatorCls engine;
  EXPECT_EQ(Probe::wettedSection(engine, 0, 0), 0.0);  // the zeroed record answers
  EXPECT_EQ(Probe::hydraulicRadius(engine, 0, 0), 0.0);
  // Computes the default pipe, which replaces the zeroed record: from here the section for (0, 0)
  // is really computed and raises, while both ratios still give 0.
  engine.FlowRate();
  EXPECT_RAISES(Probe::wettedSection(engine, 0, 0), kDivisionByZero);
  EXPECT_EQ(Probe::hydraulicRadius(engine, 0, 0), 0.0);
  EXPECT_EQ(Probe::hydraulicDepth(engine, 0, 0), 0.0);
}

}  // namespace
}  // namespace ovra
