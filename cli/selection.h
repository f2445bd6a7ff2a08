#pragma once
// The names the command line and the batch columns use for the panel's functions, formulas,
// modes and fields, and one calculation request in those terms.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "panel/number_text.h"

namespace ovra::cli {

// Numbers on the command line, in batch files and in the output: a dot, no digit grouping.
inline NumberLocale cliNumbers() { return {".", ""}; }

// A function of the panel by its command name ("flow-rate" ... "critical-slope").
struct FunctionName {
  std::string_view name;
  std::int16_t code;  // 0 flow rate ... 5 critical slope
};
inline constexpr FunctionName kFunctions[] = {
    {"flow-rate", 0}, {"diameter", 1},  {"filling", 2},
    {"slope", 3},     {"roughness", 4}, {"critical-slope", 5},
};

// An input box by its option and column name, in display units.
struct InputField {
  std::string_view name;  // option --name, batch column name
  std::int16_t fieldId;   // the panel's field id
  std::string_view unit;
  bool integer;  // read as a 16-bit integer, like the sewer type
  std::string_view description;
};
inline constexpr InputField kInputFields[] = {
    {"diameter", 2, "mm", false, "inside diameter"},
    {"roughness", 3, "mm", false, "operating roughness kb (formula pc)"},
    {"manning", 4, "m^(1/3)/s", false, "Manning-Strickler coefficient (formula ms)"},
    {"slope", 5, "mm/m", false, "slope J"},
    {"filling", 6, "%", false, "filling ratio h/D"},
    {"viscosity", 7, "m²/s", false, "kinematic viscosity (formula pc, detailed mode)"},
    {"flow", 9, "l/s", false, "flow rate to carry"},
    {"sewer-type", 18, "-", true, "sewage: 0 mixed, 1 foul (critical-slope)"},
    {"min-shear", 17, "N/m²", false, "minimum bottom shear stress (critical-slope)"},
};

// A result box by its name in JSON and (with the "out_" prefix) in batch columns.
struct ResultField {
  std::string_view name;
  std::int16_t fieldId;
  std::string_view unit;
};
inline constexpr ResultField kResultFields[] = {
    {"diameter", 2, "mm"},         {"roughness", 3, "mm"},        {"slope", 5, "mm/m"},
    {"critical-slope", 5, "mm/m"}, {"filling", 6, "%"},           {"flow", 9, "l/s"},
    {"velocity", 10, "m/s"},       {"shear-stress", 16, "N/m²"},  {"wetted-perimeter", 11, "m"},
    {"wetted-section", 12, "m²"},  {"hydraulic-radius", 13, "m"}, {"reynolds", 14, "-"},
};

// One given value: the text goes into the box as typed.
struct GivenValue {
  const InputField* field;
  std::string text;
};

// One calculation as the user asks for it.
struct CalcRequest {
  std::int16_t function = 0;
  std::int16_t formula = 0;  // 0 Prandtl-Colebrook, 1 Manning-Strickler
  // 0 simple, 1 detailed; none: simple where the function offers it, else detailed.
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

// Name of the result in `fieldId` for `function`: field 5 is the critical slope in
// function 5 and the slope elsewhere.
const ResultField& resultField(std::int16_t function, std::int16_t fieldId);

// Checks that `text` reads as a number of `field` with a dot and no digit grouping;
// raises UsageError naming `source` (an option or a column) otherwise.
void checkNumber(const InputField& field, std::string_view text, std::string_view source);
// The number `text` reads as, with a dot and no digit grouping; raises UsageError otherwise.
double readNumber(std::string_view text, std::string_view source);

}  // namespace ovra::cli
