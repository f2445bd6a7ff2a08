#pragma once
// Text lookup in the display language, chosen once per process.

#include <cstdint>
#include <string>
#include <string_view>

#include "texts/languages.h"

namespace ovra {

// Catalogue text `id` (1 to 302) in the display language, UTF-8. The first call chooses the
// display language from the user's default language for the rest of the process.
// A key without a text raises CalcError (kErrInvalidCall); there is no fallback.
std::string getText(std::int32_t id);

// Font character set for the user's language: 238 (East European) for Czech and Polish,
// else 0. Reads the user's default language on every call.
std::int16_t getCharset();

// Language code for a user default language id: its low 10 bits when that is one of
// 5, 7, 9, 10, 12, 19, 21, else 9 (English).
std::int16_t chooseLanguageCode(std::uint16_t userLangId);

// The stored display language code; 0 until the first getText or ensureDisplayLanguage.
std::int16_t displayLanguageCode();

// The display language code, choosing it as the first getText would when none is chosen yet.
std::int16_t ensureDisplayLanguage();

// The display language, choosing it as the first getText would when none is chosen yet.
Language displayLanguage();

// Chooses the display language explicitly (ISO 639-1 name, "de"), in place of the user's
// default language, for a caller that knows better (a --lang option, a test). Only the first
// choice counts: after the first getText, or for a name without a language, nothing changes.
// True when the display language is now that language.
bool setDisplayLanguage(std::string_view iso639);

// Catalogue text of a full key (language code × 1000 + id); raises like getText.
std::string catalogueText(std::int32_t key);

}  // namespace ovra
