#pragma once
// Values-only runs, for a driver that hands the panel numbers and reads numbers back (the
// Python module): the boxes keep the double a text would stand for, so a run reads, writes
// back and shows its values without making or reading a single number text. A box holding
// a value stands for the text a text run would have put there, the shortest text that
// reads back as a typed value or the general text of a value a run wrote back; that text
// is made only when something asks for it (a failed run's marks, GetInputFieldValue).

#include <array>
#include <optional>
#include <string>

#include "number_text/number_text.h"
#include "panel/layout_table.h"

namespace ovra {

// The shortest text that reads back as `value` in `locale`, as a user typing a number with
// all its digits would write it: a value typed as a number stands for this text.
std::string shortestText(double value, const NumberLocale& locale);

class ValueBoxes {
 public:
  struct InputValue {
    double value = 0;    // in display units
    bool typed = false;  // typed by the user, else written back by a run
  };

  bool on() const { return on_; }
  void switchOn(bool on) { on_ = on; }

  // An input box's text changed (typed, written or laid out): it holds no value now, and
  // like every output box it is emptied.
  void changed(int inputRow) {
    if (!on_) return;
    inputs_.at(inputRow).reset();
    if (outputsEmpty_) return;  // a run's edits come several at a time
    outputs_.fill(std::nullopt);
    outputsEmpty_ = true;
  }
  void hold(int inputRow, InputValue value) { inputs_[inputRow] = value; }
  void show(int outputRow, double value) {
    outputs_[outputRow] = value;
    outputsEmpty_ = false;
  }

  const std::optional<InputValue>& input(int row) const { return inputs_[row]; }
  const std::optional<double>& output(int row) const { return outputs_[row]; }
  // The text that input box `row` stands for; none when it holds no value, its text then.
  std::optional<std::string> inputText(int row, const NumberLocale& locale) const;

  // What typing and Enter change, as `started` holds it; the switch stays as it is.
  void restore(const ValueBoxes& started) {
    inputs_ = started.inputs_;
    if (!started.outputsEmpty_)
      outputs_ = started.outputs_;
    else if (!outputsEmpty_)
      outputs_.fill(std::nullopt);
    outputsEmpty_ = started.outputsEmpty_;
  }

 private:
  bool on_ = false;
  std::array<std::optional<InputValue>, kInputRows> inputs_;
  std::array<std::optional<double>, kOutputRows> outputs_;  // in display units
  bool outputsEmpty_ = true;                                // no output holds a value
};

}  // namespace ovra
