#pragma once
// Calculations of the Python module, each one run of the panel model driven as a user drives
// the window, on what a fresh panel would be: a panel is started and its selection clicked
// once per selection, and every row runs on a copy of it (rows of the same selection in a row
// put back only what the last one changed). The given values go in as texts;
// the refusals are the batch's, in its words.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "panel/OvraCalculatorCtl.h"
#include "panel/fields.h"
#include "panel/panel_script.h"
#include "records/batch_row.h"

namespace ovra::python {

// A row the batch would refuse before it reaches the panel; what() is its message.
class RowRefusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct GivenText {
  Field field;
  std::string text;  // as typed, a dot and no grouping
};

struct RowRequest {
  Function function = Function::FlowRate;
  Formula formula = Formula::PrandtlColebrook;
  std::optional<Mode> mode;  // none: simple where the function offers it
  std::vector<GivenText> given;
};

// What the panel showed after the run; its buffers are reused from row to row.
struct RowOutcome {
  Selection selection;
  std::array<std::optional<double>, records::kResultColumnCount> results;  // by result column
  std::vector<std::pair<Field, std::string>> inputs;  // the shown input boxes' texts, if asked
  std::string messages;                               // the messages box
  bool failed = false;                                // `messages` holds the run's error
};

// The value a function solves for, which every row must give; none for the flow rate.
std::optional<Field> targetOf(Function function);

// Checks that `text` reads as a number of `field` as the batch reads it; raises RowRefusal
// naming the field otherwise.
void checkNumberText(Field field, const std::string& text);

// The given values that some formula and mode of `function` shows a box for. Read from the
// layout table, not a started panel, whose captions would fix the display language.
std::vector<Field> offeredInputs(Function function);

class StartedPanels {
 public:
  StartedPanels();
  ~StartedPanels();
  StartedPanels(const StartedPanels&) = delete;
  StartedPanels& operator=(const StartedPanels&) = delete;

  // Runs `request` into `out`, with the input boxes' texts `withInputs`. Raises RowRefusal for a
  // selection the window does not offer, a value for a box the selection does not show or does not
  // take, and a text that is not a number of its field.
  void run(const RowRequest& request, bool withInputs, RowOutcome& out);

  // The refusal a request of this selection with values for `given` would get; none when
  // the window takes it.
  std::optional<std::string> refusal(Function function, Formula formula, std::optional<Mode> mode,
                                     const std::vector<Field>& given);

  struct Started {
    OvraCalculatorCtl panel;  // started, the selection clicked
    std::string refusal;      // why the window does not offer the selection; empty if it does
  };
  // The panel of the selection as a fresh panel shows it once the selection is clicked.
  const Started& started(Function function, Formula formula, std::optional<Mode> mode);

  // Every function, formula and mode, or none, numbered 0 to kSelections - 1.
  static constexpr std::size_t kModeChoices = kModeCount + 1;  // not given, or a mode
  static constexpr std::size_t kSelections = kFunctionCount * kFormulaCount * kModeChoices;
  static std::size_t selectionKey(Function function, Formula formula, std::optional<Mode> mode);

 private:
  void checkGiven(const Started& started, const RowRequest& request) const;

  std::array<std::optional<Started>, kSelections> started_;
  std::optional<OvraCalculatorCtl> work_;  // the copy the current row runs on
  const Started* workFrom_ = nullptr;      // what `work_` is a copy of
};

}  // namespace ovra::python
