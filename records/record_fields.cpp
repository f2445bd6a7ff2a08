/*
 * Translates between the panel's enumerations and the names a file uses for them, in both
 * directions. Fields go through the panel's own lookup; functions, formulas and modes are found by
 * position in their name tables. An unknown name gives an empty optional, and a choice outside its
 * table an empty string, so callers must test for both.
 */
#include "records/record_fields.h"

#include "panel/names.h"

namespace ovra::records {
namespace {

// The position in the table becomes the enumerator's value: a key found at index 1 returns the
// choice numbered 1. The tables must therefore keep the order of their enumerations.
template <typename Choice, typename Names, typename Name>
std::optional<Choice> choiceOf(const Names& names, std::string_view key, Name name) {
  for (std::size_t i = 0; i < std::size(names); ++i)
    if (name(names[i]) == key) return static_cast<Choice>(i);
  return std::nullopt;
}

// For tables whose elements are the names themselves; the formula table holds structs and passes a
// lambda that reads `key`.
constexpr auto itself = [](std::string_view name) { return name; };

}  // namespace

std::string_view fieldKey(Field field) { return fieldName(field); }

// A name that belongs to a field which is not a given value is turned away like an unknown one.
std::optional<Field> givenFieldByKey(std::string_view key) {
  const auto field = fieldByKey(key);
  return field && isGiven(*field) ? field : std::nullopt;
}

std::optional<Field> fieldByKey(std::string_view key) { return fieldByName(key); }

// The range is tested before the table is read, so a number cast to the enumeration cannot index
// past its end.
std::string_view functionKey(Function function) {
  return code(function) >= 0 && code(function) < kFunctionCount ? functionName(function) : "";
}
std::string_view formulaKey(Formula formula) {
  return code(formula) >= 0 && code(formula) < kFormulaCount ? formulaName(formula).key : "";
}
std::string_view modeKey(Mode mode) {
  return code(mode) >= 0 && code(mode) < kModeCount ? modeName(mode) : "";
}
std::optional<Function> functionByKey(std::string_view key) {
  return choiceOf<Function>(kFunctionNames, key, itself);
}
std::optional<Formula> formulaByKey(std::string_view key) {
  return choiceOf<Formula>(kFormulaNames, key, [](const FormulaName& name) { return name.key; });
}
std::optional<Mode> modeByKey(std::string_view key) {
  return choiceOf<Mode>(kModeNames, key, itself);
}

std::string bareCaption(std::string caption) {
  // French sets a no-break space (U+00A0, UTF-8 C2 A0) before the colon.
  constexpr std::string_view kNoBreakSpace = "\u00A0";
  // Repeats because the endings stack: "Pente J (mm/m)", a no-break space and ":" lose the colon
  // first, then the space. The no-break space is matched as both its bytes, since A0 alone also
  // ends "à" (C3 A0). A caption of nothing but these characters becomes empty.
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
