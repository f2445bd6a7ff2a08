// The box an engine error marks, and what its tooltip says there: the box's caption, the
// value the run used and what the calculation accepts. The messages box keeps the engine's
// catalogue text; the mark and its tooltip stand beside it.

#include <algorithm>

#include "engine/engine_limits.h"
#include "panel/OvraCalculatorCtl.h"
#include "panel/failure_advice.h"
#include "panel/input_hints.h"
#include "panel/panel_script.h"
#include "texts/panel_message_texts.h"
#include "texts/texts.h"

namespace ovra {
namespace {

bool isNoSolution(std::int32_t textId) {
  return textId >= kErrFillingTooLow && textId <= kErrRoughnessTooHigh;
}

PanelMessageText unknownName(Field unknown) {
  switch (unknown) {
    case Field::Diameter:
      return PanelMessageText::UnknownDiameter;
    case Field::Filling:
      return PanelMessageText::UnknownFilling;
    case Field::Roughness:
      return PanelMessageText::UnknownRoughness;
    default:
      return PanelMessageText::UnknownSlope;
  }
}

std::string joined(std::string sentence, const std::string& hint) {
  return hint.empty() ? sentence : sentence + " " + hint;
}

}  // namespace

// In a solver run the error of the unknown, or no solution at all, is the target's fault: the
// unknown has no box. A sewer type other than 0 or 1 is at fault in the critical slope
// whatever the engine then rejects, since it has no critical velocity.
void OvraCalculatorCtl::markEngineError(std::int32_t textId, const std::string& description) {
  const Function function = chosenSelection(*this).function;
  const Field target = targetOf(function);
  const GivenValue* flow = faults_.givenValue(Field::FlowRate);
  const double targetFlow = flow ? flow->value / fieldSpec(Field::FlowRate).factor : 0;
  std::string advice = failureAdvice(calculator(), function, targetFlow, textId, locale_);

  if (function == Function::CriticalSlope) {
    const GivenValue* sewage = faults_.givenValue(Field::SewageType);
    if (sewage && sewage->value != 0 && sewage->value != 1) {
      const std::string tip =
          joined(formatText(text(PanelMessageText::NotASewerType),
                            {rowCaption(Field::SewageType), GetInputFieldValue(Field::SewageType)}),
                 rowHint(Field::SewageType));
      return faults_.mark(Field::SewageType, tip, std::move(advice));
    }
  }
  std::optional<Field> field = fieldOfEngineError(textId);
  // The roughness against the diameter is the roughness's fault only where both are given.
  if (textId == kErrRelRoughness && !faults_.givenValue(Field::Diameter)) field.reset();
  if (field && faults_.givenValue(*field) && inputRowOf(*field) >= 0)
    return faults_.mark(*field, rangeMark(*field), std::move(advice));
  const bool solverRun = function != Function::FlowRate;
  if (solverRun && (isNoSolution(textId) || field || textId == kErrRelRoughness) &&
      faults_.givenValue(target) && inputRowOf(target) >= 0) {
    std::string tip = targetMark(target, textId, advice);
    return faults_.mark(target, std::move(tip), std::move(advice));
  }
  faults_.mark(std::nullopt, description, std::move(advice));
}

// The given value outside what the engine accepts for its box.
std::string OvraCalculatorCtl::rangeMark(Field field) const {
  const std::string caption = rowCaption(field);
  const std::string typed = GetInputFieldValue(field);
  if (field == Field::Roughness) {
    const OvraCalculatorCls& e = calculator();
    const double lowest = std::max(e.Diameter() / kMaxDiameterPerRoughness, kMinRoughness);
    const double highest = std::min(e.Diameter() / kMinDiameterPerRoughness, kMaxRoughness);
    const double roughness = e.Roughness();
    if (roughness >= kMinRoughness && roughness <= kMaxRoughness) {  // within, but not for D
      const double mm = fieldSpec(Field::Roughness).factor;
      return formatText(text(PanelMessageText::RoughnessForDiameter),
                        {caption, typed, generalText(e.Diameter() * mm, locale_),
                         generalText(lowest * mm, locale_), generalText(highest * mm, locale_)});
    }
  }
  return joined(formatText(text(PanelMessageText::OutsideRange), {caption, typed}), rowHint(field));
}

// The target for which the solver found nothing: what the pipe carries instead, or the range
// that the unknown would have to lie in.
std::string OvraCalculatorCtl::targetMark(Field target, std::int32_t textId,
                                          const std::string& advice) const {
  const std::string caption = rowCaption(target);
  const std::string typed = GetInputFieldValue(target);
  if (isNoSolution(textId) || textId == kErrRelRoughness)
    return formatText(text(PanelMessageText::TargetNoSolution),
                      {caption, typed, advice.empty() ? std::string(getText(textId)) : advice});
  const Function function = chosenSelection(*this).function;
  const Field unknown = unknownOf(function);
  const AcceptedRange range = *acceptedRange(unknown, function);
  return joined(
      formatText(text(PanelMessageText::NoValueOfUnknown),
                 {caption, typed, text(unknownName(unknown)), generalText(range.lowest, locale_),
                  generalText(range.highest, locale_), fieldSpec(unknown).unit}),
      advice);
}

}  // namespace ovra
