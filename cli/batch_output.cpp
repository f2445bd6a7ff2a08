#include "cli/batch_output.h"

#include "cli/json_text.h"
#include "cli/text_bytes.h"
#include "cli/usage_error.h"
#include "texts/calc_error.h"

namespace ovra::cli {
namespace {

constexpr std::string_view kWarningPrefix = "[WRN";

// The number an input box's text reads as; none for a text that is not one (a box the
// layout could not fill).
std::optional<double> numberIn(const std::string& text) {
  try {
    return textToDouble(text, cliNumbers());
  } catch (const CalcError&) {
    return std::nullopt;
  }
}

void appendRow(std::string& out, std::string_view name, std::string_view unit, const ShownRow& row,
               std::optional<double> value) {
  out += '{';
  json::appendKey(out, "name");
  json::appendString(out, name);
  out += ',';
  json::appendKey(out, "label");
  json::appendString(out, row.label);
  out += ',';
  json::appendKey(out, "unit");
  json::appendString(out, unit);
  out += ',';
  json::appendKey(out, "text");
  json::appendString(out, row.text);
  out += ',';
  json::appendKey(out, "value");
  if (value)
    json::appendNumber(out, *value);
  else
    out += "null";
  out += '}';
}

}  // namespace

RowTally& RowTally::operator+=(const RowTally& other) {
  rows += other.rows;
  withResults += other.withResults;
  withError += other.withError;
  withWarnings += other.withWarnings;
  return *this;
}

BatchOutput::BatchOutput(char delimiter, bool json, const BatchColumns& columns)
    : json_(json), columns_(columns), csv_(delimiter), escaped_(columns.columns().size()) {}

// A header name that is not plain text is shown escaped, like a cell.
std::string BatchOutput::header() const {
  if (json_) return {};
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
    panels_.run(columns_.request(cells, cellCount), json_, calc_);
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
  if (json_)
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
std::string_view BatchOutput::usedValue(const BatchColumns::Column& column,
                                        std::string_view cell) const {
  if (!calculated_) return cell;
  switch (column.role) {
    case BatchColumns::Role::Formula:
      return formulaName(calc_.formula);
    case BatchColumns::Role::Mode:
      return modeName(calc_.mode);
    case BatchColumns::Role::Input:
      if (!takesGivenValue(static_cast<Function>(calc_.function), static_cast<Mode>(calc_.mode),
                           column.field->fieldId()))
        return cell;
      for (const ShownRow& input : calc_.inputs)
        if (input.fieldId == column.field->fieldId()) return input.text;
      return cell;
    default:
      return cell;
  }
}

// Every line has the same members: a refused row has no selection (null) and empty lists.
void BatchOutput::writeJson(std::uint64_t row, const std::vector<std::string>& cells,
                            std::string& out) {
  const auto& columns = columns_.columns();
  out += '{';
  json::appendKey(out, "row");
  out += std::to_string(row);
  out += ',';
  json::appendKey(out, "input");
  out += '{';
  bool first = true;
  for (const std::size_t i : columns_.kept()) {
    if (!first) out += ',';
    first = false;
    json::appendString(out, columns[i].name);
    out += ':';
    json::appendString(out, i < cells.size() ? std::string_view(cells[i]) : std::string_view());
  }
  out += "},";
  const auto selection = [&](std::string_view key, std::string_view name) {
    json::appendKey(out, key);
    if (calculated_)
      json::appendString(out, name);
    else
      out += "null";
    out += ',';
  };
  selection("function", calculated_ ? functionName(calc_.function) : "");
  selection("formula", calculated_ ? formulaName(calc_.formula) : "");
  selection("mode", calculated_ ? modeName(calc_.mode) : "");
  json::appendKey(out, "inputs");
  out += '[';
  if (calculated_) {
    for (std::size_t i = 0; i < calc_.inputs.size(); ++i) {
      const ShownRow& input = calc_.inputs[i];
      const InputField* field = inputFieldById(input.fieldId);
      if (i > 0) out += ',';
      appendRow(out, field ? field->name : "", field ? field->unit() : "", input,
                numberIn(input.text));
    }
  }
  out += "],";
  json::appendKey(out, "results");
  out += '[';
  if (calculated_) {
    for (std::size_t i = 0; i < calc_.results.size(); ++i) {
      const ShownRow& result = calc_.results[i];
      const Field field =
          records::resultField(static_cast<Function>(calc_.function), result.fieldId);
      if (i > 0) out += ',';
      appendRow(out, fieldName(field), fieldSpec(field).unit, result, result.value);
    }
  }
  out += "],";
  json::appendKey(out, "comments");
  out += '[';
  if (calculated_ && !calc_.failed) {
    first = true;
    forEachMessageLine(calc_.messages, [&](std::string_view line) {
      if (!first) out += ',';
      first = false;
      json::appendString(out, line);
    });
  }
  out += "],";
  json::appendKey(out, "error");
  if (error_.empty())
    out += "null";
  else
    json::appendString(out, error_);
  out += "}\n";
}

// The kept cells (a short row padded, a long one cut to the header), the result texts, the
// comments and the error.
void BatchOutput::writeCsv(const std::vector<std::string>& cells, std::string& out) {
  const auto& columns = columns_.columns();
  const auto& kept = columns_.kept();
  fields_.assign(kept.size() + records::kResultColumnCount, std::string_view());
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const std::size_t i = kept[k];
    if (i >= cells.size()) continue;
    // A copied cell is the user's own: byte for byte, whatever it holds.
    fields_[k] = columns[i].role == BatchColumns::Role::PassThrough
                     ? std::string_view(cells[i])
                     : shown(i, usedValue(columns[i], cells[i]));
  }
  comments_.clear();
  if (calculated_) {
    // Each shown result in its column; a layout holds each field id once.
    for (const ShownRow& result : calc_.results)
      fields_[kept.size() + records::resultColumn(static_cast<Function>(calc_.function),
                                                  result.fieldId)] = result.text;
    if (!calc_.failed) records::joinComments(calc_.messages, comments_);
  }
  fields_.push_back(comments_);
  fields_.push_back(error_);
  csv_.append(fields_, out);
}

}  // namespace ovra::cli
