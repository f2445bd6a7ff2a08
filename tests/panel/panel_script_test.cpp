// Driving a panel as a user would: every selection the window offers is reached from every
// other one, whatever the panel shows before (also while a function keeps the
// Manning-Strickler option disabled), and every other is refused.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "panel/layout_table.h"
#include "panel/panel_script.h"

namespace ovra {

// Stands in ovra itself because the test library finds it through the namespace of its argument;
// inside the unnamed namespace it would not be found, and failures would print a less readable
// form.
void PrintTo(const Selection& s, std::ostream* os) {
  *os << "function " << code(s.function) << ", formula " << code(s.formula) << ", mode "
      << code(s.mode);
}

namespace {

// Slope, roughness and critical slope are offered in detailed mode (the critical slope in
// simple mode too); roughness and critical slope with Prandtl-Colebrook only.
bool offered(const Selection& s) {
  // Six functions, 2 formulas and 2 modes give 24 selections, of which this turns down 7: slope in
  // simple mode (2), roughness in simple mode (2) and in detailed mode with Manning-Strickler (1),
  // and critical slope with Manning-Strickler (2). The rule is written out here rather than asked
  // of the panel, so the two can disagree.
  const bool detailedOnly = s.function == Function::Slope || s.function == Function::Roughness;
  const bool prandtlOnly =
      s.function == Function::Roughness || s.function == Function::CriticalSlope;
  return !(detailedOnly && s.mode == Mode::Simple) &&
         !(prandtlOnly && s.formula == Formula::ManningStrickler);
}

std::vector<Selection> allSelections() {
  std::vector<Selection> all;
  for (const Function function : kAllFunctions)
    for (const Formula formula : kAllFormulas)
      for (const Mode mode : kAllModes) all.push_back({function, formula, mode});
  return all;
}

OvraCalculatorCtl startedPanel() {
  OvraCalculatorCtl panel;
  panel.Initialize();
  return panel;
}

// The field ids of the shown input rows, top to bottom.
std::vector<std::int16_t> shownInputs(const OvraCalculatorCtl& panel) {
  std::vector<std::int16_t> ids;
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i)
    if (panel.txtInput(i).visible) ids.push_back(panel.txtInput(i).fieldId);
  return ids;
}

// Takes the expected ids from the layout table without touching a panel, so comparing them with
// shownInputs tells whether the panel really applied that layout.
std::vector<std::int16_t> layoutInputs(const Selection& s) {
  std::vector<std::int16_t> ids;
  for (const RowEntry& row : layoutRows(code(s.function), code(s.formula), code(s.mode)).inputs)
    if (row.shown()) ids.push_back(row.fieldId);
  return ids;
}

class FromEverySelection : public testing::TestWithParam<Selection> {};

TEST_P(FromEverySelection, ReachesEveryOfferedSelectionAndRefusesTheRest) {
  const Selection start = GetParam();
  for (const Selection& target : allSelections()) {
    // A new panel per target, driven to the start first, so no target is reached from what the
    // previous one left behind.
    OvraCalculatorCtl panel = startedPanel();
    ASSERT_EQ(chooseSelection(panel, start.function, start.formula, start.mode),
              SelectionRefusal::None);
    const bool manningDisabled = !panel.optFormula(Formula::ManningStrickler).enabled;
    const SelectionRefusal refusal =
        chooseSelection(panel, target.function, target.formula, target.mode);
    SCOPED_TRACE(testing::PrintToString(target) +
                 (manningDisabled ? " (from Manning-Strickler disabled)" : ""));
    if (!offered(target)) {
      // The reason itself is not checked, as a target can break both rules at once, such as
      // roughness with Manning-Strickler in simple mode.
      EXPECT_NE(refusal, SelectionRefusal::None);
      continue;
    }
    ASSERT_EQ(refusal, SelectionRefusal::None);
    EXPECT_EQ(chosenSelection(panel), target);
    EXPECT_EQ(shownInputs(panel), layoutInputs(target));
  }
}

// The starts are the 17 offered selections, since the test asserts that its start can be reached;
// with 24 targets apiece that makes 408 pairs.
INSTANTIATE_TEST_SUITE_P(Offered, FromEverySelection, testing::ValuesIn([] {
                           std::vector<Selection> starts;
                           for (const Selection& s : allSelections())
                             if (offered(s)) starts.push_back(s);
                           return starts;
                         }()),
                         [](const testing::TestParamInfo<Selection>& info) {
                           // Builds the test's name from the three codes: the library wants unique
                           // names of letters, digits and underscores, which rules out PrintTo's
                           // text with its spaces and commas.
                           const Selection& s = info.param;
                           return "Function" + std::to_string(code(s.function)) + "Formula" +
                                  std::to_string(code(s.formula)) + "Mode" +
                                  std::to_string(code(s.mode));
                         });

TEST(ChooseSelection, TellsWhichChoiceTheWindowRefuses) {
  OvraCalculatorCtl panel = startedPanel();
  // Detailed mode offers roughness, so the formula alone stands in the way; in the second case
  // Prandtl-Colebrook suits the slope and the mode alone does.
  EXPECT_EQ(chooseSelection(panel, Function::Roughness, Formula::ManningStrickler, Mode::Detailed),
            SelectionRefusal::NotWithFormula);
  panel = startedPanel();
  EXPECT_EQ(chooseSelection(panel, Function::Slope, Formula::PrandtlColebrook, Mode::Simple),
            SelectionRefusal::NotInMode);
}

TEST(ChooseSelection, WithoutAModeTakesSimpleWhereTheFunctionOffersIt) {
  struct Case {
    Function function;
    Mode expected;
  };
  for (const Case c : {Case{Function::Filling, Mode::Simple}, Case{Function::Slope, Mode::Detailed},
                       Case{Function::CriticalSlope, Mode::Simple}}) {
    OvraCalculatorCtl panel = startedPanel();
    // Puts the panel in detailed mode first, so that Simple in two of the cases is a real change
    // and not the mode the panel had anyway.
    chooseSelection(panel, Function::Roughness, Formula::PrandtlColebrook, Mode::Detailed);
    ASSERT_EQ(chooseSelection(panel, c.function, Formula::PrandtlColebrook),
              SelectionRefusal::None);
    EXPECT_EQ(chosenSelection(panel).mode, c.expected) << code(c.function);
  }
}

TEST(TypeGiven, TypesOnlyIntoAShownBoxAndEnterRunsTheCalculation) {
  OvraCalculatorCtl panel = startedPanel();
  EXPECT_EQ(typeGiven(panel, fieldId(Field::Viscosity), "1E-06"), -1);  // hidden in simple mode
  // The result is the row typed into, which pressEnter then takes. The box already holds 300, yet
  // writing the same text still empties the results.
  const int row = typeGiven(panel, fieldId(Field::Diameter), "300");
  ASSERT_GE(row, 0);
  EXPECT_EQ(panel.txtInput(row).text(), "300");
  EXPECT_TRUE(panel.txtOutput(0).text().empty());  // the edit emptied the results
  pressEnter(panel, row);
  EXPECT_FALSE(panel.txtOutput(0).text().empty());
  pressEnter(panel, -1);  // nothing typed, nothing runs
}

TEST(TakesGivenValue, OnlyTheSimpleCriticalSlopeIgnoresTheViscosity) {
  const std::int16_t viscosity = fieldId(Field::Viscosity);
  EXPECT_FALSE(takesGivenValue(Function::CriticalSlope, Mode::Simple, viscosity));
  EXPECT_TRUE(takesGivenValue(Function::CriticalSlope, Mode::Detailed, viscosity));
  // Not the same as having a shown box: the viscosity is hidden for the flow rate in simple mode,
  // yet a given value is taken.
  EXPECT_TRUE(takesGivenValue(Function::FlowRate, Mode::Simple, viscosity));
  EXPECT_TRUE(takesGivenValue(Function::CriticalSlope, Mode::Simple, fieldId(Field::Diameter)));
}

TEST(MessageLines, DropTheBlankLinesBetweenEntries) {
  // Both line endings are accepted, and neither stays on the lines returned. Empty text gives an
  // empty list, not one empty line.
  EXPECT_EQ(messageLines("[WRN 1] a\r\n\r\n[REC 2] b\n\n"),
            (std::vector<std::string>{"[WRN 1] a", "[REC 2] b"}));
  EXPECT_TRUE(messageLines("").empty());
}

}  // namespace
}  // namespace ovra
