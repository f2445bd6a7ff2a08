#pragma once
// The panel's vocabulary: its functions, formulas and modes, and the one table of the fields
// its boxes hold. Every run, layout, driver and test names a field or a choice through these,
// never by its bare number.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/OvraCalculatorCls.h"
#include "engine/engine_constants.h"

namespace ovra {

// What the panel computes; the code is the index of its option button.
enum class Function : std::int16_t { FlowRate, Diameter, Filling, Slope, Roughness, CriticalSlope };
// The flow law, also the engine's Formula code.
enum class Formula : std::int16_t {
  PrandtlColebrook = kPrandtlColebrook,
  ManningStrickler = kManningStrickler,
};
enum class Mode : std::int16_t { Simple, Detailed };

inline constexpr Function kAllFunctions[] = {Function::FlowRate,  Function::Diameter,
                                             Function::Filling,   Function::Slope,
                                             Function::Roughness, Function::CriticalSlope};
inline constexpr Formula kAllFormulas[] = {Formula::PrandtlColebrook, Formula::ManningStrickler};
inline constexpr Mode kAllModes[] = {Mode::Simple, Mode::Detailed};
inline constexpr int kFunctionCount = static_cast<int>(std::size(kAllFunctions));
inline constexpr int kFormulaCount = static_cast<int>(std::size(kAllFormulas));
inline constexpr int kModeCount = static_cast<int>(std::size(kAllModes));

constexpr std::int16_t code(Function f) { return static_cast<std::int16_t>(f); }
constexpr std::int16_t code(Formula f) { return static_cast<std::int16_t>(f); }
constexpr std::int16_t code(Mode m) { return static_cast<std::int16_t>(m); }

// A quantity a box can hold. Slope and CriticalSlope share box id 5: the slope among the
// inputs, the critical slope in the output column of the critical-slope function.
enum class Field : std::uint8_t {
  Diameter,
  Roughness,
  Manning,
  Slope,
  Filling,
  Viscosity,
  FlowRate,
  Velocity,
  WettedPerimeter,
  WettedSection,
  HydraulicRadius,
  Reynolds,
  CriticalSlope,
  ShearStress,
  MinimumShearStress,
  SewageType,
};

// One field: display value = engine value × factor.
struct FieldSpec {
  Field field;
  std::int16_t id;         // the field id its box carries
  std::int16_t captionId;  // text id of its row label
  std::string_view unit;   // in the box
  double factor;           // 1000 for mm, l/s and mm/m, 100 for %, else 1
  const char* pattern;     // as an output, or for a fixed input text; nullptr if neither
  int solvedPlaces;        // a solved unknown is rounded to these places in engine units; 0: never
  void (*set)(OvraCalculatorCls&, double);  // nullptr: not an engine property
  double (*get)(const OvraCalculatorCls&);  // nullptr: not read from the engine
};

namespace detail {
using Engine = OvraCalculatorCls;
}  // namespace detail

inline constexpr FieldSpec kFields[] = {
    {Field::Diameter, 2, 33, "mm", 1000, "#,##0", 3,
     [](detail::Engine& e, double v) { e.Diameter(v); },
     [](const detail::Engine& e) { return e.Diameter(); }},
    {Field::Roughness, 3, 35, "mm", 1000, "0.00", 5,
     [](detail::Engine& e, double v) { e.Roughness(v); },
     [](const detail::Engine& e) { return e.Roughness(); }},
    {Field::Manning, 4, 36, "m^(1/3)/s", 1, nullptr, 0,
     [](detail::Engine& e, double v) { e.CoeffManning(v); },
     [](const detail::Engine& e) { return e.CoeffManning(); }},
    {Field::Slope, 5, 37, "mm/m", 1000, "0.0", 4, [](detail::Engine& e, double v) { e.Slope(v); },
     [](const detail::Engine& e) { return e.Slope(); }},
    {Field::Filling, 6, 38, "%", 100, "#,##0.0", 3,
     [](detail::Engine& e, double v) { e.Filling(v); },
     [](const detail::Engine& e) { return e.Filling(); }},
    {Field::Viscosity, 7, 39, "m²/s", 1, nullptr, 0,
     [](detail::Engine& e, double v) { e.KinematicViscosity(v); },
     [](const detail::Engine& e) { return e.KinematicViscosity(); }},
    {Field::FlowRate, 9, 34, "l/s", 1000, "#,##0.0", 0, nullptr,
     [](const detail::Engine& e) { return e.FlowRate(); }},
    {Field::Velocity, 10, 44, "m/s", 1, "#,##0.00", 0, nullptr,
     [](const detail::Engine& e) { return e.FlowVelocity(); }},
    {Field::WettedPerimeter, 11, 45, "m", 1, "#,##0.000", 0, nullptr,
     [](const detail::Engine& e) { return e.WettetArc(); }},
    {Field::WettedSection, 12, 46, "m²", 1, "#,##0.000", 0, nullptr,
     [](const detail::Engine& e) { return e.WettetSection(); }},
    {Field::HydraulicRadius, 13, 47, "m", 1, "#,##0.000", 0, nullptr,
     [](const detail::Engine& e) { return e.HydraulicRadius(); }},
    {Field::Reynolds, 14, 48, "-", 1, "#,##0", 0, nullptr,
     [](const detail::Engine& e) { return e.ReynoldsNumber(); }},
    {Field::CriticalSlope, 5, 42, "mm/m", 1000, "0.00", 5,
     [](detail::Engine& e, double v) { e.Slope(v); },
     [](const detail::Engine& e) { return e.Slope(); }},
    {Field::ShearStress, 16, 43, "N/m²", 1, "0.00", 0, nullptr,
     [](const detail::Engine& e) { return e.SlidingTension(); }},
    // The argument of findCriticalSlope, not a property; its box starts at 1.00.
    {Field::MinimumShearStress, 17, 41, "N/m²", 1, "0.00", 0, nullptr, nullptr},
    // Read and written as a 16-bit integer; its box starts at "0", mixed sewage.
    {Field::SewageType, 18, 40, "-", 1, nullptr, 0, nullptr, nullptr},
};

constexpr const FieldSpec& fieldSpec(Field f) { return kFields[static_cast<std::size_t>(f)]; }
constexpr std::int16_t fieldId(Field f) { return fieldSpec(f).id; }

// The field an input box with field id `id` holds; none for 0 or an id no input carries.
constexpr std::optional<Field> inputField(std::int16_t id) {
  for (const FieldSpec& item : kFields)
    if (item.id == id && item.field != Field::CriticalSlope) return item.field;
  return std::nullopt;
}

// The field an output box with field id `id` holds while `function` is chosen: 5 is the
// critical slope in the critical-slope function and the slope in any other.
constexpr std::optional<Field> outputField(Function function, std::int16_t id) {
  if (id == fieldId(Field::Slope) && function == Function::CriticalSlope)
    return Field::CriticalSlope;
  return inputField(id);
}

// A flow law and what the panel asks of it; a further law would be one more row.
struct FlowLaw {
  Formula formula;
  Field coefficient;  // the given value for the pipe wall: roughness kb or Manning-Strickler kst
  // Its friction depends on the Reynolds number, so the water's viscosity is an input.
  bool usesViscosity;
  // Offers the roughness and the critical-slope functions, whose methods rest on the
  // operating roughness.
  bool offersRoughnessFunctions;
};

inline constexpr FlowLaw kFlowLaws[] = {
    {Formula::PrandtlColebrook, Field::Roughness, true, true},
    {Formula::ManningStrickler, Field::Manning, false, false},
};
static_assert(std::size(kFlowLaws) == std::size(kAllFormulas));

// The law of formula code `formula`; none for a code no law has.
constexpr const FlowLaw* flowLaw(std::int16_t formula) {
  for (const FlowLaw& law : kFlowLaws)
    if (code(law.formula) == formula) return &law;
  return nullptr;
}

namespace detail {
constexpr bool flowLawsInOrder() {
  for (std::size_t i = 0; i < std::size(kFlowLaws); ++i)
    if (kFlowLaws[i].formula != kAllFormulas[i]) return false;
  return true;
}
static_assert(flowLawsInOrder(), "kFlowLaws lists the laws in the order of their codes");

constexpr bool fieldsInOrder() {
  for (std::size_t i = 0; i < std::size(kFields); ++i)
    if (static_cast<std::size_t>(kFields[i].field) != i) return false;
  return true;
}
static_assert(fieldsInOrder(), "kFields lists the fields in the order of enum Field");
}  // namespace detail

}  // namespace ovra
