#pragma once
// The names the program's files, command line, batch columns and web page give the panel's
// functions, formulas, modes and fields: one row per choice or field. A calculation file
// spells a formula out ("prandtl-colebrook"), the command line abbreviates it ("pc"); every
// other name is the same in both. The names never change within a file format version.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "panel/fields.h"

namespace ovra {

struct FormulaName {
  std::string_view key;     // in a calculation file
  std::string_view option;  // on the command line and in batch columns
};

// By code.
inline constexpr std::array<std::string_view, kFunctionCount> kFunctionNames{
    "flow-rate", "diameter", "filling", "slope", "roughness", "critical-slope"};
inline constexpr std::array<FormulaName, kFormulaCount> kFormulaNames{{
    {"prandtl-colebrook", "pc"},
    {"manning-strickler", "ms"},
}};
inline constexpr std::array<std::string_view, kModeCount> kModeNames{"simple", "detailed"};

struct FieldName {
  Field field;
  std::string_view name;  // "diameter", "flow", "critical-slope", ...
  bool given;             // typed by the user: a file, an option or a column gives its value
};

// In the order of enum Field.
inline constexpr FieldName kFieldNames[] = {
    {Field::Diameter, "diameter", true},
    {Field::Roughness, "roughness", true},
    {Field::Manning, "manning", true},
    {Field::Slope, "slope", true},
    {Field::Filling, "filling", true},
    {Field::Viscosity, "viscosity", true},
    {Field::FlowRate, "flow", true},
    {Field::Velocity, "velocity", false},
    {Field::WettedPerimeter, "wetted-perimeter", false},
    {Field::WettedSection, "wetted-section", false},
    {Field::HydraulicRadius, "hydraulic-radius", false},
    {Field::Reynolds, "reynolds", false},
    {Field::CriticalSlope, "critical-slope", false},
    {Field::ShearStress, "shear-stress", false},
    {Field::MinimumShearStress, "min-shear", true},
    {Field::SewageType, "sewer-type", true},
};

namespace detail {
constexpr bool fieldNamesInOrder() {
  if (std::size(kFieldNames) != std::size(kFields)) return false;
  for (std::size_t i = 0; i < std::size(kFieldNames); ++i)
    if (static_cast<std::size_t>(kFieldNames[i].field) != i) return false;
  return true;
}
static_assert(fieldNamesInOrder(), "kFieldNames lists every field in the order of enum Field");
}  // namespace detail

constexpr std::string_view functionName(Function f) {
  return kFunctionNames[static_cast<std::size_t>(f)];
}
constexpr const FormulaName& formulaName(Formula f) {
  return kFormulaNames[static_cast<std::size_t>(f)];
}
constexpr std::string_view modeName(Mode m) { return kModeNames[static_cast<std::size_t>(m)]; }
constexpr std::string_view fieldName(Field f) {
  return kFieldNames[static_cast<std::size_t>(f)].name;
}
// True for a field a user types into.
constexpr bool isGiven(Field f) { return kFieldNames[static_cast<std::size_t>(f)].given; }
// True for the sewer type, read and written as a 16-bit integer.
constexpr bool isWholeNumber(Field f) { return f == Field::SewageType; }

// Lookups by exact name; none for a name that is not one.
constexpr std::optional<Field> fieldByName(std::string_view name) {
  for (const FieldName& entry : kFieldNames)
    if (entry.name == name) return entry.field;
  return std::nullopt;
}

}  // namespace ovra
