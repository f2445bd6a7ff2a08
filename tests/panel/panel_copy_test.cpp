// Copies of a started panel: the same controls, an engine of their own, and events that act
// on the copy alone, so that a copy goes on exactly as the original or a fresh panel would.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "panel/OvraCalculatorCtl.h"
#include "panel/panel_script.h"
#include "panel_probe.h"
#include "panel_test_support.h"
#include "texts/texts.h"

namespace ovra {
namespace {

// Every property of every control, and the engine's given values, as one text to compare.
std::string snapshot(const OvraCalculatorCtl& panel) {
  std::ostringstream out;
  out.precision(17);
  panel.forEachControl([&out](const Control& c) {
    out << c.objectName() << " visible=" << c.visible << " charset=" << c.charset;
    if (c.kind == ControlKind::Label) {
      const auto& label = static_cast<const Label&>(c);
      out << " caption=" << label.caption << " bold=" << label.bold;
    } else if (c.kind == ControlKind::OptionButton) {
      const auto& option = static_cast<const OptionButton&>(c);
      out << " value=" << option.value << " enabled=" << option.enabled;
    } else if (c.kind == ControlKind::TextBox) {
      const auto& box = static_cast<const TextBox&>(c);
      out << " field=" << box.fieldId << " text=" << box.text();
    }
    out << '\n';
  });
  const OvraCalculatorCls& e = panel.engine();
  out << "engine " << e.Formula() << ' ' << e.Diameter() << ' ' << e.Roughness() << ' '
      << e.CoeffManning() << ' ' << e.Slope() << ' ' << e.Filling() << ' ' << e.KinematicViscosity()
      << ' ' << e.SewageType() << '\n';
  out << "failed=" << panel.lastRunFailed() << '\n';
  return out.str();
}

// A user's session after start-up: clicks first, then typing into boxes by field id and
// Enter.
// A click on a function, formula or mode option.
using Click = std::variant<Function, Formula, Mode>;

struct Session {
  const char* name;
  std::vector<Click> clicks;
  std::vector<std::pair<Field, std::string>> typed;
};

void PrintTo(const Session& session, std::ostream* out) { *out << session.name; }

void click(OvraCalculatorCtl& panel, const std::vector<Click>& clicks) {
  for (const Click& option : clicks) {
    if (const auto* f = std::get_if<Function>(&option)) panel.optFunct_Click(*f);
    if (const auto* f = std::get_if<Formula>(&option)) panel.optFormula_Click(*f);
    if (const auto* m = std::get_if<Mode>(&option)) panel.optMode_Click(*m);
  }
}

void typeAndEnter(OvraCalculatorCtl& panel,
                  const std::vector<std::pair<Field, std::string>>& typed) {
  for (const auto& [field, text] : typed) typeField(panel, field, text);
  pressEnter(panel);
}

const Session kSessions[] = {
    {"FlowRate",
     {},
     {{Field::Diameter, "450"},
      {Field::Roughness, "0.75"},
      {Field::Slope, "3.2"},
      {Field::Filling, "65"}}},
    {"FlowRateManningDetailed",
     {Formula::ManningStrickler, Mode::Detailed},
     {{Field::Manning, "80"}, {Field::Filling, "40"}}},
    {"Diameter", {Function::Diameter}, {{Field::FlowRate, "120"}, {Field::Slope, "4"}}},
    {"FillingTooMuchFlow", {Function::Filling}, {{Field::FlowRate, "5000"}}},
    {"SlopeDetailed",
     {Mode::Detailed, Function::Slope},
     {{Field::FlowRate, "35"}, {Field::Viscosity, "1.1E-06"}}},
    {"Roughness",
     {Mode::Detailed, Function::Roughness},
     {{Field::FlowRate, "90"}, {Field::Diameter, "400"}}},
    {"CriticalSlope",
     {Mode::Detailed, Function::CriticalSlope},
     {{Field::SewageType, "1"}, {Field::MinimumShearStress, "2.5"}}},
    {"NotANumber", {}, {{Field::Diameter, "4OO"}}},
};

class PanelCopy : public testing::TestWithParam<Session> {};

// A prototype started and clicked once, copied per calculation, gives what a panel built
// fresh for that calculation gives.
TEST_P(PanelCopy, GoesOnLikeAFreshPanel) {
  const Session& session = GetParam();
  OvraCalculatorCtl fresh;
  fresh.Initialize();
  click(fresh, session.clicks);
  typeAndEnter(fresh, session.typed);

  OvraCalculatorCtl prototype;
  prototype.Initialize();
  click(prototype, session.clicks);
  const std::string started = snapshot(prototype);

  OvraCalculatorCtl copy(prototype);
  EXPECT_EQ(snapshot(copy), started);
  typeAndEnter(copy, session.typed);
  EXPECT_EQ(snapshot(copy), snapshot(fresh));

  // Assigned over a panel that has been used for something else.
  OvraCalculatorCtl reused;
  reused.Initialize();
  click(reused, {Mode::Detailed, Function::Roughness});
  typeAndEnter(reused, {{Field::FlowRate, "1"}});
  reused = prototype;
  typeAndEnter(reused, session.typed);
  EXPECT_EQ(snapshot(reused), snapshot(fresh));

  EXPECT_EQ(snapshot(prototype), started) << "the prototype is left as it was";
}

// Restored after a calculation, a copy is the prototype again, whether its run wrote texts
// or values, and goes on as a fresh panel.
TEST_P(PanelCopy, IsThePrototypeAgainOnceRestored) {
  const Session& session = GetParam();
  OvraCalculatorCtl prototype;
  prototype.Initialize();
  click(prototype, session.clicks);
  const std::string started = snapshot(prototype);
  for (const bool valuesOnly : {false, true}) {
    SCOPED_TRACE(valuesOnly ? "values only" : "texts");
    OvraCalculatorCtl copy(prototype);
    copy.setValuesOnly(valuesOnly);
    for (int calculation = 0; calculation < 2; ++calculation) {
      typeAndEnter(copy, session.typed);
      copy.restoreRunState(prototype);
      EXPECT_EQ(snapshot(copy), started) << "after calculation " << calculation + 1;
    }
  }

  OvraCalculatorCtl fresh;
  fresh.Initialize();
  click(fresh, session.clicks);
  typeAndEnter(fresh, session.typed);
  OvraCalculatorCtl copy(prototype);
  copy.typeInput(0, "4OO");
  pressEnter(copy);
  copy.restoreRunState(prototype);
  typeAndEnter(copy, session.typed);
  EXPECT_EQ(snapshot(copy), snapshot(fresh));
}

INSTANTIATE_TEST_SUITE_P(Sessions, PanelCopy, testing::ValuesIn(kSessions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PanelCopyEvents, ChangeHandlersClearTheirOwnPanelOnly) {
  OvraCalculatorCtl original;
  original.Initialize();
  OvraCalculatorCtl copy(original);
  const std::string diameter = original.txtInput(0).text();
  ASSERT_FALSE(copy.txtOutput(0).text().empty());

  original.typeInput(1, "2");
  EXPECT_TRUE(original.txtOutput(0).text().empty());
  EXPECT_FALSE(copy.txtOutput(0).text().empty()) << "the copy's outputs stay";
  EXPECT_FALSE(copy.tMessages().text().empty());

  copy.typeInput(0, "500");
  EXPECT_TRUE(copy.txtOutput(0).text().empty());
  EXPECT_TRUE(copy.tMessages().text().empty());
  EXPECT_EQ(original.txtInput(0).text(), diameter);
}

TEST(PanelCopyEvents, RunsOnACopyChangeItsOwnEngineOnly) {
  OvraCalculatorCtl original;
  original.Initialize();
  OvraCalculatorCtl copy(original);
  OvraCalculatorCtlProbe probe(copy);
  copy.typeInput(0, "500");
  pressEnter(copy);
  EXPECT_EQ(copy.engine().Diameter(), 0.5);
  EXPECT_EQ(original.engine().Diameter(), 0.3);
  EXPECT_EQ(probe.runsStarted(), 2);  // the original's start-up run and the copy's own
  expectEveryShownOutputFilled(copy);
}

// A values-only run types no text, but the critical slope's run writes the sewage type back
// as one: the restore puts the started text back.
TEST(PanelCopyEvents, ARestorePutsBackATextAValuesOnlyRunWrote) {
  OvraCalculatorCtl prototype;
  prototype.Initialize();
  click(prototype, {Mode::Detailed, Function::CriticalSlope});
  OvraCalculatorCtl copy(prototype);
  copy.setValuesOnly(true);
  const int row = shownInputRow(copy, fieldId(Field::SewageType));
  ASSERT_GE(row, 0);
  copy.typeValue(row, 1);
  pressEnter(copy, row);
  ASSERT_EQ(copy.txtInput(row).text(), "1");
  copy.restoreRunState(prototype);
  EXPECT_EQ(snapshot(copy), snapshot(prototype));
}

TEST(PanelCopyEvents, AssignmentCarriesTheNumberFormat) {
  OvraCalculatorCtl german(NumberLocale::deDE());
  german.Initialize();
  OvraCalculatorCtl panel;
  panel.Initialize();
  panel = german;
  typeAndEnter(panel, {{Field::Diameter, "1.250,5"}});
  typeAndEnter(german, {{Field::Diameter, "1.250,5"}});
  EXPECT_EQ(snapshot(panel), snapshot(german));
  EXPECT_EQ(panel.engine().Diameter(), 1.2505);
}

TEST(PanelCopyEvents, CopyBeforeStartUpStartsLikeAnyPanel) {
  const OvraCalculatorCtl unstarted(NumberLocale::deDE());
  OvraCalculatorCtl copy(unstarted);
  copy.Initialize();
  OvraCalculatorCtl fresh(NumberLocale::deDE());
  fresh.Initialize();
  EXPECT_EQ(snapshot(copy), snapshot(fresh));
}

TEST(LastRunFailed, FollowsTheOutcomeOfTheLastRun) {
  OvraCalculatorCtl panel;
  EXPECT_FALSE(panel.lastRunFailed());
  panel.Initialize();
  EXPECT_FALSE(panel.lastRunFailed());
  typeField(panel, Field::Diameter, "");
  pressEnter(panel);
  EXPECT_TRUE(panel.lastRunFailed());
  EXPECT_TRUE(panel.tMessages().text().starts_with(getText(fieldSpec(Field::Diameter).captionId)));
  typeField(panel, Field::Diameter, "300");
  EXPECT_TRUE(panel.lastRunFailed()) << "typing starts no run";
  pressEnter(panel);
  EXPECT_FALSE(panel.lastRunFailed());
}

TEST(LastRunFailed, ASolverWithoutASolutionCounts) {
  OvraCalculatorCtl panel;
  panel.Initialize();
  panel.optFunct_Click(Function::Filling);
  typeField(panel, Field::FlowRate, "5000");  // more than the pipe can carry at any filling
  pressEnter(panel);
  EXPECT_TRUE(panel.lastRunFailed());
  EXPECT_FALSE(panel.tMessages().text().empty());
}

}  // namespace
}  // namespace ovra
