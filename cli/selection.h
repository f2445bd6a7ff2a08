#pragma once
// The names the command line and the batch columns use for the panel's functions, formulas,
// modes and fields, and one calculation request in those terms.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "number_text/number_text.h"
#include "panel/fields.h"

namespace ovra::cli {

// Numbers on the command line, in batch files and in the output: a dot, no digit grouping.
inline NumberLocale cliNumbers() { return {".", ""}; }

// A function of the panel by its command name ("flow-rate" ... "critical-slope").
struct FunctionName {
  std::string_view name;
  std::int16_t code;
};
inline constexpr FunctionName kFunctions[] = {
    {"flow-rate", code(Function::FlowRate)},  {"diameter", code(Function::Diameter)},
    {"filling", code(Function::Filling)},     {"slope", code(Function::Slope)},
    {"roughness", code(Function::Roughness)}, {"critical-slope", code(Function::CriticalSlope)},
};

// An input box by its option and column name, in display units.
struct InputField {
  std::string_view name;  // option --name, batch column name
  Field field;
  bool integer;  // read as a 16-bit integer, like the sewer type
  std::string_view description;

  std::int16_t fieldId() const { return ovra::fieldId(field); }
  std::string_view unit() const { return fieldSpec(field).unit; }
};
inline constexpr InputField kInputFields[] = {
    {"diameter", Field::Diameter, false, "inside diameter"},
    {"roughness", Field::Roughness, false, "operating roughness kb (formula pc)"},
    {"manning", Field::Manning, false, "Manning-Strickler coefficient (formula ms)"},
    {"slope", Field::Slope, false, "slope J"},
    {"filling", Field::Filling, false, "filling ratio h/D"},
    {"viscosity", Field::Viscosity, false, "kinematic viscosity (formula pc, detailed mode)"},
    {"flow", Field::FlowRate, false, "flow rate to carry"},
    {"sewer-type", Field::SewageType, true, "sewer type: 0 combined, 1 foul (critical-slope)"},
    {"min-shear", Field::MinimumShearStress, false, "minimum bottom shear stress (critical-slope)"},
};

// A result box by its name in JSON and (with the "out_" prefix) in batch columns.
struct ResultField {
  std::string_view name;
  Field field;

  std::string_view unit() const { return fieldSpec(field).unit; }
};
inline constexpr ResultField kResultFields[] = {
    {"diameter", Field::Diameter},
    {"roughness", Field::Roughness},
    {"slope", Field::Slope},
    {"critical-slope", Field::CriticalSlope},
    {"filling", Field::Filling},
    {"flow", Field::FlowRate},
    {"velocity", Field::Velocity},
    {"shear-stress", Field::ShearStress},
    {"wetted-perimeter", Field::WettedPerimeter},
    {"wetted-section", Field::WettedSection},
    {"hydraulic-radius", Field::HydraulicRadius},
    {"reynolds", Field::Reynolds},
};

// One given value: the text goes into the box as typed.
struct GivenValue {
  const InputField* field;
  std::string text;
};

// One calculation as the user asks for it.
struct CalcRequest {
  std::int16_t function = 0;
  std::int16_t formula = 0;  // a Formula code
  // A Mode code; none: simple where the function offers it, else detailed.
  std::optional<std::int16_t> mode;
  std::vector<GivenValue> given;
};

// Lookups by name; each raises UsageError naming what it expected.
std::int16_t functionCode(std::string_view name);
std::int16_t formulaCode(std::string_view name);          // "pc" or "ms"
std::int16_t modeCode(std::string_view name);             // "simple" or "detailed"
const InputField* findInputField(std::string_view name);  // nullptr when unknown
const InputField* inputFieldById(std::int16_t fieldId);   // nullptr when none

std::string_view functionName(std::int16_t code);
std::string_view formulaName(std::int16_t code);
std::string_view modeName(std::int16_t code);

// Name of the result in the output box holding `fieldId` while `function` is chosen (the
// slope's id holds the critical slope in the critical-slope function).
const ResultField& resultField(std::int16_t function, std::int16_t fieldId);

// Checks that `text` reads as a number of `field` with a dot and no digit grouping;
// raises UsageError naming `source` (an option or a column) otherwise.
void checkNumber(const InputField& field, std::string_view text, std::string_view source);
// The number `text` reads as, with a dot and no digit grouping; raises UsageError otherwise.
double readNumber(std::string_view text, std::string_view source);

}  // namespace ovra::cli
