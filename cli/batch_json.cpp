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

void writeValue(json::Writer& line, std::optional<double> value) {
  if (value)
    line.number(*value);
  else
    line.raw("null");
}

// An input box's number in the full form: the double its text reads as, or null.
void writeInputValue(json::Writer& line, const std::string& text) {
  if (!line.decimal(text)) writeValue(line, numberIn(text));
}

// The same in the compact form: its text where JSON reads it as it is (the same number),
// else the double it reads as, or null.
void writeCompactInputValue(json::Writer& line, const std::string& text) {
  if (isJsonNumber(text))
    line.raw(text);
  else
    writeValue(line, numberIn(text));
}

// Room for a line is made at once, as much as the last line took and a little more: lines
// of a batch are much alike, and room made but not used costs a fill of its bytes.
constexpr std::size_t kMoreRoom = 256;

}  // namespace

// Every line has the same members: a refused row has no selection (null) and empty lists.
void BatchOutput::writeJson(std::uint64_t row, const std::vector<std::string>& cells,
                            std::string& out) {
  const JsonRowParts::Selection* parts = calculated_ ? &jsonParts_.of(calc_) : nullptr;
  const std::size_t start = out.size();
  {
    json::Writer line(out, lastLineBytes_ + kMoreRoom);
    writeJsonStart(row, cells, parts, line);
    if (json_ == JsonForm::Compact)
      writeCompactRows(parts, line);
    else
      writeFullRows(parts, line);
    writeJsonEnd(line);
  }
  lastLineBytes_ = out.size() - start;
}

void BatchOutput::writeJsonStart(std::uint64_t row, const std::vector<std::string>& cells,
                                 const JsonRowParts::Selection* parts, json::Writer& line) {
  const auto& kept = columns_.kept();
  line.raw("{\"row\":");
  line.integer(row);
  line.raw(',');
  if (kept.empty()) line.raw("\"input\":{");
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const std::size_t i = kept[k];
    line.raw(jsonParts_.cellKey(k));
    line.string(i < cells.size() ? std::string_view(cells[i]) : std::string_view());
  }
  line.raw("},");
  line.raw(parts ? std::string_view(parts->members)
                 : "\"function\":null,\"formula\":null,\"mode\":null,");
}

// Each row: the piece that names it, then its text and value.
void BatchOutput::writeFullRows(const JsonRowParts::Selection* parts, json::Writer& line) {
  line.raw("\"inputs\":[");
  if (parts)
    for (std::size_t i = 0; i < calc_.inputs.size(); ++i) {
      const ShownRow& input = calc_.inputs[i];
      if (i > 0) line.raw(',');
      line.raw(parts->inputs[i].start);
      line.string(input.text);
      line.raw(",\"value\":");
      writeInputValue(line, input.text);
      line.raw('}');
    }
  line.raw("],\"results\":[");
  if (parts)
    for (std::size_t i = 0; i < calc_.results.size(); ++i) {
      const ShownRow& result = calc_.results[i];
      if (i > 0) line.raw(',');
      line.raw(parts->results[i].start);
      line.string(result.text);
      line.raw(",\"value\":");
      writeValue(line, result.value);
      line.raw('}');
    }
  line.raw("],");
}

// The inputs' values and the results' values by name, then the results' texts as shown; a
// refused row has empty objects.
void BatchOutput::writeCompactRows(const JsonRowParts::Selection* parts, json::Writer& line) {
  line.raw("\"inputs\":{");
  if (parts)
    for (std::size_t i = 0; i < calc_.inputs.size(); ++i) {
      if (i > 0) line.raw(',');
      line.raw(parts->inputs[i].start);
      writeCompactInputValue(line, calc_.inputs[i].text);
    }
  line.raw("},\"results\":{");
  if (parts)
    for (std::size_t i = 0; i < calc_.results.size(); ++i) {
      if (i > 0) line.raw(',');
      line.raw(parts->results[i].start);
      writeValue(line, calc_.results[i].value);
    }
  line.raw("},\"shown\":{");
  if (parts)
    for (std::size_t i = 0; i < calc_.results.size(); ++i) {
      if (i > 0) line.raw(',');
      line.raw(parts->results[i].start);
      line.string(calc_.results[i].text);
    }
  line.raw("},");
}

void BatchOutput::writeJsonEnd(json::Writer& line) {
  line.raw(calculated_ && !calc_.failed ? std::string_view(jsonParts_.comments(calc_.messages))
                                        : "\"comments\":[],");
  line.raw("\"error\":");
  if (error_.empty())
    line.raw("null");
  else
    line.string(error_);
  line.raw("}\n");
}

}  // namespace ovra::cli
