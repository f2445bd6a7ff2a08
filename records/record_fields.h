#pragma once
// The names a calculation file gives the panel's choices and fields, from the panel's one
// table of names; units, captions and factors come from its field table.

#include <optional>
#include <string>
#include <string_view>

#include "panel/fields.h"
#include "panel/names.h"

namespace ovra::records {

// The field's name in a file: "diameter", "flow", "critical-slope", ...
std::string_view fieldKey(Field field);

// Lookups by name; none for a name that is not one.
std::optional<Field> givenFieldByKey(std::string_view key);
std::optional<Field> fieldByKey(std::string_view key);

std::string_view functionKey(Function function);  // "flow-rate" ... "critical-slope"
std::string_view formulaKey(Formula formula);     // "prandtl-colebrook", "manning-strickler"
std::string_view modeKey(Mode mode);              // "simple", "detailed"
std::optional<Function> functionByKey(std::string_view key);
std::optional<Formula> formulaByKey(std::string_view key);
std::optional<Mode> modeByKey(std::string_view key);

// A panel caption without the colon that ends it ("Slope J (mm/m):" becomes "Slope J (mm/m)").
std::string bareCaption(std::string caption);

}  // namespace ovra::records
