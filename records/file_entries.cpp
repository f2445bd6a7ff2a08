/*
 * Supplies the names a calculation file may use and builds the refusal for a name outside them.
 * Each list fits the `known` parameter of the refusal functions, which take their suggestion from
 * nearestName. The lists are views of static storage, so they stay valid after the call returns.
 */
#include "records/file_entries.h"

#include <algorithm>
#include <string>
#include <vector>

#include "panel/names.h"
#include "records/nearest_name.h"

namespace ovra::records {
namespace {

std::string entryName(std::string_view parent, std::string_view key) {
  return parent.empty() ? std::string(key) : std::string(parent) + "." + std::string(key);
}

}  // namespace

std::span<const std::string_view> givenKeys() {
  // Built on the first call and then kept: the returned span points into this vector, so a plain
  // local would leave it dangling.
  static const std::vector<std::string_view> keys = [] {
    std::vector<std::string_view> given;
    for (const FieldName& entry : kFieldNames)
      if (entry.given) given.push_back(entry.name);
    return given;
  }();
  return keys;
}

std::span<const std::string_view> formulaKeys() {
  static const auto keys = [] {
    std::array<std::string_view, kFormulaCount> names;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = kFormulaNames[i].key;
    return names;
  }();
  return keys;
}

std::span<const std::string_view> functionKeys() { return kFunctionNames; }

std::span<const std::string_view> modeKeys() { return kModeNames; }

std::optional<Refusal> unknownKey(std::string_view parent, std::string_view key,
                                  std::span<const std::string_view> known) {
  // The match is exact, case included. For parent "given", "diametr" is refused with
  // "given.diametr" and "given.diameter"; an empty parent adds no dot.
  if (std::find(known.begin(), known.end(), key) != known.end()) return std::nullopt;
  return Refusal{RecordText::UnknownKey,
                 {entryName(parent, key), entryName(parent, nearestName(key, known))}};
}

// Does not look for `value` in `known` itself: call it only once the value has failed its lookup.
Refusal unknownChoice(std::string_view entry, std::string_view value,
                      std::span<const std::string_view> known) {
  return {RecordText::UnknownChoiceNearest,
          {std::string(entry), std::string(value), std::string(nearestName(value, known))}};
}

}  // namespace ovra::records
