#pragma once
// The regional settings the number-text tests run over.

#include <cstdint>
#include <optional>
#include <string>

#include "number_text/number_text.h"
#include "texts/calc_error.h"

namespace ovra::numtest {

struct NamedLocale {
  const char* name;
  NumberLocale locale;
};

inline const NamedLocale kLocales[] = {{"en-US", NumberLocale::enUS()},
                                       {"de-DE", NumberLocale::deDE()},
                                       {"fr-FR", NumberLocale::frFR()},
                                       {"cs-CZ", NumberLocale::csCZ()}};

// An en-US number text ("1,234.5") written with the separators of `locale`.
inline std::string localized(const std::string& enUS, const NumberLocale& locale) {
  std::string text;
  for (const char c : enUS) {
    if (c == ',')
      text += locale.groupSeparator;
    else if (c == '.')
      text += locale.decimalSeparator;
    else
      text += c;
  }
  return text;
}

// The CalcError that `action` raises, or nothing when it raises none.
template <class Action>
std::optional<CalcError> errorOf(Action action) {
  try {
    action();
  } catch (const CalcError& error) {
    return error;
  }
  return std::nullopt;
}

// The number of the CalcError that `action` raises, or nothing when it raises none.
template <class Action>
std::optional<std::int32_t> errorNumberOf(Action action) {
  const auto error = errorOf(action);
  return error ? std::optional(error->number()) : std::nullopt;
}

}  // namespace ovra::numtest
