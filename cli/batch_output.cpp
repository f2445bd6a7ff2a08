#include "cli/batch_output.h"

#include "cli/text_bytes.h"
#include "cli/usage_error.h"
#include "records/batch_row.h"
#include "texts/calc_error.h"

namespace ovra::cli {
namespace {

constexpr std::string_view kWarningPrefix = "[WRN";

}  // namespace

RowTally& RowTally::operator+=(const RowTally& other) {
  rows += other.rows;
  withResults += other.withResults;
  withError += other.withError;
  withWarnings += other.withWarnings;
  return *this;
}

BatchOutput::BatchOutput(char delimiter, JsonForm json, const BatchColumns& columns)
    : json_(json),
      columns_(columns),
      csv_(delimiter),
      jsonParts_(json, columns),
      csvPlaces_(columns),
      csvComments_(&records::joinComments),
      escaped_(columns.columns().size()) {}

// A header name that is not plain text is shown escaped, like a cell.
std::string BatchOutput::header() const {
  if (json_ != JsonForm::None) return {};
  std::vector<std::string> names;
  for (const std::size_t i : columns_.kept())
    names.push_back(escapedBytes(columns_.columns()[i].name));
  for (std::string& name : records::resultColumnNames()) names.push_back(std::move(name));
  std::string line;
  csv_.append(std::vector<std::string_view>(names.begin(), names.end()), line);
  return line;
}

void BatchOutput::writeRow(std::uint64_t row, const std::vector<std::string>& cells,
                           std::size_t cellCount, std::string& out, RowTally& tally) {
  calculated_ = false;
  error_.clear();
  try {
    columns_.request(cells, cellCount, request_);
    // Labels only where a line shows them.
    panels_.run(request_, json_ != JsonForm::None, calc_, json_ == JsonForm::Full);
    calculated_ = true;
    if (calc_.failed) error_ = calc_.messages;
  } catch (const UsageError& error) {
    error_ = error.what();
  }
  ++tally.rows;
  if (!error_.empty()) {
    ++tally.withError;
  } else {
    ++tally.withResults;
    if (calc_.messages.find(kWarningPrefix) != std::string::npos) ++tally.withWarnings;
  }
  if (json_ != JsonForm::None)
    writeJson(row, cells, out);
  else
    writeCsv(cells, out);
}

// A cell as the output shows it: unchanged when it is plain text, its odd bytes escaped
// otherwise.
std::string_view BatchOutput::shown(std::size_t column, std::string_view cell) {
  if (isPlainText(cell)) return cell;
  escaped_[column] = escapedBytes(cell, true);
  return escaped_[column];
}

// What an input, formula or mode cell shows after a calculation: the value the run used,
// which for an empty cell is the default; other cells, and every cell of a refused row, as
// they were.
std::string_view BatchOutput::usedValue(std::size_t kept, std::string_view cell) const {
  if (!calculated_) return cell;
  switch (columns_.columns()[columns_.kept()[kept]].role) {
    case BatchColumns::Role::Formula:
      return formulaName(calc_.formula);
    case BatchColumns::Role::Mode:
      return modeName(calc_.mode);
    case BatchColumns::Role::Input: {
      const int row = csvPlaces_.inputRow(kept);
      return row == CsvPlaces::kCell ? cell : std::string_view(calc_.inputs[row].text);
    }
    default:
      return cell;
  }
}

// The kept cells (a short row padded, a long one cut to the header), the result texts, the
// comments and the error.
void BatchOutput::writeCsv(const std::vector<std::string>& cells, std::string& out) {
  const auto& columns = columns_.columns();
  const auto& kept = columns_.kept();
  fields_.assign(kept.size() + records::kResultColumnCount + 2, std::string_view());
  if (calculated_) csvPlaces_.follow(calc_);
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const std::size_t i = kept[k];
    if (i >= cells.size()) continue;
    // A copied cell is the user's own: byte for byte, whatever it holds.
    fields_[k] = columns[i].role == BatchColumns::Role::PassThrough
                     ? std::string_view(cells[i])
                     : shown(i, usedValue(k, cells[i]));
  }
  if (calculated_) {
    for (std::size_t r = 0; r < calc_.results.size(); ++r)
      fields_[kept.size() + csvPlaces_.resultColumn(r)] = calc_.results[r].text;
    if (!calc_.failed) fields_[fields_.size() - 2] = csvComments_.of(calc_.messages);
  }
  fields_.back() = error_;
  csv_.append(fields_, out);
}

}  // namespace ovra::cli
