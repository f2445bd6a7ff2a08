// A solver run that finds nothing for its target marks the target's box and says what the
// pipe can carry; a flow outside the Reynolds range says which way to go; a sewer type other
// than 0 or 1 is blamed in the critical slope. The messages box keeps the engine's text.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/engine_limits.h"
#include "panel/OvraCalculatorCtl.h"
#include "panel/input_hints.h"
#include "panel_test_support.h"
#include "texts/texts.h"

namespace ovra {
namespace {

using enum Field;

// One failing run and the three places it reports to: the messages box, the marked input box with
// its tooltip, and the advice. The tooltip is compared only when a box is expected to be marked.
struct Case {
  const char* name;
  Function function;
  // Set after the function has been chosen in detailed mode, so the two slope cases run in simple
  // mode with a function picked in detailed mode.
  Mode mode;
  std::vector<Typed> typed;
  int engineText;
  // Empty means that no row may be marked at all, as in the Reynolds cases, where the test expects
  // row -1.
  std::optional<Field> marked;
  std::string tooltip;  // of the marked box
  std::string advice;   // what the pane's note adds
};

// Starts with a space because each case puts the caption and the typed value in front, giving
// "Flow rate (l/s): for 0 the calculation finds...". The same text serves 0, -5 and 1E308: the
// flows quoted depend on slope and filling, not on the target. It must be defined above kCases,
// whose initialisers read it.
const std::string kNoDiameter =
    " the calculation finds no inside diameter within 50 to 8000 mm. At this slope and filling, "
    "pipes of 50 to 8000 mm carry 0.671 to 424,008.6 l/s.";
// The second sentence of kNoDiameter alone, since the advice repeats neither the caption nor the
// typed value. A change of wording or figures has to be made in both strings.
const std::string kDiametersCarry =
    "At this slope and filling, pipes of 50 to 8000 mm carry 0.671 to 424,008.6 l/s.";

// English, en-US, Prandtl-Colebrook, from the start-up values: 300 mm, 0.5 mm, 5 mm/m, 50 %.
const Case kCases[] = {
    {"a flow rate of 0 has no diameter",
     Function::Diameter,
     Mode::Simple,
     {{FlowRate, "0"}},
     kErrDiameter,
     FlowRate,
     "Flow rate (l/s): for 0" + kNoDiameter,
     kDiametersCarry},
    {"a negative flow rate has no diameter",
     Function::Diameter,
     Mode::Simple,
     {{FlowRate, "-5"}},
     kErrDiameter,
     FlowRate,
     "Flow rate (l/s): for -5" + kNoDiameter,
     kDiametersCarry},
    {"a flow rate near the largest double has no diameter",
     Function::Diameter,
     Mode::Simple,
     {{FlowRate, "1E308"}},
     kErrDiameter,
     FlowRate,
     "Flow rate (l/s): for 1E+308" + kNoDiameter,
     kDiametersCarry},
    {"more than the fullest flow carries",
     Function::Filling,
     Mode::Simple,
     {{FlowRate, "5000"}},
     kErrFillingTooHigh,
     FlowRate,
     "Flow rate (l/s): for 5000 there is no solution. This pipe carries the most at 94.09 % "
     "filling: 85.3 l/s.",
     "This pipe carries the most at 94.09 % filling: 85.3 l/s."},
    {"less than the lowest filling carries",
     Function::Filling,
     Mode::Simple,
     {{FlowRate, "0.001"}},
     kErrFillingTooLow,
     FlowRate,
     "Flow rate (l/s): for 0.001 there is no solution. Even at the lowest filling ratio, 0.5 %, "
     "this pipe carries 0.003 l/s.",
     "Even at the lowest filling ratio, 0.5 %, this pipe carries 0.003 l/s."},
    {"more than the steepest slope carries",
     Function::Slope,
     Mode::Simple,
     {{FlowRate, "50000"}},
     kErrSlopeTooHigh,
     FlowRate,
     "Flow rate (l/s): for 50000 there is no solution. Even at the highest slope, 480 mm/m, this "
     "pipe carries only 793.8 l/s.",
     "Even at the highest slope, 480 mm/m, this pipe carries only 793.8 l/s."},
    {"less than the flattest slope carries",
     Function::Slope,
     Mode::Simple,
     {{FlowRate, "0.01"}},
     kErrSlopeTooLow,
     FlowRate,
     "Flow rate (l/s): for 0.01 there is no solution. Even at the lowest slope, 0.1 mm/m, this "
     "pipe carries 10.4 l/s.",
     "Even at the lowest slope, 0.1 mm/m, this pipe carries 10.4 l/s."},
    {"more than the smoothest wall carries",
     Function::Roughness,
     Mode::Detailed,
     {{FlowRate, "50000"}},
     kErrRoughnessTooLow,
     FlowRate,
     "Flow rate (l/s): for 50000 there is no solution. Even with the smoothest wall the "
     "calculation takes, 0.01 mm, this pipe carries only 100.4 l/s.",
     "Even with the smoothest wall the calculation takes, 0.01 mm, this pipe carries only 100.4 "
     "l/s."},
    {"less than the roughest wall carries",
     Function::Roughness,
     Mode::Detailed,
     {{FlowRate, "0.1"}},
     kErrRoughnessTooHigh,
     FlowRate,
     "Flow rate (l/s): for 0.1 there is no solution. Even with the roughest wall the calculation "
     "takes, 30 mm, this pipe still carries 38.0 l/s.",
     "Even with the roughest wall the calculation takes, 30 mm, this pipe still carries 38.0 "
     "l/s."},
    // Above 1,988 mm at 3.5 mm/m and 60 % the flow is too turbulent for the law.
    {"a 2000 mm pipe is beyond the Reynolds range",
     Function::FlowRate,
     Mode::Simple,
     {{Diameter, "2000"}, {Slope, "3.5"}, {Filling, "60"}},
     kErrReynolds,
     std::nullopt,
     "",
     "The Reynolds number of this flow, 5,044,554, lies above 5,000,000, the highest the "
     "formula takes: a lower velocity, a smaller diameter or a higher viscosity brings it down "
     "(Re = v·D/ν)."},
    {"the diameter found for a large flow is beyond the Reynolds range",
     Function::Diameter,
     Mode::Simple,
     {{FlowRate, "20000"}, {Slope, "3.5"}, {Filling, "60"}},
     kErrReynolds,
     std::nullopt,
     "",
     "The Reynolds number of this flow, 10,127,647, lies above 5,000,000, the highest the "
     "formula takes: a lower velocity, a smaller diameter or a higher viscosity brings it down "
     "(Re = v·D/ν)."},
    {"a thick liquid is below the Reynolds range",
     Function::FlowRate,
     Mode::Detailed,
     {{Viscosity, "0.01"}},
     kErrReynolds,
     std::nullopt,
     "",
     "The Reynolds number of this flow, 3.20, lies below 2,320, the lowest the formula takes: "
     "a higher velocity, a larger diameter or a lower viscosity brings it up (Re = v·D/ν)."},
    {"sewer type 2 is blamed, not the slope",
     Function::CriticalSlope,
     Mode::Detailed,
     {{SewageType, "2"}},
     kErrSlope,
     SewageType,
     "Sewer type (0: mixed/1: foul): 2 is not a sewer type. Accepted: 0 (combined sewer) or 1 "
     "(foul sewer)",
     ""},
};

class RunMarks : public ::testing::TestWithParam<Case> {};

// Each case gets its own panel, so no mark or advice can be left over from another case.
TEST_P(RunMarks, MarkTheBoxAtFaultAndSayWhatThePipeCanDo) {
  const Case& c = GetParam();
  OvraCalculatorCtl panel;
  panel.Initialize();
  // Some functions are offered only in detailed mode, so the function is clicked there before the
  // case's own mode is set.
  panel.optMode_Click(Mode::Detailed);
  panel.optFunct_Click(c.function);
  panel.optMode_Click(c.mode);
  // Typing comes after the option clicks, because a click can lay out the boxes again and start a
  // run of its own.
  typeAll(panel, c.typed);
  pressEnter(panel);
  ASSERT_TRUE(panel.lastRunFailed());
  // Compared for equality, so advice or tooltip text that slipped into the messages box would fail
  // here.
  EXPECT_EQ(panel.tMessages().text(), getText(c.engineText));
  const int row = panel.markedInputRow();
  if (c.marked) {
    // Fatal because row is used as an index next, and -1 stands for no marked box.
    ASSERT_GE(row, 0);
    // The case names a quantity, not a row number, so the check goes through the field id of the
    // marked row.
    EXPECT_EQ(panel.txtInput(row).fieldId, fieldId(*c.marked));
    EXPECT_EQ(panel.markedMessage(), c.tooltip);
  } else {
    EXPECT_EQ(row, -1);
  }
  // Checked whether or not a box is marked, as the two are independent: Reynolds number 5,044,554
  // gives advice without a mark, while sewer type 2 gives a mark without advice.
  EXPECT_EQ(panel.runAdvice(), c.advice);
}

INSTANTIATE_TEST_SUITE_P(SolverAndFlowFailures, RunMarks, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must be unique within the suite. Two case names that
                           // differ only in punctuation would therefore clash.
                           std::string name;
                           // Each other character becomes one underscore, so "blamed, not" turns
                           // into "blamed__not". The cast is needed because isalnum is undefined
                           // for a negative char.
                           for (const char ch : std::string(info.param.name))
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

// The boxes that set the Reynolds number say so while the law checks it (Prandtl-Colebrook);
// the others, and every box under Manning-Strickler, do not.
TEST(InputTooltip, NamesTheReynoldsRangeOnTheBoxesThatSetIt) {
  // The leading line break puts the range on a line of its own below the box's hint.
  const std::string reynolds =
      "\nThe Reynolds number of the flow must stay within 2,320 to "
      "5,000,000.";
  OvraCalculatorCtl panel;
  panel.Initialize();
  // Detailed mode lets the loop cover the viscosity row too. The formula is left at its start-up
  // choice, Prandtl-Colebrook.
  panel.optMode_Click(Mode::Detailed);
  for (int row = 0; row < OvraCalculatorCtl::kInputRows; ++row) {
    const auto field = inputField(panel.txtInput(row).fieldId);
    // Rows without a field and hidden rows are skipped, since this half of the test is about the
    // boxes the user can see.
    if (!field || !panel.txtInput(row).visible) continue;
    // Diameter and viscosity stand directly in Re = v·D/ν, and slope acts through the velocity.
    // Any other visible box must show its plain hint.
    const bool setsIt = field == Diameter || field == Slope || field == Viscosity;
    EXPECT_EQ(inputTooltip(panel, row), inputHint(panel, row) + (setsIt ? reynolds : ""))
        << "row " << row;
  }
  // The same panel switches law, so this also shows that the sentence disappears again. The loop
  // below skips no row: hidden ones must have the plain hint as well.
  panel.optFormula_Click(Formula::ManningStrickler);
  for (int row = 0; row < OvraCalculatorCtl::kInputRows; ++row)
    EXPECT_EQ(inputTooltip(panel, row), inputHint(panel, row)) << "row " << row;
}

// The advice belongs to the failed run: the next run that succeeds forgets it.
TEST(RunAdvice, IsForgottenByTheNextRun) {
  OvraCalculatorCtl panel;
  panel.Initialize();
  panel.optFunct_Click(Function::Filling);
  // The start-up pipe carries at most 85.3 l/s, so 5000 has no filling ratio while the 50 typed
  // later has one.
  typeField(panel, FlowRate, "5000");
  pressEnter(panel);
  // Without advice from the first run, the empty text at the end would prove nothing.
  ASSERT_FALSE(panel.runAdvice().empty());
  typeField(panel, FlowRate, "50");
  pressEnter(panel);
  EXPECT_FALSE(panel.lastRunFailed());
  EXPECT_EQ(panel.runAdvice(), "");
}

}  // namespace
}  // namespace ovra
