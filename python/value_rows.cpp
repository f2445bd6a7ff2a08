/*
 * Runs each row by typing its numbers into a panel kept for the row's selection and reading the
 * outputs back as numbers. A row first collects its given values and passes the refusal checks,
 * then restores the panel, types, presses Enter and stores. Panels are made once per selection and
 * thread, while the places of the results are worked out once per selection and call, because they
 * depend on the columns this call asks for. A refusal travels as an exception to the row loop,
 * which turns it into that row's error and goes on.
 */
#include "python/value_rows.h"

#include <cmath>
#include <limits>

#include "panel/names.h"
#include "panel/panel_script.h"
#include "panel/value_runs.h"
#include "records/batch_row.h"
#include "texts/batch_texts.h"

namespace ovra::python {
namespace {

// A finite value of a field of decimals always reads as a number, as its shortest text.
bool isPlainDecimal(Field field, double value) {
  return std::isfinite(value) && !isWholeNumber(field);
}

// Refuses a value as the batch refuses its shortest text; only one that is not a plain
// decimal needs its text made.
void checkValue(Field field, double value) {
  if (isPlainDecimal(field, value)) return;
  checkNumberText(field, shortestText(value, records::plainNumbers()));
}

}  // namespace

// The room for values is the number of columns, the most one row can give, so rows fill it by
// index without growing it.
ValueRows::ValueRows(const RowSelections& selections, std::span<const GivenColumn> given,
                     RowOutcomes& out)
    : selections_(selections),
      given_(given),
      out_(out),
      pool_(out.newPool()),
      panels_(threadPanels()),
      works_(threadWorks()),
      values_(given.size()) {}

ValueRows::~ValueRows() = default;

ValueRows::Works& ValueRows::threadWorks() {
  thread_local Works works;
  return works;
}

ValueRows::Work::Work(const OvraCalculatorCtl& started) : typing(started) {
  typing.setValuesOnly(true);
  typing.txtInput_Change(0);  // as the first value typed: a Change event empties the outputs
  panel = typing;             // a copy of what every row restores
}

ValueRows::Work& ValueRows::work(Function function, Formula formula, std::optional<Mode> mode) {
  std::unique_ptr<Work>& slot = works_[StartedPanels::selectionKey(function, formula, mode)];
  if (slot) return *slot;
  const StartedPanels::Started& started = panels_.started(function, formula, mode);
  // Thrown before the slot is filled, so a refused selection leaves no entry behind and is refused
  // again for each row that asks for it.
  if (started.refusal != SelectionRefusal::None)
    throw RowRefusal(*panels_.refusal(function, formula, mode, {}));
  slot = std::make_unique<Work>(started.panel);
  Work& made = *slot;
  // Read back from the started panel rather than taken from the arguments, since the mode may be
  // absent there and the row reports what the panel shows.
  const Selection chosen = chosenSelection(started.panel);
  made.mode = code(chosen.mode);
  made.formula = code(chosen.formula);
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const Field field = kFields[i].field;
    made.inputRow[i] = shownInputRow(started.panel, fieldId(field));
    // Worked out here for each field on its own, so that a row needs only a bit test to learn
    // whether one of its values is refused.
    if (isGiven(field)) made.refusal[i] = panels_.refusal(function, formula, mode, {field});
    made.refused[i] = made.refusal[i].has_value();
  }
  for (int i = 0; i < kOutputRows; ++i) {
    const TextBox& box = started.panel.txtOutput(i);
    made.column[i] =
        box.visible ? static_cast<int>(records::resultColumn(chosen.function, box.fieldId)) : -1;
  }
  return made;
}

const ValueRows::Places& ValueRows::places(std::size_t key, const Work& w) {
  std::optional<Places>& slot = places_[key];
  if (slot) return *slot;
  Places& made = slot.emplace();
  std::vector<bool> shown(out_.results.columns(), false);
  for (int i = 0; i < kOutputRows; ++i) {
    // Two steps: from the output row to its result column, then to that column's place in this
    // call. A negative number at either step means the output is not delivered.
    const int place = w.column[i] < 0 ? -1 : out_.slotOf(static_cast<std::size_t>(w.column[i]));
    if (place < 0) continue;
    made.shown.emplace_back(i, static_cast<std::size_t>(place));
    shown[static_cast<std::size_t>(place)] = true;
  }
  for (std::size_t place = 0; place < shown.size(); ++place)
    if (!shown[place]) made.unshown.push_back(place);
  return made;
}

