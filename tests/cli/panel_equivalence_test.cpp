// The command line's results are the panel's: the same selection and typed values give the
// same shown rows, texts and messages as a user gets in the window.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "cli/calc_output.h"
#include "cli/panel_driver.h"
#include "cli/usage_error.h"
#include "panel/OvraCalculatorCtl.h"

namespace ovra::cli {
namespace {

// Plays each case twice, once by clicking and typing into an OvraCalculatorCtl and once through
// runCalculation, and requires the two to agree on rows, texts and messages. workPanel and
// requestOf both read the same Case, so a table row is the single source for the two sides. The
// later tests look for state carried from one calculation to the next: a repeated runCalculation
// must give the same texts, and one long-lived StartedPanels must answer a long, reordered list of
// requests exactly as runCalculation answers each alone. Refusals count as answers there and are
// compared as text.
struct Case {
  const char* name;
  Function function;
  Formula formula;
  Mode mode;       // the window's mode
  bool modeGiven;  // false: the command line leaves the mode to its default
  std::vector<std::pair<const char*, const char*>> given;  // input name, typed text
  // Expected value of the outcome's failed flag. A failing case still has its rows, inputs and
  // messages compared, so the state shown after an error has to agree as well.
  bool fails;
};

// Test names carry the case name; no byte dump of the case.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"FlowRateAtStartUp",
     Function::FlowRate,
     Formula::PrandtlColebrook,
     Mode::Simple,
     false,
     {},
     false},
    {"FlowRateSimple",
     Function::FlowRate,
     Formula::PrandtlColebrook,
     Mode::Simple,
     false,
     {{"diameter", "400"}, {"slope", "3.5"}, {"filling", "60"}},
     false},
    {"FlowRateDetailedWithViscosity",
     Function::FlowRate,
     Formula::PrandtlColebrook,
     Mode::Detailed,
     true,
     {{"diameter", "250"}, {"roughness", "1.5"}, {"viscosity", "1.1E-6"}},
     false},
    {"FlowRateManningDetailed",
     Function::FlowRate,
     Formula::ManningStrickler,
     Mode::Detailed,
     true,
     {{"manning", "75"}, {"filling", "40"}},
     false},
    {"FlowRateSlopeOutOfRange",
     Function::FlowRate,
     Formula::PrandtlColebrook,
     Mode::Simple,
     false,
     {{"slope", "500"}},
     true},
    {"FlowRateOverfilledWarns",
     Function::FlowRate,
     Formula::PrandtlColebrook,
     Mode::Simple,
     false,
     {{"filling", "97.5"}},
     false},
    {"DiameterSimple",
     Function::Diameter,
     Formula::PrandtlColebrook,
     Mode::Simple,
     false,
     {{"flow", "50"}},
     false},
    {"DiameterManningDetailed",
     Function::Diameter,
     Formula::ManningStrickler,
     Mode::Detailed,
     true,
     {{"flow", "120.5"}, {"slope", "2"}},
     false},
    {"DiameterBeyondTheRange",
     Function::Diameter,
     Formula::PrandtlColebrook,
     Mode::Simple,
     false,
     {{"flow", "1"}, {"slope", "480"}},
     true},
    {"FillingDetailed",
     Function::Filling,
     Formula::PrandtlColebrook,
     Mode::Detailed,
     true,
     {{"diameter", "500"}, {"flow", "80"}},
     false},
    {"FillingMoreThanThePipeCarries",
     Function::Filling,
     Formula::PrandtlColebrook,
     Mode::Simple,
     false,
     {{"flow", "5000"}},
     true},
    {"SlopeIsAlwaysDetailed",
     Function::Slope,
     Formula::PrandtlColebrook,
     Mode::Detailed,
     false,
     {{"diameter", "300"}, {"flow", "40"}},
     false},
    {"SlopeManning",
     Function::Slope,
     Formula::ManningStrickler,
     Mode::Detailed,
     true,
     {{"flow", "30"}, {"filling", "70"}},
     false},
    {"RoughnessFound",
     Function::Roughness,
     Formula::PrandtlColebrook,
     Mode::Detailed,
     false,
     {{"diameter", "400"}, {"flow", "150"}, {"slope", "4"}, {"filling", "80"}},
     false},
    {"RoughnessWithoutSolution",
     Function::Roughness,
     Formula::PrandtlColebrook,
     Mode::Detailed,
     false,
     {{"flow", "1000"}},
     true},
    {"CriticalSlopeSimple",
     Function::CriticalSlope,
     Formula::PrandtlColebrook,
     Mode::Simple,
     false,
     {{"diameter", "400"}, {"filling", "50"}},
     false},
    {"CriticalSlopeDetailedFoulSewage",
     Function::CriticalSlope,
     Formula::PrandtlColebrook,
     Mode::Detailed,
     true,
     {{"viscosity", "1.0E-6"}, {"sewer-type", "1"}, {"min-shear", "2.5"}},
     false},
    {"CriticalSlopeShearOutOfRange",
     Function::CriticalSlope,
     Formula::PrandtlColebrook,
     Mode::Simple,
     false,
     {{"min-shear", "5"}},
     true},
};

