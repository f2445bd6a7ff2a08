/*
 * Runs the rows of a call and keeps their outcomes column by column. resultColumnsOf finds which
 * result columns the selections can fill, and a RowOutcomes built with that set makes room for
 * those alone. runRows then shares the rows over threads, each with its own ValueRows writing into
 * the common RowOutcomes. Its tables start unwritten and storeOutcome writes only what a run gave,
 * so a row has to be cleared before it is stored.
 */
#include "python/panel_rows.h"

#include <cmath>
#include <limits>
#include <stdexcept>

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
  // Counts the given entries ahead of `field`, so the index agrees with the order in which
  // givenFields() pushes them.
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

RowOutcomes::RowOutcomes(std::size_t rowCount, bool withUsed, ResultColumns heldColumns)
    : rows(rowCount),
      held(heldColumns),
      results(heldColumns.count(), rowCount),
      used(withUsed ? givenFields().size() : 0, rowCount),
      mode(1, rowCount),
      formula(1, rowCount),
      comments(1, rowCount),
      errors(1, rowCount),
      errorNumbers(1, rowCount) {
  // Held columns are packed without gaps: with columns 0 and 2 held, slots_ begins 0, -1, 1.
  int slot = 0;
  for (std::size_t column = 0; column < slots_.size(); ++column)
    slots_[column] = held[column] ? slot++ : -1;
}

void RowOutcomes::setResult(std::size_t column, std::size_t row, double value) {
  // Without this check a slot of -1 would turn into a huge index when cast.
  if (slots_.at(column) < 0) throw std::logic_error("a row has a result column not held");
  results.at(static_cast<std::size_t>(slots_[column]), row) = value;
}

const double* RowOutcomes::resultColumn(std::size_t column) const {
  const int slot = slots_.at(column);
  // Columns lie one after another: with 1,000 rows, slot 2 starts at element 2,000.
  return slot < 0 ? nullptr : results.data() + static_cast<std::size_t>(slot) * rows;
}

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
  // The lock covers only the growth of the deque; emplace_back leaves references to earlier pools
  // valid, so threads can go on using theirs.
  const std::lock_guard<std::mutex> locked(poolsGuard_);
  return pools_.emplace_back();
}

void storeOutcome(const RowOutcome& shown, std::size_t row, TextPool& pool, RowOutcomes& out) {
  out.mode[row] = code(shown.selection.mode);
  out.formula[row] = code(shown.selection.formula);
  for (std::size_t column = 0; column < shown.results.size(); ++column)
    if (shown.results[column]) out.setResult(column, row, *shown.results[column]);
  // A table made without `used` has no columns, and writing to it would run out of bounds.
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

RowOutcomes::ResultColumns resultColumnsOf(const RowSelections& selections) {
  RowOutcomes::ResultColumns held;
  // Each distinct selection is looked at once, so a million rows sharing one start a single panel
  // here.
  std::bitset<StartedPanels::kSelections> seen;
  StartedPanels& panels = threadPanels();
  for (std::size_t row = 0; row < selections.rows(); ++row) {
    const auto [function, formula, mode] = selections.of(row);
    const std::size_t key = StartedPanels::selectionKey(function, formula, mode);
    if (seen.test(key)) continue;
    seen.set(key);
    const StartedPanels::Started& started = panels.started(function, formula, mode);
    // A refused selection adds no column, as the refusal is part of the loop condition.
    for (int i = 0; started.refusal == SelectionRefusal::None && i < OvraCalculatorCtl::kOutputRows;
         ++i)
      if (const TextBox& box = started.panel.txtOutput(i); box.visible)
        held.set(records::resultColumn(function, box.fieldId));
  }
  return held;
}

void runRows(const RowSelections& selections, std::span<const GivenColumn> given, unsigned threads,
             RowOutcomes& out) {
  // Goes by out.rows, not selections.rows(), which is 1 when single codes hold for every row.
  shareRows(out.rows, threads, [&](RowChunks& chunks) {
    ValueRows rows(selections, given, out);
    std::size_t begin = 0, end = 0;
    while (chunks.next(begin, end)) rows.run(begin, end);
  });
}

}  // namespace ovra::python
