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
#include "panel/started_selections.h"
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

  using Started = StartedSelections::Started;
  // The panel of the selection as a fresh panel shows it once the selection is clicked.
  const Started& started(Function function, Formula formula, std::optional<Mode> mode) {
    return panels_.started(function, formula, mode);
  }

  static constexpr std::size_t kSelections = StartedSelections::kSelections;
  static std::size_t selectionKey(Function function, Formula formula, std::optional<Mode> mode) {
    return StartedSelections::selectionKey(function, formula, mode);
  }

 private:
  void checkGiven(const Started& started, const RowRequest& request) const;

  StartedSelections panels_;
};

// The calling thread's panels, kept while it lives: each thread starts a selection once,
// however many calls it takes part in.
StartedPanels& threadPanels();

}  // namespace ovra::python
