#include "python/panel_rows.h"

#include <cmath>
#include <limits>

#include "number_text/number_text.h"
#include "panel/names.h"
#include "python/row_threads.h"
#include "python/value_rows.h"
#include "texts/batch_texts.h"
#include "texts/calc_error.h"

namespace ovra::python {
namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The position of `field` among givenFields().
std::size_t givenIndex(Field field) {
  std::size_t index = 0;
  for (const FieldName& entry : kFieldNames) {
    if (entry.field == field) break;
    if (entry.given) ++index;
  }
  return index;
}

}  // namespace

std::vector<Field> givenFields() {
  std::vector<Field> fields;
  for (const FieldName& entry : kFieldNames)
    if (entry.given) fields.push_back(entry.field);
  return fields;
}

RowOutcomes::RowOutcomes(std::size_t rowCount, bool withUsed)
    : rows(rowCount),
      results(records::kResultColumnCount, rowCount),
      used(withUsed ? givenFields().size() : 0, rowCount),
      mode(1, rowCount),
      formula(1, rowCount),
      comments(1, rowCount),
      errors(1, rowCount),
      errorNumbers(1, rowCount) {}

void RowOutcomes::clear(std::size_t row) {
  for (std::size_t column = 0; column < results.columns(); ++column)
    results.at(column, row) = kNoValue;
  for (std::size_t column = 0; column < used.columns(); ++column) used.at(column, row) = kNoValue;
  mode[row] = -1;
  formula[row] = -1;
  comments[row] = nullptr;
  errors[row] = nullptr;
  errorNumbers[row] = 0;
}

TextPool& RowOutcomes::newPool() {
  const std::lock_guard<std::mutex> locked(poolsGuard_);
  return pools_.emplace_back();
}

void storeOutcome(const RowOutcome& shown, std::size_t row, TextPool& pool, RowOutcomes& out) {
  out.mode[row] = code(shown.selection.mode);
  out.formula[row] = code(shown.selection.formula);
  for (std::size_t column = 0; column < shown.results.size(); ++column)
    if (shown.results[column]) out.results.at(column, row) = *shown.results[column];
  if (out.used.columns() > 0)
    for (const auto& [field, text] : shown.inputs) try {
        out.used.at(givenIndex(field), row) = textToDouble(text, records::plainNumbers());
      } catch (const CalcError&) {
        // a box the layout could not fill holds no number
      }
  if (shown.failed) {
    const TextPool::Error error = pool.error(shown.messages);  // as the batch gives it
    out.errors[row] = error.text;
    out.errorNumbers[row] = error.number;
  } else {
    out.comments[row] = pool.comments(shown.messages);
  }
}

void runRows(const RowSelections& selections, std::span<const GivenColumn> given, unsigned threads,
             RowOutcomes& out) {
  shareRows(out.rows, threads, [&](RowChunks& chunks) {
    ValueRows rows(selections, given, out);
    std::size_t begin = 0, end = 0;
    while (chunks.next(begin, end)) rows.run(begin, end);
  });
}

}  // namespace ovra::python
