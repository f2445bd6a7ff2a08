// A failed run says which box is at fault, what was typed there and what the box expects,
// and marks that box until the user edits it: for every kind of bad input in every function.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/engine_limits.h"
#include "panel/OvraCalculatorCtl.h"
#include "panel_test_support.h"
#include "texts/texts.h"

namespace ovra {
namespace {

using enum Field;
constexpr auto kFlowRateFn = Function::FlowRate;
constexpr auto kDiameterFn = Function::Diameter;
constexpr auto kFillingFn = Function::Filling;
constexpr auto kSlopeFn = Function::Slope;
constexpr auto kRoughnessFn = Function::Roughness;
constexpr auto kCriticalSlopeFn = Function::CriticalSlope;
constexpr auto kPC = Formula::PrandtlColebrook;
constexpr auto kMS = Formula::ManningStrickler;
constexpr auto kSimple = Mode::Simple;
constexpr auto kDetailed = Mode::Detailed;

struct Case {
  const char* name;
  Function function;
  Formula formula;
  Mode mode;
  Field typedInto;
  const char* typed;
  std::string message;  // after the box's caption, up to its hint; "" for an engine error
  int engineText;       // the catalogue text of an engine error, else 0
  std::optional<Field> marked;
  std::string tooltip = "";  // of the marked box after an engine error
};

const std::string kExpected = " Expected: a number such as 1.5, with “.” as the decimal mark.";
constexpr const char* kZeroDivides = " the value 0 leads to “Division by zero” in the calculation.";

// The English messages, the en-US regional format.
const Case kCases[] = {
    // Conversions, one kind after another, across the functions.
    {"empty diameter, flow rate", kFlowRateFn, kPC, kSimple, Diameter, "",
     " the box is empty." + kExpected, 0, Diameter},
    {"letters for the flow rate, diameter", kDiameterFn, kPC, kSimple, FlowRate, "abc",
     " “abc” is not a number." + kExpected, 0, FlowRate},
    {"a unit after the diameter, filling ratio", kFillingFn, kPC, kSimple, Diameter, "300mm",
     " “300mm” is not a number." + kExpected, 0, Diameter},
    {"a decimal comma in en-US, slope", kSlopeFn, kPC, kDetailed, Filling, "1,5",
     " “1,5” is not a number." + kExpected, 0, Filling},
    {"blank viscosity, roughness", kRoughnessFn, kPC, kDetailed, Viscosity, "  ",
     " the box is empty." + kExpected, 0, Viscosity},
    {"letters for the minimum shear stress, critical slope", kCriticalSlopeFn, kPC, kDetailed,
     MinimumShearStress, "one", " “one” is not a number." + kExpected, 0, MinimumShearStress},
    {"a number beyond any double, flow rate", kFlowRateFn, kPC, kSimple, Slope, "1E999",
     " “1E999” is too large a number to calculate with.", 0, Slope},
    {"Manning-Strickler coefficient as words", kFlowRateFn, kMS, kSimple, Manning, "ninety",
     " “ninety” is not a number." + kExpected, 0, Manning},
    {"sewer type as a word", kCriticalSlopeFn, kPC, kDetailed, SewageType, "foul",
     " “foul” is not a number.", 0, SewageType},
    {"sewer type beyond 16 bits", kCriticalSlopeFn, kPC, kDetailed, SewageType, "40000",
     " “40000” is outside the whole-number range -32768 to 32767.", 0, SewageType},
    // Arithmetic faults: the given value that leads to them.
    {"filling ratio 0, flow rate", kFlowRateFn, kPC, kSimple, Filling, "0", kZeroDivides, 0,
     Filling},
    {"slope 0, diameter", kDiameterFn, kPC, kSimple, Slope, "0", kZeroDivides, 0, Slope},
    {"negative roughness, filling ratio", kFillingFn, kPC, kSimple, Roughness, "-0.5",
     " the value -0.5 leads to “Invalid procedure call or argument” in the calculation.", 0,
     Roughness},
    {"negative viscosity, roughness", kRoughnessFn, kPC, kDetailed, Viscosity, "-1",
     " the value -1 leads to “Invalid procedure call or argument” in the calculation.", 0,
     Viscosity},
    {"diameter 0, slope", kSlopeFn, kPC, kSimple, Diameter, "0", kZeroDivides, 0, Diameter},
    {"Manning-Strickler coefficient 0, diameter", kDiameterFn, kMS, kSimple, Manning, "0",
     " the value 0 leads to “Overflow” in the calculation.", 0, Manning},
    // Engine errors keep their texts and mark the box of their quantity, whose tooltip gives
    // the value used and the range the engine accepts.
    {"diameter too small", kFlowRateFn, kPC, kSimple, Diameter, "20", "", kErrDiameter, Diameter,
     "Inside diameter (mm): 20 lies outside the range the calculation accepts. Accepted: 50 to "
     "8000 mm"},
    {"roughness too large", kFlowRateFn, kPC, kSimple, Roughness, "400", "", kErrRoughness,
     Roughness,
     "Operating roughness (mm): 400 lies outside the range the calculation accepts. Accepted: 0.01 "
     "to 300 mm"},
    {"roughness too large for the diameter", kFlowRateFn, kPC, kSimple, Roughness, "50", "",
     kErrRelRoughness, Roughness,
     "Operating roughness (mm): 50 mm does not suit an inside diameter of 300 mm: for it the "
     "calculation accepts 0.01 to 30 mm (1/80000 to 1/10 of the diameter)."},
    {"Manning-Strickler coefficient too small", kFlowRateFn, kMS, kSimple, Manning, "50", "",
     kErrCoeffManning, Manning,
     "Manning-Strickler coeff. : 50 lies outside the range the calculation accepts. Accepted: 70 "
     "to 90 m^(1/3)/s"},
    {"slope too steep", kFillingFn, kPC, kSimple, Slope, "500", "", kErrSlope, Slope,
     "Slope J (mm/m): 500 lies outside the range the calculation accepts. Accepted: 0.1 to 480 "
     "mm/m"},
    {"filling ratio above 100 %", kFlowRateFn, kPC, kSimple, Filling, "150", "", kErrFillingRange,
     Filling,
     "Filling ratio h/D (%): 150 lies outside the range the calculation accepts. Accepted: 0.5 to "
     "100 %"},
    {"filling ratio below 0.5 %", kFlowRateFn, kPC, kSimple, Filling, "0.1", "", kErrLowFilling,
     Filling,
     "Filling ratio h/D (%): 0.1 lies outside the range the calculation accepts. Accepted: 0.5 to "
     "100 %"},
    {"minimum shear stress above 3", kCriticalSlopeFn, kPC, kDetailed, MinimumShearStress, "5", "",
     kErrShearStress, MinimumShearStress,
     "Min. bottom shearing stress (N/m²): 5 lies outside the range the calculation accepts. "
     "Accepted: 1 to 3 N/m²"},
    {"diameter outside the critical-slope table", kCriticalSlopeFn, kPC, kDetailed, Diameter,
     "1500", "", kErrCriticalSlopeDiameter, Diameter,
     "Inside diameter (mm): 1500 lies outside the range the calculation accepts. Accepted: 100 to "
     "1000 mm"},
    {"Reynolds number out of range marks nothing", kFlowRateFn, kPC, kDetailed, Viscosity, "1", "",
     kErrReynolds, std::nullopt},
    {"no filling ratio carries the flow marks the flow rate", kFillingFn, kPC, kSimple, FlowRate,
     "5000", "", kErrFillingTooHigh, FlowRate,
     "Flow rate (l/s): for 5000 there is no solution. This pipe carries the most at 94.09 % "
     "filling: 85.3 l/s."},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class RunMessages : public ::testing::TestWithParam<Case> {};

// The options of a case, chosen from detailed mode so that every function can be reached.
void choose(OvraCalculatorCtl& panel, const Case& c) {
  panel.Initialize();
  panel.optMode_Click(Mode::Detailed);
  panel.optFormula_Click(c.formula);
  panel.optFunct_Click(c.function);
  panel.optMode_Click(c.mode);
}

TEST_P(RunMessages, NameTheBoxAndMarkIt) {
  const Case& c = GetParam();
  OvraCalculatorCtl panel;
  choose(panel, c);
  typeField(panel, c.typedInto, c.typed);
  pressEnter(panel);
  ASSERT_TRUE(panel.lastRunFailed());
  const std::string& shown = panel.tMessages().text();
  if (c.engineText != 0) {
    EXPECT_EQ(shown, getText(c.engineText));
  } else {
    int row = 0;
    while (panel.txtInput(row).fieldId != fieldId(c.typedInto)) ++row;
    const std::string caption = panel.lblInput(row).caption;
    EXPECT_TRUE(shown.starts_with(caption + c.message)) << shown;
  }
  const int marked = panel.markedInputRow();
  if (!c.marked) {
    EXPECT_EQ(marked, -1);
  } else {
    ASSERT_GE(marked, 0);
    EXPECT_EQ(panel.txtInput(marked).fieldId, fieldId(*c.marked));
    EXPECT_EQ(panel.markedMessage(), c.engineText == 0 ? shown : c.tooltip);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfBadInput, RunMessages, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string name;
                           for (const char ch : std::string(info.param.name))
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

// The whole message of a box with a range: what it is, what was typed, what it expects.
TEST(RunMessage, ShowsTheRangeOfTheBoxAfterwards) {
  OvraCalculatorCtl panel;
  panel.Initialize();
  typeField(panel, Diameter, "abc");
  pressEnter(panel);
  EXPECT_EQ(panel.tMessages().text(),
            "Inside diameter (mm): “abc” is not a number. Expected: a number such as 1.5, with "
            "“.” as the decimal mark. Accepted: 50 to 8000 mm");
}

// German regional settings: "1.5" is no number there, and the example shows the comma.
TEST(RunMessage, GivesTheExampleInTheRegionalFormat) {
  OvraCalculatorCtl panel(NumberLocale::deDE());
  panel.Initialize();
  typeField(panel, Filling, "1.5");
  pressEnter(panel);
  EXPECT_EQ(panel.tMessages().text(),
            "Filling ratio h/D (%): “1.5” is not a number. Expected: a number such as 1,5, with "
            "“,” as the decimal mark. Accepted: 0,5 to 100 %");
}

TEST(RunMessage, AFaultNoGivenValueExplainsNamesNoBox) {
  OvraCalculatorCtl panel;
  panel.Initialize();
  panel.optMode_Click(Mode::Detailed);
  panel.optFunct_Click(Function::Diameter);
  typeField(panel, Viscosity, "1E300");  // an enormous viscosity overflows, but it is positive
  pressEnter(panel);
  EXPECT_EQ(panel.tMessages().text(),
            "The calculation failed with “Overflow”; no single given value can be named as its "
            "cause.");
  EXPECT_EQ(panel.markedInputRow(), -1);
}

// The mark stays through edits of other boxes and goes when its own box is edited, or when
// the next run succeeds.
TEST(MarkedBox, StaysUntilItsBoxIsEdited) {
  OvraCalculatorCtl panel;
  panel.Initialize();
  typeField(panel, Filling, "0");
  pressEnter(panel);
  ASSERT_EQ(panel.markedInputRow(), 3);
  typeField(panel, Diameter, "400");
  EXPECT_EQ(panel.markedInputRow(), 3);
  EXPECT_FALSE(panel.markedMessage().empty());
  typeField(panel, Filling, "5");
  EXPECT_EQ(panel.markedInputRow(), -1);
  EXPECT_EQ(panel.markedMessage(), "");

  typeField(panel, Filling, "0");
  pressEnter(panel);
  ASSERT_EQ(panel.markedInputRow(), 3);
  panel.optMode_Click(Mode::Detailed);  // a layout and a run: the filling ratio 0 still fails
  EXPECT_EQ(panel.markedInputRow(), 3);
  // In the filling-ratio function the layout cannot compute the flow rate from a filling
  // ratio of 0, so the flow-rate box starts empty and is marked instead.
  panel.optFunct_Click(Function::Filling);
  EXPECT_EQ(panel.txtInput(panel.markedInputRow()).fieldId, fieldId(FlowRate));
  typeField(panel, FlowRate, "50");
  pressEnter(panel);
  EXPECT_FALSE(panel.lastRunFailed());
  EXPECT_EQ(panel.markedInputRow(), -1);
}

// A copied panel carries the mark of the original.
TEST(MarkedBox, IsCopiedWithThePanel) {
  OvraCalculatorCtl panel;
  panel.Initialize();
  typeField(panel, Diameter, "20");
  pressEnter(panel);
  const OvraCalculatorCtl copy(panel);
  EXPECT_EQ(copy.markedInputRow(), 0);
  EXPECT_EQ(copy.markedMessage(), panel.markedMessage());
  EXPECT_NE(copy.markedMessage(), "");
}

}  // namespace
}  // namespace ovra
