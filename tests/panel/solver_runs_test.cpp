/*
 * Runs the panel's solver functions from typed text to shown result and checks what is left in the
 * engine, the input boxes and the output boxes. The rounding tests compute the flow of a pipe with
 * an uneven dimension on a separate engine and type that flow in, so the solver must find the
 * dimension again and the panel must round it. The other tests cover how given values are written
 * back, which values simple mode replaces, and what remains when a conversion, the solver or a
 * later step fails. The function is chosen first, then values are typed, and Enter starts the run
 * that the checks read.
 */
#include <gtest/gtest.h>

#include "panel/OvraCalculatorCtl.h"
#include "panel/decimal_rounding.h"
#include "panel_probe.h"
#include "panel_test_support.h"
#include "texts/texts.h"

namespace ovra {
namespace {

// The format a panel uses when built without a locale, so typed and expected texts agree with it:
// point for decimals, comma for thousands.
const NumberLocale kEnUS = NumberLocale::enUS();

// The flow rate, in l/s as the user types it, that a default pipe changed by `change` carries.
template <typename Change>
std::string flowRateText(Change change) {
  // Separate from the panel's engine, which keeps its start-up value and so does not hold the
  // answer before the solver runs.
  OvraCalculatorCls pipe;
  change(pipe);
  // The engine works in m³/s and the box in l/s, hence the factor 1000.
  return generalText(pipe.FlowRate() * 1000, kEnUS);
}

class SolverRun : public testing::Test {
 protected:
  void SetUp() override { panel.Initialize(); }
  // Detailed mode first: functions 3 to 5 are only offered there.
  void chooseFunction(Function function) {
    panel.optMode_Click(Mode::Detailed);
    panel.optFunct_Click(function);
    // Confirms that the option was taken, so a later mismatch is not mistaken for a solver error.
    ASSERT_TRUE(panel.optFunct(function).value);
  }

