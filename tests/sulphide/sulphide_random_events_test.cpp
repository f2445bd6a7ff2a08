// Long random sequences of a user's events: whatever is typed or clicked, nothing escapes
// the model, an edit leaves no result, and every result shown is the engine's for exactly
// the values in the shown boxes.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "sulphide_test_support.h"

namespace ovra::sulphide {
namespace {

// Feeds the model thousands of random clicks, edits and runs, and checks after each that no result
// is out of step with its boxes. An edit must leave the results empty at once; after the other
// events, the shown results are compared with a fresh engine filled from the visible boxes. The
// texts here are deliberately mixed, with empty, malformed, huge and tiny ones among them, while
// the second table keeps enough runs valid for results to appear.
const std::vector<std::string> kTexts = {"",      "0",    "1",      "-1",      "100",    "50",
                                         "0.5",   "20",   "40.5",   "1E308",   "1e-320", "abc",
                                         "1,200", "12,5", " 7 ",    "94.09",   "3600",   "0.64",
                                         "2400",  "1.5",  "-0.001", "1.3E-06", "300",    "75"};

// Values each box is meant for, in the order of Input, including the edges of its range.
const std::vector<std::string> kSound[kInputCount] = {{"300", "400", "250"},
                                                      {"0.5", "1"},
                                                      {"75", "85"},
                                                      {"2", "5", "10"},
                                                      {"30", "50", "80", "100"},
                                                      {"1.3E-06"},
                                                      {"0", "100", "1500"},
                                                      {"0", "900", "3600"},
                                                      {"0", "180", "400"},
                                                      {"0", "16", "40"},
                                                      {"0", "0.5", "6"},
                                                      {"2400", "2200"},
                                                      {"0", "400"},
                                                      {"0", "0.64", "1"},
                                                      {"", "10"}};

// The engine for the shown boxes' texts over the engine's defaults; false when a box does
// not read as a number.
bool engineForBoxes(const SulphideCalculatorCtl& window, OvraCalculatorCls& engine) {
  engine.SewerType(static_cast<std::int16_t>(window.conduit()));
  engine.Formula(window.formula());
  for (const InputSpec& item : inputSpecs()) {
    // A hidden box must have no influence, so its engine value stays at the default. A row without
    // a setter has nothing to hand to the engine.
    if (!window.txtInput(item.id).visible || item.set == nullptr) continue;
    try {
      // Boxes hold display units, so the number is divided by the row's scale before the engine
      // gets it. Text that is no number throws, which ends the filling early.
      item.set(engine, textToDouble(window.txtInput(item.id).text(), window.locale()) / item.scale);
    } catch (const CalcError&) {
      return false;
    }
  }
  return true;
}

// A scoped enum does not convert to an integer by itself; the cast lets an Input pick its row in
// the table of sound values.
std::size_t index(Input input) { return static_cast<std::size_t>(input); }

// Checks only results that have a value, so a refused or partly failed run passes with its empty
// ones. A value present requires that the visible boxes were readable, that its own box is shown
// and, where the row has an engine getter, that it equals the engine's number exactly.
void expectResultsOfTheBoxes(const SulphideCalculatorCtl& window, int step) {
  // A new engine for each check keeps values from earlier steps out of the reference.
  OvraCalculatorCls engine;
  const bool readable = engineForBoxes(window, engine);
  for (const ResultSpec& item : resultSpecs()) {
    const auto value = window.resultValue(item.id);
    if (!value) continue;
    ASSERT_TRUE(readable) << "step " << step;
    EXPECT_TRUE(window.txtResult(item.id).visible) << item.name << " at step " << step;
    if (item.get != nullptr) {
      EXPECT_EQ(*value, item.get(engine)) << item.name << " at step " << step;
    }
  }
}

TEST(SulphideRandomEvents, NoResultOutlivesItsInputs) {
  // The fixed seed makes the sequence repeat, so a failing step number can be reached again. Plain
  // remainders are used because the output of the standard distributions differs between
  // libraries.
  std::mt19937 random(14);
  StartedModel window;
  int runsWithAResult = 0;
  for (int step = 0; step < 4000; ++step) {
    const auto input = static_cast<Input>(random() % kInputCount);
    // Two of the six outcomes are edits; the others each run or may run the model: conduit,
    // formula, Enter, and leaving a box.
    switch (random() % 6) {
      case 0:
        window.model.optConduit_Click(static_cast<int>(random() % 2));
        break;
      case 1:
        window.model.optFormula_Click(static_cast<int>(random() % 2));
        break;
      case 2:
      case 3:
        // One edit in four takes any text from the mixed list and the rest a value meant for that
        // box; with fifteen boxes, more bad text would leave hardly a run with results.
        window.model.typeInput(input,
                               random() % 4 == 0
                                   ? kTexts[random() % kTexts.size()]
                                   : kSound[index(input)][random() % kSound[index(input)].size()]);
        ASSERT_TRUE(window.resultsEmpty()) << "step " << step;
        // This continues the for loop, not the switch, so an edit skips the comparison and the
        // count below.
        continue;
      case 4:
        window.model.txtInput_KeyPress(input, SulphideCalculatorCtl::kEnterKey);
        break;
      default:
        window.model.txtInput_Validate(input);
        break;
    }
    expectResultsOfTheBoxes(window.model, step);
    runsWithAResult += window.model.resultValue(Result::ConcOut).has_value();
  }
  // Checks on empty results pass trivially, so this floor guards against a sequence that never
  // gets far enough to test anything.
  EXPECT_GT(runsWithAResult, 200) << "the sequence must reach results often enough to matter";
}

}  // namespace
}  // namespace ovra::sulphide
