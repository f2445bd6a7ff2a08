/*
 * Fires the panel's events by hand and checks, through the probe's run counter, which of them
 * start a calculation. The fixture calls Initialize first, which already counts as one run, so
 * expected counts begin at 1. An edit empties the results without a run; Enter, leaving a box and
 * an accepted click run and fill them again. The charset test stands apart: its panels are not
 * initialized and it changes the LANGUAGE environment variable.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "panel/OvraCalculatorCtl.h"
#include "panel_probe.h"
#include "panel_test_support.h"
#include "texts/texts.h"

namespace ovra {
namespace {

class PanelEvents : public testing::Test {
 protected:
  void SetUp() override { panel.Initialize(); }

  // Also demands an empty messages box: a comment or error left from an earlier run counts as a
  // result here.
  bool resultsEmpty() const {
    for (int i = 0; i < 8; ++i)
      if (!panel.txtOutput(i).text().empty()) return false;
    return panel.tMessages().text().empty();
  }

  OvraCalculatorCtl panel;
  OvraCalculatorCtlProbe probe{panel};
};

TEST_F(PanelEvents, InitializeSetsCaptionsLaysOutAndRuns) {
  EXPECT_EQ(panel.lblFunction().caption, getText(1));
  EXPECT_EQ(panel.lblOptFunct(code(Function::CriticalSlope)).caption, getText(7));
  EXPECT_EQ(panel.lblOptFormula(code(Formula::ManningStrickler)).caption, getText(12));
  EXPECT_EQ(panel.lblOptMode(code(Mode::Detailed)).caption, getText(22));
  EXPECT_EQ(panel.lOutputs().caption, getText(32));
  EXPECT_EQ(panel.lblInput(0).caption, getText(33));
  EXPECT_EQ(probe.runsStarted(), 1);
  EXPECT_FALSE(panel.txtOutput(0).text().empty());
}

TEST_F(PanelEvents, TypingEmptiesResultsAndMessagesWithoutARun) {
  ASSERT_FALSE(panel.txtOutput(1).text().empty());
  panel.typeInput(2, "4");
  EXPECT_TRUE(resultsEmpty());
  EXPECT_EQ(probe.runsStarted(), 1);
}

// An edit empties what the run before it wrote, however the panel came to show it: by its
// own run, a failed one, a copy of another panel or a working copy put back.
TEST_F(PanelEvents, EveryEditEmptiesWhatTheLastRunWrote) {
  const auto enter = [](OvraCalculatorCtl& p) {
    p.txtInput_KeyPress(2, OvraCalculatorCtl::kEnterKey);
  };
  const auto showsNothing = [](const OvraCalculatorCtl& p) {
    for (int i = 0; i < OvraCalculatorCtl::kOutputRows; ++i)
      if (!p.txtOutput(i).text().empty()) return false;
    return p.tMessages().text().empty();
  };
  panel.typeInput(2, "4");
  panel.typeInput(2, "5");  // nothing left to empty
  enter(panel);
  ASSERT_FALSE(showsNothing(panel));
  panel.typeInput(2, "6");
  EXPECT_TRUE(showsNothing(panel));
  // A zero in row 0, the diameter, makes the run fail, so the next edit has to empty what a
  // failure left rather than results.
  panel.typeInput(0, "0");
  enter(panel);
  ASSERT_TRUE(panel.lastRunFailed());
  panel.typeInput(0, "300");
  EXPECT_TRUE(showsNothing(panel));

  enter(panel);
  OvraCalculatorCtl copy(panel);
  copy.typeInput(2, "7");
  EXPECT_TRUE(showsNothing(copy));
  // The edit above emptied the copy; restoring brings the run's texts back from panel, which was
  // not edited since its Enter. Without the assertion below, the last check could pass on a copy
  // that showed nothing.
  copy.restoreRunState(panel);
  ASSERT_FALSE(showsNothing(copy));
  copy.typeInput(2, "8");
  EXPECT_TRUE(showsNothing(copy));
}

TEST_F(PanelEvents, EnterRunsAndOtherKeysDoNot) {
  panel.typeInput(2, "4");
  panel.txtInput_KeyPress(2, 'a');
  EXPECT_TRUE(resultsEmpty());
  panel.txtInput_KeyPress(2, OvraCalculatorCtl::kEnterKey);
  EXPECT_EQ(probe.runsStarted(), 2);
  // A typed 4 reaches the engine as 0.004, a thousandth, so a change in the box's unit shows here.
  EXPECT_EQ(panel.engine().Slope(), 0.004);
  expectEveryShownOutputFilled(panel);
}

TEST_F(PanelEvents, LeavingABoxRuns) {
  panel.typeInput(0, "250");
  panel.txtInput_Validate(0);
  EXPECT_EQ(probe.runsStarted(), 2);
  EXPECT_EQ(panel.engine().Diameter(), 0.25);
}

// Leaving the box runs even though nothing was edited since Enter: 1 from Initialize, 1 for Enter
// and 1 for leaving make 3.
TEST_F(PanelEvents, EnterThenLeavingRunsTwice) {
  panel.txtInput_KeyPress(1, OvraCalculatorCtl::kEnterKey);
  panel.txtInput_Validate(1);
  EXPECT_EQ(probe.runsStarted(), 3);
}

TEST_F(PanelEvents, AClickLaysOutAgainThenRuns) {
  panel.optMode_Click(Mode::Detailed);
  EXPECT_TRUE(panel.optMode(Mode::Detailed).value);
  EXPECT_FALSE(panel.optMode(Mode::Simple).value);
  EXPECT_TRUE(panel.optFunct(Function::Slope).visible);
  EXPECT_EQ(probe.runsStarted(), 2);
  expectFlowOutputs(panel, true);

  panel.optFunct_Click(Function::Diameter);
  // Text 33 was the caption of the first input row after Initialize; with the diameter as the
  // unknown it stands on the first output row.
  EXPECT_EQ(panel.lblOutput(0).caption, getText(33));
  EXPECT_EQ(probe.runsStarted(), 3);
  expectEveryShownOutputFilled(panel);
}

TEST_F(PanelEvents, DisabledOrHiddenOptionsTakeNoClick) {
  panel.optFunct_Click(Function::Roughness);  // hidden in simple mode
  EXPECT_TRUE(panel.optFunct(Function::FlowRate).value);
  panel.optFormula_Click(Formula::ManningStrickler);
  panel.optMode_Click(Mode::Detailed);
  panel.optFunct_Click(Function::CriticalSlope);  // disabled under Manning-Strickler
  EXPECT_TRUE(panel.optFunct(Function::FlowRate).value);
  EXPECT_FALSE(panel.optFunct(Function::CriticalSlope).value);
  // Initialize, the formula click and the mode click make 3; the two refused clicks add none.
  EXPECT_EQ(probe.runsStarted(), 3);
}

TEST_F(PanelEvents, AChosenButHiddenOptionStillRuns) {
  panel.optMode_Click(Mode::Detailed);
  panel.optFunct_Click(Function::CriticalSlope);
  panel.optMode_Click(Mode::Simple);
  ASSERT_FALSE(panel.optFunct(Function::CriticalSlope).visible);
  // The edit empties the results, so the filled outputs checked below must come from the run that
  // Enter starts.
  panel.typeInput(5, "2.00");
  pressEnter(panel);
  EXPECT_EQ(panel.lblOutput(0).caption, getText(42));
  expectEveryShownOutputFilled(panel);
}

TEST_F(PanelEvents, NoRunStartsInsideAnother) {
  panel.optMode_Click(Mode::Detailed);
  for (Function function : kAllFunctions) {
    panel.optFunct_Click(function);
    pressEnter(panel);
    panel.txtInput_Validate(0);
  }
  EXPECT_EQ(probe.deepestRunDepth(), 1);
}

// The character set goes on every label, option button and text box, and only on them;
// getCharset reads the user's language on each call, the display language stays unchosen.
TEST(PanelCharset, CzechAndPolishGetTheEastEuropeanSetBeforeAnyCaption) {
  struct Case {
    const char* language;
    std::int16_t charset;
  };
  for (const Case& c : {Case{"cs_CZ.UTF-8", 238}, Case{"pl", 238}, Case{"de", 0}}) {
    SCOPED_TRACE(c.language);
    setenv("LANGUAGE", c.language, 1);
    OvraCalculatorCtl panel;
    OvraCalculatorCtlProbe(panel).setCharset();
    panel.forEachControl([&](const Control& control) {
      const bool hasFont = control.kind == ControlKind::Label ||
                           control.kind == ControlKind::OptionButton ||
                           control.kind == ControlKind::TextBox;
      EXPECT_EQ(control.charset, hasFont ? c.charset : 0) << control.objectName();
    });
    // Captions are still empty because Initialize was not called, so the character set was in
    // place before them.
    EXPECT_EQ(panel.lblFunction().caption, "");
  }
  // The variable belongs to the whole process, so the loop's last value, de, would otherwise carry
  // over into tests run later.
  setenv("LANGUAGE", "en", 1);
}

}  // namespace
}  // namespace ovra
