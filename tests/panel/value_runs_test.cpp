// A values-only run against a text run of the same panel: for every selection, rows of
// values in and far outside the accepted ranges, extremes and non-numbers typed as values
// and as their shortest texts must leave the same numbers, messages, marks and engine.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "panel/OvraCalculatorCtl.h"
#include "panel/panel_script.h"
#include "panel/value_runs.h"

namespace ovra {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Values no random draw gives: zeros of both signs, the ends of the double range, values
// whose shortest text takes an exponent or seventeen digits, and non-numbers.
const std::vector<double> kEdgeValues = {0.0,   -0.0,  5e-324, 1e-300, 1.3e-6, 0.1 + 0.2, 1.0 / 3,
                                         2.5,   0.5,   1e15,   1e21,   1e300,  kMax,      -1,
                                         -1e-7, 40000, kInf,   -kInf,  kNaN};

// The given value of `field` for one row: mostly in the field's usual range, one time in
// five anywhere from far below to far above it, one time in ten an edge value.
double drawValue(Field field, std::mt19937_64& rng) {
  std::uniform_real_distribution<double> unit(0, 1);
  const double pick = unit(rng);
  if (pick < 0.1) return kEdgeValues[rng() % kEdgeValues.size()];
  double low = 0, high = 1;
  switch (field) {
    case Field::Diameter:
      low = 150, high = 2000;
      break;
    case Field::Roughness:
      low = 0.1, high = 3;
      break;
    case Field::Manning:
      low = 70, high = 90;
      break;
    case Field::Slope:
      low = 0.5, high = 40;
      break;
    case Field::Filling:
      low = 5, high = 100;
      break;
    case Field::Viscosity:
      low = 1e-6, high = 1.5e-6;
      break;
    case Field::FlowRate:
      low = 1, high = 800;
      break;
    case Field::MinimumShearStress:
      low = 0.5, high = 4;
      break;
    case Field::SewageType:
      return std::floor(unit(rng) * 4) / 2 - 0.5;  // -0.5 to 1
    default:
      break;
  }
  if (pick < 0.3) return (unit(rng) * 3 - 1) * high * 4;
  return low + unit(rng) * (high - low);
}

std::string bits(double value) {
  std::ostringstream out;
  out << std::hex << std::bit_cast<std::uint64_t>(value);
  return out.str();
}

// What a driver can read from a panel after a run, with every result as the value it was
// made from: in a text run the engine's value behind each non-empty output box, which the
// box's text must be formatted from.
std::string shown(const OvraCalculatorCtl& panel) {
  std::ostringstream out;
  const Function function = chosenSelection(panel).function;
  out << "failed " << panel.lastRunFailed() << "\nmessages " << panel.tMessages().text()
      << "\nmarked " << panel.markedInputRow() << ' ' << panel.markedMessage() << "\nadvice "
      << panel.runAdvice() << '\n';
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i)
    if (panel.txtInput(i).visible)
      out << "input " << i << ' ' << panel.GetInputFieldValue(panel.txtInput(i).fieldId) << '\n';
  for (int i = 0; i < OvraCalculatorCtl::kOutputRows; ++i) {
    const TextBox& box = panel.txtOutput(i);
    std::optional<double> value = panel.outputValue(i);
    if (!value && !box.text().empty()) {
      const FieldSpec& item = fieldSpec(*outputField(function, box.fieldId));
      value = item.get(panel.engine()) * item.factor;
      EXPECT_EQ(box.text(), formatPattern(*value, item.pattern, panel.locale()));
    }
    out << "output " << i << ' ' << (value ? bits(*value) : "none") << '\n';
  }
  const OvraCalculatorCls& e = panel.engine();
  for (const double property : {e.Diameter(), e.Roughness(), e.CoeffManning(), e.Slope(),
                                e.Filling(), e.KinematicViscosity()})
    out << bits(property) << ' ';
  out << e.SewageType() << ' ' << e.Formula();
  return out.str();
}

struct Started {
  Selection selection;
  OvraCalculatorCtl panel;
};

