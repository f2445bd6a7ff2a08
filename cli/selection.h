#pragma once
// The command line's options and batch columns for the panel's functions, formulas, modes
// and fields, named from the panel's table of names, and one calculation request in those
// terms.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "number_text/number_text.h"
#include "panel/fields.h"
#include "panel/names.h"
#include "records/batch_row.h"

namespace ovra::cli {

// Numbers on the command line, in batch files and in the output: a dot, no digit grouping.
inline NumberLocale cliNumbers() { return records::plainNumbers(); }

// A function of the panel by its command name ("flow-rate" ... "critical-slope").
struct FunctionName {
  std::string_view name;
  std::int16_t code;
};
constexpr FunctionName commandOf(Function f) { return {ovra::functionName(f), code(f)}; }
inline constexpr FunctionName kFunctions[] = {
    commandOf(Function::FlowRate),  commandOf(Function::Diameter),
    commandOf(Function::Filling),   commandOf(Function::Slope),
    commandOf(Function::Roughness), commandOf(Function::CriticalSlope),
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
constexpr InputField inputOption(Field field, std::string_view description) {
  return {fieldName(field), field, isWholeNumber(field), description};
}
// In the order of the options' help.
inline constexpr InputField kInputFields[] = {
    inputOption(Field::Diameter, "inside diameter"),
    inputOption(Field::Roughness, "operating roughness kb (formula pc)"),
    inputOption(Field::Manning, "Manning-Strickler coefficient (formula ms)"),
    inputOption(Field::Slope, "slope J"),
    inputOption(Field::Filling, "filling ratio h/D"),
    inputOption(Field::Viscosity, "kinematic viscosity (formula pc, detailed mode)"),
    inputOption(Field::FlowRate, "flow rate to carry"),
    inputOption(Field::SewageType, "sewer type: 0 combined, 1 foul (critical-slope)"),
    inputOption(Field::MinimumShearStress, "minimum bottom shear stress (critical-slope)"),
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

// Checks that `text` reads as a number of `field` with a dot and no digit grouping;
// raises UsageError naming `source` (an option or a column) otherwise.
void checkNumber(const InputField& field, std::string_view text, std::string_view source);
// The number `text` reads as, with a dot and no digit grouping; raises UsageError otherwise.
double readNumber(std::string_view text, std::string_view source);

}  // namespace ovra::cli
