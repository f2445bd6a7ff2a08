#include "panel/decimal_rounding.h"

#include <cmath>

namespace ovra {
namespace {

// From 2^52 on every double is an integer, so there is nothing left to round.
constexpr double kIntegralFrom = 4503599627370496.0;

double powerOfTen(int places) {
  double scale = 1.0;
  for (int i = 0; i < places; ++i) scale *= 10.0;  // exact up to 10^22
  return scale;
}

}  // namespace

double roundHalfEven(double value, int places) {
  if (!std::isfinite(value) || places < 0 || places > 15) return value;
  const double scale = powerOfTen(places);
  const double scaled = value * scale;
  if (std::fabs(scaled) >= kIntegralFrom) return value;
  // value * scale is exactly scaled + error; only when the rounded product lands on a half
  // can the error decide the side, since every k + 0.5 here is a double.
  const double error = std::fma(value, scale, -scaled);
  const double below = std::floor(scaled);
  double rounded;
  if (scaled - below == 0.5 && error != 0.0)
    rounded = error > 0.0 ? below + 1.0 : below;
  else
    rounded = std::nearbyint(scaled);  // ties to even in the default rounding mode
  return rounded / scale;
}

}  // namespace ovra
