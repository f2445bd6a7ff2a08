/*
 * Turns a calculated rating table into a grid of strings and writes such a grid as tab-separated
 * text or as an HTML table. The grid's column order, given values, results, then messages, is a
 * contract: shownRatingTable picks its columns by index from it. Cells stay unescaped in the grid,
 * and each writer makes them fit its own format.
 */
#include "app/rating_table_export.h"

#include "panel/panel_script.h"
#include "records/batch_row.h"
#include "records/record_fields.h"
#include "records/report.h"

namespace ovra {
namespace {

// Comment lines in one cell without the blank lines between entries, as the batch joins
// them.
std::string joinedComments(const std::string& messages) {
  std::string text;
  records::joinComments(messages, text);
  return text;
}

// A cell on one line: a tab or line break would split it.
std::string oneLine(std::string text) {
  // Each character is replaced by one space, so "\r\n" leaves two spaces and the length stays the
  // same.
  for (char& c : text)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return text;
}

}  // namespace

TextGrid ratingTableGrid(const curves::RatingTable& table, const std::string& messagesCaption) {
  TextGrid grid;
  for (const curves::GivenValue& given : table.selection.given)
    grid.header.push_back(records::bareCaption(given.caption));
  for (const std::string& caption : table.resultCaptions)
    grid.header.push_back(records::bareCaption(caption));
  grid.header.push_back(messagesCaption);
  grid.rows.reserve(table.rows.size());
  for (const curves::RatingRow& row : table.rows) {
    // The inputs and results must match the header's captions in number and order; nothing is
    // padded, so a shorter row would move its later cells under the wrong captions.
    std::vector<std::string> cells = row.inputs;
    cells.insert(cells.end(), row.results.begin(), row.results.end());
    // A failed row's messages go in as they stand; joining is for the comments of a row that
    // succeeded.
    cells.push_back(row.failed ? row.messages : joinedComments(row.messages));
    grid.rows.push_back(std::move(cells));
  }
  return grid;
}

std::string tabSeparatedText(const TextGrid& grid) {
  std::string out;
  const auto line = [&out](const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) out += '\t';
      out += oneLine(cells[i]);
    }
    out += '\n';
  };
  line(grid.header);
  for (const auto& row : grid.rows) line(row);
  return out;
}

std::string htmlTable(const TextGrid& grid) {
  std::string out = "<table>\n<tr>";
  for (const std::string& cell : grid.header) out += "<th>" + records::escapeHtml(cell) + "</th>";
  out += "</tr>\n";
  for (const auto& row : grid.rows) {
    out += "<tr>";
    for (const std::string& cell : row) out += "<td>" + records::escapeHtml(cell) + "</td>";
    out += "</tr>\n";
  }
  out += "</table>\n";
  return out;
}

}  // namespace ovra
