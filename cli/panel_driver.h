#pragma once
// One calculation by one run of the panel model, driven as a user drives the window: a fresh
// panel starts up, the selection is clicked, the given values are typed into their boxes and
// Enter runs the calculation. What the panel then shows is the result.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/selection.h"
#include "panel/OvraCalculatorCtl.h"
#include "panel/panel_script.h"
#include "panel/started_selections.h"

namespace ovra::cli {

// One shown row of the panel.
struct ShownRow {
  std::int16_t fieldId = 0;
  std::string label;  // caption in the display language
  std::string text;   // the box's text
  // Results: the double the text was formatted from, as the engine holds it after the run;
  // none for an empty box, or when not asked for. Inputs: none, their text is the number.
  std::optional<double> value;
};

struct CalcOutcome {
  std::int16_t function = 0;
  std::int16_t formula = 0;
  std::int16_t mode = 0;
  std::vector<ShownRow> inputs;   // after the run: the values it used
  std::vector<ShownRow> results;  // the output rows; a failed run may leave some empty
  std::string messages;           // the messages box: comments, or the error's description
  bool failed = false;            // the run ended with an error, shown in `messages`
};

// The field ids of the input boxes that some formula and mode of `function` shows.
std::vector<std::int16_t> offeredInputs(std::int16_t function);

// Runs `request` on a fresh panel. Raises UsageError for a value that is not a number, a
// selection the window does not offer, or a value for a box the selection does not show.
CalcOutcome runCalculation(const CalcRequest& request);

// Runs many requests, each with the outcome runCalculation gives it, on panels started once
// per selection.
class StartedPanels {
 public:
  StartedPanels();
  ~StartedPanels();
  StartedPanels(const StartedPanels&) = delete;
  StartedPanels& operator=(const StartedPanels&) = delete;

  CalcOutcome run(const CalcRequest& request);
  // The same into `outcome`, whose buffers are reused. The result rows carry their values
  // only `withValues`, the rows their labels only `withLabels`.
  void run(const CalcRequest& request, bool withValues, CalcOutcome& outcome,
           bool withLabels = true);

 private:
  StartedSelections panels_;
};

}  // namespace ovra::cli
