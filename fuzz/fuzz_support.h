#pragma once
// What the fuzz targets share: the regional settings under test, the outcome of one call
// (a value or an error number) and a check that stops the run with a message, which libFuzzer
// reports as a crash next to the input that caused it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "number_text/number_text.h"
#include "tests/number_text/number_text_locales.h"
#include "texts/calc_error.h"

namespace ovra::fuzz {

using numtest::kLocales;  // en-US, de-DE, fr-FR, cs-CZ, as the number-text tests use them
using numtest::localized;

// Stops the run: the property named by `what` does not hold for `subject`.
[[noreturn]] inline void fail(std::string_view what, std::string_view subject) {
  std::fprintf(stderr, "\nFUZZ CHECK FAILED: %.*s\n  subject: \"%.*s\"\n",
               static_cast<int>(what.size()), what.data(), static_cast<int>(subject.size()),
               subject.data());
  std::abort();
}

inline void check(bool holds, std::string_view what, std::string_view subject) {
  if (!holds) [[unlikely]]
    fail(what, subject);
}

// The outcome of one call: its value, or the number of the CalcError it raised.
template <class T>
struct Outcome {
  bool ok = false;
  T value{};
  std::int32_t error = 0;

  friend bool operator==(const Outcome&, const Outcome&) = default;
};

template <class Call>
auto outcomeOf(Call call) -> Outcome<decltype(call())> {
  try {
    return {true, call(), 0};
  } catch (const CalcError& error) {
    return {false, {}, error.number()};
  }
}

// True for a text whose en-US reading carries over to every locale by `localized`: plain
// ASCII without blanks, which a locale with a no-break space would take as grouping.
inline bool translatesToEveryLocale(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80 || c == ' ') return false;
  return true;
}

}  // namespace ovra::fuzz
