#include "python/panel_rows.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "cli/panel_driver.h"
#include "cli/selection.h"
#include "cli/usage_error.h"
#include "python/error_numbers.h"
#include "texts/batch_texts.h"

namespace ovra::python {
namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The shortest text that reads back as `value`, as a batch cell would hold it.
std::string shortestText(double value) {
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::string(digits, end);
}

std::size_t inputIndex(std::int16_t fieldId) {
  for (std::size_t i = 0; i < std::size(cli::kInputFields); ++i)
    if (cli::kInputFields[i].fieldId() == fieldId) return i;
  return std::size(cli::kInputFields);
}

std::size_t resultIndex(std::int16_t function, std::int16_t fieldId) {
  return static_cast<std::size_t>(&cli::resultField(function, fieldId) - cli::kResultFields);
}

cli::CalcRequest requestOf(std::int16_t function, std::int16_t formula, std::int16_t mode) {
  cli::CalcRequest request;
  request.function = function;
  request.formula = formula;
  if (mode >= 0) request.mode = mode;
  return request;
}

// The lines of the messages box joined by '\n'.
void joinLines(const std::string& messages, std::string& out) {
  out.clear();
  cli::forEachMessageLine(messages, [&out](std::string_view line) {
    if (!out.empty()) out += '\n';
    out += line;
  });
}

}  // namespace

void storeOutcome(const cli::CalcOutcome& calc, std::size_t row, TextPool& pool, RowOutcomes& out) {
  const std::size_t rows = out.rows;
  out.mode[row] = calc.mode;
  out.formula[row] = calc.formula;
  for (const cli::ShownRow& shown : calc.results)
    if (shown.value)
      out.results[resultIndex(calc.function, shown.fieldId) * rows + row] = *shown.value;
  if (!out.used.empty())
    for (const cli::ShownRow& shown : calc.inputs) {
      const std::size_t index = inputIndex(shown.fieldId);
      if (index == std::size(cli::kInputFields)) continue;
      try {
        out.used[index * rows + row] = cli::readNumber(shown.text, "");
      } catch (const cli::UsageError&) {
        // a box the layout could not fill holds no number
      }
    }
  if (calc.failed) {
    out.errors[row] = pool.intern(calc.messages);  // the description, as the batch gives it
    out.errorNumbers[row] = errorNumberOf(calc.messages);
  } else {
    std::string lines;
    joinLines(calc.messages, lines);
    out.comments[row] = pool.intern(lines);
  }
}

namespace {

// The value the function solves for, which every row must give, as in a batch: a default
// target would give a number nobody asked for. None for the flow rate, which has none.
std::optional<std::string_view> targetOf(std::int16_t function) {
  if (function == code(Function::FlowRate)) return std::nullopt;
  return cli::inputFieldById(fieldId(function == code(Function::CriticalSlope)
                                         ? Field::MinimumShearStress
                                         : Field::FlowRate))
      ->name;
}

}  // namespace

std::optional<std::string_view> targetName(std::int16_t function) { return targetOf(function); }

RowOutcomes::RowOutcomes(std::size_t rowCount, bool withUsed)
    : rows(rowCount),
      results(std::size(cli::kResultFields) * rowCount, kNoValue),
      used(withUsed ? std::size(cli::kInputFields) * rowCount : 0, kNoValue),
      mode(rowCount, -1),
      formula(rowCount, -1),
      comments(rowCount, nullptr),
      errors(rowCount, nullptr),
      errorNumbers(rowCount, 0) {}

TextPool& RowOutcomes::newPool() {
  const std::lock_guard<std::mutex> locked(poolsGuard_);
  return pools_.emplace_back();
}

std::vector<std::string_view> resultNames() {
  std::vector<std::string_view> names;
  for (const cli::ResultField& field : cli::kResultFields) names.push_back(field.name);
  return names;
}

std::vector<std::string_view> functionNames() {
  std::vector<std::string_view> names;
  for (const cli::FunctionName& entry : cli::kFunctions) names.push_back(entry.name);
  return names;
}

std::vector<std::string_view> inputNames() {
  std::vector<std::string_view> names;
  for (const cli::InputField& field : cli::kInputFields) names.push_back(field.name);
  return names;
}

std::vector<std::string_view> offeredInputNames(std::int16_t function) {
  std::vector<std::string_view> names;
  for (const std::int16_t id : cli::offeredInputs(function))
    names.push_back(cli::inputFieldById(id)->name);
  return names;
}

std::optional<std::int16_t> functionCodeOf(std::string_view name) {
  for (const cli::FunctionName& entry : cli::kFunctions)
    if (entry.name == name) return entry.code;
  return std::nullopt;
}

std::optional<std::int16_t> formulaCodeOf(std::string_view name) {
  for (const Formula formula : kAllFormulas)
    if (cli::formulaName(code(formula)) == name) return code(formula);
  return std::nullopt;
}

std::optional<std::int16_t> modeCodeOf(std::string_view name) {
  for (const Mode mode : kAllModes)
    if (cli::modeName(code(mode)) == name) return code(mode);
  return std::nullopt;
}

std::optional<std::string> selectionRefusal(std::int16_t function, std::int16_t formula,
                                            std::int16_t mode,
                                            std::span<const std::string_view> given) {
  cli::CalcRequest request = requestOf(function, formula, mode);
  for (const std::string_view name : given) {
    const cli::InputField* field = cli::findInputField(name);
    if (field == nullptr) return "no given value " + std::string(name);
    request.given.push_back({field, field->integer ? "0" : "1"});
  }
  try {
    cli::StartedPanels panels;
    panels.run(request);
  } catch (const cli::UsageError& refusal) {
    return refusal.what();
  }
  return std::nullopt;
}

void runRows(const RowSelections& selections, std::span<const GivenColumn> given, std::size_t begin,
             std::size_t end, RowOutcomes& out) {
  std::vector<const cli::InputField*> fields;
  for (const GivenColumn& column : given) fields.push_back(cli::findInputField(column.name));
  cli::StartedPanels panels;
  cli::CalcOutcome calc;
  cli::CalcRequest request;
  TextPool& pool = out.newPool();
  for (std::size_t row = begin; row < end; ++row) {
    if (selections.function[row] < 0) continue;  // refused before it came here
    request.function = selections.function[row];
    request.formula = selections.formula[row];
    request.mode.reset();
    if (selections.mode[row] >= 0) request.mode = selections.mode[row];
    request.given.clear();
    const std::optional<std::string_view> target = targetOf(request.function);
    bool targetGiven = !target;
    for (std::size_t i = 0; i < given.size(); ++i) {
      const double value = given[i].values[row];
      if (std::isnan(value)) continue;
      request.given.push_back({fields[i], shortestText(value)});
      targetGiven = targetGiven || fields[i]->name == target;
    }
    if (!targetGiven) {
      out.errors[row] = pool.intern(formatText(text(BatchText::MissingTarget),
                                               {cli::functionName(request.function), *target}));
      continue;
    }
    try {
      panels.run(request, true, calc);
      storeOutcome(calc, row, pool, out);
    } catch (const cli::UsageError& refusal) {
      out.errors[row] = pool.intern(refusal.what());
    }
  }
}

}  // namespace ovra::python
