/*
 * Reads a markdown text line by line and collects the tables that follow its marker comments,
 * turning each table row into a role, quantity, key and value with its line number. Roles are
 * translated to the English ones on the way, so that callers compare against one set of words
 * whatever the document's language. Numbers stay text in the rows; a separate function parses them
 * together with the precision they were written to. Malformed input ends in a std::runtime_error,
 * in the table reader with the line number in its message.
 */
#include "tests/docs/reference_examples.h"

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace ovra::docs {
namespace {

const std::regex kMarker(R"(^<!-- checked example: (.+) -->\s*$)");
const std::regex kSeparatorRow(R"(^\|(\s*:?-+:?\s*\|)+\s*$)");
// Groups: sign, integer digits, decimals, exponent. writtenNumber relies on the positions of
// groups 3 and 4.
const std::regex kNumber(R"(^(-?)(\d+)(?:\.(\d+))?(?:[eE]([+-]?\d+))?$)");

// The carriage return is cut at the end too, because readFile opens in binary mode and keeps CRLF
// line ends.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The line must start with "|", which readExamples checks before calling. A row whose last cell is
// blank comes back one cell short, so readExamples rejects it.
std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> result;
  std::stringstream row(line.substr(1));  // after the opening "|"
  std::string cell;
  while (std::getline(row, cell, '|')) result.push_back(trimmed(cell));
  if (!result.empty() && result.back().empty()) result.pop_back();  // after the closing "|"
  return result;
}

// The size check keeps a lone backtick from counting as both the opening and the closing quote.
std::string unquoted(const std::string& key) {
  if (key.size() >= 2 && key.front() == '`' && key.back() == '`')
    return key.substr(1, key.size() - 2);
  return key;
}

// [[noreturn]] lets canonicalRole end in this call without a return statement.
[[noreturn]] void fail(int line, const std::string& why) {
  throw std::runtime_error("technical reference, line " + std::to_string(line) + ": " + why);
}

std::string canonicalRole(const std::string& role, const Dialect& dialect, int line) {
  if (role == dialect.choice) return "choice";
  if (role == dialect.given) return "given";
  if (role == dialect.shown) return "shown";
  if (role == dialect.step) return "step";
  fail(line, "the role \"" + role + "\" is none of " + dialect.choice + ", " + dialect.given +
                 ", " + dialect.shown + ", " + dialect.step);
}

}  // namespace

std::vector<WorkedExample> readExamples(const std::string& markdown, const Dialect& dialect) {
  std::vector<WorkedExample> examples;
  std::istringstream in(markdown);
  std::string line;
  int number = 0;
  // Points into `examples`. A push_back may move the elements, so the pointer is taken anew right
  // after each one and not used in between.
  WorkedExample* open = nullptr;  // the example whose table is being read
  int tableLines = 0;
  while (std::getline(in, line)) {
    ++number;
    std::smatch marker;
    if (std::regex_match(line, marker, kMarker)) {
      // Checked before the new example is added, while `open` still points to the previous one.
      if (open && open->rows.empty()) fail(open->line, "the example has no table");
      examples.push_back({marker[1].str(), number, {}});
      open = &examples.back();
      tableLines = 0;
      continue;
    }
    if (!open) continue;
    const std::string text = trimmed(line);
    if (text.empty() && tableLines == 0) continue;  // between the marker and its table
    if (text.empty() || text.front() != '|') {
      if (open->rows.empty()) fail(open->line, "the example has no table");
      open = nullptr;
      continue;
    }
    ++tableLines;
    // The header is recognised by its position and the dashes by their shape, so the column titles
    // may be in any language.
    if (tableLines == 1 || std::regex_match(text, kSeparatorRow)) continue;  // the header
    const std::vector<std::string> row = cells(text);
    if (row.size() != 4) fail(number, "a row needs role, quantity, key and value");
    const std::string role = canonicalRole(row[0], dialect, number);
    const std::string key = unquoted(row[2]);
    // Only the messages row is translated: "keine" in a German table becomes "none", while the
    // same word under another key stays as written.
    const std::string value = key == "messages" && row[3] == dialect.none ? "none" : row[3];
    open->rows.push_back({role, row[1], key, value, number});
  }
  // A marker near the end of the text has no later line that would report its missing table.
  if (open && open->rows.empty()) fail(open->line, "the example has no table");
  return examples;
}

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The half unit follows from the decimals and the exponent. "2.6046E+05" has 4 decimals and
// exponent 5, so it is 0.5 * 10^(5 - 4) = 5 and the number means 260460 ± 5. For "0.1657" it is
// 0.00005, and for a whole number such as "-3" it is 0.5.
WrittenNumber writtenNumber(std::string text, char decimalSeparator) {
  for (char& c : text)
    if (c == decimalSeparator) c = '.';
  std::smatch parts;
  if (!std::regex_match(text, parts, kNumber)) throw std::runtime_error("not a number: " + text);
  // An unmatched group has length 0, so a number without decimals needs no special case.
  const int decimals = static_cast<int>(parts[3].length());
  const int exponent = parts[4].matched ? std::stoi(parts[4].str()) : 0;
  return {std::stod(text), 0.5 * std::pow(10.0, exponent - decimals)};
}

}  // namespace ovra::docs
