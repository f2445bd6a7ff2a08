#include "cli/batch_columns.h"

#include <algorithm>

#include "cli/usage_error.h"

namespace ovra::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string knownColumns() {
  std::string text = "function, formula, mode";
  for (const InputField& field : kInputFields) text += ", " + std::string(field.name);
  return text;
}

}  // namespace

BatchColumns::BatchColumns(std::vector<std::string> header) : names_(std::move(header)) {
  if (!names_.empty() && names_[0].starts_with(kByteOrderMark))
    names_[0].erase(0, kByteOrderMark.size());
  bool hasFunction = false;
  for (std::size_t i = 0; i < names_.size(); ++i) {
    const std::string& name = names_[i];
    if (std::count(names_.begin(), names_.end(), name) > 1)
      throw UsageError("column '" + name + "' appears more than once in the header");
    if (name == "function") {
      function_ = i;
      hasFunction = true;
    } else if (name == "formula") {
      formula_ = i;
    } else if (name == "mode") {
      mode_ = i;
    } else if (const InputField* field = findInputField(name)) {
      inputs_.emplace_back(i, field);
    } else {
      throw UsageError("unknown column '" + name + "' (known: " + knownColumns() + ")");
    }
  }
  if (!hasFunction) throw UsageError("the header has no 'function' column");
}

CalcRequest BatchColumns::request(const std::vector<std::string>& cells,
                                  std::size_t cellCount) const {
  if (cellCount != names_.size())
    throw UsageError("the row has " + std::to_string(cellCount) + " fields, the header " +
                     std::to_string(names_.size()));
  CalcRequest request;
  if (cells[function_].empty()) throw UsageError("no function given");
  request.function = functionCode(cells[function_]);
  if (formula_ != kNone && !cells[formula_].empty()) request.formula = formulaCode(cells[formula_]);
  if (mode_ != kNone && !cells[mode_].empty()) request.mode = modeCode(cells[mode_]);
  request.given.reserve(inputs_.size());
  for (const auto& [column, field] : inputs_) {
    const std::string& cell = cells[column];
    if (cell.empty()) continue;
    request.given.push_back({field, cell});
  }
  return request;
}

std::vector<std::string> resultColumnNames() {
  std::vector<std::string> names;
  for (const ResultField& field : kResultFields) names.push_back("out-" + std::string(field.name));
  names.emplace_back("messages");
  names.emplace_back("error");
  return names;
}

}  // namespace ovra::cli
