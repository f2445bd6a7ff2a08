/*
 * Writes a rating table as comma-separated text, one header line and then one line per table row.
 * The selection is the same for the whole table, so its three names are repeated on each line. The
 * header and the rows are built separately and must keep the same column order.
 */
#include "records/rating_table_csv.h"

#include <sstream>

#include "panel/names.h"
#include "records/batch_row.h"
#include "records/csv_writer.h"

namespace ovra::records {

std::string batchCsv(const curves::RatingTable& table) {
  const curves::RatingSelection& s = table.selection;
  std::ostringstream out;
  CsvWriter csv(out, ',');
  std::vector<std::string> header = {"function", "formula", "mode"};
  // Each given id must belong to an input field, as the result of inputField is dereferenced
  // directly.
  for (const curves::GivenValue& given : s.given)
    header.emplace_back(fieldName(*inputField(given.fieldId)));
  // The last names added, so they have to cover the result cells and the two message cells that
  // end each row.
  for (std::string& name : resultColumnNames()) header.push_back(std::move(name));
  csv.write(std::vector<std::string_view>(header.begin(), header.end()));

  std::string comments;
  for (const curves::RatingRow& row : table.rows) {
    std::vector<std::string> cells = {std::string(functionName(s.function)),
                                      std::string(formulaName(s.formula).option),
                                      std::string(modeName(s.mode))};
    for (const std::string& input : row.inputs) cells.push_back(plainNumberText(input, s.locale));
    const std::size_t first = cells.size();
    // Result columns the table does not compute stay as empty cells. With three names and two
    // inputs `first` is 5, so a field in result column 2 lands in cells[7].
    cells.resize(first + kResultColumnCount);
    // resultFields and row.results run in parallel: the same index gives a field and its value.
    for (std::size_t i = 0; i < table.resultFields.size(); ++i)
      cells[first + resultColumn(s.function, table.resultFields[i])] =
          plainNumberText(row.results[i], s.locale);
    joinComments(row.messages, comments);
    // Both cells are always written, one of them empty, so that failed and successful rows have
    // equal length: a failed row's messages go under error, another's under messages.
    cells.push_back(row.failed ? std::string() : comments);
    cells.push_back(row.failed ? row.messages : std::string());
    csv.write(std::vector<std::string_view>(cells.begin(), cells.end()));
  }
  return out.str();
}

}  // namespace ovra::records
