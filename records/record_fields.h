#pragma once
// The names a calculation file gives the panel's choices and fields. The names are the
// file's own vocabulary and never change within a format version; units, captions and
// factors come from the panel's field table.

#include <optional>
#include <string>
#include <string_view>

#include "panel/fields.h"

namespace ovra::records {

// The field's name in a file: "diameter", "flow", "critical-slope", ...
std::string_view fieldKey(Field field);
// True for a field a user types into, which a file gives as a value.
bool isGiven(Field field);
// True for the sewer type, a whole number.
constexpr bool isWholeNumber(Field field) { return field == Field::SewageType; }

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
