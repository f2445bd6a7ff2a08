#pragma once
// The 15 significant decimal digits that every number text of the panel starts from.

#include <string>

namespace ovra::detail {

// Significant decimal digits kept of a double, as %.15G keeps them.
inline constexpr int kSignificantDigits = 15;

// A finite double rounded to 15 significant digits: ±d.ddd… × 10^exponent.
struct SignificantDigits {
  bool negative = false;  // below zero; negative zero counts as zero
  std::string digits;     // 1 to 15 digits, trailing zeros dropped; empty for zero
  int exponent = 0;       // power of ten of the first digit
};

// The double's exact binary value rounded to 15 significant digits, half to even.
SignificantDigits significantDigits(double value);

// "INF", "-INF" or "NAN", as %G writes a value that is not finite.
std::string nonFiniteText(double value);

}  // namespace ovra::detail
