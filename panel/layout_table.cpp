/*
 * Decides the panel's rows and option states from the function, formula and mode codes alone,
 * without touching the panel. Rows are built at compile time from the field table, and the two row
 * builders pick among them by function. Inputs also depend on the flow law, while outputs depend
 * only on function and mode. A row that does not apply is hidden in its place, so the rows after
 * it keep their index.
 */
#include "panel/layout_table.h"

namespace ovra {
namespace {

// Slope and CriticalSlope both give field id 5 here and differ only in caption, 37 against 42.
constexpr RowEntry row(Field field) { return {fieldSpec(field).captionId, fieldId(field)}; }

constexpr RowEntry kHidden{};
constexpr RowEntry kDiameter = row(Field::Diameter);
constexpr RowEntry kFlowRate = row(Field::FlowRate);
constexpr RowEntry kRoughness = row(Field::Roughness);
constexpr RowEntry kSlope = row(Field::Slope);
constexpr RowEntry kFilling = row(Field::Filling);
constexpr RowEntry kViscosity = row(Field::Viscosity);
constexpr RowEntry kSewageType = row(Field::SewageType);
constexpr RowEntry kMinimumShear = row(Field::MinimumShearStress);
constexpr RowEntry kCriticalSlope = row(Field::CriticalSlope);
constexpr RowEntry kShear = row(Field::ShearStress);
constexpr RowEntry kVelocity = row(Field::Velocity);
constexpr RowEntry kPerimeter = row(Field::WettedPerimeter);
constexpr RowEntry kSection = row(Field::WettedSection);
constexpr RowEntry kRadius = row(Field::HydraulicRadius);
constexpr RowEntry kReynolds = row(Field::Reynolds);

std::array<RowEntry, kInputRows> inputRows(std::int16_t function, std::int16_t formula,
                                           std::int16_t mode) {
  const FlowLaw* law = flowLaw(formula);
  const bool pc = law != nullptr && law->usesViscosity;
  // A formula code without a law falls back to the roughness row, and both viscosity choices below
  // then come out hidden.
  const RowEntry k = law != nullptr ? row(law->coefficient) : kRoughness;
  const RowEntry v = showsViscosity(formula, mode) ? kViscosity : kHidden;
  switch (static_cast<Function>(function)) {
    case Function::FlowRate:
      return {kDiameter, k, kSlope, kFilling, v, kHidden, kHidden};
    case Function::Diameter:
      return {kFlowRate, k, kSlope, kFilling, v, kHidden, kHidden};
    case Function::Filling:
      return {kDiameter, kFlowRate, k, kSlope, v, kHidden, kHidden};
    case Function::Slope:
      // Viscosity depends on the law alone here, not on the mode, unlike `v` in the cases above.
      return {kDiameter, kFlowRate, k, kFilling, pc ? kViscosity : kHidden, kHidden, kHidden};
    case Function::Roughness:
      // Roughness is the unknown, so no coefficient row appears among the inputs; formula and mode
      // are ignored.
      return {kDiameter, kFlowRate, kSlope, kFilling, kViscosity, kHidden, kHidden};
    case Function::CriticalSlope:
      // Names the roughness row directly instead of `k`, so a Manning-Strickler code still chosen
      // does not change these rows.
      return {kDiameter, kRoughness, kFilling, kViscosity, kSewageType, kMinimumShear, kHidden};
  }
  // Reached for a function code outside 0 to 5; value-initialised entries have field id 0, which
  // means hidden.
  return {};
}

std::array<RowEntry, kOutputRows> outputRows(std::int16_t function, std::int16_t mode) {
  // Rows 2 to 5 (function 0) or 3 to 6 (functions 1 and 2) show in detailed mode only.
  auto d = [mode](RowEntry entry) { return mode == code(Mode::Detailed) ? entry : kHidden; };
  switch (static_cast<Function>(function)) {
    case Function::FlowRate:
      return {kFlowRate,  kVelocity,    d(kPerimeter), d(kSection),
              d(kRadius), d(kReynolds), kHidden,       kHidden};
    case Function::Diameter:
      return {kDiameter,   kFlowRate,  kVelocity,    d(kPerimeter),
              d(kSection), d(kRadius), d(kReynolds), kHidden};
    case Function::Filling:
      return {kFilling,    kFlowRate,  kVelocity,    d(kPerimeter),
              d(kSection), d(kRadius), d(kReynolds), kHidden};
    case Function::Slope:
      // From here on the details are not wrapped in `d`, so these functions list them in either
      // mode.
      return {kSlope, kFlowRate, kVelocity, kPerimeter, kSection, kRadius, kReynolds, kHidden};
    case Function::Roughness:
      return {kRoughness, kFlowRate, kVelocity, kPerimeter, kSection, kRadius, kReynolds, kHidden};
    case Function::CriticalSlope:
      // The shear stress takes row 3 and moves the details down by one, which fills all eight
      // rows.
      return {kCriticalSlope, kFlowRate, kVelocity, kShear,
              kPerimeter,     kSection,  kRadius,   kReynolds};
  }
  return {};
}

}  // namespace

LayoutRows layoutRows(std::int16_t function, std::int16_t formula, std::int16_t mode) {
  return {inputRows(function, formula, mode), outputRows(function, mode)};
}

OptionStates optionStates(std::int16_t function, std::int16_t formula, std::int16_t mode) {
  OptionStates states;
  auto is = [function](Function f) { return function == code(f); };
  states.simpleModeEnabled = !(is(Function::Slope) || is(Function::Roughness));
  states.manningEnabled = !(is(Function::Roughness) || is(Function::CriticalSlope));
  const FlowLaw* law = flowLaw(formula);
  // An unknown formula code leaves both options enabled; of the known laws, Manning-Strickler
  // disables them.
  states.functions4And5Enabled = law == nullptr || law->offersRoughnessFunctions;
  states.functions3To5Visible = mode != code(Mode::Simple);
  return states;
}

}  // namespace ovra
