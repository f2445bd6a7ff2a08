#include "cli/csv_places.h"

#include "records/batch_row.h"

namespace ovra::cli {
namespace {

template <class Rows>
bool sameFields(const std::vector<std::int16_t>& fields, const Rows& rows) {
  if (fields.size() != rows.size()) return false;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (fields[i] != rows[i].fieldId) return false;
  return true;
}

}  // namespace

bool CsvPlaces::sameArrangement(const CalcOutcome& calc) const {
  return built_ && calc.function == function_ && calc.mode == mode_ &&
         sameFields(inputFields_, calc.inputs) && sameFields(resultFields_, calc.results);
}

// An input column shows the value the run used where the run takes a given value for its
// field (an empty cell then shows the default); any other column its cell.
void CsvPlaces::follow(const CalcOutcome& calc) {
  if (sameArrangement(calc)) return;
  built_ = false;  // until every place is known
  function_ = calc.function;
  mode_ = calc.mode;
  inputFields_.clear();
  for (const ShownRow& input : calc.inputs) inputFields_.push_back(input.fieldId);
  resultFields_.clear();
  for (const ShownRow& result : calc.results) resultFields_.push_back(result.fieldId);

  const auto function = static_cast<Function>(calc.function);
  inputRows_.clear();
  for (const std::size_t i : columns_.kept()) {
    const BatchColumns::Column& column = columns_.columns()[i];
    int row = kCell;
    if (column.role == BatchColumns::Role::Input &&
        takesGivenValue(function, static_cast<Mode>(calc.mode), column.field->fieldId()))
      for (std::size_t r = 0; r < calc.inputs.size() && row == kCell; ++r)
        if (calc.inputs[r].fieldId == column.field->fieldId()) row = static_cast<int>(r);
    inputRows_.push_back(row);
  }
  resultColumns_.clear();  // a layout holds each field id once
  for (const ShownRow& result : calc.results)
    resultColumns_.push_back(records::resultColumn(function, result.fieldId));
  built_ = true;
}

}  // namespace ovra::cli
