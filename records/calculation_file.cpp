/*
 * Turns a Calculation into JSON text and back. Reading goes in stages: size and emptiness, a pass
 * of LimitCheck over the parser's events, a search for a NUL byte, and then the parse into a tree
 * that readDocument walks entry by entry. Each stage returns a refusal or nothing, and the first
 * refusal ends the reading. Values collect in a local Calculation that replaces the caller's only
 * at the end. Writing checks that the values can be saved before it builds any text.
 */
#include "records/calculation_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include "records/file_entries.h"
#include "records/limit_check.h"
#include "records/record_fields.h"
#include "records/savable_values.h"

namespace ovra::records {
namespace {

using Json = nlohmann::ordered_json;

// The length without the blanks and line ends at the end, or 0 when there is nothing else: "{}"
// and a line feed give 2. Only LimitCheck is given this length; the parser still gets all the
// bytes.
std::size_t contentEnd(std::string_view bytes) {
  const std::size_t last = bytes.find_last_not_of(" \t\r\n");
  return last == std::string_view::npos ? 0 : last + 1;
}

Refusal damaged(std::string_view entry) { return {RecordText::Damaged, {std::string(entry)}}; }

// A refusal of the first key of `object` that is not one of `known`.
std::optional<Refusal> unknownKeyOf(const Json& object, std::string_view parent,
                                    std::span<const std::string_view> known) {
  for (const auto& item : object.items())
    if (auto r = unknownKey(parent, item.key(), known)) return r;
  return std::nullopt;
}

// The choice named by `object[key]`, through `byKey`, one of `known`.
template <typename Choice, typename ByKey>
std::optional<Refusal> readChoice(const Json& object, const char* key, const char* entry,
                                  ByKey byKey, std::span<const std::string_view> known,
                                  Choice& choice) {
  const auto it = object.find(key);
  // A missing key and a value that is not a string both count as damage. Only a string that
  // `byKey` does not know is refused as an unknown choice, along with the known ones.
  if (it == object.end() || !it->is_string()) return damaged(entry);
  const auto found = byKey(it->get_ref<const std::string&>());
  if (!found) return unknownChoice(entry, it->get_ref<const std::string&>(), known);
  choice = *found;
  return std::nullopt;
}

std::optional<Refusal> readSelection(const Json& root, Calculation& c) {
  const auto it = root.find("selection");
  if (it == root.end() || !it->is_object()) return damaged("selection");
  if (auto r = unknownKeyOf(*it, "selection", kSelectionKeys)) return r;
  if (auto r = readChoice(*it, "function", "selection.function", functionByKey, functionKeys(),
                          c.function))
    return r;
  if (auto r =
          readChoice(*it, "formula", "selection.formula", formulaByKey, formulaKeys(), c.formula))
    return r;
  return readChoice(*it, "mode", "selection.mode", modeByKey, modeKeys(), c.mode);
}

std::optional<Refusal> readGivenValue(const std::string& key, const Json& value, Calculation& c) {
  const auto field = givenFieldByKey(key);
  if (!field) return unknownKey("given", key, givenKeys());
  if (!value.is_number()) return Refusal{RecordText::ValueNotNumber, {key}};
  const double number = value.get<double>();
  if (!std::isfinite(number)) return Refusal{RecordText::ValueOutOfRange, {key}};
  // For a whole-number field 0 and 1 pass, while 2 is refused with both permitted values in the
  // refusal.
  if (isWholeNumber(*field) && !isSewageTypeCode(number))
    return Refusal{RecordText::NotWholeNumber, {key, "0", "1"}};
  // ordered_json keeps the keys in the file's order, and so does this list. applyCalculation types
  // the values in that order and presses Enter in the box of the last one.
  c.given.push_back({*field, number});
  return std::nullopt;
}

std::optional<Refusal> readGiven(const Json& root, Calculation& c) {
  const auto it = root.find("given");
  if (it == root.end() || !it->is_object()) return damaged("given");
  for (const auto& [key, value] : it->items())
    if (auto r = readGivenValue(key, value, c)) return r;
  return std::nullopt;
}

// Results and messages are there for the reader; what the program does not know it skips.
std::optional<Refusal> readInformation(const Json& root, Calculation& c) {
  if (const auto it = root.find("results"); it != root.end()) {
    // Only unknown result keys are skipped; a container of the wrong type, or a message line that
    // is not a string, still refuses the file.
    if (!it->is_object()) return damaged("results");
    for (const auto& [key, value] : it->items()) {
      const auto field = fieldByKey(key);
      if (!field) continue;
      ResultValue result{*field, std::nullopt};
      // Anything but a number leaves the result without a value. fileText writes null for an empty
      // box, so such a result comes back as it was saved.
      if (value.is_number()) result.value = value.get<double>();
      c.results.push_back(result);
    }
  }
  if (const auto it = root.find("messages"); it != root.end()) {
    if (!it->is_array()) return damaged("messages");
    for (const Json& line : *it) {
      if (!line.is_string()) return damaged("messages");
      c.messages.push_back(line.get<std::string>());
    }
  }
  return std::nullopt;
}

// The report's fields: each optional, a text; a key the program does not know is refused.
constexpr std::pair<std::string_view, std::string ReportFields::*> kReportKeys[] = {
    {"project", &ReportFields::project},
    {"reach", &ReportFields::reach},
    {"engineer", &ReportFields::engineer},
    {"revision", &ReportFields::revision},
};
// Taken from kReportKeys at compile time, so the names offered in a refusal cannot drift from the
// table that reading and writing use.
constexpr auto kReportKeyNames = [] {
  std::array<std::string_view, std::size(kReportKeys)> names;
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = kReportKeys[i].first;
  return names;
}();

std::optional<Refusal> readReport(const Json& root, Calculation& c) {
  const auto it = root.find("report");
  // fileText leaves out a report whose fields are all empty, so its absence is no damage.
  if (it == root.end()) return std::nullopt;
  if (!it->is_object()) return damaged("report");
  for (const auto& item : it->items()) {
    // Named copies: clang 14 cannot capture a structured binding in the lambda below.
    const std::string& key = item.key();
    const Json& value = item.value();
    const auto known = std::find_if(std::begin(kReportKeys), std::end(kReportKeys),
                                    [&key](const auto& entry) { return key == entry.first; });
    if (known == std::end(kReportKeys)) return unknownKey("report", key, kReportKeyNames);
    if (!value.is_string()) return damaged("report." + key);
    c.report.*(known->second) = value.get<std::string>();
  }
  return std::nullopt;
}

Json reportObject(const ReportFields& report) {
  Json object = Json::object();
  // Empty fields are left out and read back as empty strings, which makes the round trip exact.
  for (const auto& [key, member] : kReportKeys)
    if (!(report.*member).empty()) object[std::string(key)] = report.*member;
  return object;
}

std::optional<Refusal> readVersion(const Json& root) {
  const auto format = root.find("format");
  // Checked before the version, so that JSON of some other kind is refused as no calculation file
  // rather than as a damaged one.
  if (format == root.end() || *format != kFormatName)
    return Refusal{RecordText::NotCalculationFile, {}};
  const auto version = root.find("version");
  if (version == root.end() || !version->is_number_integer()) return damaged("version");
  // The parser stores non-negative integers as unsigned. Read as signed, 18446744073709551615
  // would become -1 and be refused as damaged instead of newer.
  if (version->is_number_unsigned() ? version->get<std::uint64_t>() > kFormatVersion
                                    : version->get<std::int64_t>() > kFormatVersion)
    return Refusal{RecordText::NewerVersion, {version->dump(), std::to_string(kFormatVersion)}};
  // The number is at most kFormatVersion by now, so reading it as signed loses nothing; 0 and
  // negative versions end here.
  if (version->get<std::int64_t>() < 1) return damaged("version");
  return std::nullopt;
}

std::optional<Refusal> readDocument(const Json& root, Calculation& c) {
  if (!root.is_object()) return Refusal{RecordText::NotCalculationFile, {}};
  // The version comes before the unknown keys: a file of a newer format may hold keys this program
  // does not know, and should be refused for its version, not for the first such key.
  if (auto r = readVersion(root)) return r;
  if (auto r = unknownKeyOf(root, "", kTopLevelKeys)) return r;
  if (auto r = readSelection(root, c)) return r;
  if (auto r = readGiven(root, c)) return r;
  if (auto r = readReport(root, c)) return r;
  return readInformation(root, c);
}

std::string fileText(const Calculation& c, const SaveInfo& info) {
  Json root;
  root["format"] = kFormatName;
  root["version"] = kFormatVersion;
  root["program"] = info.program;
  root["saved"] = info.savedAt;
  root["language"] = info.language;
  root["selection"] = {{"function", functionKey(c.function)},
                       {"formula", formulaKey(c.formula)},
                       {"mode", modeKey(c.mode)}};
  Json given = Json::object();
  for (const GivenValue& value : c.given) {
    const std::string key(fieldKey(value.field));
    // As a double, 1 would be written as "1.0"; the cast writes "1". The public writers run
    // unsavableValue before this, so the value is already known to be 0 or 1.
    if (isWholeNumber(value.field))
      given[key] = static_cast<std::int64_t>(value.value);
    else
      given[key] = value.value;
  }
  root["given"] = std::move(given);
  Json results = Json::object();
  for (const ResultValue& result : c.results)
    results[std::string(fieldKey(result.field))] =
        result.value ? Json(*result.value) : Json(nullptr);
  root["results"] = std::move(results);
  root["messages"] = c.messages;
  if (!c.report.empty()) root["report"] = reportObject(c.report);
  // A text that is not UTF-8 is written with replacement characters rather than refused.
  return root.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

std::optional<Refusal> writeCalculationFile(const Calculation& c, const SaveInfo& info,
                                            std::string& content) {
  if (auto refusal = unsavableValue(c)) return refusal;
  content = fileText(c, info);
  return std::nullopt;
}

std::string writeCalculationFile(const Calculation& c, const SaveInfo& info) {
  std::string content;
  // The third argument selects the overload above, so both forms refuse the same values.
  if (const auto refusal = writeCalculationFile(c, info, content))
    throw std::invalid_argument(refusal->message());
  return content;
}

std::optional<Refusal> readCalculationFile(std::string_view bytes, Calculation& out) {
  if (bytes.size() > kMaxFileBytes)
    return Refusal{RecordText::TooLarge, {std::to_string(kMaxFileBytes / 1024)}};
  const std::size_t end = contentEnd(bytes);
  if (end == 0) return Refusal{RecordText::Empty, {}};
  LimitCheck check(end);
  // This pass builds no tree, so the limits are enforced before Json::parse allocates one for the
  // whole document. If it stops without a refusal of its own, the file is reported as not JSON, at
  // position 0.
  if (!Json::sax_parse(bytes, &check))
    return check.refusal.value_or(Refusal{RecordText::NotJson, {"0"}});
  // The parser takes a NUL between values for the end of the text and never sees what
  // follows it.
  if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos)
    return Refusal{RecordText::NulByte, {std::to_string(nul + 1)}};
  Calculation c;
  // Json::parse throws on a syntax error, but the same bytes have just passed sax_parse, which
  // applies the same grammar. The order of these steps therefore matters.
  if (auto refusal = readDocument(Json::parse(bytes), c)) return refusal;
  out = std::move(c);
  return std::nullopt;
}

std::optional<Refusal> loadCalculationFile(const std::string& path, Calculation& out) {
  std::string bytes;
  // The extra byte tells a file over the limit from one that just fills it: readCalculationFile
  // accepts a size of 65536 bytes and refuses 65537 as too large.
  if (auto refusal = readRegularFile(path, kMaxFileBytes + 1, bytes)) return refusal;
  return readCalculationFile(bytes, out);
}

}  // namespace ovra::records
