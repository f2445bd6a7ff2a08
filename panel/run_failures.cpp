// Reading the given values so that a failed run can tell which box is at fault, and the
// message that says so: the box's row caption, what was typed and what the box expects.
// Engine errors keep their catalogue texts; the marks they set are in run_marks.cpp.

#include <algorithm>

#include "panel/OvraCalculatorCtl.h"
#include "panel/input_hints.h"
#include "panel/panel_script.h"
#include "texts/panel_message_texts.h"

namespace ovra {
namespace {

constexpr double kExampleNumber = 1.5;  // shows the decimal mark of the regional format

bool isBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The text id of an engine error, 0 for an arithmetic or conversion error.
std::int32_t engineTextId(const CalcError& error) {
  const auto number = static_cast<std::uint32_t>(error.number());
  return (number & 0xFFFF0000u) == kEngineErrorBase ? static_cast<std::int32_t>(number & 0xFFFF)
                                                    : 0;
}

// A sentence and the box's hint after it, when it has one.
std::string withHint(std::string sentence, const std::string& hint) {
  return hint.empty() ? sentence : sentence + " " + hint;
}

}  // namespace

// A box's text is read in place; a values-only box stands for a text made only now.
double OvraCalculatorCtl::readNumber(Field field) const {
  const std::string made = values_.on() ? GetInputFieldValue(field) : std::string();
  const std::string& typed = values_.on() ? made : boxText(field);
  try {
    double value = 0;
    if (values_.on() || !readTexts_.read(field, typed, locale_, value))
      value = textToDouble(typed, locale_);
    faults_.given(field, value);
    return value;
  } catch (const CalcError&) {
    faults_.conversionFailed(field, typed);
    throw;
  }
}

std::int16_t OvraCalculatorCtl::readCode(Field field) const {
  std::string typed = GetInputFieldValue(field);
  try {
    const std::int16_t code = textToInt16(typed, locale_);
    faults_.given(field, code);
    return code;
  } catch (const CalcError&) {
    faults_.conversionFailed(field, std::move(typed));
    throw;
  }
}

std::string OvraCalculatorCtl::rowCaption(Field field) const {
  const int row = inputRowOf(field);
  return row < 0 ? std::string() : lblInput_[row].caption;
}

std::string OvraCalculatorCtl::rowHint(Field field) const {
  const int row = inputRowOf(field);
  return row < 0 ? std::string() : inputHint(*this, row);
}

// A failed conversion names its box; an engine error keeps its text and marks the box of
// the quantity it checks (run_marks.cpp); an arithmetic fault names the given value that
// leads to it.
std::string OvraCalculatorCtl::failureMessage(const CalcError& error) {
  std::string message;
  std::optional<Field> marked;
  if (const std::int32_t textId = engineTextId(error)) {
    markEngineError(textId, error.what());
    return error.what();
  }
  if (faults_.failedField()) {
    message = conversionMessage(error);
    marked = faults_.failedField();
  } else {
    message = arithmeticMessage(error);
    if (const GivenValue* culprit = arithmeticCulprit()) marked = culprit->field;
  }
  faults_.mark(marked, message);
  return message;
}

std::string OvraCalculatorCtl::conversionMessage(const CalcError& error) const {
  const Field field = *faults_.failedField();
  const std::string caption = rowCaption(field);
  const std::string& typed = faults_.failedText();
  const std::string hint = rowHint(field);
  const bool overflow = error.number() == kErrOverflow;
  if (field == Field::SewageType) {  // a code: whole numbers only
    const auto id =
        overflow ? PanelMessageText::OutsideWholeRange : PanelMessageText::NotAWholeNumber;
    return withHint(formatText(text(id), {caption, typed}), hint);
  }
  if (overflow)
    return withHint(formatText(text(PanelMessageText::TooLarge), {caption, typed}), hint);
  const std::string example = generalText(kExampleNumber, locale_);
  if (isBlank(typed))
    return withHint(
        formatText(text(PanelMessageText::Empty), {caption, example, locale_.decimalSeparator}),
        hint);
  return withHint(formatText(text(PanelMessageText::NotANumber),
                             {caption, typed, example, locale_.decimalSeparator}),
                  hint);
}

// The first given value that is zero or negative, else the first outside its range, is taken
// as the cause: such a value reaches a logarithm, a root or a division before the engine's
// range checks. Null when every given value is one the engine accepts.
const GivenValue* OvraCalculatorCtl::arithmeticCulprit() const {
  const Function function = chosenSelection(*this).function;
  const GivenValue* culprit = std::find_if(faults_.begin(), faults_.end(), [](const GivenValue& g) {
    return g.field != Field::SewageType && g.value <= 0;
  });
  if (culprit == faults_.end())
    culprit = std::find_if(faults_.begin(), faults_.end(), [&](const GivenValue& g) {
      return !isAccepted(g.field, function, g.value);
    });
  return culprit == faults_.end() ? nullptr : culprit;
}

std::string OvraCalculatorCtl::arithmeticMessage(const CalcError& error) const {
  const GivenValue* culprit = arithmeticCulprit();
  if (culprit == nullptr)
    return formatText(text(PanelMessageText::UnexplainedFault), {error.what()});
  return withHint(
      formatText(text(PanelMessageText::ValueLeadsToFault),
                 {rowCaption(culprit->field), generalText(culprit->value, locale_), error.what()}),
      rowHint(culprit->field));
}

}  // namespace ovra
