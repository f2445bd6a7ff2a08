#pragma once
// Numbers as text by the user's regional settings: what the panel reads from and writes to
// its boxes. Failures raise CalcError with the runtime numbers (13 type mismatch, 6 overflow)
// and a description in the display language. The process locale plays no part.
//
// Infinities and NaN never come from the engine; should one reach a formatter it is written
// "INF", "-INF" or "NAN", which the readers reject, so it cannot pass back as a number.

#include <cstdint>
#include <string>
#include <string_view>

namespace ovra {

// The two separators of the user's regional number format, UTF-8.
struct NumberLocale {
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";

  static NumberLocale enUS() { return {".", ","}; }
  static NumberLocale deDE() { return {",", "."}; }
  static NumberLocale frFR() { return {",", "\u202F"}; }  // narrow no-break space
  static NumberLocale csCZ() { return {",", "\u00A0"}; }  // no-break space
};

// Text to double: blanks around, optional sign, digits grouped by three with the group
// separator (a no-break space separator also accepts a plain space), one decimal separator,
// optional exponent (E or e). Anything else (empty text, "inf", "nan", hex, misplaced
// separators, a grouped number starting with 0) raises type mismatch (13). The result is
// correctly rounded; a value beyond the double range raises overflow (6), one below the
// smallest subnormal becomes zero of its sign.
double textToDouble(std::string_view text, const NumberLocale& locale);

// Text to 16-bit integer: the same syntax, the decimal value rounded half to even; outside
// -32768..32767 raises overflow (6).
std::int16_t textToInt16(std::string_view text, const NumberLocale& locale);

// General number text like %.15G: 15 significant digits, trailing zeros dropped, exponent
// form (1.3E-06) for decimal exponents below -4 and from 15 up, the locale's decimal
// separator, no grouping. Negative zero gives "0".
std::string generalText(double value, const NumberLocale& locale);

// A plain decimal of at most 15 digits (an optional minus, digits, at most one decimal
// separator, nothing else) read in one pass: true, with `value` as textToDouble reads it and
// `general` the general text of that value, made from the digits without formatting the
// value, or empty where the general text takes the exponent form (below 10^-4). False for
// any other text, leaving both as they were.
bool readShortDecimal(std::string_view text, const NumberLocale& locale, double& value,
                      std::string& general);

// Integer to text ("0", "1", "-3").
std::string integerText(std::int32_t value);

// Fixed patterns "#,##0", "#,##0.0", "#,##0.00", "#,##0.000", "0.0", "0.00": the value
// written with 15 significant digits, rounded half away from zero at the last shown digit,
// grouped by three in the "#,##" patterns, no "-" on a value that rounds to zero.
// Another pattern raises invalid procedure call (5).
std::string formatPattern(double value, std::string_view pattern, const NumberLocale& locale);

// True for digits with at most one dot among them, as most cells, options and arguments are:
// always a number with a dot and no grouping, and far too short to overflow, so a reader in
// those terms may leave the full reading to the panel.
bool isPlainDecimal(std::string_view text);

}  // namespace ovra
