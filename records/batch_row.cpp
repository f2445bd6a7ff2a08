/*
 * Builds the part of a batch row that follows the input columns: the header names, the column a
 * result box belongs to, and the cell texts. The order of kResultColumns sets both the names and
 * the positions, so header and cells stay in step. Numbers are rewritten as text, without being
 * parsed.
 */
#include "records/batch_row.h"

#include <stdexcept>

#include "panel/names.h"
#include "panel/panel_script.h"

namespace ovra::records {
namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  // An empty separator, as plainNumbers() has for groups, would match at every position and the
  // loop would never end.
  if (from.empty()) return;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
}

}  // namespace

std::vector<std::string> resultColumnNames() {
  std::vector<std::string> names;
  for (const Field field : kResultColumns)
    names.push_back(std::string(kResultPrefix) + std::string(fieldName(field)));
  names.emplace_back(kMessagesColumn);
  names.emplace_back(kErrorColumn);
  return names;
}

Field resultField(Function function, std::int16_t fieldId) {
  if (const std::optional<Field> shown = outputField(function, fieldId)) return *shown;
  throw std::logic_error("no result field " + std::to_string(fieldId));
}

std::size_t resultColumn(Function function, std::int16_t fieldId) {
  const Field field = resultField(function, fieldId);
  for (std::size_t i = 0; i < kResultColumnCount; ++i)
    if (kResultColumns[i] == field) return i;
  throw std::logic_error("no result column for field " + std::to_string(fieldId));
}

void joinComments(std::string_view messages, std::string& text) {
  text.clear();
  forEachMessageLine(messages, [&text](std::string_view line) {
    if (!text.empty()) text += kCommentSeparator;
    text += line;
  });
}

std::string plainNumberText(std::string_view text, const NumberLocale& locale) {
  std::string plain(text);
  // Group separators go first: "1.234,5" with dot groups and a decimal comma becomes "1234,5",
  // then "1234.5". The other order would strip the new decimal dot too and give "12345".
  replaceAll(plain, locale.groupSeparator, "");
  // A no-break space as group separator also accepts a plain space, as the reader does.
  if (locale.groupSeparator == "\u00A0" || locale.groupSeparator == "\u202F")
    replaceAll(plain, " ", "");
  replaceAll(plain, locale.decimalSeparator, ".");
  return plain;
}

}  // namespace ovra::records
