/*
 * Turns the engine's limits into the texts that tell the user what an input box accepts.
 * acceptedRange picks the limits by field and function and scales them to display units;
 * isAccepted and inputHint both build on it, so the check and the text agree. A row is resolved
 * through the field id it carries at that moment, so hints follow the current layout.
 */
#include "panel/input_hints.h"

#include "engine/engine_limits.h"
#include "panel/panel_script.h"
#include "texts/panel_hint_texts.h"

namespace ovra {
namespace {

// A range in engine units shown in the box's display units.
AcceptedRange inDisplayUnits(Field field, double lowest, double highest) {
  const double factor = fieldSpec(field).factor;
  return {lowest * factor, highest * factor};
}

std::string unitOf(Field field) { return std::string(fieldSpec(field).unit); }

}  // namespace

std::optional<AcceptedRange> acceptedRange(Field field, Function function) {
  switch (field) {
    case Field::Diameter:
      if (function == Function::CriticalSlope)
        return inDisplayUnits(field, kMinCriticalSlopeDiameter, kMaxCriticalSlopeDiameter);
      return inDisplayUnits(field, kMinDiameter, kMaxDiameter);
    case Field::Roughness:
      return inDisplayUnits(field, kMinRoughness, kMaxRoughness);
    case Field::Manning:
      return inDisplayUnits(field, kMinCoeffManning, kMaxCoeffManning);
    case Field::Slope:
      return inDisplayUnits(field, kMinSlope, kMaxSlope);
    case Field::Filling:
      // The upper limit is the full pipe: 1 in engine units, shown as 1 × 100 = 100 %.
      return inDisplayUnits(field, kMinFilling, 1);
    case Field::MinimumShearStress:
      return inDisplayUnits(field, kMinShearStress, kMaxShearStress);
    default:
      return std::nullopt;
  }
}

// `value` is in display units, like the range. A NaN fails each comparison, so a box with a range
// or a positive-only box rejects it.
bool isAccepted(Field field, Function function, double value) {
  if (const auto range = acceptedRange(field, function))
    return value >= range->lowest && value <= range->highest;
  if (field == Field::Viscosity || field == Field::FlowRate) return value > 0;
  return true;
}

std::string inputHint(const OvraCalculatorCtl& panel, int row) {
  const NumberLocale& locale = panel.locale();
  const std::optional<Field> field = inputField(panel.txtInput(row).fieldId);
  if (!field) return {};
  if (const auto range = acceptedRange(*field, chosenSelection(panel).function))
    return formatText(
        text(PanelHintText::Range),
        {generalText(range->lowest, locale), generalText(range->highest, locale), unitOf(*field)});
  switch (*field) {
    case Field::Viscosity: {
      // Read once from a freshly built engine, so the hint quotes the engine's own default. The
      // field's factor is 1, so no scaling is needed.
      static const double kDefaultViscosity = OvraCalculatorCls().KinematicViscosity();
      return formatText(text(PanelHintText::Viscosity), {generalText(kDefaultViscosity, locale)});
    }
    case Field::FlowRate:
      return formatText(text(PanelHintText::Positive), {unitOf(*field)});
    case Field::SewageType:
      return std::string(text(PanelHintText::SewageType));
    default:
      return {};
  }
}

std::string inputTooltip(const OvraCalculatorCtl& panel, int row) {
  std::string tip = inputHint(panel, row);
  const std::optional<Field> field = inputField(panel.txtInput(row).fieldId);
  // A hidden row has no field, and an empty optional equals no Field, so its tooltip stays empty.
  const bool setsReynolds =
      field == Field::Diameter || field == Field::Slope || field == Field::Viscosity;
  if (setsReynolds && panel.optFormula(code(Formula::PrandtlColebrook)).value) {
    const NumberLocale& locale = panel.locale();
    tip += "\n" + formatText(text(PanelHintText::ReynoldsRange),
                             {formatPattern(kMinReynolds, "#,##0", locale),
                              formatPattern(kMaxReynolds, "#,##0", locale)});
  }
  return tip;
}

}  // namespace ovra
