#include "cli/batch_columns.h"

#include <algorithm>

#include "cli/batch_column_names.h"
#include "cli/text_bytes.h"
#include "cli/usage_error.h"
#include "records/batch_row.h"
#include "texts/batch_texts.h"

namespace ovra::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The blanks around a cell or a name, which the reader keeps for the columns it copies.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  if (text.empty() || (!isBlank(text.front()) && !isBlank(text.back()))) return text;
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool isDropped(std::string_view name) {
  using namespace records;
  return name.starts_with(kResultPrefix) || name == kMessagesColumn || name == kErrorColumn;
}

// The function's target, the value it solves for, which a batch row must give; none for the
// flow rate, which has no target.
const InputField* targetOf(std::int16_t function) {
  if (function == code(Function::FlowRate)) return nullptr;
  return inputFieldById(fieldId(
      function == code(Function::CriticalSlope) ? Field::MinimumShearStress : Field::FlowRate));
}

// An earlier batch's output, read again, has every result column; its result columns are
// written anew. One of those names alone is a user's column, which the output would repeat
// under the same name.
bool holdsEveryResultColumn(const std::vector<std::string>& names) {
  for (const std::string& result : records::resultColumnNames())
    if (std::find(names.begin(), names.end(), result) == names.end()) return false;
  return true;
}

std::string listed(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + escapedBytes(name);
  return list;
}

}  // namespace

BatchColumns::BatchColumns(std::vector<std::string> header, std::string_view source,
                           const KeptColumns& keep) {
  if (!header.empty() && header[0].starts_with(kByteOrderMark))
    header[0].erase(0, kByteOrderMark.size());
  std::vector<std::string> lowered;
  for (const std::string& name : header) lowered.push_back(lowerCase(trimmed(name)));
  for (const std::string& name : keep.names)
    if (std::find(lowered.begin(), lowered.end(), lowerCase(trimmed(name))) == lowered.end())
      throw UsageError(formatText(text(BatchText::KeptColumnMissing),
                                  {source, escapedBytes(name), listed(header)}));
  const bool earlierOutput = holdsEveryResultColumn(lowered);
  bool hasFunction = false;
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string& name = lowered[i];
    if (std::count(lowered.begin(), lowered.end(), name) > 1)
      throw UsageError(formatText(text(BatchText::RepeatedColumn), {source, escapedBytes(name)}));
    Column column{std::string(trimmed(header[i])), Role::PassThrough};
    if (name == "function") {
      column.role = Role::Function;
      function_ = i;
      hasFunction = true;
    } else if (name == "formula") {
      column.role = Role::Formula;
      formula_ = i;
    } else if (name == "mode") {
      column.role = Role::Mode;
      mode_ = i;
    } else if (const InputField* field = findInputField(name)) {
      column.role = Role::Input;
      column.field = field;
      inputs_.emplace_back(i, field);
    } else if (isDropped(name)) {
      if (!earlierOutput)
        throw UsageError(
            formatText(text(BatchText::ResultColumnName), {source, escapedBytes(header[i])}));
      column.role = Role::Dropped;
    } else if (keep.unknown ||
               std::any_of(keep.names.begin(), keep.names.end(), [&](const std::string& kept) {
                 return lowerCase(trimmed(kept)) == name;
               })) {
      column.name = header[i];  // copied as it is, blanks and all
    } else {
      const std::string shown = escapedBytes(header[i]);
      throw UsageError(
          formatText(text(BatchText::UnknownColumnTypo), {source, shown, nearestColumnName(name)}) +
          " (" + formatText(text(BatchText::KeepHint), {shown}) + ")");
    }
    if (column.role != Role::Dropped) kept_.push_back(i);
    columns_.push_back(std::move(column));
  }
  if (!hasFunction) throw UsageError(formatText(text(BatchText::NoFunctionColumn), {source}));
}

std::vector<std::string_view> BatchColumns::passedThrough() const {
  std::vector<std::string_view> names;
  for (const Column& column : columns_)
    if (column.role == Role::PassThrough) names.push_back(column.name);
  return names;
}

CalcRequest BatchColumns::request(const std::vector<std::string>& cells,
                                  std::size_t cellCount) const {
  if (cellCount != columns_.size())
    throw UsageError(formatText(text(BatchText::RowWidth),
                                {std::to_string(cellCount), std::to_string(columns_.size())}));
  CalcRequest request;
  const std::string_view function = trimmed(cells[function_]);
  if (function.empty()) throw UsageError(std::string(text(BatchText::NoFunction)));
  request.function = functionCode(function);
  if (formula_ != kNone && !trimmed(cells[formula_]).empty())
    request.formula = formulaCode(trimmed(cells[formula_]));
  if (mode_ != kNone && !trimmed(cells[mode_]).empty())
    request.mode = modeCode(trimmed(cells[mode_]));
  request.given.reserve(inputs_.size());
  const InputField* target = targetOf(request.function);
  bool targetGiven = target == nullptr;
  for (const auto& [column, field] : inputs_) {
    const std::string_view cell = trimmed(cells[column]);
    if (cell.empty()) continue;
    request.given.push_back({field, std::string(cell)});
    if (field == target) targetGiven = true;
  }
  if (!targetGiven)
    throw UsageError(
        formatText(text(BatchText::MissingTarget), {functionName(request.function), target->name}));
  return request;
}

}  // namespace ovra::cli
