#pragma once
// Bytes from a file shown to a reader: a cell or a header name is whatever the file holds,
// but what the batch writes (messages, CSV, JSON) is UTF-8 text that a terminal or a
// spreadsheet shows as it is.

#include <string>
#include <string_view>

namespace ovra::cli {

// True when `text` is UTF-8 without NUL or other control characters; tabs, and line breaks
// where `lineBreaks`, are text.
bool isPlainText(std::string_view text, bool lineBreaks = true);

// `text` with each byte that is not plain text (a NUL, a control character, a byte outside a
// valid UTF-8 sequence) written as \xNN; all else unchanged.
std::string escapedBytes(std::string_view text, bool lineBreaks = false);

// The first byte of `text` that is not plain text, as \xNN; empty when there is none.
std::string firstEscapedByte(std::string_view text);

}  // namespace ovra::cli
