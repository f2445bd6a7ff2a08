#pragma once
// Rounding a value to a number of decimal places, the way the panel stores a solved
// unknown.

namespace ovra {

// The double nearest to `value` rounded to `places` decimals (0 to 15), ties to even.
// A tie is a value whose exact binary value lies halfway, like 0.3125 to 3 places; 0.3145
// is stored a little above the half and so goes up. Non-finite values come back unchanged.
double roundHalfEven(double value, int places);

}  // namespace ovra
