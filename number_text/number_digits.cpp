#include "number_text/number_digits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>

namespace ovra::detail {
namespace {

__extension__ typedef unsigned __int128 Wide;  // 128 bits hold 53-bit mantissa × 10^22

// The magnitudes the integer path takes: the value times 10^(14 - exponent) then fits.
constexpr double kSmallest = 1e-8;
constexpr double kLargest = 1e15;  // 10^15 itself and up go the slow way
constexpr int kMaxScale = 22;      // 14 - (-8)

// 10^-8 to 10^15 as doubles, exact from 10^0 up.
constexpr int kSmallestExponent = -8;
constexpr int kLargestExponent = 15;
constexpr double kNextPowers[] = {1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1,
                                  1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
static_assert(std::size(kNextPowers) == kLargestExponent - kSmallestExponent + 1);

constexpr Wide kFirstFifteenDigitNumber = 100'000'000'000'000;  // 10^14
constexpr Wide kFirstSixteenDigitNumber = 1'000'000'000'000'000;

constexpr auto kPowersOfTen = [] {
  std::array<Wide, kMaxScale + 1> powers{};
  powers[0] = 1;
  for (std::size_t n = 1; n < powers.size(); ++n) powers[n] = powers[n - 1] * 10;
  return powers;
}();

// Keeps `digits` without their trailing zeros.
void hold(SignificantDigits& number, std::string_view digits) {
  while (!digits.empty() && digits.back() == '0') digits.remove_suffix(1);
  std::memcpy(number.held.data(), digits.data(), digits.size());
  number.count = static_cast<std::uint8_t>(digits.size());
}

// The digits and exponent of a positive value in scientific form "d.ddde±x".
SignificantDigits fromScientific(std::string_view scientific, bool negative) {
  const auto e = scientific.find('e');
  SignificantDigits result{.negative = negative};
  char digits[kSignificantDigits];
  digits[0] = scientific[0];
  const auto fraction = scientific.substr(2, e - 2);
  std::memcpy(digits + 1, fraction.data(), fraction.size());
  hold(result, {digits, fraction.size() + 1});
  const auto exponent = scientific.substr(e + (scientific[e + 1] == '+' ? 2 : 1));
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), result.exponent);
  return result;
}

// Any finite non-zero double: the first digit, a point, 14 digits and the exponent.
SignificantDigits viaCharconv(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, std::fabs(value),
                                 std::chars_format::scientific, kSignificantDigits - 1)
                       .ptr;
  return fromScientific({text, end}, value < 0.0);
}

// "00" to "99", so that digits are written two at a time.
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes the last `count` decimal digits of n so that they end just before `end`.
void putDigits(std::uint32_t n, char* end, int count) {
  for (; count >= 2; count -= 2, n /= 100) {
    end -= 2;
    std::memcpy(end, &kDigitPairs[2 * (n % 100)], 2);
  }
  if (count == 1) *--end = static_cast<char>('0' + n % 10);
}

// The digits of 10^14 <= n < 10^15 without its trailing zeros. The zeros go first, in steps
// of 8, 4, 2 and 1 (at most 14 of them), so that a short number writes only its few digits;
// the rest is written in two 32-bit halves, which divide faster than the whole.
void fifteenDigits(std::uint64_t n, SignificantDigits& result) {
  constexpr std::uint64_t kLowHalf = 100'000'000;  // the last eight digits
  int length = kSignificantDigits;
  for (const auto& [step, power] : {std::pair{8, kLowHalf}, {4, 10'000}, {2, 100}, {1, 10}})
    if (n % power == 0) {
      n /= power;
      length -= step;
    }
  result.count = static_cast<std::uint8_t>(length);
  char* const end = result.held.data() + length;
  if (length <= 8) {
    putDigits(static_cast<std::uint32_t>(n), end, length);
  } else {
    putDigits(static_cast<std::uint32_t>(n % kLowHalf), end, 8);
    putDigits(static_cast<std::uint32_t>(n / kLowHalf), end - 8, length - 8);
  }
}

// A double between kSmallest and kLargest is m × 2^-s exactly, with a 53-bit integer m and
// 0 < s < 128. Scaled by 10^k so that its integer part has 15 digits, it is m × 10^k / 2^s:
// the quotient of one 128-bit product by a power of two, whose remainder against half the
// divisor rounds the last digit half to even. About three times faster than charconv. False,
// leaving `result` to the slow way, outside that range. The digits are written in place: a
// copy of the digits just written would stall on them.
bool viaIntegers(double value, SignificantDigits& result) {
  const double magnitude = std::fabs(value);
  if (!(magnitude >= kSmallest && magnitude < kLargest)) return false;
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int binaryExponent = static_cast<int>(bits >> 52);
  const Wide mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - binaryExponent;  // value = mantissa / 2^shift
  // floor(log10(value)), or one less (log10(2) is about 1233 / 4096), put right by the next
  // power of ten; the digit count of the quotient settles it where that power is inexact.
  int exponent = ((binaryExponent - 1023) * 1233) >> 12;
  if (exponent < kLargestExponent && magnitude >= kNextPowers[exponent + 1 - kSmallestExponent])
    ++exponent;
  for (;;) {
    const int scale = 14 - exponent;
    if (scale < 0 || scale > kMaxScale) return false;
    const Wide scaled = mantissa * kPowersOfTen[static_cast<std::size_t>(scale)];
    Wide digits = scaled >> shift;
    if (digits >= kFirstSixteenDigitNumber) {
      ++exponent;
      continue;
    }
    if (digits < kFirstFifteenDigitNumber) {
      --exponent;
      continue;
    }
    const Wide remainder = scaled - (digits << shift);
    const Wide half = Wide{1} << (shift - 1);
    if (remainder > half || (remainder == half && (digits & 1) != 0)) ++digits;
    result.negative = value < 0.0;
    if (digits == kFirstSixteenDigitNumber) {
      result.count = 1;
      result.held[0] = '1';
      result.exponent = exponent + 1;
      return true;
    }
    result.exponent = exponent;
    fifteenDigits(static_cast<std::uint64_t>(digits), result);
    return true;
  }
}

}  // namespace

SignificantDigits significantDigits(double value) {
  SignificantDigits result;
  if (value != 0.0 && !viaIntegers(value, result)) result = viaCharconv(value);
  return result;
}

std::string nonFiniteText(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0.0 ? "-INF" : "INF";
}

}  // namespace ovra::detail
