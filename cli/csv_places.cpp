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

bool CsvPlaces::isArrangementOf(const Arrangement& arrangement, const CalcOutcome& calc) {
  return calc.function == arrangement.function && calc.mode == arrangement.mode &&
         sameFields(arrangement.inputFields, calc.inputs) &&
         sameFields(arrangement.resultFields, calc.results);
}

// The arrangement of the last row first: batches mostly repeat one.
void CsvPlaces::follow(const CalcOutcome& calc) {
  if (current_ < arrangements_.size() && isArrangementOf(arrangements_[current_], calc)) return;
  for (std::size_t i = 0; i < arrangements_.size(); ++i)
    if (isArrangementOf(arrangements_[i], calc)) {
      current_ = i;
      return;
    }
  if (arrangements_.size() < kKept) {
    current_ = arrangements_.size();
    arrangements_.emplace_back();
  } else {
    current_ = next_;
    next_ = (next_ + 1) % kKept;
  }
  build(arrangements_[current_], calc);
}

// An input column shows the value the run used where the run takes a given value for its
// field (an empty cell then shows the default); any other column its cell.
void CsvPlaces::build(Arrangement& arrangement, const CalcOutcome& calc) const {
  arrangement.function = -1;  // matches nothing until every place is known
  const auto function = static_cast<Function>(calc.function);
  arrangement.inputRows.clear();
  for (const std::size_t i : columns_.kept()) {
    const BatchColumns::Column& column = columns_.columns()[i];
    int row = kCell;
    if (column.role == BatchColumns::Role::Input &&
        takesGivenValue(function, static_cast<Mode>(calc.mode), column.field->fieldId()))
      for (std::size_t r = 0; r < calc.inputs.size() && row == kCell; ++r)
        if (calc.inputs[r].fieldId == column.field->fieldId()) row = static_cast<int>(r);
    arrangement.inputRows.push_back(row);
  }
  arrangement.resultColumns.clear();  // a layout holds each field id once
  for (const ShownRow& result : calc.results)
    arrangement.resultColumns.push_back(records::resultColumn(function, result.fieldId));
  arrangement.inputFields.clear();
  for (const ShownRow& input : calc.inputs) arrangement.inputFields.push_back(input.fieldId);
  arrangement.resultFields.clear();
  for (const ShownRow& result : calc.results) arrangement.resultFields.push_back(result.fieldId);
  arrangement.mode = calc.mode;
  arrangement.function = calc.function;
}

}  // namespace ovra::cli
