#pragma once
// Constants that more than one part of the engine shares.

#include <cstdint>

namespace ovra {

// Formula: the flow law.
inline constexpr std::int16_t kPrandtlColebrook = 0;
inline constexpr std::int16_t kManningStrickler = 1;
// SewerType: the hydraulic properties and the gravity sulphide model hold for a gravity line.
inline constexpr std::int16_t kGravityLine = 0;
inline constexpr std::int16_t kPressureLine = 1;
// SewageType: the sewage the critical velocity is for.
inline constexpr std::int16_t kMixedSewage = 0;
inline constexpr std::int16_t kFoulSewage = 1;

// π to fifteen significant digits, as every formula of the calculator uses it (slightly below
// the full-precision value, so sin(π) is about 3.23e-15 rather than 0).
inline constexpr double kPi = 3.14159265358979;

}  // namespace ovra
