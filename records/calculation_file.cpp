#include "records/calculation_file.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "records/record_fields.h"
#include "records/savable_values.h"

namespace ovra::records {
namespace {

using Json = nlohmann::ordered_json;

// A first pass over the bytes that checks them against the limits and the JSON grammar
// before any document is built, so a hostile file costs no more than its size.
class LimitCheck final : public nlohmann::json_sax<Json> {
 public:
  explicit LimitCheck(std::size_t contentEnd) : contentEnd_(contentEnd) {}

  std::optional<Refusal> refusal;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t& value) override { return fits(value); }
  bool binary(binary_t&) override { return true; }
  // A key given twice would leave the reader to pick one of its values unseen.
  bool key(string_t& value) override {
    lastKey_ = value;
    if (!fits(value)) return false;
    if (keys_.back().insert(value).second) return true;
    refusal = Refusal{RecordText::RepeatedKey, {value}};
    return false;
  }
  bool start_object(std::size_t) override {
    keys_.emplace_back();
    return enter();
  }
  bool end_object() override {
    keys_.pop_back();
    return leave();
  }
  bool start_array(std::size_t) override { return enter(); }
  bool end_array() override { return leave(); }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& error) override {
    // The parser stopped at the end of what the file holds: the rest is missing.
    if (error.id == kNumberOverflow)
      refusal = Refusal{RecordText::ValueOutOfRange, {lastKey_}};
    else if (position > contentEnd_)
      refusal = Refusal{RecordText::Truncated, {}};
    else
      refusal = Refusal{RecordText::NotJson, {std::to_string(position)}};
    return false;
  }

 private:
  bool fits(const string_t& value) {
    if (value.size() <= kMaxStringBytes) return true;
    refusal = Refusal{RecordText::StringTooLong, {std::to_string(kMaxStringBytes)}};
    return false;
  }
  bool enter() {
    if (++depth_ <= kMaxDepth) return true;
    refusal = Refusal{RecordText::TooDeep, {std::to_string(kMaxDepth)}};
    return false;
  }
  bool leave() {
    --depth_;
    return true;
  }

  static constexpr int kNumberOverflow = 406;  // the parser's id for a number beyond a double

  std::size_t contentEnd_;                   // bytes up to the last one that is not white space
  std::string lastKey_;                      // the entry whose value the parser is reading
  std::vector<std::set<std::string>> keys_;  // of each object being read, the keys so far
  int depth_ = 0;
};

std::size_t contentEnd(std::string_view bytes) {
  const std::size_t last = bytes.find_last_not_of(" \t\r\n");
  return last == std::string_view::npos ? 0 : last + 1;
}

Refusal damaged(std::string_view entry) { return {RecordText::Damaged, {std::string(entry)}}; }

// The choice named by `object[key]`, through `byKey`.
template <typename Choice, typename ByKey>
std::optional<Refusal> readChoice(const Json& object, const char* key, const char* entry,
                                  ByKey byKey, Choice& choice) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return damaged(entry);
  const auto found = byKey(it->get_ref<const std::string&>());
  if (!found) return Refusal{RecordText::UnknownChoice, {entry, it->get<std::string>()}};
  choice = *found;
  return std::nullopt;
}

std::optional<Refusal> readSelection(const Json& root, Calculation& c) {
  const auto it = root.find("selection");
  if (it == root.end() || !it->is_object()) return damaged("selection");
  if (auto r = readChoice(*it, "function", "selection.function", functionByKey, c.function))
    return r;
  if (auto r = readChoice(*it, "formula", "selection.formula", formulaByKey, c.formula)) return r;
  return readChoice(*it, "mode", "selection.mode", modeByKey, c.mode);
}

std::optional<Refusal> readGivenValue(const std::string& key, const Json& value, Calculation& c) {
  const auto field = givenFieldByKey(key);
  if (!field) return Refusal{RecordText::UnknownField, {key}};
  if (!value.is_number()) return Refusal{RecordText::ValueNotNumber, {key}};
  const double number = value.get<double>();
  if (!std::isfinite(number)) return Refusal{RecordText::ValueOutOfRange, {key}};
  if (isWholeNumber(*field) && !isSewageTypeCode(number))
    return Refusal{RecordText::NotWholeNumber, {key, "0", "1"}};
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
    if (!it->is_object()) return damaged("results");
    for (const auto& [key, value] : it->items()) {
      const auto field = fieldByKey(key);
      if (!field) continue;
      ResultValue result{*field, std::nullopt};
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
constexpr std::pair<const char*, std::string ReportFields::*> kReportKeys[] = {
    {"project", &ReportFields::project},
    {"reach", &ReportFields::reach},
    {"engineer", &ReportFields::engineer},
    {"revision", &ReportFields::revision},
};

std::optional<Refusal> readReport(const Json& root, Calculation& c) {
  const auto it = root.find("report");
  if (it == root.end()) return std::nullopt;
  if (!it->is_object()) return damaged("report");
  for (const auto& item : it->items()) {
    // Named copies: clang 14 cannot capture a structured binding in the lambda below.
    const std::string& key = item.key();
    const Json& value = item.value();
    const auto known = std::find_if(std::begin(kReportKeys), std::end(kReportKeys),
                                    [&key](const auto& entry) { return key == entry.first; });
    if (known == std::end(kReportKeys)) return Refusal{RecordText::UnknownField, {"report." + key}};
    if (!value.is_string()) return damaged("report." + key);
    c.report.*(known->second) = value.get<std::string>();
  }
  return std::nullopt;
}

Json reportObject(const ReportFields& report) {
  Json object = Json::object();
  for (const auto& [key, member] : kReportKeys)
    if (!(report.*member).empty()) object[key] = report.*member;
  return object;
}

std::optional<Refusal> readVersion(const Json& root) {
  const auto format = root.find("format");
  if (format == root.end() || *format != kFormatName)
    return Refusal{RecordText::NotCalculationFile, {}};
  const auto version = root.find("version");
  if (version == root.end() || !version->is_number_integer()) return damaged("version");
  if (version->is_number_unsigned() ? version->get<std::uint64_t>() > kFormatVersion
                                    : version->get<std::int64_t>() > kFormatVersion)
    return Refusal{RecordText::NewerVersion, {version->dump(), std::to_string(kFormatVersion)}};
  if (version->get<std::int64_t>() < 1) return damaged("version");
  return std::nullopt;
}

std::optional<Refusal> readDocument(const Json& root, Calculation& c) {
  if (!root.is_object()) return Refusal{RecordText::NotCalculationFile, {}};
  if (auto r = readVersion(root)) return r;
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
  if (!Json::sax_parse(bytes, &check))
    return check.refusal.value_or(Refusal{RecordText::NotJson, {"0"}});
  // The parser takes a NUL between values for the end of the text and never sees what
  // follows it.
  if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos)
    return Refusal{RecordText::NulByte, {std::to_string(nul + 1)}};
  Calculation c;
  if (auto refusal = readDocument(Json::parse(bytes), c)) return refusal;
  out = std::move(c);
  return std::nullopt;
}

std::optional<Refusal> loadCalculationFile(const std::string& path, Calculation& out) {
  std::string bytes;
  if (auto refusal = readRegularFile(path, kMaxFileBytes + 1, bytes)) return refusal;
  return readCalculationFile(bytes, out);
}

}  // namespace ovra::records
