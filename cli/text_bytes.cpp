#include "cli/text_bytes.h"

#include <cstdint>

namespace ovra::cli {
namespace {

constexpr unsigned char kDelete = 0x7F;

// Length of the valid UTF-8 sequence at `text[at]`, 0 when there is none (a stray
// continuation byte, an overlong form, a surrogate, a code point past U+10FFFF, a cut end).
std::size_t sequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  std::uint32_t point = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    point = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    point = (point << 6) | (byte(i) & 0x3F);
  }
  const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
  const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
  if (overlong || surrogate || point > 0x10FFFF) return 0;
  return length;
}

bool isControl(unsigned char c, bool lineBreaks) {
  if (c == '\t') return false;
  if (c == '\n' || c == '\r') return !lineBreaks;
  return c < 0x20 || c == kDelete;
}

// Length of the plain text at `text[at]`: 1 for a printable ASCII byte, the sequence's length
// for a valid UTF-8 sequence, 0 for a byte to escape.
std::size_t plainLength(std::string_view text, std::size_t at, bool lineBreaks) {
  const auto c = static_cast<unsigned char>(text[at]);
  if (c < 0x80) return isControl(c, lineBreaks) ? 0 : 1;
  return sequenceLength(text, at);
}

void appendEscaped(std::string& out, unsigned char c) {
  constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

}  // namespace

bool isPlainText(std::string_view text, bool lineBreaks) {
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c >= 0x20 && c < kDelete) {  // the common case, a printable ASCII byte
      ++at;
      continue;
    }
    const std::size_t length = plainLength(text, at, lineBreaks);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string escapedBytes(std::string_view text, bool lineBreaks) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = plainLength(text, at, lineBreaks);
    if (length == 0) {
      appendEscaped(out, static_cast<unsigned char>(text[at]));
      ++at;
    } else {
      out.append(text, at, length);
      at += length;
    }
  }
  return out;
}

std::string firstEscapedByte(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = plainLength(text, at, true);
    if (length == 0) {
      std::string out;
      appendEscaped(out, static_cast<unsigned char>(text[at]));
      return out;
    }
    at += length;
  }
  return {};
}

}  // namespace ovra::cli
