/*
 * Drives the calculator panel as a user would: choose formula and mode, type into fields, press
 * Enter, then compare engine values, written-back inputs, outputs and the message box. A run reads
 * the inputs into the engine in order, writes them back in general form, and then calculates and
 * fills the outputs. The error tests check where a run stops at each of these stages. The probe
 * reaches into the engine to plant values that no box would supply.
 */
#include <gtest/gtest.h>

#include "panel/OvraCalculatorCtl.h"
#include "panel_probe.h"
#include "panel_test_support.h"
#include "texts/texts.h"

namespace ovra {
namespace {

class FlowRateRun : public testing::Test {
 protected:
  void SetUp() override { panel.Initialize(); }
  void select(Formula formula, Mode mode) {
    panel.optFormula_Click(formula);
    panel.optMode_Click(mode);
  }

  // Has to stay ahead of probe, which is built from it: members are constructed in the order of
  // their declaration.
  OvraCalculatorCtl panel;
  OvraCalculatorCtlProbe probe{panel};
};

TEST_F(FlowRateRun, StartUpUsesTheDefaultsAndShowsFlowRateAndVelocity) {
  // A separate engine with untouched defaults supplies the expected values, so the test holds no
  // copied numbers.
  OvraCalculatorCls defaults;
  EXPECT_EQ(outputOf(panel, Field::FlowRate),
            formatPattern(defaults.FlowRate() * 1000, "#,##0.0", NumberLocale::enUS()));
  expectFlowOutputs(panel, false);
  expectEveryShownOutputFilled(panel);
  EXPECT_EQ(panel.tMessages().text(), defaults.getComments());
}

TEST_F(FlowRateRun, DetailedModeShowsEveryQuantity) {
  select(Formula::PrandtlColebrook, Mode::Detailed);
  expectFlowOutputs(panel, true);
  expectEveryShownOutputFilled(panel);
}

TEST_F(FlowRateRun, GivenValuesReachTheEngineInEngineUnitsAndAreWrittenBack) {
  select(Formula::PrandtlColebrook, Mode::Detailed);
  typeField(panel, Field::Diameter, "1,200.0");  // grouped as the locale groups
  typeField(panel, Field::Roughness, "1.50");
  typeField(panel, Field::Slope, "2.5");
  typeField(panel, Field::Filling, "50.0");
  typeField(panel, Field::Viscosity, "1.0E-06");
  pressEnter(panel);
  const OvraCalculatorCls& e = panel.engine();
  // Expected values are written as divisions because EXPECT_EQ compares doubles exactly, and
  // another way of scaling could differ in the last bit.
  EXPECT_EQ(e.Diameter(), 1200.0 / 1000);
  EXPECT_EQ(e.Roughness(), 1.5 / 1000);
  EXPECT_EQ(e.Slope(), 2.5 / 1000);
  EXPECT_EQ(e.Filling(), 50.0 / 100);
  EXPECT_EQ(e.KinematicViscosity(), 1.0E-06);
  // Write-back uses the general form, which drops grouping and trailing zeros: "1,200.0" comes
  // back as "1200".
  EXPECT_EQ(panel.GetInputFieldValue(Field::Diameter), "1200");
  EXPECT_EQ(panel.GetInputFieldValue(Field::Roughness), "1.5");
  EXPECT_EQ(panel.GetInputFieldValue(Field::Filling), "50");
  EXPECT_EQ(panel.GetInputFieldValue(Field::Viscosity), "1E-06");
  expectFlowOutputs(panel, true);
  EXPECT_EQ(panel.tMessages().text(), e.getComments());
}

TEST_F(FlowRateRun, ManningStricklerReadsTheCoefficientAndNotTheRoughness) {
  select(Formula::ManningStrickler, Mode::Simple);
  typeField(panel, Field::Manning, "75.0");
  // 0.25 is a marker: a run that still set the roughness under this formula would overwrite it.
  probe.engine().Roughness(0.25);  // no box holds it now
  pressEnter(panel);
  EXPECT_EQ(panel.engine().CoeffManning(), 75.0);
  EXPECT_EQ(panel.engine().Roughness(), 0.25);
  EXPECT_EQ(panel.engine().Formula(), 1.0);
  EXPECT_EQ(panel.GetInputFieldValue(Field::Manning), "75");
  expectFlowOutputs(panel, false);
}

TEST_F(FlowRateRun, SimpleModeRestoresTheDefaultWaterParameters) {
  // Both planted values differ from the defaults, so the checks below can pass only if the run
  // resets them. No mode is chosen here; the test relies on the panel starting in simple mode.
  probe.engine().KinematicViscosity(2e-6);
  probe.engine().SewageType(1);
  pressEnter(panel);
  EXPECT_EQ(panel.engine().KinematicViscosity(), 0.0000013);
  EXPECT_EQ(panel.engine().SewageType(), 0);
}

TEST_F(FlowRateRun, GermanNumbersAreReadAndWrittenTheGermanWay) {
  // The locale is given on construction, so the fixture's panel cannot serve, and SetUp does not
  // initialize this one.
  OvraCalculatorCtl german(NumberLocale::deDE());
  german.Initialize();
  german.optMode_Click(Mode::Detailed);
  typeField(german, Field::Diameter, "1.200,5");
  pressEnter(german);
  EXPECT_EQ(german.engine().Diameter(), 1200.5 / 1000);
  EXPECT_EQ(german.GetInputFieldValue(Field::Diameter), "1200,5");
  expectFlowOutputs(german, true);
}

// A failed conversion stops the run at once: Formula is set, earlier fields are set, and
// nothing after the failing field is touched.
TEST_F(FlowRateRun, UnreadableInputShowsTypeMismatchOnly) {
  for (const char* text : {"", "abc", "1.5.5", "12 mm"}) {
    SCOPED_TRACE(text);
    // Two markers, planted anew for each text: Formula must change from 7 to 0, which shows that
    // the run began, and Slope must keep 0.009, which shows that it stopped before reading that
    // field.
    probe.engine().Formula(7);
    probe.engine().Slope(0.009);
    typeField(panel, Field::Diameter, "400");
    typeField(panel, Field::Roughness, text);
    pressEnter(panel);
    EXPECT_TRUE(
        panel.tMessages().text().starts_with(getText(fieldSpec(Field::Roughness).captionId)))
        << panel.tMessages().text();
    EXPECT_EQ(panel.markedInputRow(), 1);
    EXPECT_EQ(panel.engine().Formula(), 0.0);
    EXPECT_EQ(panel.engine().Diameter(), 0.4);
    EXPECT_EQ(panel.engine().Slope(), 0.009);
    EXPECT_EQ(panel.GetInputFieldValue(Field::Roughness), text);
    // The start-up run had filled outputs, so blank boxes here mean that old results were cleared
    // and do not stand beside an error.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(panel.txtOutput(i).text(), "");
  }
}

TEST_F(FlowRateRun, EngineErrorComesAfterTheWriteBackAndBeforeAnyOutput) {
  typeField(panel, Field::Slope, "-1.0");
  pressEnter(panel);
  // The expected message comes from a second engine given the same slope, -1.0 / 1000, and not
  // from a copied text.
  OvraCalculatorCls reference;
  reference.Slope(-0.001);
  const std::string expected = errorOf([&] { reference.FlowRate(); });
  // An empty expected text would let a panel that shows no message pass.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(panel.tMessages().text(), expected);
  EXPECT_EQ(panel.GetInputFieldValue(Field::Slope), "-1");
  for (int i = 0; i < 8; ++i) EXPECT_EQ(panel.txtOutput(i).text(), "");
}

TEST_F(FlowRateRun, WithoutAChosenFunctionNothingHappens) {
  constexpr int kNoFunction = -1;
  // Formula and mode are valid, so only the missing function can hold the run back.
  probe.choose(kNoFunction, code(Formula::PrandtlColebrook), code(Mode::Simple));
  // Taken before the call, since start-up has already run a calculation and the count and the
  // output are not blank.
  const int runs = probe.runsStarted();
  const std::string flow = panel.txtOutput(0).text();
  probe.doCalculation();
  EXPECT_EQ(probe.runsStarted(), runs);
  EXPECT_EQ(panel.txtOutput(0).text(), flow);
}

}  // namespace
}  // namespace ovra
