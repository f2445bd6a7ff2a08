#pragma once
// The ranges the engine accepts and the engine errors that report a value outside them or a
// solver without a solution. Each error id is the catalogue text that describes it.

#include <cstdint>

namespace ovra {

// Ranges of the checked flow laws; every bound itself is valid.
inline constexpr double kMinDiameter = 0.05;               // m
inline constexpr double kMaxDiameter = 8;                  // m
inline constexpr double kMinRoughness = 0.00001;           // m
inline constexpr double kMaxRoughness = 0.3;               // m
inline constexpr double kMinDiameterPerRoughness = 10;     // D / k, the roughest pipe
inline constexpr double kMaxDiameterPerRoughness = 80000;  // D / k, the smoothest pipe
inline constexpr double kMinCoeffManning = 70;             // m^(1/3)/s
inline constexpr double kMaxCoeffManning = 90;             // m^(1/3)/s
inline constexpr double kMinSlope = 0.0001;                // m/m
inline constexpr double kMaxSlope = 0.48;                  // m/m
inline constexpr double kMinFilling = 0.005;               // h/D, unless 0
inline constexpr double kMinReynolds = 2320;
inline constexpr double kMaxReynolds = 5000000;
inline constexpr double kMinVelocity = 0.03;  // m/s
inline constexpr double kMaxVelocity = 40;    // m/s

// The filling ratio at which a circular pipe carries its largest flow rate, h/D: the upper
// end of the filling search, and above it the pipe is overfilled.
inline constexpr double kMaxFlowFilling = 0.9409;

// The critical-slope method holds for these diameters and minimum shear stresses.
inline constexpr double kMinCriticalSlopeDiameter = 0.1;  // m
inline constexpr double kMaxCriticalSlopeDiameter = 1.0;  // m
inline constexpr double kMinShearStress = 1.0;            // N/m²
inline constexpr double kMaxShearStress = 3.0;            // N/m²

// Engine errors by catalogue text id.
inline constexpr std::int32_t kErrFormula = 101;                // Formula is neither 0 nor 1
inline constexpr std::int32_t kErrDiameter = 102;               // diameter out of range
inline constexpr std::int32_t kErrRoughness = 103;              // operating roughness out of range
inline constexpr std::int32_t kErrCoeffManning = 104;           // Manning-Strickler coefficient
inline constexpr std::int32_t kErrRelRoughness = 105;           // roughness against the diameter
inline constexpr std::int32_t kErrSlope = 106;                  // slope out of range
inline constexpr std::int32_t kErrFillingRange = 107;           // filling ratio below 0 or above 1
inline constexpr std::int32_t kErrLowFilling = 108;             // filling ratio above 0 but too low
inline constexpr std::int32_t kErrReynolds = 109;               // Reynolds number out of range
inline constexpr std::int32_t kErrVelocity = 110;               // flow velocity out of range
inline constexpr std::int32_t kErrFillingTooLow = 116;          // lowest filling carries too much
inline constexpr std::int32_t kErrFillingTooHigh = 117;         // fullest flow carries too little
inline constexpr std::int32_t kErrSlopeTooLow = 118;            // lowest slope carries too much
inline constexpr std::int32_t kErrSlopeTooHigh = 119;           // highest slope carries too little
inline constexpr std::int32_t kErrRoughnessTooLow = 120;        // smoothest pipe carries too little
inline constexpr std::int32_t kErrRoughnessTooHigh = 121;       // roughest pipe carries too much
inline constexpr std::int32_t kErrShearStress = 124;            // minimum shear stress out of range
inline constexpr std::int32_t kErrCriticalSlopeDiameter = 127;  // outside the method's diameters

}  // namespace ovra
