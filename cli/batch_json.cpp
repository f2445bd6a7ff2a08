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

// An input box's number: its text where JSON reads it as it is (the same number), else the
// double it reads as, or null.
void appendInputValue(std::string& out, const std::string& text) {
  if (isJsonNumber(text))
    out += text;
  else
    appendValue(out, numberIn(text));
}

}  // namespace

// Every line has the same members: a refused row has no selection (null) and empty lists.
void BatchOutput::writeJson(std::uint64_t row, const std::vector<std::string>& cells,
                            std::string& out) {
  const JsonRowParts::Selection* parts = calculated_ ? &jsonParts_.of(calc_) : nullptr;
  writeJsonStart(row, cells, parts, out);
  if (json_ == JsonForm::Compact)
    writeCompactRows(parts, out);
  else
    writeFullRows(parts, out);
  writeJsonEnd(out);
}

void BatchOutput::writeJsonStart(std::uint64_t row, const std::vector<std::string>& cells,
                                 const JsonRowParts::Selection* parts, std::string& out) {
  const auto& kept = columns_.kept();
  out += "{\"row\":";
  json::appendInteger(out, row);
  out += ',';
  if (kept.empty()) out += "\"input\":{";
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const std::size_t i = kept[k];
    out += jsonParts_.cellKey(k);
    json::appendString(out, i < cells.size() ? std::string_view(cells[i]) : std::string_view());
  }
  out += "},";
  if (parts)
    out += parts->members;
  else
    out += "\"function\":null,\"formula\":null,\"mode\":null,";
}

// Each row: the piece that names it, then its text and value.
void BatchOutput::writeFullRows(const JsonRowParts::Selection* parts, std::string& out) {
  out += "\"inputs\":[";
  if (parts)
    for (std::size_t i = 0; i < calc_.inputs.size(); ++i) {
      const ShownRow& input = calc_.inputs[i];
      if (i > 0) out += ',';
      out += parts->inputs[i].start;
      json::appendString(out, input.text);
      out += ",\"value\":";
      appendValue(out, numberIn(input.text));
      out += '}';
    }
  out += "],\"results\":[";
  if (parts)
    for (std::size_t i = 0; i < calc_.results.size(); ++i) {
      const ShownRow& result = calc_.results[i];
      if (i > 0) out += ',';
      out += parts->results[i].start;
      json::appendString(out, result.text);
      out += ",\"value\":";
      appendValue(out, result.value);
      out += '}';
    }
  out += "],";
}

// The inputs' values and the results' values by name, then the results' texts as shown; a
// refused row has empty objects.
void BatchOutput::writeCompactRows(const JsonRowParts::Selection* parts, std::string& out) {
  out += "\"inputs\":{";
  if (parts)
    for (std::size_t i = 0; i < calc_.inputs.size(); ++i) {
      if (i > 0) out += ',';
      out += parts->inputs[i].start;
      appendInputValue(out, calc_.inputs[i].text);
    }
  out += "},\"results\":{";
  if (parts)
    for (std::size_t i = 0; i < calc_.results.size(); ++i) {
      if (i > 0) out += ',';
      out += parts->results[i].start;
      appendValue(out, calc_.results[i].value);
    }
  out += "},\"shown\":{";
  if (parts)
    for (std::size_t i = 0; i < calc_.results.size(); ++i) {
      if (i > 0) out += ',';
      out += parts->results[i].start;
      json::appendString(out, calc_.results[i].text);
    }
  out += "},";
}

void BatchOutput::writeJsonEnd(std::string& out) {
  if (calculated_ && !calc_.failed)
    out += jsonParts_.comments(calc_.messages);
  else
    out += "\"comments\":[],";
  out += "\"error\":";
  if (error_.empty())
    out += "null";
  else
    json::appendString(out, error_);
  out += "}\n";
}

}  // namespace ovra::cli