  OvraCalculatorCtl panel;
  // Built from panel, so it must stay declared after it. It gives a test write access to the
  // panel's engine.
  OvraCalculatorCtlProbe probe{panel};
};

// The flow belongs to a pipe of 0.3122 m, or 312.2 mm. The run must store 312 mm, and the flow
// outputs must follow from that rounded value.
TEST_F(SolverRun, FoundDiameterIsRoundedToWholeMillimetresAndCarriedOn) {
  panel.optFunct_Click(Function::Diameter);
  typeField(panel, Field::FlowRate, flowRateText([](OvraCalculatorCls& p) { p.Diameter(0.3122); }));
  pressEnter(panel);
  EXPECT_EQ(panel.engine().Diameter(), 0.312);
  EXPECT_EQ(outputOf(panel, Field::Diameter), "312");
  expectFlowOutputs(panel, false);  // those of a 312 mm pipe
  expectEveryShownOutputFilled(panel);
  EXPECT_EQ(panel.tMessages().text(), panel.engine().getComments());

  // Changing the function turns the diameter from a result into a given value, and its box must
  // start with the one just found.
  panel.optFunct_Click(Function::FlowRate);
  EXPECT_EQ(panel.GetInputFieldValue(Field::Diameter), "312");
}

TEST_F(SolverRun, DiameterRunWritesTheTargetAndGivenValuesBack) {
  // Simple mode would replace the typed viscosity with the default.
  panel.optMode_Click(Mode::Detailed);
  panel.optFunct_Click(Function::Diameter);
  // These spellings differ from the panel's own format, so reading back "50", "1" and "1.1E-06"
  // proves that the boxes were rewritten.
  typeField(panel, Field::FlowRate, "50.00");
  typeField(panel, Field::Roughness, "1.0");
  typeField(panel, Field::Viscosity, "1.1E-6");
  pressEnter(panel);
  EXPECT_EQ(panel.GetInputFieldValue(Field::FlowRate), "50");
  EXPECT_EQ(panel.GetInputFieldValue(Field::Roughness), "1");
  EXPECT_EQ(panel.GetInputFieldValue(Field::Viscosity), "1.1E-06");
  EXPECT_EQ(panel.engine().KinematicViscosity(), 1.1E-6);
  expectFlowOutputs(panel, true);
  expectEveryShownOutputFilled(panel);
}

// 0.4321 is 43.21 %, rounded to 43.2 % and stored as 0.432.
TEST_F(SolverRun, FoundFillingIsRoundedToATenthOfAPercent) {
  panel.optFunct_Click(Function::Filling);
  typeField(panel, Field::FlowRate, flowRateText([](OvraCalculatorCls& p) { p.Filling(0.4321); }));
  pressEnter(panel);
  EXPECT_EQ(panel.engine().Filling(), 0.432);
  EXPECT_EQ(outputOf(panel, Field::Filling), "43.2");
  expectFlowOutputs(panel, false);
  expectEveryShownOutputFilled(panel);
}

// 0.00123456 is 1.23456 mm/m, rounded to 1.2 mm/m and stored as 0.0012.
TEST_F(SolverRun, FoundSlopeIsRoundedToATenthOfAMillimetrePerMetre) {
  chooseFunction(Function::Slope);
  typeField(panel, Field::FlowRate,
            flowRateText([](OvraCalculatorCls& p) { p.Slope(0.00123456); }));
  pressEnter(panel);
  EXPECT_EQ(panel.engine().Slope(), 0.0012);
  EXPECT_EQ(outputOf(panel, Field::Slope), "1.2");
  expectFlowOutputs(panel, true);
  expectEveryShownOutputFilled(panel);
}

// 0.0012322 m is 1.2322 mm, rounded to 1.23 mm and stored as 0.00123 m.
TEST_F(SolverRun, FoundRoughnessIsRoundedToAHundredthOfAMillimetre) {
  chooseFunction(Function::Roughness);
  typeField(panel, Field::FlowRate,
            flowRateText([](OvraCalculatorCls& p) { p.Roughness(0.0012322); }));
  pressEnter(panel);
  EXPECT_EQ(panel.engine().Roughness(), 0.00123);
  EXPECT_EQ(outputOf(panel, Field::Roughness), "1.23");
  expectFlowOutputs(panel, true);
  expectEveryShownOutputFilled(panel);
}

// The order matters because the water step restores the default sewage type in simple mode;
// storing the typed type before it would lose the input.
TEST_F(SolverRun, CriticalSlopeSetsTheSewageTypeAfterTheWaterStep) {
  chooseFunction(Function::CriticalSlope);
  panel.optMode_Click(
      Mode::Simple);  // the water step now restores the defaults, sewage type included
  typeField(panel, Field::SewageType, "1.0");
  typeField(panel, Field::MinimumShearStress, "1");
  pressEnter(panel);
  const OvraCalculatorCls& e = panel.engine();
  EXPECT_EQ(e.SewageType(), 1);
  EXPECT_EQ(panel.GetInputFieldValue(Field::SewageType), "1");
  EXPECT_EQ(panel.GetInputFieldValue(Field::MinimumShearStress), "1");

  OvraCalculatorCls reference;
  reference.SewageType(1);
  // Five decimals in m/m are hundredths of a mm/m, which matches the two decimals shown: 0.001234
  // would become 0.00123 and appear as "1.23".
  EXPECT_EQ(e.Slope(), roundHalfEven(reference.findCriticalSlope(1.0), 5));
  EXPECT_EQ(outputOf(panel, Field::CriticalSlope), formatPattern(e.Slope() * 1000, "0.00", kEnUS));
  EXPECT_EQ(outputOf(panel, Field::ShearStress), formatPattern(e.SlidingTension(), "0.00", kEnUS));
  expectFlowOutputs(panel, true);  // function 5 shows every row in either mode
  expectEveryShownOutputFilled(panel);
}

// The typed 2E-06 must not reach the engine, and its box must show the 1.3E-06 that the run really
// used.
TEST_F(SolverRun, CriticalSlopeInSimpleModeUsesTheDefaultViscosity) {
  chooseFunction(Function::CriticalSlope);
  panel.optMode_Click(
      Mode::Simple);  // allowed with function 5; hides its option but keeps the rows
  ASSERT_TRUE(panel.optFunct(Function::CriticalSlope).value);
  ASSERT_FALSE(panel.optFunct(Function::CriticalSlope).visible);
  typeField(panel, Field::Viscosity, "2E-06");
  pressEnter(panel);
  EXPECT_EQ(panel.engine().KinematicViscosity(), 0.0000013);
  EXPECT_EQ(panel.GetInputFieldValue(Field::Viscosity), "1.3E-06");
  expectEveryShownOutputFilled(panel);
}

TEST_F(SolverRun, BadSewerTypeShowsItsConversionError) {
  chooseFunction(Function::CriticalSlope);
  struct Case {
    const char* text;
    const char* says;
  };
  // Covers text, a number beyond 16 bits and an empty box. The rounds share one panel, so each
  // later one follows a failed run.
  for (const Case& c : {Case{"mixed", "is not a number"}, Case{"40000", "-32768 to 32767"},
                        Case{"", "is not a number"}}) {
    SCOPED_TRACE(c.text);
    typeField(panel, Field::SewageType, c.text);
    pressEnter(panel);
    EXPECT_TRUE(
        panel.tMessages().text().starts_with(getText(fieldSpec(Field::SewageType).captionId)))
        << panel.tMessages().text();
    EXPECT_NE(panel.tMessages().text().find(c.says), std::string::npos);
    EXPECT_EQ(panel.GetInputFieldValue(Field::SewageType), c.text);  // not written back
    EXPECT_EQ(outputOf(panel, Field::CriticalSlope), "");
  }
}

// A Manning-Strickler pipe whose found diameter, about 1337.19 mm, carries the flow at just
// over the lowest velocity allowed; rounded down to 1337 mm it falls below it, so the run
// fails after it has shown the diameter.
TEST_F(SolverRun, FailureAfterTheUnknownKeepsWhatWasWritten) {
  // Establishes the premise on a separate engine first: 1.337 m must fail and 1.3372 m must pass,
  // otherwise the panel run below would not reach the failure it is meant to show.
  OvraCalculatorCls reference;
  reference.Formula(code(Formula::ManningStrickler));
  reference.CoeffManning(70);
  reference.Slope(0.0001);
  reference.Filling(0.01);
  reference.Diameter(1.337);
  const std::string expected = errorOf([&] { reference.FlowRate(); });
  reference.Diameter(1.3372);
  ASSERT_TRUE(!expected.empty() && errorOf([&] { reference.FlowRate(); }).empty());

  panel.optFunct_Click(Function::Diameter);
  panel.optFormula_Click(Formula::ManningStrickler);
  typeField(panel, Field::FlowRate, "0.0713114");
  typeField(panel, Field::Manning, "70");
  // The boxes take mm/m and per cent, so 0.1 and 1 are the 0.0001 and 0.01 given to the reference.
  typeField(panel, Field::Slope, "0.1");
  typeField(panel, Field::Filling, "1");
  pressEnter(panel);
  EXPECT_EQ(panel.engine().Diameter(), 1.337);  // stored, not rolled back
  EXPECT_EQ(outputOf(panel, Field::Diameter), "1,337");
  EXPECT_EQ(outputOf(panel, Field::FlowRate), "");
  EXPECT_EQ(panel.tMessages().text(), expected);
}

TEST_F(SolverRun, NoSolutionShowsTheSolversErrorAndKeepsTheOldUnknown) {
  panel.optFunct_Click(Function::Filling);
  // Differs from the start-up 50 %, so an engine reset to its defaults would be noticed.
  probe.engine().Filling(0.25);
  // The comma groups thousands: 100,000 l/s is the 100 m³/s passed to the reference solver below.
  typeField(panel, Field::FlowRate, "100,000");
  typeField(panel, Field::Slope, "5.00");
  pressEnter(panel);
  OvraCalculatorCls reference;
  reference.Filling(0.25);
  const std::string expected = errorOf([&] { reference.findFilling(100.0); });
  // Makes sure the reference really failed, so the panel is compared with an actual error text.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(panel.tMessages().text(), expected);
  EXPECT_EQ(panel.engine().Filling(), 0.25);
  EXPECT_EQ(panel.GetInputFieldValue(Field::FlowRate), "100000");  // the values the run used
  EXPECT_EQ(panel.GetInputFieldValue(Field::Slope), "5");
  for (int i = 0; i < 8; ++i) EXPECT_EQ(panel.txtOutput(i).text(), "");
}

}  // namespace
}  // namespace ovra
