#include "cli/batch_output.h"

#include "cli/calc_output.h"
#include "cli/panel_driver.h"
#include "cli/usage_error.h"

namespace ovra::cli {
namespace {

constexpr std::string_view kCommentSeparator = " | ";

// The comment lines in one cell, without the blank lines between entries.
void joinComments(const std::string& messages, std::string& text) {
  text.clear();
  forEachMessageLine(messages, [&text](std::string_view line) {
    if (!text.empty()) text += kCommentSeparator;
    text += line;
  });
}

// Position among the result columns of the result in `fieldId`, named as `function` names it.
std::size_t resultColumn(std::int16_t function, std::int16_t fieldId) {
  return static_cast<std::size_t>(&resultField(function, fieldId) - kResultFields);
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
  calculated_ = false;
  error_.clear();
  try {
    panels_.run(columns_.request(cells, cellCount), json_, calc_);
    calculated_ = true;
    if (calc_.failed) error_ = calc_.messages;
  } catch (const UsageError& error) {
    error_ = error.what();
  }
  if (json_)
    writeJson(cells);
  else
    writeCsv(cells);
  return error_.empty();
}

void BatchOutput::writeJson(const std::vector<std::string>& cells) {
  const std::vector<std::string>& names = columns_.names();
  nlohmann::ordered_json input = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < names.size(); ++i) input[names[i]] = i < cells.size() ? cells[i] : "";
  nlohmann::ordered_json line = {{"row", rows_}, {"input", input}};
  if (calculated_) line.update(toJson(calc_));
  line["error"] = error_.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(error_);
  // Cells are whatever bytes the file holds, but JSON is UTF-8: a byte that is not becomes
  // U+FFFD instead of ending the batch.
  out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

// The input cells again (a short row padded, a long one cut to the header), the result
// texts, the comments and the error.
void BatchOutput::writeCsv(const std::vector<std::string>& cells) {
  const std::size_t inputs = columns_.names().size();
  fields_.assign(inputs + std::size(kResultFields), std::string_view());
  for (std::size_t i = 0; i < inputs && i < cells.size(); ++i) fields_[i] = cells[i];
  comments_.clear();
  if (calculated_) {
    // Each shown result in its column; a layout holds each field id once.
    for (const ShownRow& result : calc_.results)
      fields_[inputs + resultColumn(calc_.function, result.fieldId)] = result.text;
    if (!calc_.failed) joinComments(calc_.messages, comments_);
  }
  fields_.push_back(comments_);
  fields_.push_back(error_);
  csv_.write(fields_);
}

}  // namespace ovra::cli
