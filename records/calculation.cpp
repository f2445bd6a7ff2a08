#include "records/calculation.h"

#include "records/record_fields.h"
#include "texts/calc_error.h"
#include "texts/texts.h"

namespace ovra::records {
namespace {

constexpr std::int16_t kDetailed = 1;
// Catalogue texts of the choices' captions, for a refusal that names them.
constexpr int kFunctionCaption = 2;  // texts 2 to 7
constexpr int kFormulaCaption = 11;  // texts 11, 12
constexpr int kModeCaption = 21;     // texts 21, 22

std::int16_t chosen(const OvraCalculatorCtl& p,
                    const OptionButton& (OvraCalculatorCtl::*option)(int) const, int count) {
  for (int i = 0; i < count; ++i)
    if ((p.*option)(i).value) return static_cast<std::int16_t>(i);
  return 0;
}

// Clicks `option` unless it is chosen already; false when the window offers no such click.
template <typename Click>
bool choose(const OptionButton& option, Click click) {
  if (option.value) return true;
  if (!option.enabled || !option.visible) return false;
  click();
  return option.value;
}

bool select(OvraCalculatorCtl& p, const Calculation& c) {
  // Functions 3 to 5 are shown in detailed mode only.
  if (!p.optFunct(c.function).visible)
    choose(p.optMode(kDetailed), [&] { p.optMode_Click(kDetailed); });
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

int shownInputRow(const OvraCalculatorCtl& panel, std::int16_t fieldId) {
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i)
    if (panel.txtInput(i).visible && panel.txtInput(i).fieldId == fieldId) return i;
  return -1;
}

std::string typedText(const RecordField& field, double value, const NumberLocale& locale) {
  const bool whole = value >= INT16_MIN && value <= INT16_MAX && value == static_cast<int>(value);
  return field.integer && whole ? integerText(static_cast<std::int32_t>(value))
                                : generalText(value, locale);
}

Refusal notOffered(const Calculation& c) {
  return {RecordText::SelectionNotOffered,
          {getText(kFunctionCaption + c.function), getText(kFormulaCaption + c.formula),
           getText(kModeCaption + c.mode)}};
}

}  // namespace

std::optional<Refusal> captureCalculation(const OvraCalculatorCtl& p, Calculation& out) {
  Calculation c;
  c.function = chosen(p, &OvraCalculatorCtl::optFunct, OvraCalculatorCtl::kFunctionCount);
  c.formula = chosen(p, &OvraCalculatorCtl::optFormula, OvraCalculatorCtl::kFormulaCount);
  c.mode = chosen(p, &OvraCalculatorCtl::optMode, OvraCalculatorCtl::kModeCount);
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i) {
    const TextBox& box = p.txtInput(i);
    const auto field = inputFieldById(box.fieldId);
    if (!box.visible || !field) continue;
    try {
      const double value = field->integer ? textToInt16(box.text(), p.locale())
                                          : textToDouble(box.text(), p.locale());
      c.given.push_back({box.fieldId, value});
    } catch (const CalcError&) {
      return Refusal{RecordText::NotSavable, {bareCaption(p.lblInput(i).caption)}};
    }
  }
  for (int i = 0; i < OvraCalculatorCtl::kOutputRows; ++i) {
    const TextBox& box = p.txtOutput(i);
    if (!box.visible || !resultField(c.function, box.fieldId)) continue;
    ResultValue result{box.fieldId, std::nullopt};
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
  if (c.function < 0 || c.function >= OvraCalculatorCtl::kFunctionCount || c.formula < 0 ||
      c.formula >= OvraCalculatorCtl::kFormulaCount || c.mode < 0 ||
      c.mode >= OvraCalculatorCtl::kModeCount || !select(p, c))
    return notOffered(c);
  int lastRow = -1;
  for (const GivenValue& given : c.given) {
    const auto field = inputFieldById(given.fieldId);
    const int row = shownInputRow(p, given.fieldId);
    if (!field) return Refusal{RecordText::UnknownField, {std::to_string(given.fieldId)}};
    if (row < 0) return Refusal{RecordText::FieldNotShown, {std::string(field->key)}};
    p.typeInput(row, typedText(*field, given.value, p.locale()));
    lastRow = row;
  }
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i) {
    const TextBox& box = p.txtInput(i);
    if (!box.visible) continue;
    bool given = false;
    for (const GivenValue& value : c.given) given = given || value.fieldId == box.fieldId;
    const auto field = inputFieldById(box.fieldId);
    if (!given && field) return Refusal{RecordText::MissingValue, {std::string(field->key)}};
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
