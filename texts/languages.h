#pragma once
// The seven display languages, listed once. Everything that names a language (the catalogue,
// the language choice, the named texts, the window's Qt translations, the command line's
// --lang) reads this table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "texts/catalogue_entry.h"

namespace ovra {

// A display language; its value is its index in kLanguages.
enum class Language : std::uint8_t { Czech, German, English, Spanish, French, Dutch, Polish };

inline constexpr std::size_t kLanguageCount = 7;

// Font character sets, as the Windows font character set codes name them.
inline constexpr std::int16_t kDefaultCharset = 0;         // Western
inline constexpr std::int16_t kEastEuropeanCharset = 238;  // Czech, Polish

struct LanguageInfo {
  Language language;
  std::int16_t code;        // primary language id; catalogue keys are code × 1000 + text id
  std::string_view iso639;  // two-letter ISO 639-1 name, as LANGUAGE and LANG spell it
  std::string_view name;    // the language's own name, for a language choice
  std::int16_t charset;     // font character set of its captions
  std::span<const detail::CatalogueEntry> (*catalogueBlock)();  // its catalogue texts
};

// In ascending order of code, which is also the order of Language.
inline constexpr std::array<LanguageInfo, kLanguageCount> kLanguages{{
    {Language::Czech, 5, "cs", "Čeština", kEastEuropeanCharset, detail::czechBlock},
    {Language::German, 7, "de", "Deutsch", kDefaultCharset, detail::germanBlock},
    {Language::English, 9, "en", "English", kDefaultCharset, detail::englishBlock},
    {Language::Spanish, 10, "es", "Español", kDefaultCharset, detail::spanishBlock},
    {Language::French, 12, "fr", "Français", kDefaultCharset, detail::frenchBlock},
    {Language::Dutch, 19, "nl", "Nederlands", kDefaultCharset, detail::dutchBlock},
    {Language::Polish, 21, "pl", "Polski", kEastEuropeanCharset, detail::polishBlock},
}};

// The language every unknown language falls back to.
inline constexpr Language kFallbackLanguage = Language::English;

constexpr const LanguageInfo& languageInfo(Language language) {
  return kLanguages[static_cast<std::size_t>(language)];
}

// The entry of a primary language id, or null when no language has that code.
constexpr const LanguageInfo* findLanguageByCode(std::int32_t code) {
  for (const auto& info : kLanguages)
    if (info.code == code) return &info;
  return nullptr;
}

// The entry of an ISO 639-1 name ("de"), or null when no language has that name.
constexpr const LanguageInfo* findLanguageByIso(std::string_view iso639) {
  for (const auto& info : kLanguages)
    if (info.iso639 == iso639) return &info;
  return nullptr;
}

}  // namespace ovra
