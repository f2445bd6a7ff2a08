#include "cli/json_text.h"

#include <charconv>
#include <cmath>

#include "cli/text_bytes.h"

namespace ovra::cli::json {
namespace {

void appendEscaped(std::string& out, std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  std::size_t plain = 0;  // start of the run of bytes that need no escape
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text, plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
  }
  out.append(text, plain, text.size() - plain);
}

// True when every byte is printable ASCII that JSON takes as it is: most texts a batch writes.
bool needsNoEscape(std::string_view text) {
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\') return false;
  }
  return true;
}

// Room for `count` more bytes at the end of `out`, to be cut back to what was written.
char* grow(std::string& out, std::size_t count) {
  const std::size_t size = out.size();
  out.resize(size + count);
  return out.data() + size;
}

}  // namespace

void appendString(std::string& out, std::string_view text) {
  if (needsNoEscape(text)) {
    char* at = grow(out, text.size() + 2);
    *at++ = '"';
    text.copy(at, text.size());
    at[text.size()] = '"';
    return;
  }
  out += '"';
  if (isPlainText(text))
    appendEscaped(out, text);
  else
    appendEscaped(out, escapedBytes(text, true));
  out += '"';
}

void appendNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  // The shortest form of a double takes at most 24 bytes, and ".0" may follow.
  constexpr std::size_t kMost = 26;
  char* const begin = grow(out, kMost);
  char* end = std::to_chars(begin, begin + kMost, value).ptr;
  // A whole number keeps a decimal point, so that readers take it as the double it is.
  if (std::string_view(begin, static_cast<std::size_t>(end - begin)).find_first_of(".e") ==
      std::string_view::npos) {
    *end++ = '.';
    *end++ = '0';
  }
  out.resize(static_cast<std::size_t>(end - out.data()));
}

void appendInteger(std::string& out, std::uint64_t value) {
  constexpr std::size_t kMost = 20;
  char* const begin = grow(out, kMost);
  out.resize(static_cast<std::size_t>(std::to_chars(begin, begin + kMost, value).ptr - out.data()));
}

void appendKey(std::string& out, std::string_view name) {
  char* at = grow(out, name.size() + 3);
  *at++ = '"';
  at += name.copy(at, name.size());
  *at++ = '"';
  *at = ':';
}

}  // namespace ovra::cli::json
