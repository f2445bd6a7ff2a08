#pragma once
// The names a calculation file gives the panel's choices and boxes, and the unit each box
// holds in display units. The names are the file's own vocabulary and never change within
// a format version.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ovra::records {

// A panel box by the field id it holds.
struct RecordField {
  std::int16_t fieldId;
  std::string_view key;   // name in the file
  std::string_view unit;  // display unit, as the report and the copied table write it
  bool integer;           // a whole number, like the sewer type
};

// The boxes a user types into.
std::span<const RecordField> inputFields();
// Lookups; nullopt when no input box has that id or name.
std::optional<RecordField> inputFieldById(std::int16_t fieldId);
std::optional<RecordField> inputFieldByKey(std::string_view key);

// The result box holding `fieldId` under `function`: field 5 is the critical slope in
// function 5 and the slope elsewhere.
std::optional<RecordField> resultField(std::int16_t function, std::int16_t fieldId);
std::optional<RecordField> resultFieldByKey(std::int16_t function, std::string_view key);

// Names of the choices; nullopt for a name or code that is not one.
std::string_view functionKey(std::int16_t code);  // "flow-rate" ... "critical-slope"
std::string_view formulaKey(std::int16_t code);   // "prandtl-colebrook", "manning-strickler"
std::string_view modeKey(std::int16_t code);      // "simple", "detailed"
std::optional<std::int16_t> functionCode(std::string_view key);
std::optional<std::int16_t> formulaCode(std::string_view key);
std::optional<std::int16_t> modeCode(std::string_view key);

// A panel caption without the colon that ends it ("Slope J (mm/m):" becomes "Slope J (mm/m)").
std::string bareCaption(std::string caption);

}  // namespace ovra::records
