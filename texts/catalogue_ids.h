#pragma once
// Catalogue texts that code outside the panel's own tables names by id.

namespace ovra::catalogue {

inline constexpr int kCalculatorWindowCaption = 50;  // the calculator window's title
inline constexpr int kSulphideWindowCaption = 51;    // the sulphide window's title

inline constexpr int kFirstFunctionCaption = 2;  // the functions' options, 2 to 7 by code
inline constexpr int kFormulaHeading = 10;
inline constexpr int kFirstFormulaCaption = 11;  // the formulas' options, 11 and 12 by code
inline constexpr int kFirstModeCaption = 21;     // the modes' options, 21 and 22 by code

// The sulphide window's headings and conduits.
inline constexpr int kConduitHeading = 13;
inline constexpr int kWaterGroupHeading = 14;
inline constexpr int kWallGroupHeading = 15;
inline constexpr int kPressureLineCaption = 16;
inline constexpr int kGravityLineCaption = 17;
inline constexpr int kLengthCaption = 62;
inline constexpr int kDetentionTimeCaption = 66;

}  // namespace ovra::catalogue
