#pragma once
// Constants that more than one part of the engine shares.

namespace ovra {

// π to fifteen significant digits, as every formula of the calculator uses it (slightly below
// the full-precision value, so sin(π) is about 3.23e-15 rather than 0).
inline constexpr double kPi = 3.14159265358979;

}  // namespace ovra
