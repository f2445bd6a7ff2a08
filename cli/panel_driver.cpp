#include "cli/panel_driver.h"

#include <algorithm>

#include "cli/usage_error.h"
#include "panel/OvraCalculatorCtl.h"
#include "panel/layout_table.h"
#include "texts/command_line_texts.h"

namespace ovra::cli {
namespace {

constexpr std::int16_t kSimple = code(Mode::Simple);
constexpr std::int16_t kDetailed = code(Mode::Detailed);

// Raises UsageError for a selection the window does not offer.
void refuseUnoffered(SelectionRefusal refusal, const CalcRequest& r) {
  switch (refusal) {
    case SelectionRefusal::None:
      return;
    case SelectionRefusal::NotWithFormula:
      throw UsageError(formatText(text(CommandLineText::NotOfferedWithFormula),
                                  {functionName(r.function), formulaName(r.formula)}));
    case SelectionRefusal::NotInMode:  // only a mode asked for: the default is offered
      throw UsageError(formatText(text(CommandLineText::NotOfferedInMode),
                                  {functionName(r.function), modeName(r.mode.value_or(kSimple))}));
  }
}

std::optional<Mode> modeOf(const CalcRequest& r) {
  return r.mode ? std::optional<Mode>(static_cast<Mode>(*r.mode)) : std::nullopt;
}

// Clicks the selection of `r` on a started panel; raises UsageError for one the window does
// not offer.
void select(OvraCalculatorCtl& p, const CalcRequest& r) {
  refuseUnoffered(chooseSelection(p, static_cast<Function>(r.function),
                                  static_cast<Formula>(r.formula), modeOf(r)),
                  r);
}

// Row `index` of `rows`, appended when there are fewer, holding the given texts (the label
// only `withLabel`); no value.
ShownRow& setRow(std::vector<ShownRow>& rows, std::size_t index, std::int16_t fieldId,
                 const std::string& label, const std::string& text, bool withLabel) {
  if (index == rows.size()) rows.emplace_back();
  ShownRow& row = rows[index];
  row.fieldId = fieldId;
  if (withLabel)
    row.label = label;
  else
    row.label.clear();
  row.text = text;
  row.value.reset();
  return row;
}

// Types each given value into its box and presses Enter in the last one. Raises UsageError
// for a value the selection shows no box for or does not take; the values typed before it
// are on a panel that is copied or put back before it runs again.
void typeAndRun(OvraCalculatorCtl& panel, const CalcRequest& r, Mode mode) {
  int lastRow = -1;
  for (const GivenValue& given : r.given) {
    const std::string_view name = given.field->name;
    lastRow = shownInputRow(panel, given.field->fieldId());
    if (lastRow < 0)
      throw UsageError(formatText(
          text(CommandLineText::NoSuchInput),
          {name, functionName(r.function), formulaName(r.formula), modeName(code(mode))}));
    if (!takesGivenValue(static_cast<Function>(r.function), mode, given.field->fieldId()))
      throw UsageError(formatText(text(CommandLineText::ViscosityInDetailedModeOnly), {name}));
    panel.typeInput(lastRow, given.text);
  }
  pressEnter(panel, lastRow);
}

// The value an output box was formatted from, in display units as the runs convert it; the
// getters give the run's own results again from the engine's remembered results.
std::optional<double> resultValue(const OvraCalculatorCtl& panel, std::int16_t function,
                                  std::int16_t fieldId) {
  const std::optional<Field> field = outputField(static_cast<Function>(function), fieldId);
  if (!field || !fieldSpec(*field).get) return std::nullopt;
  const FieldSpec& item = fieldSpec(*field);
  try {
    return item.get(panel.engine()) * item.factor;
  } catch (const CalcError&) {
    return std::nullopt;
  }
}

// Fills `out` in place, so that a caller running many requests reuses its buffers.
// `chosen` is the panel's selection, which typing and Enter leave as it is.
void outcomeOf(const OvraCalculatorCtl& p, const Selection& chosen, bool withValues,
               bool withLabels, CalcOutcome& out) {
  out.function = code(chosen.function);
  out.formula = code(chosen.formula);
  out.mode = code(chosen.mode);
  std::size_t shown = 0;
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i) {
    const TextBox& box = p.txtInput(i);
    if (box.visible)
      setRow(out.inputs, shown++, box.fieldId, p.lblInput(i).caption, box.text(), withLabels);
  }
  out.inputs.resize(shown);
  shown = 0;
  for (int i = 0; i < OvraCalculatorCtl::kOutputRows; ++i) {
    const TextBox& box = p.txtOutput(i);
    if (!box.visible) continue;
    ShownRow& row =
        setRow(out.results, shown++, box.fieldId, p.lblOutput(i).caption, box.text(), withLabels);
    if (withValues && !box.text().empty()) row.value = resultValue(p, out.function, box.fieldId);
  }
  out.results.resize(shown);
  out.messages = p.tMessages().text();
  out.failed = p.lastRunFailed();
}

void checkNumbers(const CalcRequest& request) {
  for (const GivenValue& given : request.given)
    checkNumber(*given.field, given.text, given.field->name);
}

// The given values typed into a panel that shows the selection, and what it shows then.
void calculate(OvraCalculatorCtl& panel, const CalcRequest& request, bool withValues,
               bool withLabels, CalcOutcome& outcome) {
  const Selection chosen = chosenSelection(panel);
  typeAndRun(panel, request, chosen.mode);
  outcomeOf(panel, chosen, withValues, withLabels, outcome);
}

}  // namespace

// From the layout table, not a started panel: a start-up loads captions, which would fix the
// display language before the command line has named it.
std::vector<std::int16_t> offeredInputs(std::int16_t function) {
  std::vector<std::int16_t> fieldIds;
  for (std::int16_t formula = 0; formula < OvraCalculatorCtl::kFormulaCount; ++formula)
    for (const std::int16_t mode : {kSimple, kDetailed}) {
      const OptionStates options = optionStates(function, formula, mode);
      if ((formula == code(Formula::ManningStrickler) && !options.manningEnabled) ||
          (mode == kSimple && !options.simpleModeEnabled))
        continue;  // a selection the window does not offer
      for (const RowEntry& row : layoutRows(function, formula, mode).inputs)
        if (row.shown() &&
            std::find(fieldIds.begin(), fieldIds.end(), row.fieldId) == fieldIds.end())
          fieldIds.push_back(row.fieldId);
    }
  return fieldIds;
}

CalcOutcome runCalculation(const CalcRequest& request) {
  checkNumbers(request);
  OvraCalculatorCtl panel(cliNumbers());
  panel.Initialize();
  select(panel, request);
  CalcOutcome outcome;
  calculate(panel, request, true, true, outcome);
  return outcome;
}

StartedPanels::StartedPanels() : panels_(cliNumbers()) {}
StartedPanels::~StartedPanels() = default;

void StartedPanels::run(const CalcRequest& request, bool withValues, CalcOutcome& outcome,
                        bool withLabels) {
  checkNumbers(request);
  const StartedSelections::Started& started =
      panels_.started(static_cast<Function>(request.function),
                      static_cast<Formula>(request.formula), modeOf(request));
  refuseUnoffered(started.refusal, request);
  if (request.given.empty()) {  // nothing typed, nothing runs
    outcomeOf(started.panel, chosenSelection(started.panel), withValues, withLabels, outcome);
    return;
  }
  calculate(panels_.workOn(started), request, withValues, withLabels, outcome);
}

CalcOutcome StartedPanels::run(const CalcRequest& request) {
  CalcOutcome outcome;
  run(request, true, outcome);
  return outcome;
}

}  // namespace ovra::cli
