/*
 * Rearranges a rating table's grid for the dialog and rounds the given values as the panel would.
 * shownRatingTable works out one column order and applies it to the headings and to two copies of
 * the rows: "full" keeps the texts as they came, while "shown" passes the given values through
 * asShownByThePanel. Both grids therefore have the same shape, as RatingTableModel needs.
 */
#include "app/rating_table_shown.h"

#include <cmath>

#include "number_text/number_text.h"
#include "panel/fields.h"
#include "texts/calc_error.h"

namespace ovra {
namespace {

constexpr double kMisstatement = 0.005;  // largest share by which rounding may change a value

// A heading with the column group under it, on a line of its own.
std::string marked(const std::string& caption, const std::string& group) {
  return caption + "\n(" + group + ")";
}

}  // namespace

std::string asShownByThePanel(std::int16_t fieldId, const std::string& text,
                              const NumberLocale& locale) {
  const std::optional<Field> field = inputField(fieldId);
  if (!field || fieldSpec(*field).pattern == nullptr) return text;
  try {
    const double value = textToDouble(text, locale);
    const std::string shown = formatPattern(value, fieldSpec(*field).pattern, locale);
    // 0.5 mm stays 0.5, not 0.50; 0.25 mm/m stays 0.25: the slope's "0.0" would misstate it.
    const double error = std::abs(textToDouble(shown, locale) - value);
    // 39.8908253296806 shown as 39.9 is off by about 0.009, under the limit of about 0.199, so
    // 39.9 is used. 0.25 rounded to one decimal is off by about 0.05 against a limit of 0.00125,
    // so the text stays. An error of zero means the pattern changed only the look, and the text
    // stays too.
    return error > 0 && error <= kMisstatement * std::abs(value) ? shown : text;
  } catch (const CalcError&) {
    return text;
  }
}

ShownRatingTable shownRatingTable(const curves::RatingTable& table, const TextGrid& grid,
                                  const std::string& inputs, const std::string& results) {
  const std::size_t given = table.selection.given.size();
  const std::size_t outputs = table.resultCaptions.size();
  // Grid columns: the given values, the results, the messages.
  std::vector<std::size_t> order{table.varied};
  // With three given values, the second one varied (index 1), and two results, the order becomes
  // 1, 3, 4, 0, 2, 5.
  for (std::size_t i = 0; i < outputs; ++i) order.push_back(given + i);
  for (std::size_t i = 0; i < given; ++i)
    if (i != table.varied) order.push_back(i);
  order.push_back(given + outputs);

  // Captions are compared and marked from the untouched grid.header, so a caption that matches
  // more than once still gets its group only once.
  std::vector<std::string> header = grid.header;
  for (std::size_t g = 0; g < given; ++g)
    for (std::size_t r = 0; r < outputs; ++r)
      if (grid.header[g] == grid.header[given + r]) {
        header[g] = marked(grid.header[g], inputs);
        header[given + r] = marked(grid.header[given + r], results);
      }

  ShownRatingTable out;
  for (std::size_t column : order) {
    out.shown.header.push_back(header[column]);
    out.full.header.push_back(header[column]);
  }
  for (const auto& row : grid.rows) {
    std::vector<std::string> shown, full;
    for (std::size_t column : order) {
      full.push_back(row[column]);
      // Only the given values have a field id to look up; the test on column also keeps the index
      // within selection.given. Results and messages are copied unchanged.
      shown.push_back(column < given ? asShownByThePanel(table.selection.given[column].fieldId,
                                                         row[column], table.selection.locale)
                                     : row[column]);
    }
    out.shown.rows.push_back(std::move(shown));
    out.full.rows.push_back(std::move(full));
  }
  return out;
}

}  // namespace ovra