const ValueRows::Selected& ValueRows::selected(Function function, Formula formula,
                                               std::optional<Mode> mode) {
  const std::size_t key = StartedPanels::selectionKey(function, formula, mode);
  if (key != selected_.key) {
    Work& w = work(function, formula, mode);
    // Assigned only after both lookups have succeeded: if the selection is refused, the key, panel
    // and places of the previous one stay together. The pointers stay valid because the panel is
    // held by a unique_ptr and the places sit in a fixed array.
    selected_ = {key, &w, &places(key, w)};
  }
  return selected_;
}

void ValueRows::run(std::size_t begin, std::size_t end) {
  for (std::size_t row = begin; row < end; ++row) try {
      runRow(row);
    } catch (const RowRefusal& refusal) {
      // The row is cleared before its message is stored, so the message is the last thing written.
      // Only a RowRefusal is handled here; another exception leaves the loop, and the rows after
      // it do not run.
      out_.clear(row);
      out_.errors[row] = pool_.intern(refusal.what());
    }
}

// The batch's order of refusals: the target, each value's number, the selection, each
// value's box.
void ValueRows::runRow(std::size_t row) {
  const auto [function, formula, mode] = selections_.of(row);
  std::size_t count = 0;
  std::bitset<kFieldCount> givenFields;
  bool plainDecimals = true;  // no value that needs its text checked
  for (const GivenColumn& column : given_) {
    const double value = column.values[row];
    if (std::isnan(value)) continue;
    // Given values are packed at the front in column order: with three columns and NaN in the
    // second, two entries are filled and count is 2. Entries beyond count are left from earlier
    // rows and must not be read.
    values_[count++] = {column.field, value};
    givenFields.set(static_cast<std::size_t>(column.field));
    plainDecimals = plainDecimals && isPlainDecimal(column.field, value);
  }
  if (const std::optional<Field> target = targetOf(function);
      target && !givenFields.test(static_cast<std::size_t>(*target)))
    throw RowRefusal(
        formatText(text(BatchText::MissingTarget), {functionName(function), fieldName(*target)}));
  const std::span<const std::pair<Field, double>> values(values_.data(), count);
  if (!plainDecimals)
    for (const auto& [field, value] : values) checkValue(field, value);
  const Selected& chosen = selected(function, formula, mode);
  Work& w = *chosen.work;
  // The bit test spares most rows the loop. The loop follows column order, so the first refused
  // column supplies the message.
  if ((givenFields & w.refused).any())
    for (const auto& [field, value] : values)
      if (const auto& refused = w.refusal[static_cast<std::size_t>(field)])
        throw RowRefusal(*refused);
  if (values.empty()) {  // nothing typed, nothing runs: what the started panel shows
    panels_.run(RowRequest{function, formula, mode, {}}, false, shown_);
    out_.clear(row);
    return storeOutcome(shown_, row, pool_, out_);
  }
  // Rows of one selection share this panel, so what the previous row typed has to be undone first.
  w.panel.restoreRunState(w.typing);
  int lastRow = -1;
  for (const auto& [field, value] : values) {
    lastRow = w.inputRow[static_cast<std::size_t>(field)];
    w.panel.typeValue(lastRow, value);
  }
  // Enter is pressed on the input row of the last value typed, which exists because a row without
  // values has already returned.
  pressEnter(w.panel, lastRow);
  store(w, *chosen.places, row);
}

// Writes every cell of the row once, as the thread that ran it.
void ValueRows::store(const Work& w, const Places& places, std::size_t row) {
  constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
  out_.mode[row] = w.mode;
  out_.formula[row] = w.formula;
  for (const auto& [outputRow, place] : places.shown)
    out_.results.at(place, row) = w.panel.outputValue(outputRow).value_or(kNoValue);
  for (const std::size_t place : places.unshown) out_.results.at(place, row) = kNoValue;
  for (std::size_t column = 0; column < out_.used.columns(); ++column)
    out_.used.at(column, row) = kNoValue;
  // This text belongs to the panel, which the next row reuses, so the outcome gets a pointer into
  // the pool instead.
  const std::string& messages = w.panel.tMessages().text();
  if (w.panel.lastRunFailed()) {
    const TextPool::Error error = pool_.error(messages);
    out_.comments[row] = nullptr;
    out_.errors[row] = error.text;
    out_.errorNumbers[row] = error.number;
  } else {
    out_.comments[row] = pool_.comments(messages);
    out_.errors[row] = nullptr;
    out_.errorNumbers[row] = 0;
  }
}

}  // namespace ovra::python
