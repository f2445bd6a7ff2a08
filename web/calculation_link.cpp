/*
 * Writes a calculation as the text of a link, name=value parts joined by '&', and reads such a
 * text back. linkOf puts the function, formula and mode first and the given values after them.
 * readLink accepts the parts in any order: it checks each name, then passes the value to
 * readChoice or readValue. These report a problem as a finished message and success as an empty
 * optional, and the first problem ends the reading. The result is gathered in a local calculation,
 * so a refused link leaves the caller's one unchanged.
 */
#include "web/calculation_link.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "number_text/number_text.h"
#include "panel/names.h"
#include "records/nearest_name.h"
#include "records/record_fields.h"
#include "texts/calc_error.h"
#include "texts/record_texts.h"
#include "texts/web_texts.h"

namespace ovra::web {
namespace {

// Used for both writing and reading, so a link keeps its meaning whatever number format the user
// has.
const NumberLocale kLinkNumbers{".", ""};  // a dot and no grouping
constexpr double kInt16Min = -32768;
constexpr double kInt16Max = 32767;

constexpr std::string_view kFunctionName = "function";
constexpr std::string_view kFormulaName = "formula";
constexpr std::string_view kModeName = "mode";

// A flow law by the file's name or the command line's short one ("pc", "ms").
std::optional<Formula> formulaByName(std::string_view name) {
  // The option names are tried first; a name that matches none of them is looked up among the
  // file's keys.
  for (const Formula formula : kAllFormulas)
    if (name == ovra::formulaName(formula).option) return formula;
  return records::formulaByKey(name);
}

// The known name a refused one most likely means, by the rule every face uses.
std::string nearest(std::string_view name, const std::vector<std::string_view>& known) {
  return std::string(records::nearestName(name, known));
}

std::vector<std::string_view> partNames() {
  std::vector<std::string_view> names{kFunctionName, kFormulaName, kModeName};
  for (const FieldName& field : kFieldNames)
    if (field.given) names.push_back(field.name);
  return names;
}

template <typename Choice, std::size_t N>
std::vector<std::string_view> choiceNames(const Choice (&all)[N], std::string_view (*key)(Choice)) {
  std::vector<std::string_view> names;
  for (const Choice choice : all) names.push_back(key(choice));
  return names;
}

template <typename Area>
std::string refused(Area reason, std::initializer_list<std::string_view> args) {
  return formatText(text(reason), args);
}

// One choice of the selection by its name.
template <typename Choice, std::size_t N>
std::optional<std::string> readChoice(std::string_view part, std::string_view value,
                                      std::optional<Choice> (*byName)(std::string_view),
                                      const Choice (&all)[N], std::string_view (*key)(Choice),
                                      std::optional<Choice>& out) {
  out = byName(value);
  if (out) return std::nullopt;
  // The same refusal as a calculation file's entry of an unknown value.
  return refused(RecordText::UnknownChoiceNearest,
                 {part, value, nearest(value, choiceNames(all, key))});
}

// A given value as the file's reader takes it: a number, for the sewer type a whole one
// within 16 bits.
std::optional<std::string> readValue(std::string_view name, std::string_view value,
                                     records::Calculation& c) {
  // The lookup is dereferenced unchecked, so the name must already have passed readLink's test
  // against partNames.
  const Field field = *records::givenFieldByKey(name);
  double number = 0;
  try {
    number = textToDouble(value, kLinkNumbers);
  } catch (const CalcError&) {
    return refused(WebText::LinkNotNumber, {name, value});
  }
  // Both limits are included: 32767 passes, 32768 does not. 3.5 is refused because it differs from
  // its truncated value 3, and a NaN fails the same comparison, as it equals nothing.
  if (isWholeNumber(field) &&
      (number < kInt16Min || number > kInt16Max || number != std::trunc(number)))
    return Refusal{RecordText::NotWholeNumber, {std::string(name), "-32768", "32767"}}.message();
  c.given.push_back({field, number});
  return std::nullopt;
}

}  // namespace

std::string linkOf(const records::Calculation& c) {
  std::string link = std::string(kFunctionName) + '=' +
                     std::string(records::functionKey(c.function)) + '&' +
                     std::string(kFormulaName) + '=' + std::string(records::formulaKey(c.formula)) +
                     '&' + std::string(kModeName) + '=' + std::string(records::modeKey(c.mode));
  for (const records::GivenValue& given : c.given) {
    link += '&' + std::string(records::fieldKey(given.field)) + '=';
    // Whole-number fields are written as integers, in the form that readValue's check accepts.
    link += isWholeNumber(given.field) ? integerText(static_cast<std::int32_t>(given.value))
                                       : generalText(given.value, kLinkNumbers);
  }
  return link;
}

std::optional<std::string> readLink(std::string_view link, records::Calculation& out) {
  records::Calculation c;
  std::optional<Function> function;
  std::optional<Formula> formula;
  std::optional<Mode> mode;
  std::vector<std::string_view> seen;
  const std::vector<std::string_view> known = partNames();
  while (!link.empty()) {
    // Without a further '&', find returns npos and min turns that into the end of the text. In
    // "a=1&b=2" the first end is 3, so the part is "a=1" and four characters are removed.
    const std::size_t end = std::min(link.find('&'), link.size());
    const std::string_view part = link.substr(0, end);
    // The last part has no '&' behind it, so min keeps the removal within the text. One trailing
    // '&' is therefore accepted, while a doubled one yields an empty part and is refused.
    link.remove_prefix(std::min(end + 1, link.size()));
    // The first '=' divides the part, so a value may contain further ones or be empty; an empty
    // name is refused.
    const std::size_t equals = part.find('=');
    if (equals == std::string_view::npos || equals == 0)
      return refused(WebText::LinkNotNamePair, {part});
    const std::string_view name = part.substr(0, equals);
    const std::string_view value = part.substr(equals + 1);
    if (std::find(known.begin(), known.end(), name) == known.end())
      return refused(WebText::LinkUnknownName, {name, nearest(name, known)});
    // Without this check a repeated choice would overwrite the earlier one and a repeated field
    // would be added twice.
    if (std::find(seen.begin(), seen.end(), name) != seen.end())
      return refused(WebText::LinkRepeated, {name});
    seen.push_back(name);
    std::optional<std::string> problem;
    if (name == kFunctionName)
      problem = readChoice(name, value, records::functionByKey, kAllFunctions, records::functionKey,
                           function);
    else if (name == kFormulaName)
      problem = readChoice(name, value, formulaByName, kAllFormulas, records::formulaKey, formula);
    else if (name == kModeName)
      problem = readChoice(name, value, records::modeByKey, kAllModes, records::modeKey, mode);
    else
      problem = readValue(name, value, c);
    if (problem) return problem;
  }
  // The three choices are required, while given values may be absent. An empty link gets here
  // directly and is refused for its missing function. Passing this loop is what makes the
  // dereferences below valid.
  for (const auto& [name, given] :
       {std::pair{kFunctionName, function.has_value()},
        std::pair{kFormulaName, formula.has_value()}, std::pair{kModeName, mode.has_value()}})
    if (!given) return refused(WebText::LinkMissing, {name});
  c.function = *function;
  c.formula = *formula;
  c.mode = *mode;
  out = std::move(c);
  return std::nullopt;
}

}  // namespace ovra::web
