#include "records/record_fields.h"

#include <array>

namespace ovra::records {
namespace {

struct RecordField {
  Field field;
  std::string_view key;
  bool given;  // typed by the user, so a file gives its value
};

// In the order of enum Field.
constexpr RecordField kRecordFields[] = {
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
static_assert(std::size(kRecordFields) == std::size(kFields));

constexpr bool inFieldOrder() {
  for (std::size_t i = 0; i < std::size(kRecordFields); ++i)
    if (static_cast<std::size_t>(kRecordFields[i].field) != i) return false;
  return true;
}
static_assert(inFieldOrder(), "kRecordFields lists the fields in the order of enum Field");

constexpr std::array<std::string_view, kFunctionCount> kFunctionKeys{
    "flow-rate", "diameter", "filling", "slope", "roughness", "critical-slope"};
constexpr std::array<std::string_view, kFormulaCount> kFormulaKeys{"prandtl-colebrook",
                                                                   "manning-strickler"};
constexpr std::array<std::string_view, kModeCount> kModeKeys{"simple", "detailed"};

template <typename Choice, std::size_t N>
std::string_view keyOf(const std::array<std::string_view, N>& keys, Choice choice) {
  const auto index = static_cast<std::size_t>(code(choice));
  return index < N ? keys[index] : std::string_view{};
}

template <typename Choice, std::size_t N>
std::optional<Choice> choiceOf(const std::array<std::string_view, N>& keys, std::string_view key) {
  for (std::size_t i = 0; i < N; ++i)
    if (keys[i] == key) return static_cast<Choice>(i);
  return std::nullopt;
}

}  // namespace

std::string_view fieldKey(Field field) {
  return kRecordFields[static_cast<std::size_t>(field)].key;
}

bool isGiven(Field field) { return kRecordFields[static_cast<std::size_t>(field)].given; }

std::optional<Field> givenFieldByKey(std::string_view key) {
  const auto field = fieldByKey(key);
  return field && isGiven(*field) ? field : std::nullopt;
}

std::optional<Field> fieldByKey(std::string_view key) {
  for (const RecordField& record : kRecordFields)
    if (record.key == key) return record.field;
  return std::nullopt;
}

std::string_view functionKey(Function function) { return keyOf(kFunctionKeys, function); }
std::string_view formulaKey(Formula formula) { return keyOf(kFormulaKeys, formula); }
std::string_view modeKey(Mode mode) { return keyOf(kModeKeys, mode); }
std::optional<Function> functionByKey(std::string_view key) {
  return choiceOf<Function>(kFunctionKeys, key);
}
std::optional<Formula> formulaByKey(std::string_view key) {
  return choiceOf<Formula>(kFormulaKeys, key);
}
std::optional<Mode> modeByKey(std::string_view key) { return choiceOf<Mode>(kModeKeys, key); }

std::string bareCaption(std::string caption) {
  // French sets a no-break space (U+00A0, UTF-8 C2 A0) before the colon.
  constexpr std::string_view kNoBreakSpace = "\u00A0";
  while (!caption.empty()) {
    if (caption.back() == ':' || caption.back() == ' ')
      caption.pop_back();
    else if (caption.ends_with(kNoBreakSpace))
      caption.resize(caption.size() - kNoBreakSpace.size());
    else
      break;
  }
  return caption;
}

}  // namespace ovra::records
