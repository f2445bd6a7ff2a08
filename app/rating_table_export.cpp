#include "app/rating_table_export.h"

#include <sstream>

#include "cli/batch_columns.h"
#include "cli/csv_writer.h"
#include "cli/panel_driver.h"
#include "cli/selection.h"
#include "records/record_fields.h"
#include "records/report.h"

namespace ovra {
namespace {

constexpr std::string_view kCommentSeparator = " | ";

// Comment lines in one cell without the blank lines between entries, as the batch joins
// them.
std::string joinedComments(const std::string& messages) {
  std::string text;
  cli::forEachMessageLine(messages, [&text](std::string_view line) {
    if (!text.empty()) text += kCommentSeparator;
    text += line;
  });
  return text;
}

// A cell on one line: a tab or line break would split it.
std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return text;
}

}  // namespace

std::string columnCaption(const std::string& panelCaption) {
  return records::bareCaption(panelCaption);
}

TextGrid ratingTableGrid(const curves::RatingTable& table, const std::string& messagesCaption) {
  TextGrid grid;
  for (const curves::GivenValue& given : table.selection.given)
    grid.header.push_back(columnCaption(given.caption));
  for (const std::string& caption : table.resultCaptions)
    grid.header.push_back(columnCaption(caption));
  grid.header.push_back(messagesCaption);
  grid.rows.reserve(table.rows.size());
  for (const curves::RatingRow& row : table.rows) {
    std::vector<std::string> cells = row.inputs;
    cells.insert(cells.end(), row.results.begin(), row.results.end());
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

std::string batchCsv(const curves::RatingTable& table) {
  const curves::RatingSelection& s = table.selection;
  std::ostringstream out;
  cli::CsvWriter csv(out, ',');
  std::vector<std::string> header = {"function", "formula", "mode"};
  for (const curves::GivenValue& given : s.given)
    header.emplace_back(cli::inputFieldById(given.fieldId)->name);
  for (std::string& name : cli::resultColumnNames()) header.push_back(std::move(name));
  csv.write(std::vector<std::string_view>(header.begin(), header.end()));

  const std::size_t resultColumns = std::size(cli::kResultFields);
  for (const curves::RatingRow& row : table.rows) {
    std::vector<std::string> cells = {std::string(cli::functionName(code(s.function))),
                                      std::string(cli::formulaName(code(s.formula))),
                                      std::string(cli::modeName(code(s.mode)))};
    for (const std::string& input : row.inputs)
      cells.push_back(curves::plainNumberText(input, s.locale));
    const std::size_t first = cells.size();
    cells.resize(first + resultColumns);
    for (std::size_t i = 0; i < table.resultFields.size(); ++i) {
      const auto column = static_cast<std::size_t>(
          &cli::resultField(code(s.function), table.resultFields[i]) - cli::kResultFields);
      cells[first + column] = curves::plainNumberText(row.results[i], s.locale);
    }
    cells.push_back(row.failed ? std::string() : joinedComments(row.messages));
    cells.push_back(row.failed ? row.messages : std::string());
    csv.write(std::vector<std::string_view>(cells.begin(), cells.end()));
  }
  return out.str();
}

}  // namespace ovra
