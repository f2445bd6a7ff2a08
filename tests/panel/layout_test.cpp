#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "panel/OvraCalculatorCtl.h"
#include "panel_probe.h"
#include "texts/texts.h"

namespace ovra {
namespace {

// One selection of the layout: rows as "caption text id/field id", "-" for a hidden row;
// output row 0 is the bold one wherever it is shown.
struct Selection {
  int function, formula, mode;
  const char* inputs;
  const char* outputs;
};

// clang-format off
const Selection kSelections[] = {
  {0, 0, 0, "33/2 35/3 37/5 38/6 - - -",      "34/9 44/10 - - - - - -"},
  {0, 0, 1, "33/2 35/3 37/5 38/6 39/7 - -",   "34/9 44/10 45/11 46/12 47/13 48/14 - -"},
  {0, 1, 0, "33/2 36/4 37/5 38/6 - - -",      "34/9 44/10 - - - - - -"},
  {0, 1, 1, "33/2 36/4 37/5 38/6 - - -",      "34/9 44/10 45/11 46/12 47/13 48/14 - -"},
  {1, 0, 0, "34/9 35/3 37/5 38/6 - - -",      "33/2 34/9 44/10 - - - - -"},
  {1, 0, 1, "34/9 35/3 37/5 38/6 39/7 - -",   "33/2 34/9 44/10 45/11 46/12 47/13 48/14 -"},
  {1, 1, 0, "34/9 36/4 37/5 38/6 - - -",      "33/2 34/9 44/10 - - - - -"},
  {1, 1, 1, "34/9 36/4 37/5 38/6 - - -",      "33/2 34/9 44/10 45/11 46/12 47/13 48/14 -"},
  {2, 0, 0, "33/2 34/9 35/3 37/5 - - -",      "38/6 34/9 44/10 - - - - -"},
  {2, 0, 1, "33/2 34/9 35/3 37/5 39/7 - -",   "38/6 34/9 44/10 45/11 46/12 47/13 48/14 -"},
  {2, 1, 0, "33/2 34/9 36/4 37/5 - - -",      "38/6 34/9 44/10 - - - - -"},
  {2, 1, 1, "33/2 34/9 36/4 37/5 - - -",      "38/6 34/9 44/10 45/11 46/12 47/13 48/14 -"},
  {3, 0, 0, "33/2 34/9 35/3 38/6 39/7 - -",   "37/5 34/9 44/10 45/11 46/12 47/13 48/14 -"},
  {3, 0, 1, "33/2 34/9 35/3 38/6 39/7 - -",   "37/5 34/9 44/10 45/11 46/12 47/13 48/14 -"},
  {3, 1, 0, "33/2 34/9 36/4 38/6 - - -",      "37/5 34/9 44/10 45/11 46/12 47/13 48/14 -"},
  {3, 1, 1, "33/2 34/9 36/4 38/6 - - -",      "37/5 34/9 44/10 45/11 46/12 47/13 48/14 -"},
  {4, 0, 0, "33/2 34/9 37/5 38/6 39/7 - -",   "35/3 34/9 44/10 45/11 46/12 47/13 48/14 -"},
  {4, 0, 1, "33/2 34/9 37/5 38/6 39/7 - -",   "35/3 34/9 44/10 45/11 46/12 47/13 48/14 -"},
  {4, 1, 0, "33/2 34/9 37/5 38/6 39/7 - -",   "35/3 34/9 44/10 45/11 46/12 47/13 48/14 -"},
  {4, 1, 1, "33/2 34/9 37/5 38/6 39/7 - -",   "35/3 34/9 44/10 45/11 46/12 47/13 48/14 -"},
  {5, 0, 0, "33/2 35/3 38/6 39/7 40/18 41/17 -", "42/5 34/9 44/10 43/16 45/11 46/12 47/13 48/14"},
  {5, 0, 1, "33/2 35/3 38/6 39/7 40/18 41/17 -", "42/5 34/9 44/10 43/16 45/11 46/12 47/13 48/14"},
  {5, 1, 0, "33/2 35/3 38/6 39/7 40/18 41/17 -", "42/5 34/9 44/10 43/16 45/11 46/12 47/13 48/14"},
  {5, 1, 1, "33/2 35/3 38/6 39/7 40/18 41/17 -", "42/5 34/9 44/10 43/16 45/11 46/12 47/13 48/14"},
};
// clang-format on

struct Row {
  int captionId = 0;  // 0 for a hidden row
  int fieldId = 0;
};

std::vector<Row> parseRows(const char* text) {
  std::vector<Row> rows;
  std::istringstream in(text);
  for (std::string item; in >> item;) {
    Row row;
    if (item != "-") {
      const auto slash = item.find('/');
      row.captionId = std::stoi(item.substr(0, slash));
      row.fieldId = std::stoi(item.substr(slash + 1));
    }
    rows.push_back(row);
  }
  return rows;
}

// The text a layout shows for a field of an engine at its defaults, under en-US.
std::string defaultText(int fieldId) {
  switch (fieldId) {
    case 2:
      return "300";
    case 3:
      return "0.5";
    case 4:
      return "90";
    case 5:
      return "5";
    case 6:
      return "100";
    case 7:
      return "1.3E-06";
    case 9:
      return generalText(OvraCalculatorCls().FlowRate() * 1000, NumberLocale::enUS());
    case 17:
      return "1.00";
    case 18:
      return "0";
  }
  return "?";
}

void expectRow(const Label& label, const TextBox& box, const Row& row, bool bold,
               const std::string& text) {
  const bool shown = row.fieldId != 0;
  EXPECT_EQ(label.visible, shown);
  EXPECT_EQ(box.visible, shown);
  EXPECT_EQ(label.caption, shown ? getText(row.captionId) : "");
  EXPECT_EQ(box.fieldId, row.fieldId);
  EXPECT_EQ(label.bold, bold);
  EXPECT_EQ(box.text(), text);
}

void expectOptionStates(const OvraCalculatorCtl& panel, const Selection& s) {
  for (int i = 0; i < 6; ++i) {
    const bool enabled = !(i >= 4 && s.formula == 1);
    const bool visible = !(i >= 3 && s.mode == 0);
    EXPECT_EQ(panel.optFunct(i).enabled, enabled) << "optFunct " << i;
    EXPECT_EQ(panel.optFunct(i).visible, visible) << "optFunct " << i;
    EXPECT_EQ(panel.lblOptFunct(i).visible, visible) << "lblOptFunct " << i;
  }
  EXPECT_TRUE(panel.optFormula(0).enabled);
  EXPECT_EQ(panel.optFormula(1).enabled, s.function != 4 && s.function != 5);
  EXPECT_EQ(panel.optMode(0).enabled, s.function != 3 && s.function != 4);
  EXPECT_TRUE(panel.optMode(1).enabled);
  // The layout never changes the choice: the design-time options stay chosen.
  EXPECT_TRUE(panel.optFunct(0).value && panel.optFormula(0).value && panel.optMode(0).value);
}

TEST(Layout, EverySelectionShowsItsOptionStatesAndRows) {
  for (const Selection& s : kSelections) {
    SCOPED_TRACE(testing::Message()
                 << "function " << s.function << ", formula " << s.formula << ", mode " << s.mode);
    OvraCalculatorCtl panel;
    OvraCalculatorCtlProbe(panel).applyLayout(s.function, s.formula, s.mode);
    expectOptionStates(panel, s);

    const auto inputs = parseRows(s.inputs);
    ASSERT_EQ(inputs.size(), 7u);
    for (int i = 0; i < 7; ++i) {
      SCOPED_TRACE(testing::Message() << "input row " << i);
      const Row& row = inputs[i];
      expectRow(panel.lblInput(i), panel.txtInput(i), row, false,
                row.fieldId ? defaultText(row.fieldId) : "");
    }
    const auto outputs = parseRows(s.outputs);
    ASSERT_EQ(outputs.size(), 8u);
    for (int i = 0; i < 8; ++i) {
      SCOPED_TRACE(testing::Message() << "output row " << i);
      expectRow(panel.lblOutput(i), panel.txtOutput(i), outputs[i], i == 0, "");
    }
  }
}

TEST(Layout, ShowsWhatTheEngineHoldsInDisplayUnits) {
  OvraCalculatorCtl panel;
  OvraCalculatorCtlProbe probe(panel);
  probe.engine().Diameter(0.3125);
  probe.engine().Filling(0.5);
  probe.engine().CoeffManning(75.5);
  probe.applyLayout(2, 1, 1);
  EXPECT_EQ(panel.GetInputFieldValue(2), "312.5");
  EXPECT_EQ(panel.GetInputFieldValue(4), "75.5");
  probe.applyLayout(0, 0, 0);
  EXPECT_EQ(panel.GetInputFieldValue(6), "50");
}

TEST(Layout, UnreadableFlowRateLeavesItsBoxEmptyAndGoesOn) {
  OvraCalculatorCtl panel;
  OvraCalculatorCtlProbe probe(panel);
  probe.engine().Filling(1.5);  // out of range, as a failed run can leave it
  for (int function = 1; function <= 4; ++function) {
    EXPECT_NO_THROW(probe.applyLayout(function, 0, 1));
    EXPECT_TRUE(panel.txtInput(function == 1 ? 0 : 1).visible);
    EXPECT_EQ(panel.GetInputFieldValue(9), "");
    EXPECT_EQ(panel.GetInputFieldValue(5), function == 3 ? "" : "5");  // later rows still filled
  }
}

TEST(Layout, CriticalSlopeConstantsReturnEveryTime) {
  OvraCalculatorCtl panel;
  OvraCalculatorCtlProbe probe(panel);
  probe.applyLayout(5, 0, 1);
  panel.typeInput(4, "1");
  panel.typeInput(5, "3.5");
  probe.applyLayout(5, 0, 1);
  EXPECT_EQ(panel.GetInputFieldValue(18), "0");
  EXPECT_EQ(panel.GetInputFieldValue(17), "1.00");

  OvraCalculatorCtl german(NumberLocale::deDE());
  OvraCalculatorCtlProbe(german).applyLayout(5, 0, 1);
  EXPECT_EQ(german.GetInputFieldValue(17), "1,00");
  EXPECT_EQ(german.GetInputFieldValue(7), "1,3E-06");
}

}  // namespace
}  // namespace ovra
