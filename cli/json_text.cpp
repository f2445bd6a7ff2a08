#include "cli/json_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "cli/text_bytes.h"

namespace ovra::cli::json {
namespace {

// A JSON string takes at most six bytes per byte of text (\u00NN), and its quotes.
constexpr std::size_t mostStringBytes(std::size_t size) { return 6 * size + 2; }
// The shortest form of a double takes at most 24 bytes, and ".0" may follow.
constexpr std::size_t kMostNumberBytes = 26;
constexpr std::size_t kMostIntegerBytes = 20;
// A decimal of up to 15 significant digits reads as a double whose shortest form has the
// same digits: no other decimal of as many digits reads as it (DBL_DIG).
constexpr int kMostExactDigits = 15;
// Where the decimal shortcut stops: far inside the normal doubles, two-digit exponents.
constexpr int kMostShortcutExponent = 99;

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

// Printable ASCII that JSON takes as it is: most texts a batch writes.
bool needsNoEscape(unsigned char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; }

// Eight bytes at a time: whether any of them is outside printable ASCII, a quote or a
// backslash (exact for the word as a whole, whatever the byte order).
bool anyNeedsEscape(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;
  const auto anyZero = [](std::uint64_t w) { return (w - kOnes) & ~w & kHighs; };
  const std::uint64_t control = (word - 0x20 * kOnes) & ~word & kHighs;  // a byte below 0x20
  const std::uint64_t high = ((word + kOnes) | word) & kHighs;           // a byte above 0x7E
  return (control | high | anyZero(word ^ ('"' * kOnes)) | anyZero(word ^ ('\\' * kOnes))) != 0;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of a plain decimal -?digits[.digits], no leading zero before other digits.
struct Decimal {
  std::string_view whole, fraction;  // digits; fraction without its trailing zeros
  bool negative = false;
};

bool readDecimal(std::string_view text, Decimal& decimal) {
  std::size_t i = 0;
  decimal.negative = i < text.size() && text[i] == '-';
  if (decimal.negative) ++i;
  const std::size_t whole = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  decimal.whole = text.substr(whole, i - whole);
  if (decimal.whole.empty() || (decimal.whole.size() > 1 && decimal.whole[0] == '0')) return false;
  decimal.fraction = {};
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction = ++i;
    while (i < text.size() && isDigit(text[i])) ++i;
    if (i == fraction) return false;
    std::size_t end = i;
    while (end > fraction && text[end - 1] == '0') --end;
    decimal.fraction = text.substr(fraction, end - fraction);
  }
  return i == text.size();
}

}  // namespace

void Writer::grow(std::size_t bytes) {
  const auto used = static_cast<std::size_t>(at_ - out_.data());
  out_.resize(used + std::max(bytes, step_));
  at_ = out_.data() + used;
  end_ = out_.data() + out_.size();
}

// Long texts (messages, names) go eight bytes at a time.
void Writer::string(std::string_view text) {
  room(mostStringBytes(text.size()));
  char* at = at_;
  *at++ = '"';
  const char* from = text.data();
  const char* const end = from + text.size();
  for (std::uint64_t word; end - from >= 8; from += 8, at += 8) {
    std::memcpy(&word, from, 8);
    if (anyNeedsEscape(word)) return escapedString(text);
    std::memcpy(at, &word, 8);
  }
  for (; from != end; ++from) {
    if (!needsNoEscape(static_cast<unsigned char>(*from))) return escapedString(text);
    *at++ = *from;
  }
  *at++ = '"';
  at_ = at;
}

void Writer::escapedString(std::string_view text) {
  std::string escaped = "\"";
  if (isPlainText(text))
    appendEscaped(escaped, text);
  else
    appendEscaped(escaped, escapedBytes(text, true));
  escaped += '"';
  raw(escaped);
}

void Writer::number(double value) {
  if (!std::isfinite(value)) return raw("null");
  room(kMostNumberBytes);
  char* const begin = at_;
  char* end = std::to_chars(begin, begin + kMostNumberBytes, value).ptr;
  // A whole number keeps a decimal point, so that readers take it as the double it is.
  if (std::none_of(begin, end, [](char c) { return c == '.' || c == 'e'; })) {
    *end++ = '.';
    *end++ = '0';
  }
  at_ = end;
}

// The shortest form picks fixed notation unless scientific is shorter: d[.ddd]e±NN.
bool Writer::decimal(std::string_view text) {
  Decimal decimal;
  if (text.size() > kMostNumberBytes || !readDecimal(text, decimal)) return false;
  std::string_view digits = decimal.whole;  // the significant digits, once found
  int exponent = static_cast<int>(digits.size()) - 1;
  if (digits == "0") {
    digits = decimal.fraction;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) {  // a zero, whose sign the shortest form keeps
      raw(decimal.negative ? "-0.0" : "0.0");
      return true;
    }
    exponent = -static_cast<int>(first) - 1;
    digits.remove_prefix(first);
  } else if (decimal.fraction.empty()) {
    digits = digits.substr(0, digits.find_last_not_of('0') + 1);
  }
  const std::size_t count = digits.size() + (decimal.whole == "0" ? 0 : decimal.fraction.size());
  if (count > kMostExactDigits || std::abs(exponent) > kMostShortcutExponent) return false;

  const std::size_t fixed =
      decimal.whole.size() + (decimal.fraction.empty() ? 0 : 1 + decimal.fraction.size());
  const std::size_t scientific = count + (count > 1 ? 1 : 0) + 4;
  // Fixed notation shows a whole number's exact digits, which past 2^53 need not be the text's.
  if (fixed <= scientific && decimal.whole.size() > kMostExactDigits) return false;
  room(kMostNumberBytes);
  char* at = at_;
  if (decimal.negative) *at++ = '-';
  if (fixed <= scientific) {
    at += decimal.whole.copy(at, decimal.whole.size());
    *at++ = '.';
    if (decimal.fraction.empty())
      *at++ = '0';
    else
      at += decimal.fraction.copy(at, decimal.fraction.size());
  } else {
    // The digits run on from the whole part into the fraction.
    const std::string_view more = decimal.whole == "0" ? std::string_view() : decimal.fraction;
    *at++ = digits[0];
    if (count > 1) *at++ = '.';
    at += digits.substr(1).copy(at, digits.size() - 1);
    at += more.copy(at, more.size());
    *at++ = 'e';
    *at++ = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    *at++ = static_cast<char>('0' + magnitude / 10);
    *at++ = static_cast<char>('0' + magnitude % 10);
  }
  at_ = at;
  return true;
}

void Writer::integer(std::uint64_t value) {
  room(kMostIntegerBytes);
  at_ = std::to_chars(at_, at_ + kMostIntegerBytes, value).ptr;
}

void appendString(std::string& out, std::string_view text) { Writer(out).string(text); }

void appendNumber(std::string& out, double value) { Writer(out).number(value); }

void appendInteger(std::string& out, std::uint64_t value) { Writer(out).integer(value); }

void appendKey(std::string& out, std::string_view name) {
  Writer writer(out);
  writer.raw('"');
  writer.raw(name);
  writer.raw("\":");
}

}  // namespace ovra::cli::json
