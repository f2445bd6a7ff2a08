#include "python/panel_rows.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "number_text/number_text.h"
#include "panel/names.h"
#include "python/error_numbers.h"
#include "texts/batch_texts.h"
#include "texts/calc_error.h"

namespace ovra::python {
namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The shortest text that reads back as `value`, as a batch cell would hold it.
std::string shortestText(double value) {
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::string(digits, end);
}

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
      results(records::kResultColumnCount * rowCount, kNoValue),
      used(withUsed ? givenFields().size() * rowCount : 0, kNoValue),
      mode(rowCount, -1),
      formula(rowCount, -1),
      comments(rowCount, nullptr),
      errors(rowCount, nullptr),
      errorNumbers(rowCount, 0) {}

TextPool& RowOutcomes::newPool() {
  const std::lock_guard<std::mutex> locked(poolsGuard_);
  return pools_.emplace_back();
}

void storeOutcome(const RowOutcome& shown, std::size_t row, TextPool& pool, RowOutcomes& out) {
  const std::size_t rows = out.rows;
  out.mode[row] = code(shown.selection.mode);
  out.formula[row] = code(shown.selection.formula);
  for (std::size_t column = 0; column < shown.results.size(); ++column)
    if (shown.results[column]) out.results[column * rows + row] = *shown.results[column];
  if (!out.used.empty())
    for (const auto& [field, text] : shown.inputs) try {
        out.used[givenIndex(field) * rows + row] = textToDouble(text, records::plainNumbers());
      } catch (const CalcError&) {
        // a box the layout could not fill holds no number
      }
  if (shown.failed) {
    out.errors[row] = pool.intern(shown.messages);  // the description, as the batch gives it
    out.errorNumbers[row] = errorNumberOf(shown.messages);
  } else {
    std::string lines;
    forEachMessageLine(shown.messages, [&lines](std::string_view line) {
      if (!lines.empty()) lines += '\n';
      lines += line;
    });
    out.comments[row] = pool.intern(lines);
  }
}

void runRows(const RowSelections& selections, std::span<const GivenColumn> given, std::size_t begin,
             std::size_t end, RowOutcomes& out) {
  StartedPanels panels;
  RowOutcome shown;
  RowRequest request;
  TextPool& pool = out.newPool();
  for (std::size_t row = begin; row < end; ++row) {
    request.function = static_cast<Function>(selections.function[row]);
    request.formula = static_cast<Formula>(selections.formula[row]);
    request.mode.reset();
    if (selections.mode[row] >= 0) request.mode = static_cast<Mode>(selections.mode[row]);
    request.given.clear();
    const std::optional<Field> target = targetOf(request.function);
    bool targetGiven = !target;
    for (const GivenColumn& column : given) {
      const double value = column.values[row];
      if (std::isnan(value)) continue;
      request.given.push_back({column.field, shortestText(value)});
      targetGiven = targetGiven || column.field == target;
    }
    try {
      if (!targetGiven)
        throw RowRefusal(formatText(text(BatchText::MissingTarget),
                                    {functionName(request.function), fieldName(*target)}));
      panels.run(request, false, shown);
      storeOutcome(shown, row, pool, out);
    } catch (const RowRefusal& refusal) {
      out.errors[row] = pool.intern(refusal.what());
    }
  }
}

}  // namespace ovra::python
