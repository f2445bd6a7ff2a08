// ovra-calc sulphide and the sulphide window give the same numbers for the same values and
// refuse the same inputs with the same message.

#include <gtest/gtest.h>

#include <vector>

#include "cli/sulphide_model.h"
#include "cli/usage_error.h"
#include "sulphide/SulphideCalculatorCtl.h"

namespace ovra::cli {
namespace {

using sulphide::Conduit;
using sulphide::SulphideCalculatorCtl;

// Gives the same option names and display values to runSulphideModel and to a
// SulphideCalculatorCtl worked by clicks and keys. One suite requires equal numbers for accepted
// values, the other test equal messages for refused ones. The option name is the shared key:
// sulphide::findInput turns it into the window's box, and resultSpecs pairs each window result
// with the printed one. On the window side the conduit is chosen before typing, and Enter comes
// before anything is read.
struct SameCase {
  const char* name;
  Conduit conduit;
  // 1 in the case that gives manning, 0 in the one that gives roughness; each input is refused
  // under the other formula.
  std::int16_t formula;
  std::vector<std::pair<std::string, std::string>> given;  // option name, display value
};

// Every gravity case gives a filling below 100, because the default full pipe has no wall flux and
// would stop the test at its check of cli.failed().
const SameCase kCases[] = {
    {"GravityHalfFull", Conduit::Gravity, 0, {{"filling", "50"}, {"length", "400"}}},
    {"GravityManning",
     Conduit::Gravity,
     1,
     {{"filling", "30"},
      {"manning", "80"},
      {"bod", "350"},
      {"temperature", "24"},
      {"slope", "12"},
      {"cao", "0.55"},
      {"density", "2300"}}},
    {"GravityStrongInflow",
     Conduit::Gravity,
     0,
     {{"filling", "75"}, {"diameter", "600"}, {"sulphide-in", "3.5"}, {"roughness", "1.5"}}},
    {"PressureLine",
     Conduit::Pressure,
     0,
     {{"residence-time", "5400"}, {"diameter", "250"}, {"temperature", "19"}}},
};

void PrintTo(const SameCase& c, std::ostream* os) { *os << c.name; }

class SameNumbers : public testing::TestWithParam<SameCase> {};

TEST_P(SameNumbers, InTheWindowAndOnTheCommandLine) {
  const SameCase& c = GetParam();
  const SulphideOutcome cli = runSulphideModel(
      {static_cast<std::int16_t>(c.conduit), c.formula, c.conduit == Conduit::Gravity, c.given});
  ASSERT_FALSE(cli.failed());

  SulphideCalculatorCtl window;
  window.Initialize();
  window.optConduit_Click(static_cast<int>(c.conduit));
  window.optFormula_Click(c.formula);
  for (const auto& [name, value] : c.given) window.typeInput(sulphide::findInput(name)->id, value);
  window.txtInput_KeyPress(sulphide::Input::Bod, SulphideCalculatorCtl::kEnterKey);

  int compared = 0;
  for (const sulphide::ResultSpec& item : sulphide::resultSpecs()) {
    // Results hidden for this conduit, and entries without a getter, have no number to compare.
    if (!window.txtResult(item.id).visible || item.get == nullptr) continue;
    const SulphideValue* printed = nullptr;
    for (const SulphideValue& v : cli.results)
      if (v.name == item.name) printed = &v;
    // Still null when the command line left out a result the window shows.
    ASSERT_NE(printed, nullptr) << item.name;
    // Compares the numbers themselves, not the box texts, so rounding for display cannot hide a
    // difference.
    EXPECT_EQ(printed->value, window.resultValue(item.id)) << item.name;
    ++compared;
  }
  // Keeps the test from passing when the loop skipped nearly everything.
  EXPECT_GE(compared, 2);
}

INSTANTIATE_TEST_SUITE_P(Table, SameNumbers, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every ranged input the command line takes, at a value beyond its range.
TEST(SameRefusals, EveryCheckedInputIsRefusedByBothWithOneMessage) {
  // Temperature comes twice to try both ends of its range, -2 and 41. Density 0 shows that zero
  // itself is refused there.
  const std::pair<const char*, const char*> refused[] = {
      {"bod", "-1"},         {"length", "-3"},      {"sulphide-in", "-0.1"},
      {"density", "0"},      {"cement", "-50"},     {"cao", "1.5"},
      {"temperature", "-2"}, {"temperature", "41"}, {"residence-time", "-60"}};
  for (const auto& [name, value] : refused) {
    const sulphide::InputSpec& item = *sulphide::findInput(name);
    const Conduit conduit =
        name == std::string("residence-time") ? Conduit::Pressure : Conduit::Gravity;
    // Stays empty if nothing is thrown, and then cannot match the expected text, which starts with
    // two dashes.
    std::string cliMessage;
    try {
      runSulphideModel({static_cast<std::int16_t>(conduit), 0, false, {{name, value}}});
    } catch (const UsageError& error) {
      cliMessage = error.what();
    }
    SulphideCalculatorCtl window;
    window.Initialize();
    window.optConduit_Click(static_cast<int>(conduit));
    window.typeInput(item.id, value);
    window.txtInput_KeyPress(item.id, SulphideCalculatorCtl::kEnterKey);
    ASSERT_TRUE(window.lastRunFailed()) << name << " " << value;
    // The command line puts the option in front of the window's message, so for bod the text has
    // to start with "--bod: ".
    EXPECT_EQ(cliMessage, "--" + std::string(name) + ": " + window.tMessages().text())
        << name << " " << value;
  }
}

}  // namespace
}  // namespace ovra::cli
