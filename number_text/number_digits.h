#pragma once
// The 15 significant decimal digits that every number text of the panel starts from.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ovra::detail {

// Significant decimal digits kept of a double, as %.15G keeps them.
inline constexpr int kSignificantDigits = 15;

// A finite double rounded to 15 significant digits: ±d.ddd… × 10^exponent.
// The digits sit in the value itself: a number text is written without a heap allocation.
struct SignificantDigits {
  bool negative = false;  // below zero; negative zero counts as zero
  std::uint8_t count = 0;
  std::array<char, kSignificantDigits> held{};
  int exponent = 0;  // power of ten of the first digit

  // 1 to 15 digits, trailing zeros dropped; empty for zero.
  std::string_view digits() const { return {held.data(), count}; }
};

// The double's exact binary value rounded to 15 significant digits, half to even.
SignificantDigits significantDigits(double value);

// "INF", "-INF" or "NAN", as %G writes a value that is not finite.
std::string nonFiniteText(double value);

}  // namespace ovra::detail
