#include "cli/batch_columns.h"

#include <algorithm>

#include "cli/text_bytes.h"
#include "cli/usage_error.h"
#include "texts/batch_texts.h"

namespace ovra::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// Edits (insertions, deletions, changes, swaps of neighbours) that turn `a` into `b`.
std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

bool isSwapOfNeighbours(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  std::size_t first = 0;
  while (first < a.size() && a[first] == b[first]) ++first;
  return first + 1 < a.size() && a[first] == b[first + 1] && a[first + 1] == b[first] &&
         a.substr(first + 2) == b.substr(first + 2);
}

bool isTypoOf(std::string_view name, std::string_view known) {
  constexpr std::size_t kShortName = 4;
  constexpr std::size_t kMediumName = 7;
  if (known.size() <= kShortName) return isSwapOfNeighbours(name, known);
  return editDistance(name, known) <= (known.size() <= kMediumName ? 1 : 2);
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

}  // namespace

std::string_view likelyTypoOf(std::string_view name) {
  for (const std::string_view known : {"function", "formula", "mode"})
    if (isTypoOf(name, known)) return known;
  for (const InputField& field : kInputFields)
    if (isTypoOf(name, field.name)) return field.name;
  return {};
}

BatchColumns::BatchColumns(std::vector<std::string> header, std::string_view source) {
  if (!header.empty() && header[0].starts_with(kByteOrderMark))
    header[0].erase(0, kByteOrderMark.size());
  std::vector<std::string> lowered;
  for (const std::string& name : header) lowered.push_back(lowerCase(name));
  bool hasFunction = false;
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string& name = lowered[i];
    if (std::count(lowered.begin(), lowered.end(), name) > 1)
      throw UsageError(formatText(text(BatchText::RepeatedColumn), {source, escapedBytes(name)}));
    Column column{header[i], Role::PassThrough};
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
      column.role = Role::Dropped;
    } else if (const std::string_view known = likelyTypoOf(name); !known.empty()) {
      throw UsageError(
          formatText(text(BatchText::UnknownColumnTypo), {source, escapedBytes(header[i]), known}));
    }
    if (column.role != Role::Dropped) kept_.push_back(i);
    columns_.push_back(std::move(column));
  }
  if (!hasFunction) throw UsageError(formatText(text(BatchText::NoFunctionColumn), {source}));
}

CalcRequest BatchColumns::request(const std::vector<std::string>& cells,
                                  std::size_t cellCount) const {
  if (cellCount != columns_.size())
    throw UsageError(formatText(text(BatchText::RowWidth),
                                {std::to_string(cellCount), std::to_string(columns_.size())}));
  CalcRequest request;
  if (cells[function_].empty()) throw UsageError(std::string(text(BatchText::NoFunction)));
  request.function = functionCode(cells[function_]);
  if (formula_ != kNone && !cells[formula_].empty()) request.formula = formulaCode(cells[formula_]);
  if (mode_ != kNone && !cells[mode_].empty()) request.mode = modeCode(cells[mode_]);
  request.given.reserve(inputs_.size());
  const InputField* target = targetOf(request.function);
  bool targetGiven = target == nullptr;
  for (const auto& [column, field] : inputs_) {
    const std::string& cell = cells[column];
    if (cell.empty()) continue;
    request.given.push_back({field, cell});
    if (field == target) targetGiven = true;
  }
  if (!targetGiven)
    throw UsageError(
        formatText(text(BatchText::MissingTarget), {functionName(request.function), target->name}));
  return request;
}

}  // namespace ovra::cli
