#pragma once
// The user's default language, as the operating system reports it.

#include <cstdint>
#include <string_view>

namespace ovra {

// The user's default language id, laid out like a Windows language id: the primary
// language in the low 10 bits (cs 5, de 7, en 9, es 10, fr 12, nl 19, pl 21, other 0).
// Read from LANGUAGE, LC_ALL, LC_MESSAGES, LANG: the first that is set and not empty.
std::uint16_t userDefaultLangId();

// Primary language id of a POSIX locale name such as "cs_CZ.UTF-8", "de" or "nl:en"
// (for a list, its first entry); 0 for any language without a catalogue block.
std::uint16_t langIdFromLocaleName(std::string_view localeName);

}  // namespace ovra
