/*
 * Checks panels that were built but not initialized: the controls as the constructor leaves them,
 * and the lookups that find a text box by field id. The control tests read the panel through
 * forEachControl and its accessors. The field tests first let the probe apply a layout, which
 * decides what field a row holds, then read and write by field. No event is fired, so what an
 * output box shows comes from the test's own writes.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "panel/OvraCalculatorCtl.h"
#include "panel_probe.h"

namespace ovra {
namespace {

// Maps names to the panel's own controls, so the panel must outlive the map. emplace keeps the
// first of two equal names; that names are unique is checked by the walk test below.
std::map<std::string, const Control*> controlsByName(const OvraCalculatorCtl& panel) {
  std::map<std::string, const Control*> controls;
  panel.forEachControl([&](const Control& c) { controls.emplace(c.objectName(), &c); });
  return controls;
}

TEST(PanelControls, WalkVisitsEveryControlOnceWithItsKind) {
  OvraCalculatorCtl panel;
  std::map<std::string, int> kinds;
  std::set<std::string> names;
  panel.forEachControl([&](const Control& c) {
    ++kinds[std::string(kindName(c.kind))];
    EXPECT_TRUE(names.insert(c.objectName()).second) << c.objectName();
  });
  // 3 headings, 10 option captions, 2 column headings, 15 row labels.
  EXPECT_EQ(kinds["Label"], 30);
  // Six functions, two formulas and two modes.
  EXPECT_EQ(kinds["OptionButton"], 10);
  // Seven input boxes, eight output boxes and tMessages.
  EXPECT_EQ(kinds["TextBox"], 16);
  EXPECT_EQ(kinds["Frame"], 3);
  EXPECT_EQ(kinds["Shape"], 3);
}

TEST(PanelControls, GeometryAndContainersFollowTheDesign) {
  struct Case {
    const char* name;
    const char* container;
    Geometry geometry;
  };
  // Positions inside a frame count from the frame's own corner: optFormula_1 has left 50 although
  // fraFormula begins at 3890. An option's caption lies 275 to the right of its button and 25
  // below it: optFunct_4 is at 1850, 650 and lblOptFunct_4 at 2125, 675.
  const Case cases[] = {
      {"fraFunction", "", {120, 120, 3650, 1250}},
      {"fraFormula", "", {3890, 120, 2100, 1250}},
      {"fraMode", "", {6125, 120, 2100, 1250}},
      {"lblFunction", "fraFunction", {50, 50, 3550, 250}},
      {"lblMode", "fraMode", {50, 50, 2000, 250}},
      {"optFunct_2", "fraFunction", {50, 950, 250, 250}},
      {"optFunct_4", "fraFunction", {1850, 650, 250, 250}},
      {"lblOptFunct_4", "fraFunction", {2125, 675, 1500, 200}},
      {"optFormula_1", "fraFormula", {50, 650, 250, 250}},
      {"lblOptFormula_1", "fraFormula", {325, 675, 1675, 200}},
      {"lblOptMode_0", "fraMode", {325, 375, 1675, 200}},
      {"Shape1", "", {120, 1600, 8100, 4800}},
      {"Shape2", "", {120, 2000, 4000, 3400}},
      {"Shape3", "", {4200, 2000, 4000, 3400}},
      {"lInputs", "", {195, 1635, 1995, 255}},
      {"lOutputs", "", {4300, 1635, 1995, 255}},
      {"lblInput_0", "", {270, 2160, 2450, 400}},
      {"txtInput_6", "", {2770, 4560, 1200, 300}},
      {"lblOutput_2", "", {4375, 2955, 2450, 400}},
      {"txtOutput_7", "", {6875, 4960, 1200, 300}},
      {"tMessages", "", {120, 5500, 8100, 900}},
  };
  OvraCalculatorCtl panel;
  const auto controls = controlsByName(panel);
  for (const auto& c : cases) {
    ASSERT_TRUE(controls.count(c.name)) << c.name;
    const Control& control = *controls.at(c.name);
    EXPECT_EQ(control.container, c.container) << c.name;
    const Geometry& g = control.geometry;
    EXPECT_EQ((std::array{g.left, g.top, g.width, g.height}),
              (std::array{c.geometry.left, c.geometry.top, c.geometry.width, c.geometry.height}))
        << c.name;
  }
}

TEST(PanelControls, DesignTimeStateAndBoxProperties) {
  OvraCalculatorCtl panel;
  // The starting choice is one option in each group; Initialize has not run, so no click or layout
  // has set it.
  EXPECT_TRUE(panel.optFunct(Function::FlowRate).value &&
              panel.optFormula(Formula::PrandtlColebrook).value &&
              panel.optMode(Mode::Simple).value);
  EXPECT_FALSE(panel.optFunct(Function::Diameter).value ||
               panel.optFormula(Formula::ManningStrickler).value ||
               panel.optMode(Mode::Detailed).value);
  EXPECT_TRUE(panel.lblFunction().bold && panel.lInputs().bold && panel.lOutputs().bold);
  for (int i = 0; i < 7; ++i)
    EXPECT_TRUE(panel.txtInput(i).rightAligned && !panel.txtInput(i).readOnly);
  for (int i = 0; i < 8; ++i)
    EXPECT_TRUE(panel.txtOutput(i).rightAligned && panel.txtOutput(i).readOnly);
  EXPECT_TRUE(panel.tMessages().multiLine);
  EXPECT_EQ(panel.Shape1().background, ColourRole::ButtonShadow);
  EXPECT_EQ(panel.Shape2().background, ColourRole::ButtonFace);
  EXPECT_EQ(panel.lInputs().background, ColourRole::Transparent);
  EXPECT_EQ(panel.lblFunction().foreground, ColourRole::Highlight3D);
}

TEST(FieldAccess, LookupsFollowTheLayoutsFieldIds) {
  OvraCalculatorCtl panel;
  OvraCalculatorCtlProbe probe(panel);
  probe.applyLayout(Function::FlowRate, Formula::PrandtlColebrook, Mode::Simple);
  // A field without a shown input box reads as an empty text, not as an error.
  EXPECT_EQ(panel.GetInputFieldValue(Field::Viscosity), "");  // viscosity hidden in simple mode
  EXPECT_EQ(panel.GetInputFieldValue(Field::FlowRate), "");   // the flow rate is the unknown
  EXPECT_EQ(panel.GetInputFieldValue(Field::Diameter), "300");

  // This layout holds the slope in row 2; the write finds that row by field id, not by position.
  panel.SetInputFieldValue(Field::Slope, "4.5");
  EXPECT_EQ(panel.txtInput(2).text(), "4.5");
  panel.SetInputFieldValue(Field::FlowRate, "7");  // no input box holds it: nothing changes
  for (int i = 0; i < 7; ++i) EXPECT_NE(panel.txtInput(i).text(), "7");
}

TEST(FieldAccess, InputsAndOutputsAreSearchedSeparately) {
  OvraCalculatorCtl panel;
  OvraCalculatorCtlProbe probe(panel);
  probe.applyLayout(Function::CriticalSlope, Formula::PrandtlColebrook, Mode::Detailed);
  std::string inputsBefore;
  // The separator keeps the box borders in the text, so a value that moves to a neighbouring box
  // changes the string too.
  for (int i = 0; i < 7; ++i) inputsBefore += panel.txtInput(i).text() + "|";
  panel.SetInputFieldValue(Field::Slope, "9");  // slope is no input of the critical-slope function
  probe.setOutputFieldValue(Field::CriticalSlope, "1.23");
  EXPECT_EQ(panel.txtOutput(0).text(), "1.23");
  std::string inputsAfter;
  for (int i = 0; i < 7; ++i) inputsAfter += panel.txtInput(i).text() + "|";
  EXPECT_EQ(inputsAfter, inputsBefore);
}

TEST(FieldAccess, NoLayoutHasAnOutputForFieldFifteen) {
  constexpr std::int16_t kIdNoFieldCarries = 15;
  // Guards the premise: should a field ever take id 15, this stops the test instead of letting the
  // writes below prove nothing.
  ASSERT_FALSE(inputField(kIdNoFieldCarries));
  for (Function function : kAllFunctions) {
    // A new panel for each function, so an output filled under one layout cannot show up under the
    // next.
    OvraCalculatorCtl panel;
    OvraCalculatorCtlProbe probe(panel);
    probe.applyLayout(function, Formula::PrandtlColebrook, Mode::Detailed);
    probe.setOutputFieldValue(kIdNoFieldCarries, "x");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(panel.txtOutput(i).text(), "") << code(function);
  }
}

TEST(FieldAccess, ClearOutputsLeavesInputsAndCaptions) {
  OvraCalculatorCtl panel;
  OvraCalculatorCtlProbe probe(panel);
  probe.applyLayout(Function::Diameter, Formula::PrandtlColebrook, Mode::Detailed);
  probe.setOutputFieldValue(Field::Diameter, "312");
  probe.setOutputFieldValue(Field::Reynolds, "1,234");
  probe.clearOutputs();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(panel.txtOutput(i).text(), "");
  EXPECT_EQ(panel.tMessages().text(), "");
  EXPECT_EQ(panel.GetInputFieldValue(Field::Slope), "5");
  EXPECT_FALSE(panel.lblOutput(0).caption.empty());
  EXPECT_FALSE(panel.lblInput(0).caption.empty());
}

TEST(FieldAccess, EveryInputWriteEmptiesTheResults) {
  OvraCalculatorCtl panel;
  OvraCalculatorCtlProbe probe(panel);
  probe.applyLayout(Function::FlowRate, Formula::PrandtlColebrook, Mode::Detailed);
  // Something must stand in the output box first, or finding it empty below would prove nothing.
  probe.setOutputFieldValue(Field::FlowRate, "12.0");
  panel.SetInputFieldValue(Field::Diameter, "300");  // the same text: still a write
  EXPECT_EQ(panel.txtOutput(0).text(), "");
}

}  // namespace
}  // namespace ovra
