#include "texts/user_language.h"

#include <cstdlib>
#include <string>

namespace ovra {

std::uint16_t langIdFromLocaleName(std::string_view name) {
  // "nl:en" is a priority list; "cs_CZ.UTF-8@euro" carries territory, charset, modifier.
  const auto end = name.find_first_of(":_.@-");
  const std::string_view language = name.substr(0, end);
  struct Pair { std::string_view iso; std::uint16_t id; };
  static constexpr Pair kLanguages[] = {{"cs", 5},  {"de", 7},  {"en", 9}, {"es", 10},
                                        {"fr", 12}, {"nl", 19}, {"pl", 21}};
  for (const auto& p : kLanguages)
    if (language == p.iso) return p.id;
  return 0;
}

std::uint16_t userDefaultLangId() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return langIdFromLocaleName(value);
  }
  return 0;
}

}  // namespace ovra
