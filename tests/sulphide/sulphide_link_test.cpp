// The pipe comes from the calculator's panel while its results are on screen, and the
// panel is only read.

#include <gtest/gtest.h>

#include "panel/OvraCalculatorCtl.h"
#include "sulphide_test_support.h"
#include "tests/panel/panel_test_support.h"

namespace ovra::sulphide {
namespace {

// A started panel computing the flow rate of a 400 mm pipe at 2 mm/m, 60 % full.
struct Calculator {
  // The panel must be initialised before fields are typed, and typing alone computes nothing, so
  // Enter comes last. Once constructed, the panel has a finished run on screen, which the tests
  // rely on.
  Calculator() {
    panel.Initialize();
    typeField(panel, Field::Diameter, "400");
    typeField(panel, Field::Slope, "2");
    typeField(panel, Field::Filling, "60");
    pressEnter(panel);
  }
  OvraCalculatorCtl panel;
};

TEST(SulphideLink, TakesThePipeOfTheCalculatorsLastRun) {
  Calculator calculator;
  StartedModel window;
  ASSERT_TRUE(window.model.takeFrom(calculator.panel));
  EXPECT_EQ(window.model.txtInput(Input::Diameter).text(), "400");
  EXPECT_EQ(window.model.txtInput(Input::Slope).text(), "2");
  EXPECT_EQ(window.model.txtInput(Input::Filling).text(), "60");
  EXPECT_EQ(window.model.txtInput(Input::Roughness).text(), "0.5");
  // Exact equality is intended: both engines get the same numbers, so even the computed velocity
  // must agree to the last bit. A pipe value lost or rounded on the way would show up here.
  EXPECT_EQ(window.model.engine().Diameter(), calculator.panel.engine().Diameter());
  EXPECT_EQ(window.model.engine().FlowVelocity(), calculator.panel.engine().FlowVelocity());
  EXPECT_TRUE(window.model.resultValue(Result::CorrosionRate));
}

TEST(SulphideLink, TakesTheFormulaAndTheManningCoefficient) {
  Calculator calculator;
  // The formula is chosen first and its coefficient typed after; Enter then completes a new run,
  // since the pipe is taken only from results on screen.
  calculator.panel.optFormula_Click(code(Formula::ManningStrickler));
  typeField(calculator.panel, Field::Manning, "72");
  pressEnter(calculator.panel);
  StartedModel window;
  ASSERT_TRUE(window.model.takeFrom(calculator.panel));
  EXPECT_EQ(window.model.formula(), kManningStrickler);
  EXPECT_TRUE(window.model.txtInput(Input::Manning).visible);
  EXPECT_EQ(window.model.txtInput(Input::Manning).text(), "72");
}

TEST(SulphideLink, NothingToTakeWhileTheCalculatorShowsNoResults) {
  Calculator calculator;
  StartedModel window;
  typeField(calculator.panel, Field::Diameter, "4000");  // typing empties its results
  EXPECT_FALSE(currentPipe(calculator.panel));
  EXPECT_FALSE(window.model.takeFrom(calculator.panel));
  // A refused transfer must leave the window's own diameter, 300, and not half of the calculator's
  // pipe.
  EXPECT_EQ(window.model.txtInput(Input::Diameter).text(), "300");

  // This run does take place but fails, a different case from the edit above, which had no run
  // after it. Neither offers a pipe.
  typeField(calculator.panel, Field::Diameter, "20");  // below the flow law's range
  pressEnter(calculator.panel);
  ASSERT_TRUE(calculator.panel.lastRunFailed());
  EXPECT_FALSE(currentPipe(calculator.panel));
}

TEST(SulphideLink, FollowsTheCalculatorUntilAPipeBoxIsEditedHere) {
  Calculator calculator;
  StartedModel window;
  window.model.setFollowing(true);
  // Switching on following takes effect through this call: the test reports the calculator's
  // changes itself, after an edit as well as after a run.
  window.model.calculatorChanged(calculator.panel);
  EXPECT_EQ(window.model.txtInput(Input::Diameter).text(), "400");

  typeField(calculator.panel, Field::Diameter, "500");
  window.model.calculatorChanged(calculator.panel);  // no results there: nothing changes
  EXPECT_EQ(window.model.txtInput(Input::Diameter).text(), "400");
  // The results of the 400 mm pipe stay, because the boxes they came from have not changed.
  EXPECT_TRUE(window.model.resultValue(Result::ConcOut));
  pressEnter(calculator.panel);
  window.model.calculatorChanged(calculator.panel);
  EXPECT_EQ(window.model.txtInput(Input::Diameter).text(), "500");

  // Editing the slope here ends the following, so the calculator's later 600 mm run is ignored and
  // 500 stays.
  window.model.typeInput(Input::Slope, "8");
  EXPECT_FALSE(window.model.following());
  typeField(calculator.panel, Field::Diameter, "600");
  pressEnter(calculator.panel);
  window.model.calculatorChanged(calculator.panel);
  EXPECT_EQ(window.model.txtInput(Input::Diameter).text(), "500");
}

TEST(SulphideLink, ReadingThePipeLeavesTheCalculatorAsItWas) {
  Calculator calculator;
  // Copied by value before the model sees the panel, so the comparison below has an independent
  // earlier state.
  const OvraCalculatorCtl before = calculator.panel;
  StartedModel window;
  window.model.setFollowing(true);
  window.model.calculatorChanged(calculator.panel);
  for (int row = 0; row < OvraCalculatorCtl::kOutputRows; ++row)
    EXPECT_EQ(calculator.panel.txtOutput(row).text(), before.txtOutput(row).text());
  EXPECT_EQ(calculator.panel.tMessages().text(), before.tMessages().text());
  // The sulphide model sets a sewer type and BOD on an engine for its own runs; writing them into
  // the calculator's engine instead would be caught here.
  EXPECT_EQ(calculator.panel.engine().SewerType(), 0);
  EXPECT_EQ(calculator.panel.engine().WaterBOD(), before.engine().WaterBOD());
}

}  // namespace
}  // namespace ovra::sulphide
