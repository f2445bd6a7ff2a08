/*
 * Checks the text that getComments assembles from warnings and recommendations, down to the order
 * of entries and the line breaks between them. Expected strings are built with getText, apart from
 * one entry spelled out in full, which also fixes the bracketed prefix. A helper builds pipes
 * whose velocity sits exactly on a threshold. The final test shows that an error raised by a value
 * getComments reads reaches the caller in place of a text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/OvraCalculatorCls.h"
#include "engine/engine_constants.h"
#include "engine/engine_limits.h"
#include "tests/engine/expect_calc_error.h"
#include "texts/texts.h"

namespace ovra {
namespace {

std::string entry(const char* prefix, int id) {
  return std::string(prefix) + std::to_string(id) + "] " + getText(id);
}
std::string wrn(int id) { return entry("[WRN", id); }
std::string adv(int id) { return entry("[ADV", id); }

const std::string kBlankLine = "\r\n\r\n";
const std::string kNewLine = "\r\n";

// A half-full Manning-Strickler gravity pipe whose flow velocity is exactly `velocity`: the
// slope from the law, then stepped by single bits until the velocity matches.
OvraCalculatorCls pipeFlowingAt(double diameter, double velocity) {
  OvraCalculatorCls engine;
  engine.Formula(kManningStrickler);
  engine.Diameter(diameter);
  engine.Filling(0.5);
  // Half full, the hydraulic radius is a quarter of the diameter, and the velocity is coefficient
  // · radius^(2/3) · √slope. For 0.2 m and the coefficient 90 this factor is about 12.2, so 0.65
  // m/s needs a slope near 0.00283.
  const double perSqrtSlope = std::pow(diameter / 4, 2.0 / 3.0) * engine.CoeffManning();
  double slope = std::pow(velocity / perSqrtSlope, 2);
  for (int step = 0; step < 64; ++step) {
    engine.Slope(slope);
    const double reached = engine.FlowVelocity();
    if (reached == velocity) break;
    // Velocity grows with the slope, so a result too low steps up towards 1 and one too high steps
    // down towards 0.
    slope = std::nextafter(slope, reached < velocity ? 1.0 : 0.0);
  }
  // The loop gives up after 64 steps; without this check a near miss would be tested as if it lay
  // on the threshold.
  EXPECT_EQ(engine.FlowVelocity(), velocity);
  return engine;
}

OvraCalculatorCls pressureLine() {
  OvraCalculatorCls engine;
  engine.SewerType(1);
  return engine;
}

TEST(Comments, NewObjectWarnsOnlyOfTheFillingAboveMaximumFlow) {
  const OvraCalculatorCls engine;
  EXPECT_EQ(engine.getComments(),
            "[WRN204] WARNING: the filling ratio is larger than those at which a maximum "
            "flowrate can be evacuated (94.09 %)");
}

TEST(Comments, EntriesTheirOrderAndSeparators) {
  struct Case {
    const char* name;
    std::function<OvraCalculatorCls()> make;
    std::string expected;
  };
  // The velocity rows fix which limits include their own value: 202 still appears at exactly 0.7
  // m/s and 203 at exactly 0.6, but 302 is absent at exactly 5. Entries are parted by a blank
  // line, except for the single break ahead of 202.
  const Case cases[] = {
      {"rough gravity pipe: recommendation, then the directive",
       [] {
         OvraCalculatorCls e;
         // Below 0.9409, so that warning 204 stays out of the expected text.
         e.Filling(0.5);
         e.Roughness(0.004);
         return e;
       },
       adv(301) + kBlankLine + wrn(201)},
      {"too smooth gravity pipe",
       [] {
         OvraCalculatorCls e;
         e.Filling(0.5);
         e.Roughness(0.00002);
         return e;
       },
       wrn(201)},
      {"pressure line with the default inflow", [] { return pressureLine(); }, wrn(206)},
      {"too smooth pressure line: only the inflow",
       [] {
         auto e = pressureLine();
         // The same roughness gives 201 on the gravity pipe above, but adds nothing on a pressure
         // line.
         e.Roughness(0.00002);
         return e;
       },
       wrn(206)},
      {"too rough pressure line",
       [] {
         auto e = pressureLine();
         e.Roughness(0.004);
         return e;
       },
       wrn(201) + kBlankLine + wrn(206)},
      {"small pipe at 0.65 m/s on a flat slope", [] { return pipeFlowingAt(0.2, 0.65); }, wrn(202)},
      {"small pipe at exactly 0.7 m/s", [] { return pipeFlowingAt(0.2, 0.7); }, wrn(202)},
      {"small pipe at exactly 0.6 m/s", [] { return pipeFlowingAt(0.2, 0.6); },
       wrn(202) + kBlankLine + wrn(203)},
      {"single line break before 202 only",
       [] {
         auto e = pipeFlowingAt(0.2, 0.6);
         e.Roughness(0.004);  // ignored by Manning-Strickler
         return e;
       },
       adv(301) + kBlankLine + wrn(201) + kNewLine + wrn(202) + kBlankLine + wrn(203)},
      {"300 mm pipe never gets 202", [] { return pipeFlowingAt(0.3, 0.5); }, wrn(203)},
      {"exactly 5 m/s is not fast", [] { return pipeFlowingAt(0.2, 5.0); }, ""},
      {"5.01 m/s is fast", [] { return pipeFlowingAt(0.2, 5.01); }, adv(302)},
      {"outlet sulphide exactly 1 mg/l",
       [] {
         auto e = pressureLine();
         // With a BOD of 0 the outlet stays at the 1.0 fed in, and at that exact value 205 already
         // appears.
         e.WaterBOD(0);
         e.WaterSulphideConcIn(1.0);
         return e;
       },
       wrn(205) + kBlankLine + wrn(206)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.make().getComments(), c.expected) << c.name;
}

TEST(Comments, ErrorsOfTheReadsEndTheComments) {
  struct Case {
    const char* name;
    std::function<void(OvraCalculatorCls&)> set;
    ExpectedError error;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"velocity out of range", [](auto& e) { e.Diameter(9); }, engineError(kErrDiameter)},
      {"pressure line of diameter 0: the 1/DN quotient",
       [](auto& e) {
         e.SewerType(1);
         e.Diameter(0);
       },
       kDivisionByZero},
      {"NaN filling", [=](auto& e) { e.Filling(nan); }, kInvalidCall},
      {"NaN slope of a pressure line",
       [=](auto& e) {
         e.SewerType(1);
         // The hydraulic getters would read 0 on this line, yet the slope itself is still
         // examined, so its NaN surfaces.
         e.Slope(nan);
       },
       kInvalidCall},
  };
  for (const auto& c : cases) {
    OvraCalculatorCls engine;
    c.set(engine);
    EXPECT_RAISES(engine.getComments(), c.error) << c.name;
  }
}

}  // namespace
}  // namespace ovra
