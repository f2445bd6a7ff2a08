// Values-only runs: typing a value, and the text a box holding a value stands for. The runs'
// reads and writes of values are in run_values.cpp.

#include "panel/value_runs.h"

#include <charconv>
#include <string_view>

#include "panel/OvraCalculatorCtl.h"

namespace ovra {

std::string shortestText(double value, const NumberLocale& locale) {
  char digits[32];
  const std::string_view written(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  const std::size_t point = written.find('.');
  if (point == std::string_view::npos) return std::string(written);
  std::string text(written.substr(0, point));
  text += locale.decimalSeparator;
  text += written.substr(point + 1);
  return text;
}

std::optional<std::string> ValueBoxes::inputText(int row, const NumberLocale& locale) const {
  const std::optional<InputValue>& held = inputs_[row];
  if (!held) return std::nullopt;
  return held->typed ? shortestText(held->value, locale) : generalText(held->value, locale);
}

namespace {

// Out of line, so that typing a value makes no room for a text.
[[gnu::noinline]] void typeShortestText(OvraCalculatorCtl& panel, int index, double value) {
  panel.typeInput(index, shortestText(value, panel.locale()));
}

}  // namespace

// As typeInput with the value's text: the mark goes, the Change event runs, and then the
// box holds the value.
void OvraCalculatorCtl::typeValue(int index, double value) {
  if (!values_.on()) return typeShortestText(*this, index, value);
  static_cast<void>(txtInput_.at(index));  // an index no box has raises, as in typeInput
  if (index == markedInputRow()) faults_.clearMark();
  txtInput_Change(index);
  values_.hold(index, {value, true});
}

std::string OvraCalculatorCtl::inputText(int row) const {
  if (std::optional<std::string> text = values_.inputText(row, locale_)) return *std::move(text);
  return txtInput_[row].text();
}

}  // namespace ovra
