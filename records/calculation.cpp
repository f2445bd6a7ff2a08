#include "records/calculation.h"

#include <limits>

#include "records/record_fields.h"
#include "texts/calc_error.h"
#include "texts/texts.h"

namespace ovra::records {
namespace {

// Catalogue texts of the options' captions, for a refusal that names them.
constexpr int kFunctionCaption = 2;  // texts 2 to 7
constexpr int kFormulaCaption = 11;  // texts 11, 12
constexpr int kModeCaption = 21;     // texts 21, 22

template <typename Choice, typename Option>
Choice chosen(Option option, int count) {
  for (int i = 0; i < count; ++i)
    if (option(i).value) return static_cast<Choice>(i);
  return static_cast<Choice>(0);
}

// Clicks `option` unless it is chosen already; false when the window offers no such click.
template <typename Click>
bool choose(const OptionButton& option, Click click) {
  if (option.value) return true;
  if (!option.enabled || !option.visible) return false;
  click();
  return option.value;
}

bool offered(const Calculation& c) {
  return code(c.function) >= 0 && code(c.function) < kFunctionCount && code(c.formula) >= 0 &&
         code(c.formula) < kFormulaCount && code(c.mode) >= 0 && code(c.mode) < kModeCount;
}

bool select(OvraCalculatorCtl& p, const Calculation& c) {
  // Functions 3 to 5 are shown in detailed mode only.
  if (!p.optFunct(c.function).visible)
    choose(p.optMode(Mode::Detailed), [&] { p.optMode_Click(Mode::Detailed); });
  // Manning-Strickler cannot be chosen while function 4 or 5 is, nor those under it.
  auto formula = [&] {
    return choose(p.optFormula(c.formula), [&] { p.optFormula_Click(c.formula); });
  };
  auto function = [&] {
    return choose(p.optFunct(c.function), [&] { p.optFunct_Click(c.function); });
  };
  const bool picked =
      p.optFormula(c.formula).enabled ? formula() && function() : function() && formula();
  return picked && choose(p.optMode(c.mode), [&] { p.optMode_Click(c.mode); });
}

int shownInputRow(const OvraCalculatorCtl& panel, Field field) {
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i)
    if (panel.txtInput(i).visible && panel.txtInput(i).fieldId == fieldId(field)) return i;
  return -1;
}

std::string typedText(Field field, double value, const NumberLocale& locale) {
  using Limits = std::numeric_limits<std::int16_t>;
  const bool whole =
      value >= Limits::min() && value <= Limits::max() && value == static_cast<int>(value);
  return isWholeNumber(field) && whole ? integerText(static_cast<std::int32_t>(value))
                                       : generalText(value, locale);
}

Refusal notOffered(const Calculation& c) {
  return {RecordText::SelectionNotOffered,
          {getText(kFunctionCaption + code(c.function)), getText(kFormulaCaption + code(c.formula)),
           getText(kModeCaption + code(c.mode))}};
}

}  // namespace

std::optional<Refusal> captureCalculation(const OvraCalculatorCtl& p, Calculation& out) {
  Calculation c;
  c.function = chosen<Function>(
      [&](int i) -> auto& { return p.optFunct(i); }, kFunctionCount);
  c.formula = chosen<Formula>(
      [&](int i) -> auto& { return p.optFormula(i); }, kFormulaCount);
  c.mode = chosen<Mode>(
      [&](int i) -> auto& { return p.optMode(i); }, kModeCount);
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i) {
    const TextBox& box = p.txtInput(i);
    const auto field = inputField(box.fieldId);
    if (!box.visible || !field) continue;
    try {
      const double value = isWholeNumber(*field) ? textToInt16(box.text(), p.locale())
                                                 : textToDouble(box.text(), p.locale());
      c.given.push_back({*field, value});
    } catch (const CalcError&) {
      return Refusal{RecordText::NotSavable, {bareCaption(p.lblInput(i).caption)}};
    }
  }
  for (int i = 0; i < OvraCalculatorCtl::kOutputRows; ++i) {
    const TextBox& box = p.txtOutput(i);
    const auto field = outputField(c.function, box.fieldId);
    if (!box.visible || !field) continue;
    ResultValue result{*field, std::nullopt};
    try {
      if (!box.text().empty()) result.value = textToDouble(box.text(), p.locale());
    } catch (const CalcError&) {  // a result box only ever holds a formatted number
    }
    c.results.push_back(result);
  }
  c.messages = messageLines(p.tMessages().text());
  out = std::move(c);
  return std::nullopt;
}

std::optional<Refusal> applyCalculation(OvraCalculatorCtl& p, const Calculation& c) {
  if (!offered(c) || !select(p, c)) return notOffered(c);
  int lastRow = -1;
  for (const GivenValue& given : c.given) {
    const int row = shownInputRow(p, given.field);
    if (row < 0) return Refusal{RecordText::FieldNotShown, {std::string(fieldKey(given.field))}};
    p.typeInput(row, typedText(given.field, given.value, p.locale()));
    lastRow = row;
  }
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i) {
    const auto field = inputField(p.txtInput(i).fieldId);
    if (!p.txtInput(i).visible || !field) continue;
    bool given = false;
    for (const GivenValue& value : c.given) given = given || value.field == *field;
    if (!given) return Refusal{RecordText::MissingValue, {std::string(fieldKey(*field))}};
  }
  if (lastRow >= 0) p.txtInput_KeyPress(lastRow, OvraCalculatorCtl::kEnterKey);
  return std::nullopt;
}

std::optional<Refusal> checkApplicable(const OvraCalculatorCtl& panel, const Calculation& c) {
  OvraCalculatorCtl trial(panel);
  return applyCalculation(trial, c);
}

std::vector<std::string> messageLines(const std::string& messages) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= messages.size()) {
    std::size_t end = messages.find('\n', start);
    if (end == std::string::npos) end = messages.size();
    std::string line = messages.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

}  // namespace ovra::records
