// Copies of a started panel: the same controls, an engine of their own, and events that act
// on the copy alone, so that a copy goes on exactly as the original or a fresh panel would.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "panel/OvraCalculatorCtl.h"
#include "panel_probe.h"
#include "panel_test_support.h"
#include "texts/runtime_error_texts.h"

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
struct Session {
  const char* name;
  std::vector<std::pair<char, int>> clicks;        // 'f' function, 'o' formula, 'm' mode; index
  std::vector<std::pair<int, std::string>> typed;  // field id, text
};

void PrintTo(const Session& session, std::ostream* out) { *out << session.name; }

void click(OvraCalculatorCtl& panel, const std::vector<std::pair<char, int>>& clicks) {
  for (const auto& [group, index] : clicks) {
    if (group == 'f') panel.optFunct_Click(index);
    if (group == 'o') panel.optFormula_Click(index);
    if (group == 'm') panel.optMode_Click(index);
  }
}

void typeAndEnter(OvraCalculatorCtl& panel, const std::vector<std::pair<int, std::string>>& typed) {
  for (const auto& [field, text] : typed) typeField(panel, field, text);
  pressEnter(panel);
}

const Session kSessions[] = {
    {"FlowRate", {}, {{2, "450"}, {3, "0.75"}, {5, "3.2"}, {6, "65"}}},
    {"FlowRateManningDetailed", {{'o', 1}, {'m', 1}}, {{4, "80"}, {6, "40"}}},
    {"Diameter", {{'f', 1}}, {{9, "120"}, {5, "4"}}},
    {"FillingTooMuchFlow", {{'f', 2}}, {{9, "5000"}}},
    {"SlopeDetailed", {{'m', 1}, {'f', 3}}, {{9, "35"}, {7, "1.1E-06"}}},
    {"Roughness", {{'m', 1}, {'f', 4}}, {{9, "90"}, {2, "400"}}},
    {"CriticalSlope", {{'m', 1}, {'f', 5}}, {{18, "1"}, {17, "2.5"}}},
    {"NotANumber", {}, {{2, "4OO"}}},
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
  click(reused, {{'m', 1}, {'f', 4}});
  typeAndEnter(reused, {{9, "1"}});
  reused = prototype;
  typeAndEnter(reused, session.typed);
  EXPECT_EQ(snapshot(reused), snapshot(fresh));

  EXPECT_EQ(snapshot(prototype), started) << "the prototype is left as it was";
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

TEST(PanelCopyEvents, AssignmentCarriesTheNumberFormat) {
  OvraCalculatorCtl german(NumberLocale::deDE());
  german.Initialize();
  OvraCalculatorCtl panel;
  panel.Initialize();
  panel = german;
  typeAndEnter(panel, {{2, "1.250,5"}});
  typeAndEnter(german, {{2, "1.250,5"}});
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
  typeField(panel, 2, "");
  pressEnter(panel);
  EXPECT_TRUE(panel.lastRunFailed());
  EXPECT_EQ(panel.tMessages().text(), runtimeErrorText(kErrTypeMismatch));
  typeField(panel, 2, "300");
  EXPECT_TRUE(panel.lastRunFailed()) << "typing starts no run";
  pressEnter(panel);
  EXPECT_FALSE(panel.lastRunFailed());
}

TEST(LastRunFailed, ASolverWithoutASolutionCounts) {
  OvraCalculatorCtl panel;
  panel.Initialize();
  panel.optFunct_Click(2);
  typeField(panel, 9, "5000");  // more than the pipe can carry at any filling
  pressEnter(panel);
  EXPECT_TRUE(panel.lastRunFailed());
  EXPECT_FALSE(panel.tMessages().text().empty());
}

}  // namespace
}  // namespace ovra
