/*
 * Turns the header cells of a batch into columns with roles, or returns the first reason to refuse
 * them. Names are compared trimmed and in lower case through a parallel list, while the original
 * cells supply the column names. Kept names are checked first, then each column from the left, and
 * last the presence of a function column. The caller's columns are replaced only on success, but a
 * byte order mark is removed from the header even when it is then refused.
 */
#include "records/batch_header.h"

#include <algorithm>

#include "panel/names.h"
#include "records/batch_column_names.h"
#include "records/batch_row.h"

namespace ovra::records {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool isResultColumn(std::string_view name) {
  return name.starts_with(kResultPrefix) || name == kMessagesColumn || name == kErrorColumn;
}

std::optional<Field> givenColumn(std::string_view name) {
  for (const Field field : kGivenColumns)
    if (fieldName(field) == name) return field;
  return std::nullopt;
}

// An earlier batch's output, read again, has every result column. One of those names alone
// is a user's column, which the output would repeat under the same name.
bool holdsEveryResultColumn(const std::vector<std::string>& names) {
  for (const std::string& result : resultColumnNames())
    if (std::find(names.begin(), names.end(), result) == names.end()) return false;
  return true;
}

// The name must already be trimmed and in lower case; only the kept names are brought to that form
// here.
bool isKept(const KeptColumns& kept, const std::string& name) {
  return kept.unknown || std::any_of(kept.names.begin(), kept.names.end(), [&](const auto& k) {
           return lowerCase(trimmedBlanks(k)) == name;
         });
}

}  // namespace

std::string_view trimmedBlanks(std::string_view text) {
  // The test for empty comes first because front and back need at least one character.
  if (text.empty() || (!isBlank(text.front()) && !isBlank(text.back()))) return text;
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<HeaderRefusal> readBatchHeader(std::vector<std::string>& header,
                                             const KeptColumns& kept,
                                             std::vector<HeaderColumn>& columns) {
  using Reason = HeaderRefusal::Reason;
  // Left in place, the mark would count as part of the first name, and a leading "function" would
  // not be recognised.
  if (!header.empty() && header[0].starts_with(kByteOrderMark))
    header[0].erase(0, kByteOrderMark.size());
  std::vector<std::string> lowered;
  for (const std::string& name : header) lowered.push_back(lowerCase(trimmedBlanks(name)));
  for (const std::string& name : kept.names)
    if (std::find(lowered.begin(), lowered.end(), lowerCase(trimmedBlanks(name))) == lowered.end())
      return HeaderRefusal{Reason::KeptColumnMissing, name, {}};
  const bool earlierOutput = holdsEveryResultColumn(lowered);
  std::vector<HeaderColumn> read;
  bool hasFunction = false;
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string& name = lowered[i];
    // Counted on the compared names, so "Mode" and " mode " clash, and so do two blank cells.
    if (std::count(lowered.begin(), lowered.end(), name) > 1)
      return HeaderRefusal{Reason::RepeatedColumn, name, {}};
    HeaderColumn column{std::string(trimmedBlanks(header[i])), ColumnRole::PassThrough};
    if (name == kFunctionColumn) {
      column.role = ColumnRole::Function;
      hasFunction = true;
    } else if (name == kFormulaColumn) {
      column.role = ColumnRole::Formula;
    } else if (name == kModeColumn) {
      column.role = ColumnRole::Mode;
    } else if (const std::optional<Field> field = givenColumn(name)) {
      column.role = ColumnRole::Input;
      column.field = *field;
    } else if (isResultColumn(name)) {
      // This branch comes before the one for kept columns, so keeping a result name does not let
      // it through on its own.
      if (!earlierOutput) return HeaderRefusal{Reason::ResultColumnName, header[i], {}};
      column.role = ColumnRole::Dropped;
    } else if (isKept(kept, name)) {
      column.name = header[i];  // copied as it is, blanks and all
    } else {
      return HeaderRefusal{Reason::UnknownColumn, header[i], nearestColumnName(name)};
    }
    read.push_back(std::move(column));
  }
  if (!hasFunction) return HeaderRefusal{Reason::NoFunctionColumn, {}, {}};
  columns = std::move(read);
  return std::nullopt;
}

}  // namespace ovra::records
