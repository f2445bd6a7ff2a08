/*
 * Resolves a batch header into column roles once, then turns each row's cells into a calculation
 * request. The constructor throws UsageError for a refused header, otherwise it records where the
 * function, formula, mode, input and kept columns stand. request() reads the cells by those
 * positions and changes only the request passed in, whose buffers carry over between rows.
 */
#include "cli/batch_columns.h"

#include "cli/text_bytes.h"
#include "cli/usage_error.h"
#include "texts/batch_texts.h"

namespace ovra::cli {
namespace {

std::string_view trimmed(std::string_view text) { return records::trimmedBlanks(text); }

// The function's target, the value it solves for, which a batch row must give; none for the
// flow rate, which has no target.
const InputField* targetOf(std::int16_t function) {
  if (function == code(Function::FlowRate)) return nullptr;
  return inputFieldById(fieldId(
      function == code(Function::CriticalSlope) ? Field::MinimumShearStress : Field::FlowRate));
}

// Two names a and b give "a, b"; an empty header gives an empty text.
std::string listed(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + escapedBytes(name);
  return list;
}

std::string headerMessage(const records::HeaderRefusal& refusal, std::string_view source,
                          const std::vector<std::string>& header) {
  using Reason = records::HeaderRefusal::Reason;
  const std::string shown = escapedBytes(refusal.name);
  switch (refusal.reason) {
    case Reason::KeptColumnMissing:
      return formatText(text(BatchText::KeptColumnMissing), {source, shown, listed(header)});
    case Reason::RepeatedColumn:
      return formatText(text(BatchText::RepeatedColumn), {source, shown});
    case Reason::ResultColumnName:
      return formatText(text(BatchText::ResultColumnName), {source, shown});
    case Reason::UnknownColumn:
      return formatText(text(BatchText::UnknownColumnTypo), {source, shown, refusal.nearest}) +
             " (" + formatText(text(BatchText::KeepHint), {shown}) + ")";
    // Leaves the switch for the final return, so a reason outside the cases would get this message
    // too.
    case Reason::NoFunctionColumn:
      break;
  }
  return formatText(text(BatchText::NoFunctionColumn), {source});
}

}  // namespace

BatchColumns::BatchColumns(std::vector<std::string> header, std::string_view source,
                           const KeptColumns& keep) {
  std::vector<records::HeaderColumn> read;
  if (const auto refusal = records::readBatchHeader(header, keep, read))
    throw UsageError(headerMessage(*refusal, source, header));
  // Columns keep the header's order, so i is also the cell's position in a row: in
  // function,diameter,slope the inputs stand at 1 and 2.
  for (std::size_t i = 0; i < read.size(); ++i) {
    Column column{std::move(read[i].name), read[i].role};
    if (column.role == Role::Function) function_ = i;
    if (column.role == Role::Formula) formula_ = i;
    if (column.role == Role::Mode) mode_ = i;
    if (column.role == Role::Input) {
      column.field = inputFieldById(fieldId(read[i].field));
      inputs_.emplace_back(i, column.field);
    }
    // A dropped column stays in columns_ and still counts toward the row width.
    if (column.role != Role::Dropped) kept_.push_back(i);
    columns_.push_back(std::move(column));
  }
}

// The views refer to names held in columns_, so they must not outlive this object.
std::vector<std::string_view> BatchColumns::passedThrough() const {
  std::vector<std::string_view> names;
  for (const Column& column : columns_)
    if (column.role == Role::PassThrough) names.push_back(column.name);
  return names;
}

void BatchColumns::request(const std::vector<std::string>& cells, std::size_t cellCount,
                           CalcRequest& request) const {
  // Checked first, because the stored positions are valid only for a row as wide as the header.
  if (cellCount != columns_.size())
    throw UsageError(formatText(text(BatchText::RowWidth),
                                {std::to_string(cellCount), std::to_string(columns_.size())}));
  const std::string_view function = trimmed(cells[function_]);
  if (function.empty()) throw UsageError(std::string(text(BatchText::NoFunction)));
  request.function = functionCode(function);
  // Reset for each row, or a blank cell would inherit the last row's formula or mode.
  request.formula = 0;
  if (const std::string_view formula = formula_ != kNone ? trimmed(cells[formula_]) : "";
      !formula.empty())
    request.formula = formulaCode(formula);
  request.mode.reset();
  if (const std::string_view mode = mode_ != kNone ? trimmed(cells[mode_]) : ""; !mode.empty())
    request.mode = modeCode(mode);
  const InputField* target = targetOf(request.function);
  // Starts true for a function without a target, so target is not null where the error below reads
  // its name.
  bool targetGiven = target == nullptr;
  std::size_t given = 0;
  for (const auto& [column, field] : inputs_) {
    const std::string_view cell = trimmed(cells[column]);
    // Blank cells take no slot: with diameter blank and slope 5, slope becomes given[0].
    if (cell.empty()) continue;
    if (given == request.given.size()) request.given.emplace_back();
    request.given[given].field = field;
    request.given[given++].text = cell;  // into the buffer of the last row's value
    if (field == target) targetGiven = true;
  }
  // Drops what a fuller row left behind: after four values, a row with three loses the fourth.
  request.given.resize(given);
  if (!targetGiven)
    throw UsageError(
        formatText(text(BatchText::MissingTarget), {functionName(request.function), target->name}));
}

}  // namespace ovra::cli