// The window as a user works it: choose the options, type the values, press Enter.
void workPanel(OvraCalculatorCtl& panel, const Case& c) {
  panel.Initialize();
  // Detailed mode shows the slope, roughness and critical-slope functions.
  if (code(c.function) >= code(Function::Slope) || c.mode == Mode::Detailed)
    panel.optMode_Click(Mode::Detailed);
  panel.optFormula_Click(c.formula);
  panel.optFunct_Click(c.function);
  // Clicked last because the block above may have turned detailed mode on merely to reach the
  // function. CriticalSlopeSimple, for instance, goes to Detailed, picks critical slope and comes
  // back to Simple here.
  panel.optMode_Click(c.mode);
  for (const auto& [name, text] : c.given) {
    // The result is dereferenced at once, so every name in kCases has to be one findInputField
    // knows.
    const std::int16_t fieldId = findInputField(name)->fieldId();
    // Which row holds a field depends on the selection, so the box is found by field id among the
    // visible rows instead of by a fixed index.
    for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i)
      if (panel.txtInput(i).visible && panel.txtInput(i).fieldId == fieldId)
        panel.typeInput(i, text);
  }
  // One Enter on row 0 follows all the typing, whichever rows were filled. With nothing given no
  // key is pressed, so FlowRateAtStartUp compares what the panel shows after the clicks alone.
  if (!c.given.empty()) panel.txtInput_KeyPress(0, OvraCalculatorCtl::kEnterKey);
}

CalcRequest requestOf(const Case& c) {
  CalcRequest request{code(c.function), code(c.formula), std::nullopt, {}};
  // Without modeGiven the request carries no mode, yet the outcome's mode is still compared with
  // c.mode. That checks the default too: FlowRateSimple leaves it out and expects Simple,
  // SlopeIsAlwaysDetailed leaves it out and expects Detailed.
  if (c.modeGiven) request.mode = code(c.mode);
  for (const auto& [name, text] : c.given) request.given.push_back({findInputField(name), text});
  return request;
}

class PanelEquivalence : public testing::TestWithParam<Case> {};

TEST_P(PanelEquivalence, ShowsWhatTheWindowShows) {
  const Case& c = GetParam();
  // Texts are compared character by character below, so the panel gets the command line's own
  // number format.
  OvraCalculatorCtl panel(cliNumbers());
  workPanel(panel, c);
  const CalcOutcome outcome = runCalculation(requestOf(c));

  EXPECT_EQ(outcome.function, code(c.function));
  EXPECT_EQ(outcome.formula, code(c.formula));
  EXPECT_EQ(outcome.mode, code(c.mode));
  // Counts the visible rows and serves as the index into outcome.results, which has no entries for
  // hidden rows. Panel row i and result number shown therefore drift apart as soon as a row is
  // hidden.
  std::size_t shown = 0;
  for (int i = 0; i < OvraCalculatorCtl::kOutputRows; ++i) {
    if (!panel.txtOutput(i).visible) continue;
    // An ASSERT, because going on would index past the end of the results.
    ASSERT_LT(shown, outcome.results.size());
    const ShownRow& row = outcome.results[shown++];
    EXPECT_EQ(row.fieldId, panel.txtOutput(i).fieldId);
    EXPECT_EQ(row.label, panel.lblOutput(i).caption);
    EXPECT_EQ(row.text, panel.txtOutput(i).text()) << row.label;
  }
  // The loop notices results that are missing; this notices results the window does not show.
  EXPECT_EQ(shown, outcome.results.size());
  shown = 0;
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i) {
    if (!panel.txtInput(i).visible) continue;
    ASSERT_LT(shown, outcome.inputs.size());
    EXPECT_EQ(outcome.inputs[shown++].text, panel.txtInput(i).text());
  }
  EXPECT_EQ(shown, outcome.inputs.size());
  EXPECT_EQ(outcome.messages, panel.tMessages().text());
  EXPECT_EQ(outcome.failed, c.fails) << outcome.messages;
}

