#include "panel/layout_table.h"

namespace ovra {
namespace {

constexpr RowEntry kHidden{};
constexpr RowEntry kDiameter{33, 2};
constexpr RowEntry kFlowRate{34, 9};
constexpr RowEntry kRoughness{35, 3};
constexpr RowEntry kManning{36, 4};
constexpr RowEntry kSlope{37, 5};
constexpr RowEntry kFilling{38, 6};
constexpr RowEntry kViscosity{39, 7};
constexpr RowEntry kSewerType{40, 18};
constexpr RowEntry kMinimumShear{41, 17};
constexpr RowEntry kCriticalSlope{42, 5};
constexpr RowEntry kShear{43, 16};
constexpr RowEntry kVelocity{44, 10};
constexpr RowEntry kPerimeter{45, 11};
constexpr RowEntry kSection{46, 12};
constexpr RowEntry kRadius{47, 13};
constexpr RowEntry kReynolds{48, 14};

std::array<RowEntry, 7> inputRows(std::int16_t function, std::int16_t formula, std::int16_t mode) {
  const RowEntry k = formula == 1 ? kManning : kRoughness;
  const RowEntry v = formula == 0 && mode == 1 ? kViscosity : kHidden;
  switch (function) {
    case 0:
      return {kDiameter, k, kSlope, kFilling, v, kHidden, kHidden};
    case 1:
      return {kFlowRate, k, kSlope, kFilling, v, kHidden, kHidden};
    case 2:
      return {kDiameter, kFlowRate, k, kSlope, v, kHidden, kHidden};
    case 3:
      return {kDiameter, kFlowRate, k, kFilling, formula == 0 ? kViscosity : kHidden,
              kHidden,   kHidden};
    case 4:
      return {kDiameter, kFlowRate, kSlope, kFilling, kViscosity, kHidden, kHidden};
    case 5:
      return {kDiameter, kRoughness, kFilling, kViscosity, kSewerType, kMinimumShear, kHidden};
    default:
      return {};
  }
}

std::array<RowEntry, 8> outputRows(std::int16_t function, std::int16_t mode) {
  // Rows 2 to 5 (function 0) or 3 to 6 (functions 1 and 2) show in detailed mode only.
  auto d = [mode](RowEntry entry) { return mode == 1 ? entry : kHidden; };
  switch (function) {
    case 0:
      return {kFlowRate,  kVelocity,    d(kPerimeter), d(kSection),
              d(kRadius), d(kReynolds), kHidden,       kHidden};
    case 1:
      return {kDiameter,   kFlowRate,  kVelocity,    d(kPerimeter),
              d(kSection), d(kRadius), d(kReynolds), kHidden};
    case 2:
      return {kFilling,    kFlowRate,  kVelocity,    d(kPerimeter),
              d(kSection), d(kRadius), d(kReynolds), kHidden};
    case 3:
      return {kSlope, kFlowRate, kVelocity, kPerimeter, kSection, kRadius, kReynolds, kHidden};
    case 4:
      return {kRoughness, kFlowRate, kVelocity, kPerimeter, kSection, kRadius, kReynolds, kHidden};
    case 5:
      return {kCriticalSlope, kFlowRate, kVelocity, kShear,
              kPerimeter,     kSection,  kRadius,   kReynolds};
    default:
      return {};
  }
}

}  // namespace

LayoutRows layoutRows(std::int16_t function, std::int16_t formula, std::int16_t mode) {
  return {inputRows(function, formula, mode), outputRows(function, mode)};
}

OptionStates optionStates(std::int16_t function, std::int16_t formula, std::int16_t mode) {
  OptionStates states;
  states.simpleModeEnabled = !(function == 3 || function == 4);
  states.manningEnabled = !(function == 4 || function == 5);
  states.functions4And5Enabled = formula != 1;
  states.functions3To5Visible = mode != 0;
  return states;
}

}  // namespace ovra
