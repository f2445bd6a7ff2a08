#include "number_text/number_syntax.h"

#include <algorithm>
#include <array>

namespace ovra::detail {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kNarrowNoBreakSpace = "\u202F";
constexpr std::size_t kGroupSize = 3;
// Exponent digits beyond this no longer matter: every such value overflows or becomes zero.
constexpr std::int64_t kExponentLimit = 1'000'000'000;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Walks a number text from left to right.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  bool atEnd() const { return rest_.empty(); }

  bool take(std::string_view token) {
    if (token.empty() || !rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  bool takeOneOf(std::string_view chars) {
    if (rest_.empty() || chars.find(rest_.front()) == std::string_view::npos) return false;
    rest_.remove_prefix(1);
    return true;
  }

  std::string_view takeDigits() {
    std::size_t n = 0;
    while (n < rest_.size() && isDigit(rest_[n])) ++n;
    const auto digits = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return digits;
  }

 private:
  std::string_view rest_;
};

// The group separators a text may use: the locale's, and a plain space where the locale's is
// a no-break space that a keyboard cannot easily type. None when grouping would be ambiguous.
std::array<std::string_view, 2> groupSeparators(const NumberLocale& locale) {
  const std::string_view group = locale.groupSeparator;
  if (group.empty() || group == locale.decimalSeparator) return {};
  if (group == kNoBreakSpace || group == kNarrowNoBreakSpace) return {group, " "};
  return {group, {}};
}

bool takeGroupSeparator(Scanner& scanner, const std::array<std::string_view, 2>& separators) {
  for (const auto separator : separators)
    if (scanner.take(separator)) return true;
  return false;
}

// Integer part: plain digits, or a first group of 1 to 3 digits followed by groups of
// exactly 3. A grouped number never starts with 0, so "0,125" is a misplaced separator.
std::optional<std::string> readIntegerPart(Scanner& scanner, const NumberLocale& locale) {
  const auto separators = groupSeparators(locale);
  std::string digits(scanner.takeDigits());
  if (digits.empty()) return digits;
  bool grouped = false;
  while (takeGroupSeparator(scanner, separators)) {
    if (!grouped && (digits.size() > kGroupSize || digits.front() == '0')) return std::nullopt;
    grouped = true;
    const auto group = scanner.takeDigits();
    if (group.size() != kGroupSize) return std::nullopt;
    digits += group;
  }
  return digits;
}

// Exponent after E or e: optional sign and at least one digit; 0 when there is none.
std::optional<std::int64_t> readExponent(Scanner& scanner) {
  if (!scanner.takeOneOf("Ee")) return 0;
  const bool negative = scanner.take("-");
  if (!negative) scanner.take("+");
  const auto digits = scanner.takeDigits();
  if (digits.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : digits) value = std::min(value * 10 + (c - '0'), kExponentLimit);
  return negative ? -value : value;
}

DecimalNumber normalise(bool negative, std::string digits, std::int64_t exponent) {
  const auto first = digits.find_first_not_of('0');
  if (first == std::string::npos) return {negative, {}, 0};
  digits.erase(digits.find_last_not_of('0') + 1);
  digits.erase(0, first);
  return {negative, std::move(digits), exponent - static_cast<std::int64_t>(first)};
}

}  // namespace

std::optional<DecimalNumber> readNumberText(std::string_view text, const NumberLocale& locale) {
  Scanner scanner(trimBlanks(text));
  const bool negative = scanner.take("-");
  if (!negative) scanner.take("+");
  auto digits = readIntegerPart(scanner, locale);
  if (!digits) return std::nullopt;
  const auto integerDigits = static_cast<std::int64_t>(digits->size());
  if (scanner.take(locale.decimalSeparator)) *digits += scanner.takeDigits();
  if (digits->empty()) return std::nullopt;  // no digit on either side of the separator
  const auto exponent = readExponent(scanner);
  if (!exponent || !scanner.atEnd()) return std::nullopt;
  return normalise(negative, std::move(*digits), integerDigits + *exponent);
}

}  // namespace ovra::detail
