/*
 * Answers one request at a time by driving a panel and reading back its boxes. StartedPanels::run
 * checks the texts, the selection and the boxes, in that order, then types the values into a
 * working panel and hands it to outcomeOf. The started panel itself serves as a read-only
 * prototype for the checks, and as the answer when nothing is given. Refusals leave as RowRefusal,
 * while an error of the run itself is kept in the outcome with `failed` set.
 */
#include "python/started_panels.h"

#include <algorithm>

#include "number_text/number_text.h"
#include "panel/layout_table.h"
#include "panel/names.h"
#include "texts/batch_texts.h"
#include "texts/calc_error.h"
#include "texts/command_line_texts.h"

namespace ovra::python {
namespace {

std::string_view optionName(Formula formula) { return formulaName(formula).option; }

// Any refusal other than NotWithFormula is worded as one about the mode, so a new kind of refusal
// needs a branch of its own here.
std::string selectionRefusal(SelectionRefusal refusal, Function function, Formula formula,
                             Mode mode) {
  if (refusal == SelectionRefusal::NotWithFormula)
    return formatText(text(CommandLineText::NotOfferedWithFormula),
                      {functionName(function), optionName(formula)});
  return formatText(text(CommandLineText::NotOfferedInMode),
                    {functionName(function), modeName(mode)});
}

// Why the window does not offer a started selection, in the batch's words.
std::string refusalText(const StartedSelections::Started& started, Function function,
                        Formula formula, std::optional<Mode> mode) {
  // Without a requested mode, the message names the one the started panel has chosen.
  return selectionRefusal(started.refusal, function, formula,
                          mode.value_or(chosenSelection(started.panel).mode));
}

// The full-precision value an output box was formatted from, in display units: the run's
// own result again, from the engine's remembered results.
std::optional<double> resultValue(const OvraCalculatorCtl& panel, Function function,
                                  std::int16_t fieldId) {
  // A box without a known output field, or whose field has no getter, gives no value.
  const std::optional<Field> field = outputField(function, fieldId);
  if (!field || !fieldSpec(*field).get) return std::nullopt;
  try {
    // The getter's value is multiplied by the field's factor to reach display units, so no digits
    // are lost to the text of the box.
    return fieldSpec(*field).get(panel.engine()) * fieldSpec(*field).factor;
  } catch (const CalcError&) {
    // An engine error here costs this one value; the rest of the outcome is still read.
    return std::nullopt;
  }
}

void outcomeOf(const OvraCalculatorCtl& panel, bool withInputs, RowOutcome& out) {
  out.selection = chosenSelection(panel);
  // `out` is reused from row to row, so the last row's inputs and results have to go before new
  // ones are stored.
  out.inputs.clear();
  for (int i = 0; withInputs && i < OvraCalculatorCtl::kInputRows; ++i) {
    const TextBox& box = panel.txtInput(i);
    if (const auto field = inputField(box.fieldId); box.visible && field)
      out.inputs.emplace_back(*field, box.text());
  }
  out.results.fill(std::nullopt);
  for (int i = 0; i < OvraCalculatorCtl::kOutputRows; ++i) {
    const TextBox& box = panel.txtOutput(i);
    // A visible but empty box showed no result, so its column stays without a value.
    if (!box.visible || box.text().empty()) continue;
    out.results[records::resultColumn(out.selection.function, box.fieldId)] =
        resultValue(panel, out.selection.function, box.fieldId);
  }
  out.messages = panel.tMessages().text();
  out.failed = panel.lastRunFailed();
}

}  // namespace

std::optional<Field> targetOf(Function function) {
  if (function == Function::FlowRate) return std::nullopt;
  return function == Function::CriticalSlope ? Field::MinimumShearStress : Field::FlowRate;
}

// Returns quietly when the text is good; the converted value is not kept, as the panel is given
// the text.
void checkNumberText(Field field, const std::string& text) {
  const std::string_view name = fieldName(field);
  if (!isWholeNumber(field)) {
    // Plain decimals skip the conversion, which is needed only for other spellings and to tell an
    // overflow from a text that is no number.
    if (isPlainDecimal(text)) return;
    try {
      textToDouble(text, records::plainNumbers());
    } catch (const CalcError& error) {
      throw RowRefusal(
          formatText(ovra::text(error.number() == kErrOverflow ? CommandLineText::NumberTooLarge
                                                               : CommandLineText::NotANumber),
                     {name, text}));
    }
    return;
  }
  std::int16_t value = 0;
  try {
    value = textToInt16(text, records::plainNumbers());
  } catch (const CalcError&) {
    throw RowRefusal(formatText(ovra::text(CommandLineText::NotWholeNumber), {name, text}));
  }
  // The one whole-number input, the sewage type, knows two kinds. The conversion rounds, as
  // the panel's does, but a "0.4" names neither kind.
  if ((value != 0 && value != 1) || textToDouble(text, records::plainNumbers()) != value)
    throw RowRefusal(formatText(ovra::text(BatchText::NotSewageType), {name, text}));
}

StartedPanels::StartedPanels() : panels_(records::plainNumbers()) {}
StartedPanels::~StartedPanels() = default;

StartedPanels& threadPanels() {
  // Built on a thread's first call and needing no lock, since no other thread gets it from here;
  // the reference should stay on its thread.
  thread_local StartedPanels panels;
  return panels;
}

// Looks only at the fields, not at their texts, which lets refusal() call it with empty ones. The
// first given value that does not fit decides the message.
void StartedPanels::checkGiven(const Started& started, const RowRequest& request) const {
  const Selection chosen = chosenSelection(started.panel);
  for (const GivenText& given : request.given) {
    const std::string_view name = fieldName(given.field);
    // A negative row means that the selection shows no box for the field.
    if (shownInputRow(started.panel, fieldId(given.field)) < 0)
      throw RowRefusal(formatText(text(CommandLineText::NoSuchInput),
                                  {name, functionName(chosen.function), optionName(chosen.formula),
                                   modeName(chosen.mode)}));
    if (!takesGivenValue(chosen.function, chosen.mode, fieldId(given.field)))
      throw RowRefusal(formatText(text(CommandLineText::ViscosityInDetailedModeOnly), {name}));
  }
}

void StartedPanels::run(const RowRequest& request, bool withInputs, RowOutcome& out) {
  // All texts are checked before the selection, so a bad number is reported even when the
  // selection would be refused too.
  for (const GivenText& given : request.given) checkNumberText(given.field, given.text);
  const Started& prototype = started(request.function, request.formula, request.mode);
  if (prototype.refusal != SelectionRefusal::None)
    throw RowRefusal(refusalText(prototype, request.function, request.formula, request.mode));
  checkGiven(prototype, request);
  if (request.given.empty()) {  // nothing typed, nothing runs
    outcomeOf(prototype.panel, withInputs, out);
    return;
  }
  // The prototype stays as started, and typing goes into the panel that workOn returns.
  OvraCalculatorCtl& work = panels_.workOn(prototype);
  int lastRow = -1;
  // Values are typed in the order of the request, and the row of the last one goes to pressEnter.
  // The list is not empty here, so the starting -1 is always replaced.
  for (const GivenText& given : request.given)
    lastRow = typeGiven(work, fieldId(given.field), given.text);
  pressEnter(work, lastRow);
  outcomeOf(work, withInputs, out);
}

// Makes the same selection and box checks as run() and returns the message instead of throwing.
// Number texts are not checked and nothing is run.
std::optional<std::string> StartedPanels::refusal(Function function, Formula formula,
                                                  std::optional<Mode> mode,
                                                  const std::vector<Field>& given) {
  const Started& prototype = started(function, formula, mode);
  if (prototype.refusal != SelectionRefusal::None)
    return refusalText(prototype, function, formula, mode);
  RowRequest request{function, formula, mode, {}};
  for (const Field field : given) request.given.push_back({field, ""});
  try {
    checkGiven(prototype, request);
  } catch (const RowRefusal& refused) {
    return refused.what();
  }
  return std::nullopt;
}

std::vector<Field> offeredInputs(Function function) {
  std::vector<Field> fields;
  for (const Formula formula : kAllFormulas)
    for (const Mode mode : kAllModes) {
      // Which options are enabled is asked for each combination, as it can depend on the function,
      // formula and mode together.
      const OptionStates options = optionStates(code(function), code(formula), code(mode));
      if ((formula == Formula::ManningStrickler && !options.manningEnabled) ||
          (mode == Mode::Simple && !options.simpleModeEnabled))
        continue;  // a selection the window does not offer
      for (const RowEntry& row : layoutRows(code(function), code(formula), code(mode)).inputs) {
        const std::optional<Field> field = inputField(row.fieldId);
        // A field shown by several selections is listed once, at the place where it was first met.
        if (row.shown() && field && std::find(fields.begin(), fields.end(), *field) == fields.end())
          fields.push_back(*field);
      }
    }
  return fields;
}

}  // namespace ovra::python
