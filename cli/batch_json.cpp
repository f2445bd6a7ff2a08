// A batch row as one JSON object per line, in the full form (a label, unit, text and value
// per input and result) or the compact one (values by name, and the results' texts).

#include <charconv>

#include "cli/batch_output.h"
#include "cli/json_text.h"
#include "texts/calc_error.h"

namespace ovra::cli {
namespace {

// Whether `text` is a number as JSON writes one: -?digits[.digits][(e|E)[+-]digits], no
// leading zero before other digits.
bool isJsonNumber(std::string_view text) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - from;
  };
  if (i < text.size() && text[i] == '-') ++i;
  const std::size_t whole = i;
  const std::size_t wholeDigits = digits();
  if (wholeDigits == 0 || (wholeDigits > 1 && text[whole] == '0')) return false;
  if (i < text.size() && text[i] == '.' && (++i, digits() == 0)) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == text.size();
}

// The number an input box's text reads as; none for a text that is not one (a box the
// layout could not fill). A plain decimal reads as the nearest double either way; only other
// texts need the regional reader.
std::optional<double> numberIn(const std::string& text) {
  double value = 0;
  if (isJsonNumber(text) &&
      std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc())
    return value;
  try {
    return textToDouble(text, cliNumbers());
  } catch (const CalcError&) {
    return std::nullopt;
  }
}

void appendValue(std::string& out, std::optional<double> value) {
  if (value)
    json::appendNumber(out, *value);
  else
    out += "null";
}

void appendRow(std::string& out, std::string_view name, std::string_view unit, const ShownRow& row,
               std::optional<double> value) {
  out += '{';
  json::appendKey(out, "name");
  json::appendString(out, name);
  out += ',';
  json::appendKey(out, "label");
  json::appendString(out, row.label);
  out += ',';
  json::appendKey(out, "unit");
  json::appendString(out, unit);
  out += ',';
  json::appendKey(out, "text");
  json::appendString(out, row.text);
  out += ',';
  json::appendKey(out, "value");
  appendValue(out, value);
  out += '}';
}

// An input box's number: its text where JSON reads it as it is (the same number), else the
// double it reads as, or null.
void appendInputValue(std::string& out, const std::string& text) {
  if (isJsonNumber(text))
    out += text;
  else
    appendValue(out, numberIn(text));
}

std::string_view inputName(const ShownRow& input) {
  const InputField* field = inputFieldById(input.fieldId);
  return field ? field->name : "";
}

}  // namespace

// Every line has the same members: a refused row has no selection (null) and empty lists.
void BatchOutput::writeJson(std::uint64_t row, const std::vector<std::string>& cells,
                            std::string& out) {
  writeJsonStart(row, cells, out);
  if (json_ == JsonForm::Compact)
    writeCompactRows(out);
  else
    writeFullRows(out);
  writeJsonEnd(out);
}

void BatchOutput::writeJsonStart(std::uint64_t row, const std::vector<std::string>& cells,
                                 std::string& out) {
  const auto& columns = columns_.columns();
  out += '{';
  json::appendKey(out, "row");
  out += std::to_string(row);
  out += ',';
  json::appendKey(out, "input");
  out += '{';
  bool first = true;
  for (const std::size_t i : columns_.kept()) {
    if (!first) out += ',';
    first = false;
    json::appendString(out, columns[i].name);
    out += ':';
    json::appendString(out, i < cells.size() ? std::string_view(cells[i]) : std::string_view());
  }
  out += "},";
  const auto selection = [&](std::string_view key, std::string_view name) {
    json::appendKey(out, key);
    if (calculated_)
      json::appendString(out, name);
    else
      out += "null";
    out += ',';
  };
  selection("function", calculated_ ? functionName(calc_.function) : "");
  selection("formula", calculated_ ? formulaName(calc_.formula) : "");
  selection("mode", calculated_ ? modeName(calc_.mode) : "");
}

void BatchOutput::writeFullRows(std::string& out) {
  json::appendKey(out, "inputs");
  out += '[';
  if (calculated_) {
    for (std::size_t i = 0; i < calc_.inputs.size(); ++i) {
      const ShownRow& input = calc_.inputs[i];
      const InputField* field = inputFieldById(input.fieldId);
      if (i > 0) out += ',';
      appendRow(out, field ? field->name : "", field ? field->unit() : "", input,
                numberIn(input.text));
    }
  }
  out += "],";
  json::appendKey(out, "results");
  out += '[';
  if (calculated_) {
    for (std::size_t i = 0; i < calc_.results.size(); ++i) {
      const ShownRow& result = calc_.results[i];
      const Field field =
          records::resultField(static_cast<Function>(calc_.function), result.fieldId);
      if (i > 0) out += ',';
      appendRow(out, fieldName(field), fieldSpec(field).unit, result, result.value);
    }
  }
  out += "],";
}

// The inputs' values and the results' values by name, then the results' texts as shown; a
// refused row has empty objects.
void BatchOutput::writeCompactRows(std::string& out) {
  const auto resultName = [&](const ShownRow& result) {
    return fieldName(records::resultField(static_cast<Function>(calc_.function), result.fieldId));
  };
  json::appendKey(out, "inputs");
  out += '{';
  if (calculated_)
    for (std::size_t i = 0; i < calc_.inputs.size(); ++i) {
      if (i > 0) out += ',';
      json::appendKey(out, inputName(calc_.inputs[i]));
      appendInputValue(out, calc_.inputs[i].text);
    }
  out += "},";
  json::appendKey(out, "results");
  out += '{';
  if (calculated_)
    for (std::size_t i = 0; i < calc_.results.size(); ++i) {
      if (i > 0) out += ',';
      json::appendKey(out, resultName(calc_.results[i]));
      appendValue(out, calc_.results[i].value);
    }
  out += "},";
  json::appendKey(out, "shown");
  out += '{';
  if (calculated_)
    for (std::size_t i = 0; i < calc_.results.size(); ++i) {
      if (i > 0) out += ',';
      json::appendKey(out, resultName(calc_.results[i]));
      json::appendString(out, calc_.results[i].text);
    }
  out += "},";
}

void BatchOutput::writeJsonEnd(std::string& out) {
  json::appendKey(out, "comments");
  out += '[';
  if (calculated_ && !calc_.failed) {
    bool first = true;
    forEachMessageLine(calc_.messages, [&](std::string_view line) {
      if (!first) out += ',';
      first = false;
      json::appendString(out, line);
    });
  }
  out += "],";
  json::appendKey(out, "error");
  if (error_.empty())
    out += "null";
  else
    json::appendString(out, error_);
  out += "}\n";
}

}  // namespace ovra::cli
