/*
 * Moves a calculation between a panel and a Calculation record, by way of the panel's boxes and
 * its regional number format. Capturing fills a local record and hands it over only once each
 * shown input has been read. Applying makes the selection, types the values, checks that no shown
 * input was left out and presses Enter last; the trial run does the same on a copy.
 */
#include "records/calculation.h"

#include <limits>

#include "panel/panel_script.h"
#include "records/record_fields.h"
#include "texts/calc_error.h"
#include "texts/catalogue_ids.h"
#include "texts/texts.h"

namespace ovra::records {
namespace {

bool offered(const Calculation& c) {
  return code(c.function) >= 0 && code(c.function) < kFunctionCount && code(c.formula) >= 0 &&
         code(c.formula) < kFormulaCount && code(c.mode) >= 0 && code(c.mode) < kModeCount;
}

std::string typedText(Field field, double value, const NumberLocale& locale) {
  using Limits = std::numeric_limits<std::int16_t>;
  // The range is tested before the cast, which is undefined for a double that int cannot hold; NaN
  // fails the test as well. For a whole-number field 1.0 is typed as an integer, while 1.5 goes
  // through generalText.
  const bool whole =
      value >= Limits::min() && value <= Limits::max() && value == static_cast<int>(value);
  return isWholeNumber(field) && whole ? integerText(static_cast<std::int32_t>(value))
                                       : generalText(value, locale);
}

Refusal notOffered(const Calculation& c) {
  return {RecordText::SelectionNotOffered,
          {getText(catalogue::kFirstFunctionCaption + code(c.function)),
           getText(catalogue::kFirstFormulaCaption + code(c.formula)),
           getText(catalogue::kFirstModeCaption + code(c.mode))}};
}

}  // namespace

std::optional<Refusal> captureCalculation(const OvraCalculatorCtl& p, Calculation& out) {
  Calculation c;
  const Selection chosen = chosenSelection(p);
  c.function = chosen.function;
  c.formula = chosen.formula;
  c.mode = chosen.mode;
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
  // This replaces `out` whole, and `c.report` was never filled, so a caller that wants to keep
  // report fields has to set them again afterwards.
  out = std::move(c);
  return std::nullopt;
}

std::optional<Refusal> applyCalculation(OvraCalculatorCtl& p, const Calculation& c) {
  // The short circuit keeps codes outside the offered ranges from reaching chooseSelection.
  if (!offered(c) || chooseSelection(p, c.function, c.formula, c.mode) != SelectionRefusal::None)
    return notOffered(c);
  int lastRow = -1;
  for (const GivenValue& given : c.given) {
    const int row =
        typeGiven(p, fieldId(given.field), typedText(given.field, given.value, p.locale()));
    if (row < 0) return Refusal{RecordText::FieldNotShown, {std::string(fieldKey(given.field))}};
    lastRow = row;
  }
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i) {
    const auto field = inputField(p.txtInput(i).fieldId);
    if (!p.txtInput(i).visible || !field) continue;
    bool given = false;
    // The loop above made sure that each given value has a box; this one checks the converse,
    // since a shown box without a value would enter the calculation with a text the file did not
    // supply.
    for (const GivenValue& value : c.given) given = given || value.field == *field;
    if (!given) return Refusal{RecordText::MissingValue, {std::string(fieldKey(*field))}};
  }
  pressEnter(p, lastRow);
  return std::nullopt;
}

std::optional<Refusal> checkApplicable(const OvraCalculatorCtl& panel, const Calculation& c) {
  OvraCalculatorCtl trial(panel);
  return applyCalculation(trial, c);
}

}  // namespace ovra::records
