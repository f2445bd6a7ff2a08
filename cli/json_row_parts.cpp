/*
 * Builds the repeating text of a batch's JSON lines and keeps it between rows. The constructor
 * fixes the keys of the kept columns; after that, each calculation goes through of, which finds or
 * adds the selection for its function, formula and mode, then has match rebuild just the row
 * pieces that no longer fit. The pieces carry their own commas and opening braces, so they can be
 * joined without further checks.
 */
#include "cli/json_row_parts.h"

#include <algorithm>

#include "cli/batch_output.h"
#include "cli/json_text.h"
#include "records/batch_row.h"

namespace ovra::cli {
namespace {

// `"comments":[…],` with one string per message line.
void buildComments(std::string_view messages, std::string& json) {
  json::appendKey(json, "comments");
  json += '[';
  bool first = true;
  forEachMessageLine(messages, [&](std::string_view line) {
    if (!first) json += ',';
    first = false;
    json::appendString(json, line);
  });
  json += "],";
}

}  // namespace

JsonRowParts::JsonRowParts(JsonForm form, const BatchColumns& columns)
    : form_(form), comments_(&buildComments) {
  for (const std::size_t i : columns.kept()) {
    std::string key = cellKeys_.empty() ? "\"input\":{" : ",";
    // Column names go through appendString because appendKey copies a name without escaping it.
    json::appendString(key, columns.columns()[i].name);
    key += ':';
    cellKeys_.push_back(std::move(key));
  }
}

// The reference holds only until the next call, which may add a selection and so move the vector's
// elements.
const JsonRowParts::Selection& JsonRowParts::of(const CalcOutcome& calc) {
  Selection& parts = selectionOf(calc);
  match(parts.inputs, calc.inputs, true, calc.function);
  match(parts.results, calc.results, false, calc.function);
  return parts;
}

// The selection of the last row first: batches mostly repeat one.
JsonRowParts::Selection& JsonRowParts::selectionOf(const CalcOutcome& calc) {
  const auto same = [&](const Selection& s) {
    return s.function == calc.function && s.formula == calc.formula && s.mode == calc.mode;
  };
  // The bound check covers the first call, when the index is 0 and there are no selections yet.
  if (lastSelection_ < selections_.size() && same(selections_[lastSelection_]))
    return selections_[lastSelection_];
  const auto found = std::find_if(selections_.begin(), selections_.end(), same);
  // If none is found, this is the old size, which is the index emplace_back fills next: with two
  // selections held, 2.
  lastSelection_ = static_cast<std::size_t>(found - selections_.begin());
  if (found != selections_.end()) return *found;
  Selection& parts = selections_.emplace_back();
  parts.function = calc.function;
  parts.formula = calc.formula;
  parts.mode = calc.mode;
  const std::pair<std::string_view, std::string_view> members[] = {
      {"function", functionName(calc.function)},
      {"formula", formulaName(calc.formula)},
      {"mode", modeName(calc.mode)}};
  for (const auto& [key, name] : members) {
    json::appendKey(parts.members, key);
    json::appendString(parts.members, name);
    parts.members += ',';
  }
  return parts;
}

// Each row's piece, built for the field it shows and, in the full form, its caption.
void JsonRowParts::match(std::vector<Row>& parts, const std::vector<ShownRow>& rows, bool inputs,
                         std::int16_t function) {
  // The list never shrinks: after five rows and then three, the last two pieces stay for later
  // use, so the count to go by is that of `calc`.
  if (parts.size() < rows.size()) parts.resize(rows.size());
  const bool full = form_ == JsonForm::Full;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ShownRow& row = rows[i];
    Row& part = parts[i];
    // An empty start marks a piece not yet built, whose default id 0 could otherwise pass for a
    // match.
    if (!part.start.empty() && part.fieldId == row.fieldId && (!full || part.label == row.label))
      continue;
    std::string_view name, unit;
    if (inputs) {
      if (const InputField* field = inputFieldById(row.fieldId)) {
        name = field->name;
        unit = field->unit();
      }
    } else {
      const Field field = records::resultField(static_cast<Function>(function), row.fieldId);
      name = fieldName(field);
      unit = fieldSpec(field).unit;
    }
    part.fieldId = row.fieldId;
    part.label = full ? row.label : std::string();
    part.start = rowStart(name, part.label, unit);
  }
}

std::string JsonRowParts::rowStart(std::string_view name, std::string_view label,
                                   std::string_view unit) const {
  std::string start;
  if (form_ != JsonForm::Full) {
    json::appendKey(start, name);
    return start;
  }
  start += '{';
  const std::pair<std::string_view, std::string_view> members[] = {
      {"name", name}, {"label", label}, {"unit", unit}};
  for (const auto& [key, text] : members) {
    json::appendKey(start, key);
    json::appendString(start, text);
    start += ',';
  }
  // The key comes last, so the value and the closing brace are left to the caller.
  json::appendKey(start, "text");
  return start;
}

}  // namespace ovra::cli
