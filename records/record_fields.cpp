#include "records/record_fields.h"

#include <array>

namespace ovra::records {
namespace {

constexpr RecordField kInputFields[] = {
    {2, "diameter", "mm", false}, {3, "roughness", "mm", false}, {4, "manning", "m^(1/3)/s", false},
    {5, "slope", "mm/m", false},  {6, "filling", "%", false},    {7, "viscosity", "m²/s", false},
    {9, "flow", "l/s", false},    {18, "sewer-type", "-", true}, {17, "min-shear", "N/m²", false},
};

constexpr RecordField kResultFields[] = {
    {2, "diameter", "mm", false},
    {3, "roughness", "mm", false},
    {5, "slope", "mm/m", false},
    {6, "filling", "%", false},
    {9, "flow", "l/s", false},
    {10, "velocity", "m/s", false},
    {11, "wetted-perimeter", "m", false},
    {12, "wetted-section", "m²", false},
    {13, "hydraulic-radius", "m", false},
    {14, "reynolds", "-", false},
    {16, "shear-stress", "N/m²", false},
};
constexpr RecordField kCriticalSlope{5, "critical-slope", "mm/m", false};
constexpr std::int16_t kCriticalSlopeFunction = 5;

constexpr std::array<std::string_view, 6> kFunctionKeys{"flow-rate", "diameter",  "filling",
                                                        "slope",     "roughness", "critical-slope"};
constexpr std::array<std::string_view, 2> kFormulaKeys{"prandtl-colebrook", "manning-strickler"};
constexpr std::array<std::string_view, 2> kModeKeys{"simple", "detailed"};

template <std::size_t N>
std::string_view keyOf(const std::array<std::string_view, N>& keys, std::int16_t code) {
  return code >= 0 && static_cast<std::size_t>(code) < N ? keys[static_cast<std::size_t>(code)]
                                                         : std::string_view{};
}

template <std::size_t N>
std::optional<std::int16_t> codeOf(const std::array<std::string_view, N>& keys,
                                   std::string_view key) {
  for (std::size_t i = 0; i < N; ++i)
    if (keys[i] == key) return static_cast<std::int16_t>(i);
  return std::nullopt;
}

}  // namespace

std::span<const RecordField> inputFields() { return kInputFields; }

std::optional<RecordField> inputFieldById(std::int16_t fieldId) {
  for (const RecordField& field : kInputFields)
    if (field.fieldId == fieldId) return field;
  return std::nullopt;
}

std::optional<RecordField> inputFieldByKey(std::string_view key) {
  for (const RecordField& field : kInputFields)
    if (field.key == key) return field;
  return std::nullopt;
}

std::optional<RecordField> resultField(std::int16_t function, std::int16_t fieldId) {
  if (function == kCriticalSlopeFunction && fieldId == kCriticalSlope.fieldId)
    return kCriticalSlope;
  for (const RecordField& field : kResultFields)
    if (field.fieldId == fieldId) return field;
  return std::nullopt;
}

std::optional<RecordField> resultFieldByKey(std::int16_t function, std::string_view key) {
  for (const RecordField& field : kResultFields) {
    const auto shown = resultField(function, field.fieldId);
    if (shown && shown->key == key) return shown;
  }
  return std::nullopt;
}

std::string_view functionKey(std::int16_t code) { return keyOf(kFunctionKeys, code); }
std::string_view formulaKey(std::int16_t code) { return keyOf(kFormulaKeys, code); }
std::string_view modeKey(std::int16_t code) { return keyOf(kModeKeys, code); }
std::optional<std::int16_t> functionCode(std::string_view key) {
  return codeOf(kFunctionKeys, key);
}
std::optional<std::int16_t> formulaCode(std::string_view key) { return codeOf(kFormulaKeys, key); }
std::optional<std::int16_t> modeCode(std::string_view key) { return codeOf(kModeKeys, key); }

std::string bareCaption(std::string caption) {
  while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ')) caption.pop_back();
  return caption;
}

}  // namespace ovra::records
