// The typography of every text a user reads: French sets a no-break space where its
// punctuation asks for one, and each language quotes with its own marks, in the named texts,
// the catalogue and the user guide alike.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "tests/texts/user_guide.h"
#include "texts/catalogue.h"
#include "texts/named_text.h"

namespace ovra {
namespace {

constexpr char32_t kNoBreakSpace = U'\u00A0';

// The code points of a UTF-8 text (the texts are checked to be well-formed elsewhere).
std::u32string decode(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out += c;
    i += length;
  }
  return out;
}

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool isLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
         (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// French puts a no-break space before ":", ";", "!", "?", "»" and "%" and after "«". A colon
// between two digits (a ratio) and a "%" that opens a word or follows a parenthesis ("(%)")
// need none.
bool keepsFrenchSpacing(std::string_view text) {
  const std::u32string s = decode(text);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char32_t c = s[i];
    const char32_t before = i > 0 ? s[i - 1] : U'\n';
    const char32_t after = i + 1 < s.size() ? s[i + 1] : U'\n';
    if (c == U':' && isDigit(before) && isDigit(after)) continue;
    if ((c == U':' || c == U';' || c == U'!' || c == U'?' || c == U'»') && i > 0 &&
        before != U'\n' && before != kNoBreakSpace)
      return false;
    if (c == U'%' && (before == U' ' || before == U'}' || isDigit(before))) return false;
    if (c == U'«' && after != kNoBreakSpace) return false;
  }
  return true;
}

// The marks each language quotes with, in the order of kLanguages.
constexpr std::u32string_view kQuoteMarks[kLanguageCount] = {U"„“", U"„“", U"“”", U"«»",
                                                             U"«»", U"‘’", U"„”"};
constexpr std::u32string_view kAllQuoteMarks = U"„“”‘’‚«»‹›";

// True when a text quotes only with its language's marks: no ASCII double quote, no ASCII or
// typographic single quote that is not an apostrophe inside a word, no mark of another
// language.
bool quotesAsItsLanguage(std::string_view text, Language language) {
  const std::u32string s = decode(text);
  const auto own = kQuoteMarks[static_cast<std::size_t>(language)];
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char32_t c = s[i];
    const bool apostrophe = (c == U'\'' || c == U'’') && i > 0 && i + 1 < s.size() &&
                            isLetter(s[i - 1]) && isLetter(s[i + 1]);
    if (c == U'"' || (c == U'\'' && !apostrophe)) return false;
    if (!apostrophe && kAllQuoteMarks.find(c) != std::u32string_view::npos &&
        own.find(c) == std::u32string_view::npos)
      return false;
  }
  return true;
}

// The command line and its batch quote what was typed or read in ASCII single quotes in every
// language, as a shell does, so that it can be copied back (docs/cli.md says so).
bool quotesAsTyped(std::string_view area) { return area == "command line" || area == "batch"; }

TEST(FrenchTexts, SetANoBreakSpaceWhereThePunctuationAsksForOne) {
  for (const auto& area : namedTextAreas())
    for (std::size_t i = 0; i < area.texts.size(); ++i) {
      const auto text = inLanguage(area.texts[i], Language::French);
      EXPECT_TRUE(keepsFrenchSpacing(text)) << area.name << " #" << i << ": " << text;
    }
  for (const auto& entry : detail::frenchBlock())
    EXPECT_TRUE(keepsFrenchSpacing(entry.text)) << entry.id << ": " << entry.text;
}

TEST(FrenchTexts, SpacingRuleCatchesPlainAndMissingSpaces) {
  const std::pair<const char*, bool> cases[] = {
      {"Débit\u00A0: {1}", true},
      {"Débit : {1}", false},
      {"{1}: {2}", false},
      {"de 0\u00A0% à 100\u00A0%", true},
      {"h/D (%)\u00A0:", true},
      {"100 %", false},
      {"{1}%", false},
      {"«\u00A0De\u00A0»", true},
      {"« De »", false},
      {"vouliez-vous dire {3}\u00A0?", true},
      {"impossible !", false},
      {"rapport 1:2", true},
  };
  for (const auto& [text, keeps] : cases) EXPECT_EQ(keepsFrenchSpacing(text), keeps) << text;
}

TEST(Quotes, EveryLanguageQuotesWithItsOwnMarks) {
  for (const auto& area : namedTextAreas())
    for (std::size_t i = 0; i < area.texts.size(); ++i)
      for (const auto& info : kLanguages) {
        const auto text = inLanguage(area.texts[i], info.language);
        if (quotesAsTyped(area.name) && text.find('"') == std::string_view::npos) continue;
        EXPECT_TRUE(quotesAsItsLanguage(text, info.language))
            << area.name << " #" << i << " " << info.iso639 << ": " << text;
      }
  for (const auto& info : kLanguages)
    for (const auto& entry : info.catalogueBlock())
      EXPECT_TRUE(quotesAsItsLanguage(entry.text, info.language))
          << info.code * 1000 + entry.id << ": " << entry.text;
}

TEST(Quotes, RuleTellsQuotesFromApostrophes) {
  const std::tuple<const char*, Language, bool> cases[] = {
      {"“To” must not be less than “From”.", Language::English, true},
      {"\"To\" must not be less", Language::English, false},
      {"the file's value 'x'", Language::English, false},
      {"doesn't meet the condition", Language::English, true},
      {"Het item ‘{1}’ ontbreekt", Language::Dutch, true},
      {"met „{3}” als decimaalteken", Language::Dutch, false},
      {"Der Eintrag „{1}“ fehlt", Language::German, true},
      {"l'entrée «\u00A0{1}\u00A0»", Language::French, true},
      {"Wartość „{1}” nie", Language::Polish, true},
  };
  for (const auto& [text, language, quotes] : cases)
    EXPECT_EQ(quotesAsItsLanguage(text, language), quotes) << text;
}

TEST(UserGuide, KeepsTheTypographyOfItsLanguage) {
  for (const auto& info : kLanguages) {
    const std::string guide = test::proseOf(test::userGuide(info.language));
    ASSERT_FALSE(guide.empty()) << info.iso639;
    std::size_t lineStart = 0;
    for (std::size_t end = guide.find('\n'); end != std::string::npos;
         lineStart = end + 1, end = guide.find('\n', lineStart)) {
      const std::string_view line(guide.data() + lineStart, end - lineStart);
      EXPECT_TRUE(quotesAsItsLanguage(line, info.language)) << info.iso639 << ": " << line;
      if (info.language == Language::French) {
        EXPECT_TRUE(keepsFrenchSpacing(line)) << line;
      }
    }
  }
}

}  // namespace
}  // namespace ovra
