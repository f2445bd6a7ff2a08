#pragma once
// JSON written straight into a line of text: the batch writes a million objects of the same
// few members, where building a document first would cost more than the calculation.

#include <cstdint>
#include <string>
#include <string_view>

namespace ovra::cli::json {

// `text` as a JSON string, quotes included. Bytes that are not UTF-8 text are shown as \xNN
// first, so that the line is always valid JSON.
void appendString(std::string& out, std::string_view text);
// The shortest text that reads back as the same double; null for a NaN or an infinity.
void appendNumber(std::string& out, double value);
// `"name":`
void appendKey(std::string& out, std::string_view name);
// A whole number, such as a row number.
void appendInteger(std::string& out, std::uint64_t value);

}  // namespace ovra::cli::json