// A started panel of every selection the window offers, in `locale`.
std::vector<Started> everySelection(const NumberLocale& locale) {
  std::vector<Started> all;
  for (const Function function : kAllFunctions)
    for (const Formula formula : kAllFormulas)
      for (const Mode mode : kAllModes) {
        OvraCalculatorCtl panel(locale);
        panel.Initialize();
        if (chooseSelection(panel, function, formula, mode) == SelectionRefusal::None)
          all.push_back({{function, formula, mode}, panel});
      }
  return all;
}

void expectValueRunsAsTextRuns(const NumberLocale& locale, int rowsPerSelection) {
  std::mt19937_64 rng(24);
  for (const Started& started : everySelection(locale)) {
    OvraCalculatorCtl byText = started.panel;
    OvraCalculatorCtl byValue = started.panel;
    byValue.setValuesOnly(true);
    for (int row = 0; row < rowsPerSelection; ++row) {
      byText.restoreRunState(started.panel);
      byValue.restoreRunState(started.panel);
      std::ostringstream typed;
      int lastRow = 0;
      for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i) {
        const TextBox& box = started.panel.txtInput(i);
        if (!box.visible || rng() % 5 == 0) continue;  // some boxes keep their text
        const double value = drawValue(*inputField(box.fieldId), rng);
        typed << i << '=' << shortestText(value, locale) << ' ';
        byText.typeInput(i, shortestText(value, locale));
        byValue.typeValue(i, value);
        lastRow = i;
      }
      const auto& s = started.selection;
      SCOPED_TRACE(testing::Message()
                   << "function " << code(s.function) << " formula " << code(s.formula) << " mode "
                   << code(s.mode) << ": " << typed.str());
      for (int enter = 0; enter < 2; ++enter) {  // the second reads the values written back
        pressEnter(byText, lastRow);
        pressEnter(byValue, lastRow);
        ASSERT_EQ(shown(byValue), shown(byText)) << "after Enter " << enter + 1;
      }
    }
  }
}

TEST(ValueRuns, GiveTheTextRunsNumbersMessagesAndMarksInEverySelection) {
  expectValueRunsAsTextRuns(NumberLocale::enUS(), 300);
}

TEST(ValueRuns, TypeTheShortestTextOfTheLocale) {
  expectValueRunsAsTextRuns(NumberLocale::deDE(), 40);
  EXPECT_EQ(shortestText(0.1 + 0.2, NumberLocale::deDE()), "0,30000000000000004");
  EXPECT_EQ(shortestText(1.3e-6, NumberLocale::enUS()), "1.3e-06");
}

// Off, the switch changes nothing: a value typed is its text typed.
TEST(ValueRuns, AreOffByDefault) {
  OvraCalculatorCtl panel;
  panel.Initialize();
  panel.typeValue(0, std::nextafter(300.0, 0.0));
  EXPECT_EQ(panel.txtInput(0).text(), "299.99999999999994");
  pressEnter(panel, 0);
  for (int i = 0; i < OvraCalculatorCtl::kOutputRows; ++i) EXPECT_FALSE(panel.outputValue(i));
  EXPECT_FALSE(panel.txtOutput(0).text().empty());
}

// A copy keeps the switch and the values; editing a box as text drops its value.
TEST(ValueRuns, SurviveACopyAndGoWithATypedText) {
  OvraCalculatorCtl panel;
  panel.Initialize();
  panel.setValuesOnly(true);
  panel.typeValue(0, 400);
  pressEnter(panel, 0);
  const OvraCalculatorCtl copy = panel;
  EXPECT_TRUE(copy.outputValue(0));
  EXPECT_EQ(copy.GetInputFieldValue(fieldId(Field::Diameter)), "400");
  panel.typeInput(0, "300");
  EXPECT_FALSE(panel.outputValue(0));
  EXPECT_EQ(panel.GetInputFieldValue(fieldId(Field::Diameter)), "300");
}

}  // namespace
}  // namespace ovra
