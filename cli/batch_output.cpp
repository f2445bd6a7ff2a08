#include "cli/batch_output.h"

#include <optional>

#include "cli/calc_output.h"
#include "cli/panel_driver.h"
#include "cli/usage_error.h"

namespace ovra::cli {
namespace {

constexpr std::string_view kCommentSeparator = " | ";

BatchOutput::RowOutcome runRow(StartedPanels& panels, const BatchColumns& columns,
                               const std::vector<std::string>& cells, std::size_t cellCount) {
  BatchOutput::RowOutcome row;
  try {
    row.calc = panels.run(columns.request(cells, cellCount));
    if (row.calc->failed) row.error = row.calc->messages;
  } catch (const UsageError& error) {
    row.error = error.what();
  }
  return row;
}

std::string joinedComments(const CalcOutcome& outcome) {
  std::string text;
  for (const std::string& line : messageLines(outcome.messages))
    text += (text.empty() ? "" : std::string(kCommentSeparator)) + line;
  return text;
}

// The text of the result box `field` shows, empty when the selection has no such box.
std::string_view resultText(const CalcOutcome& outcome, const ResultField& field) {
  for (const ShownRow& row : outcome.results)
    if (row.fieldId == field.fieldId &&
        resultField(outcome.function, row.fieldId).name == field.name)
      return row.text;
  return {};
}

}  // namespace

BatchOutput::BatchOutput(std::ostream& out, char delimiter, bool json, const BatchColumns& columns)
    : out_(out), json_(json), columns_(columns), csv_(out, delimiter) {
  if (json_) return;
  std::vector<std::string> names = columns.names();
  for (std::string& name : resultColumnNames()) names.push_back(std::move(name));
  csv_.write(std::vector<std::string_view>(names.begin(), names.end()));
}

bool BatchOutput::writeRow(const std::vector<std::string>& cells, std::size_t cellCount) {
  ++rows_;
  const RowOutcome row = runRow(panels_, columns_, cells, cellCount);
  if (json_)
    writeJson(row, cells);
  else
    writeCsv(row, cells);
  return row.error.empty();
}

void BatchOutput::writeJson(const RowOutcome& row, const std::vector<std::string>& cells) {
  const std::vector<std::string>& names = columns_.names();
  nlohmann::ordered_json input = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < names.size(); ++i) input[names[i]] = i < cells.size() ? cells[i] : "";
  nlohmann::ordered_json line = {{"row", rows_}, {"input", input}};
  if (row.calc) line.update(toJson(*row.calc));
  line["error"] =
      row.error.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(row.error);
  out_ << line.dump() << '\n';
}

// The input cells again (a short row padded, a long one cut to the header), the result
// texts, the comments and the error.
void BatchOutput::writeCsv(const RowOutcome& row, const std::vector<std::string>& cells) {
  std::vector<std::string_view> fields;
  for (std::size_t i = 0; i < columns_.names().size(); ++i)
    fields.push_back(i < cells.size() ? std::string_view(cells[i]) : std::string_view());
  for (const ResultField& field : kResultFields)
    fields.push_back(row.calc ? resultText(*row.calc, field) : std::string_view());
  const std::string comments = row.calc && !row.calc->failed ? joinedComments(*row.calc) : "";
  fields.push_back(comments);
  fields.push_back(row.error);
  csv_.write(fields);
}

}  // namespace ovra::cli
