/*
 * Lays out a calculator panel for a chosen function, formula and mode and compares its option
 * buttons, labels and boxes with a hand-written table. A table line travels as text through
 * parseRows and fieldNamed to fields, and expectRow turns each field into the caption, box id and
 * text the panel must show. The layout is called directly through the probe, without start-up or
 * clicks. The later tests keep one panel through several layouts and change its engine or boxes in
 * between, so there the order of calls matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "panel/OvraCalculatorCtl.h"
#include "panel_probe.h"
#include "texts/texts.h"

namespace ovra {
namespace {

using F = Function;
using P = Formula;
using M = Mode;

// One selection of the layout: rows as field names, "-" for a hidden row; output row 0 is
// the bold one wherever it is shown.
struct Selection {
  Function function;
  Formula formula;
  Mode mode;
  // Blank-separated names from the top row down, exactly seven of them: the position of a name is
  // its row index, so a hidden row needs its "-".
  const char* inputs;
  // Same form as the inputs, but exactly eight names.
  const char* outputs;
};

// clang-format off
const Selection kSelections[] = {
  {F::FlowRate, P::PrandtlColebrook, M::Simple,
   "Diameter Roughness Slope Filling - - -",
   "FlowRate Velocity - - - - - -"},
  {F::FlowRate, P::PrandtlColebrook, M::Detailed,
   "Diameter Roughness Slope Filling Viscosity - -",
   "FlowRate Velocity Perimeter Section Radius Reynolds - -"},
  {F::FlowRate, P::ManningStrickler, M::Simple,
   "Diameter Manning Slope Filling - - -",
   "FlowRate Velocity - - - - - -"},
  {F::FlowRate, P::ManningStrickler, M::Detailed,
   "Diameter Manning Slope Filling - - -",
   "FlowRate Velocity Perimeter Section Radius Reynolds - -"},
  {F::Diameter, P::PrandtlColebrook, M::Simple,
   "FlowRate Roughness Slope Filling - - -",
   "Diameter FlowRate Velocity - - - - -"},
  {F::Diameter, P::PrandtlColebrook, M::Detailed,
   "FlowRate Roughness Slope Filling Viscosity - -",
   "Diameter FlowRate Velocity Perimeter Section Radius Reynolds -"},
  {F::Diameter, P::ManningStrickler, M::Simple,
   "FlowRate Manning Slope Filling - - -",
   "Diameter FlowRate Velocity - - - - -"},
  {F::Diameter, P::ManningStrickler, M::Detailed,
   "FlowRate Manning Slope Filling - - -",
   "Diameter FlowRate Velocity Perimeter Section Radius Reynolds -"},
  {F::Filling, P::PrandtlColebrook, M::Simple,
   "Diameter FlowRate Roughness Slope - - -",
   "Filling FlowRate Velocity - - - - -"},
  {F::Filling, P::PrandtlColebrook, M::Detailed,
   "Diameter FlowRate Roughness Slope Viscosity - -",
   "Filling FlowRate Velocity Perimeter Section Radius Reynolds -"},
  {F::Filling, P::ManningStrickler, M::Simple,
   "Diameter FlowRate Manning Slope - - -",
   "Filling FlowRate Velocity - - - - -"},
  {F::Filling, P::ManningStrickler, M::Detailed,
   "Diameter FlowRate Manning Slope - - -",
   "Filling FlowRate Velocity Perimeter Section Radius Reynolds -"},
  {F::Slope, P::PrandtlColebrook, M::Simple,
   "Diameter FlowRate Roughness Filling Viscosity - -",
   "Slope FlowRate Velocity Perimeter Section Radius Reynolds -"},
  {F::Slope, P::PrandtlColebrook, M::Detailed,
   "Diameter FlowRate Roughness Filling Viscosity - -",
   "Slope FlowRate Velocity Perimeter Section Radius Reynolds -"},
  {F::Slope, P::ManningStrickler, M::Simple,
   "Diameter FlowRate Manning Filling - - -",
   "Slope FlowRate Velocity Perimeter Section Radius Reynolds -"},
  {F::Slope, P::ManningStrickler, M::Detailed,
   "Diameter FlowRate Manning Filling - - -",
   "Slope FlowRate Velocity Perimeter Section Radius Reynolds -"},
  {F::Roughness, P::PrandtlColebrook, M::Simple,
   "Diameter FlowRate Slope Filling Viscosity - -",
   "Roughness FlowRate Velocity Perimeter Section Radius Reynolds -"},
  {F::Roughness, P::PrandtlColebrook, M::Detailed,
   "Diameter FlowRate Slope Filling Viscosity - -",
   "Roughness FlowRate Velocity Perimeter Section Radius Reynolds -"},
  {F::Roughness, P::ManningStrickler, M::Simple,
   "Diameter FlowRate Slope Filling Viscosity - -",
   "Roughness FlowRate Velocity Perimeter Section Radius Reynolds -"},
  {F::Roughness, P::ManningStrickler, M::Detailed,
   "Diameter FlowRate Slope Filling Viscosity - -",
   "Roughness FlowRate Velocity Perimeter Section Radius Reynolds -"},
  {F::CriticalSlope, P::PrandtlColebrook, M::Simple,
   "Diameter Roughness Filling Viscosity SewageType MinShear -",
   "CriticalSlope FlowRate Velocity Shear Perimeter Section Radius Reynolds"},
  {F::CriticalSlope, P::PrandtlColebrook, M::Detailed,
   "Diameter Roughness Filling Viscosity SewageType MinShear -",
   "CriticalSlope FlowRate Velocity Shear Perimeter Section Radius Reynolds"},
  {F::CriticalSlope, P::ManningStrickler, M::Simple,
   "Diameter Roughness Filling Viscosity SewageType MinShear -",
   "CriticalSlope FlowRate Velocity Shear Perimeter Section Radius Reynolds"},
  {F::CriticalSlope, P::ManningStrickler, M::Detailed,
   "Diameter Roughness Filling Viscosity SewageType MinShear -",
   "CriticalSlope FlowRate Velocity Shear Perimeter Section Radius Reynolds"},
};
// clang-format on

// The field a row of the table above names; none for a hidden row.
std::optional<Field> fieldNamed(const std::string& name) {
  // The names are local to the table and partly shortened, such as "Shear" for ShearStress. Slope
  // and CriticalSlope need separate entries although both fields share one box id: only their
  // captions tell the two rows apart in expectRow.
  static const std::map<std::string, Field> kNames = {{"Diameter", Field::Diameter},
                                                      {"Roughness", Field::Roughness},
                                                      {"Manning", Field::Manning},
                                                      {"Slope", Field::Slope},
                                                      {"Filling", Field::Filling},
                                                      {"Viscosity", Field::Viscosity},
                                                      {"FlowRate", Field::FlowRate},
                                                      {"Velocity", Field::Velocity},
                                                      {"Perimeter", Field::WettedPerimeter},
                                                      {"Section", Field::WettedSection},
                                                      {"Radius", Field::HydraulicRadius},
                                                      {"Reynolds", Field::Reynolds},
                                                      {"CriticalSlope", Field::CriticalSlope},
                                                      {"Shear", Field::ShearStress},
                                                      {"MinShear", Field::MinimumShearStress},
                                                      {"SewageType", Field::SewageType}};
  if (name == "-") return std::nullopt;
  // at() throws on an unknown name, so a misspelt row in the table fails the test instead of
  // passing as a hidden row.
  return kNames.at(name);
}

// Splits at white space and keeps hidden rows as empty optionals, so that index and row stay
// equal: "Diameter Roughness Slope Filling - - -" gives four fields followed by three empty
// entries.
std::vector<std::optional<Field>> parseRows(const char* text) {
  std::vector<std::optional<Field>> rows;
  std::istringstream in(text);
  for (std::string item; in >> item;) rows.push_back(fieldNamed(item));
  return rows;
}

// The text a layout shows for a field of an engine at its defaults, under en-US.
std::string defaultText(Field field) {
  // These are display values, already multiplied by the factor of the field: a diameter of 0.3 in
  // the engine reads "300".
  switch (field) {
    case Field::Diameter:
      return "300";
    case Field::Roughness:
      return "0.5";
    case Field::Manning:
      return "90";
    case Field::Slope:
      return "5";
    case Field::Filling:
      return "100";
    case Field::Viscosity:
      return "1.3E-06";
    case Field::FlowRate:
      // Read from a fresh engine rather than written as a literal, then scaled by the flow rate's
      // display factor of 1000. It is general number text, without the grouping and fixed decimals
      // of the field's pattern.
      return generalText(OvraCalculatorCls().FlowRate() * 1000, NumberLocale::enUS());
    // This text and the sewage type's "0" are the constants that the layout writes for the
    // critical slope; see CriticalSlopeConstantsReturnEveryTime.
    case Field::MinimumShearStress:
      return "1.00";
    case Field::SewageType:
      return "0";
    default:
      // Reached by fields that serve as outputs only. Should the table name one as an input, the
      // comparison with this mark fails.
      return "?";
  }
}

// Checks a hidden row as strictly as a shown one: besides being invisible it must have an empty
// caption and field id 0, so nothing of a field may linger in it. The caller passes boldness and
// text separately, since they depend on the row's place and column and not on the field alone.
void expectRow(const Label& label, const TextBox& box, std::optional<Field> row, bool bold,
               const std::string& text) {
  EXPECT_EQ(label.visible, row.has_value());
  EXPECT_EQ(box.visible, row.has_value());
  EXPECT_EQ(label.caption, row ? getText(fieldSpec(*row).captionId) : "");
  EXPECT_EQ(box.fieldId, row ? fieldId(*row) : 0);
  EXPECT_EQ(label.bold, bold);
  EXPECT_EQ(box.text(), text);
}

// Works out the expected states from the selection by rule instead of listing them in the table.
// The formula decides which functions are enabled, the mode decides which are visible, and the
// function in turn limits the formula and mode options.
void expectOptionStates(const OvraCalculatorCtl& panel, const Selection& s) {
  for (int i = 0; i < kFunctionCount; ++i) {
    // Both conditions compare numeric codes, so they depend on the order of the Function values:
    // inserting or moving one shifts which buttons are expected to be disabled or hidden.
    const bool enabled = !(i >= code(F::Roughness) && s.formula == P::ManningStrickler);
    const bool visible = !(i >= code(F::Slope) && s.mode == M::Simple);
    EXPECT_EQ(panel.optFunct(i).enabled, enabled) << "optFunct " << i;
    EXPECT_EQ(panel.optFunct(i).visible, visible) << "optFunct " << i;
    EXPECT_EQ(panel.lblOptFunct(i).visible, visible) << "lblOptFunct " << i;
  }
  EXPECT_TRUE(panel.optFormula(Formula::PrandtlColebrook).enabled);
  // The counterpart of the rule above: while one of these two functions is selected, the formula
  // that would disable it cannot be picked.
  EXPECT_EQ(panel.optFormula(P::ManningStrickler).enabled,
            s.function != F::Roughness && s.function != F::CriticalSlope);
  // The critical slope is not in this condition, so simple mode stays enabled for it.
  EXPECT_EQ(panel.optMode(M::Simple).enabled, s.function != F::Slope && s.function != F::Roughness);
  EXPECT_TRUE(panel.optMode(Mode::Detailed).enabled);
  // The layout never changes the choice: the design-time options stay chosen.
  EXPECT_TRUE(panel.optFunct(Function::FlowRate).value &&
              panel.optFormula(Formula::PrandtlColebrook).value &&
              panel.optMode(Mode::Simple).value);
}

// The table also holds selections that the option states would bar, such as the roughness with
// Manning-Strickler. Calling the layout directly reaches them, and they must still give a complete
// set of rows.
TEST(Layout, EverySelectionShowsItsOptionStatesAndRows) {
  for (const Selection& s : kSelections) {
    SCOPED_TRACE(testing::Message() << "function " << code(s.function) << ", formula "
                                    << code(s.formula) << ", mode " << code(s.mode));
    // A new panel for each selection, so that no row, text or option state carries over from the
    // one before.
    OvraCalculatorCtl panel;
    OvraCalculatorCtlProbe(panel).applyLayout(s.function, s.formula, s.mode);
    expectOptionStates(panel, s);

    const auto inputs = parseRows(s.inputs);
    // Asserted, not just expected, because the loop below indexes seven entries; a short table
    // line would otherwise be read past its end.
    ASSERT_EQ(inputs.size(), 7u);
    for (int i = 0; i < 7; ++i) {
      SCOPED_TRACE(testing::Message() << "input row " << i);
      const std::optional<Field> row = inputs[i];
      // Input labels are not bold in any row, and each shown box already holds the engine's
      // default.
      expectRow(panel.lblInput(i), panel.txtInput(i), row, false, row ? defaultText(*row) : "");
    }
    const auto outputs = parseRows(s.outputs);
    ASSERT_EQ(outputs.size(), 8u);
    for (int i = 0; i < 8; ++i) {
      SCOPED_TRACE(testing::Message() << "output row " << i);
      // Laying out starts no calculation, so all output boxes must be empty, the shown ones
      // included.
      expectRow(panel.lblOutput(i), panel.txtOutput(i), outputs[i], i == 0, "");
    }
  }
}

// Engine values are scaled for display: 0.3125 * 1000 gives "312.5" and 0.5 * 100 gives "50",
// while the Manning coefficient has factor 1. The half in "312.5" also shows that an input box
// does not get the whole-number pattern of the diameter.
TEST(Layout, ShowsWhatTheEngineHoldsInDisplayUnits) {
  OvraCalculatorCtl panel;
  OvraCalculatorCtlProbe probe(panel);
  probe.engine().Diameter(0.3125);
  probe.engine().Filling(0.5);
  probe.engine().CoeffManning(75.5);
  probe.applyLayout(Function::Filling, Formula::ManningStrickler, Mode::Detailed);
  EXPECT_EQ(panel.GetInputFieldValue(Field::Diameter), "312.5");
  EXPECT_EQ(panel.GetInputFieldValue(Field::Manning), "75.5");
  // The filling is the result of the first layout and has no input box there. This second layout
  // makes it an input and shows that the engine kept its value.
  probe.applyLayout(Function::FlowRate, Formula::PrandtlColebrook, Mode::Simple);
  EXPECT_EQ(panel.GetInputFieldValue(Field::Filling), "50");
}

// Covers the four functions that take the flow rate as an input. With this filling the engine
// cannot supply one, yet the layout must return normally, show the box empty and fill the rows
// after it.
TEST(Layout, UnreadableFlowRateLeavesItsBoxEmptyAndGoesOn) {
  OvraCalculatorCtl panel;
  OvraCalculatorCtlProbe probe(panel);
  probe.engine().Filling(1.5);  // out of range, as a failed run can leave it
  for (Function function : {F::Diameter, F::Filling, F::Slope, F::Roughness}) {
    EXPECT_NO_THROW(probe.applyLayout(function, P::PrandtlColebrook, M::Detailed));
    // The flow rate is the first input row for the diameter and the second for the other three
    // functions.
    EXPECT_TRUE(panel.txtInput(function == F::Diameter ? 0 : 1).visible);
    EXPECT_EQ(panel.GetInputFieldValue(Field::FlowRate), "");
    // When the slope is the function it has no input row, and asking for its input value gives an
    // empty text.
    EXPECT_EQ(panel.GetInputFieldValue(Field::Slope),
              function == F::Slope ? "" : "5");  // later rows still filled
  }
}

TEST(Layout, CriticalSlopeConstantsReturnEveryTime) {
  OvraCalculatorCtl panel;
  OvraCalculatorCtlProbe probe(panel);
  probe.applyLayout(Function::CriticalSlope, Formula::PrandtlColebrook, Mode::Detailed);
  // Rows count from 0: in the critical slope layout row 4 is the sewage type and row 5 the minimum
  // shear stress. Both typed values must give way to the constants when the same layout is applied
  // again.
  panel.typeInput(4, "1");
  panel.typeInput(5, "3.5");
  probe.applyLayout(Function::CriticalSlope, Formula::PrandtlColebrook, Mode::Detailed);
  EXPECT_EQ(panel.GetInputFieldValue(Field::SewageType), "0");
  EXPECT_EQ(panel.GetInputFieldValue(Field::MinimumShearStress), "1.00");

  // The constant is formatted by the panel's locale and not stored as fixed text, so German shows
  // "1,00". In the viscosity only the decimal sign changes; the exponent part stays the same.
  OvraCalculatorCtl german(NumberLocale::deDE());
  OvraCalculatorCtlProbe(german).applyLayout(Function::CriticalSlope, Formula::PrandtlColebrook,
                                             Mode::Detailed);
  EXPECT_EQ(german.GetInputFieldValue(Field::MinimumShearStress), "1,00");
  EXPECT_EQ(german.GetInputFieldValue(Field::Viscosity), "1,3E-06");
}

}  // namespace
}  // namespace ovra