// The case name becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(EveryFunction, PanelEquivalence, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PanelEquivalence, ResultsDoNotDependOnEarlierCalculations) {
  const std::int16_t pc = code(Formula::PrandtlColebrook);
  const CalcRequest flow{code(Function::FlowRate), pc, std::nullopt, {}};
  const CalcOutcome first = runCalculation(flow);
  // A different function with a typed flow in between. Its outcome is dropped, since only what it
  // might leave behind for the next run matters.
  runCalculation({code(Function::Diameter), pc, std::nullopt, {{findInputField("flow"), "200"}}});
  const CalcOutcome again = runCalculation(flow);
  ASSERT_EQ(first.results.size(), again.results.size());
  for (std::size_t i = 0; i < first.results.size(); ++i)
    EXPECT_EQ(first.results[i].text, again.results[i].text);
}

// The whole outcome, values included, or the refusal, as one text to compare.
std::string outcomeText(const std::function<CalcOutcome()>& run) {
  try {
    return toJson(run()).dump();
  } catch (const UsageError& error) {
    // No JSON text begins like this, so a refusal can never equal a computed outcome. Exceptions
    // of other types pass through and fail the test.
    return std::string("refused: ") + error.what();
  }
}

// Every selection the command line can ask for, offered or not, with nothing, a value and
// a value that is no number given; and the cases above.
std::vector<CalcRequest> manyRequests() {
  std::vector<CalcRequest> requests;
  for (const Case& c : kCases) requests.push_back(requestOf(c));
  // The last text is the digit 4 followed by a capital letter O, not forty.
  const std::vector<std::vector<GivenValue>> givens = {
      {}, {{findInputField("diameter"), "350"}}, {{findInputField("filling"), "4O"}}};
  // Each pair of function and formula yields nine requests: three modes (left out, simple,
  // detailed) times the three sets of given values.
  for (const Function function : kAllFunctions)
    for (const Formula formula : kAllFormulas)
      for (const std::optional<std::int16_t> mode :
           {std::optional<std::int16_t>(), std::optional<std::int16_t>(code(Mode::Simple)),
            std::optional<std::int16_t>(code(Mode::Detailed))})
        for (const auto& given : givens)
          requests.push_back({code(function), code(formula), mode, given});
  return requests;
}

TEST(StartedPanels, GiveWhatAFreshPanelGivesInAnyOrder) {
  std::vector<CalcRequest> requests = manyRequests();
  // Lives through all three passes, so later requests meet panels already used by earlier ones.
  StartedPanels panels;
  // In the given order, reversed, and grouped by selection, so that rows of one selection
  // follow each other on the panel a runner keeps for it, failed ones among them.
  for (const int order : {0, 1, 2}) {
    // The list is not restored between passes: the sort works on the reversed list and, being
    // stable, keeps that order inside each group. Of the requests generated for one selection, the
    // unreadable filling thus comes first, then the diameter, then the one with nothing given,
    // which would expose a value or an error left on the panel.
    if (order == 1) std::reverse(requests.begin(), requests.end());
    if (order == 2)
      std::stable_sort(requests.begin(), requests.end(), [](const auto& a, const auto& b) {
        // An empty optional orders before any value, so requests that leave the mode out form a
        // group of their own ahead of those that name one.
        return std::tie(a.function, a.formula, a.mode) < std::tie(b.function, b.formula, b.mode);
      });
    for (const CalcRequest& request : requests) {
      const std::string fresh = outcomeText([&] { return runCalculation(request); });
      EXPECT_EQ(outcomeText([&] { return panels.run(request); }), fresh);
    }
  }
}

}  // namespace
}  // namespace ovra::cli
