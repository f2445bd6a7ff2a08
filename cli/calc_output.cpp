/*
 * Turns a calculation's outcome into aligned text or a JSON object, and into an exit status.
 * reportOutcome picks the form: text goes through writeText, which measures the captions of inputs
 * and results together so that both lists line up; JSON goes through toJson, which adds names and
 * units looked up by field. An error is part of the JSON, while in text form it goes to the error
 * stream.
 */
#include "cli/calc_output.h"

#include "cli/usage_error.h"
#include "texts/calc_error.h"
#include "texts/texts.h"

namespace ovra::cli {
namespace {

constexpr int kInputsHeading = 31;
constexpr int kResultsHeading = 32;
constexpr std::size_t kGap = 2;  // blanks between the widest caption and its value

// The width must be at least that of the widest caption, or the unsigned subtraction wraps round
// to a huge count of blanks. With width 10, a caption of 4 characters is followed by 10 + 2 - 4 =
// 8 blanks.
void writeRows(std::ostream& out, const std::vector<ShownRow>& rows, std::size_t width) {
  for (const ShownRow& row : rows) {
    out << "  " << row.label << std::string(width + kGap - displayWidth(row.label), ' ') << row.text
        << '\n';
  }
}

nlohmann::ordered_json rowJson(std::string_view name, std::string_view unit, const ShownRow& row) {
  nlohmann::ordered_json entry = {
      {"name", name}, {"label", row.label}, {"unit", unit}, {"text", row.text}, {"value", nullptr}};
  // Tests whether there is a value, not whether it is zero: 0 is written as 0, and only a missing
  // one stays null.
  if (row.value) entry["value"] = *row.value;
  return entry;
}

// The number an input box's text reads as; none for a text that is not one (a box the
// layout could not fill).
std::optional<double> numberIn(const std::string& text) {
  try {
    return textToDouble(text, cliNumbers());
  } catch (const CalcError&) {
    return std::nullopt;
  }
}

}  // namespace

std::size_t displayWidth(std::string_view text) {
  std::size_t width = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;  // not a continuation byte
  return width;
}

void writeText(std::ostream& out, const CalcOutcome& outcome) {
  std::size_t width = 0;
  for (const auto* rows : {&outcome.inputs, &outcome.results})
    for (const ShownRow& row : *rows) width = std::max(width, displayWidth(row.label));
  out << getText(kInputsHeading) << '\n';
  writeRows(out, outcome.inputs, width);
  out << getText(kResultsHeading) << '\n';
  writeRows(out, outcome.results, width);
  if (outcome.failed || outcome.messages.empty()) return;
  // The comments as the messages box shows them, blank lines between entries included.
  out << '\n';
  for (const char c : outcome.messages)
    if (c != '\r') out << c;
  out << '\n';
}

nlohmann::ordered_json toJson(const CalcOutcome& outcome) {
  nlohmann::ordered_json inputs = nlohmann::ordered_json::array();
  // Copied, because the number is filled in here from the row's text; result rows bring their own.
  for (ShownRow row : outcome.inputs) {
    const InputField* field = inputFieldById(row.fieldId);
    row.value = numberIn(row.text);
    inputs.push_back(rowJson(field ? field->name : "", field ? field->unit() : "", row));
  }
  nlohmann::ordered_json results = nlohmann::ordered_json::array();
  for (const ShownRow& row : outcome.results) {
    const Field field = records::resultField(static_cast<Function>(outcome.function), row.fieldId);
    results.push_back(rowJson(fieldName(field), fieldSpec(field).unit, row));
  }
  return {
      {"function", functionName(outcome.function)},
      {"formula", formulaName(outcome.formula)},
      {"mode", modeName(outcome.mode)},
      {"inputs", inputs},
      {"results", results},
      {"comments", outcome.failed ? std::vector<std::string>{} : messageLines(outcome.messages)},
      {"error",
       outcome.failed ? nlohmann::ordered_json(outcome.messages) : nlohmann::ordered_json(nullptr)},
  };
}

int reportOutcome(const CalcOutcome& outcome, bool json, std::ostream& out, std::ostream& err) {
  if (json)
    out << toJson(outcome).dump(2) << '\n';
  else
    writeText(out, outcome);
  if (!outcome.failed) return kExitSuccess;
  if (!json) err << "ovra-calc: " << outcome.messages << '\n';
  return kExitCalcError;
}

}  // namespace ovra::cli
