/*
 * Checks that translated texts take the same arguments as their English versions, and that
 * formatText replaces just the placeholders it has arguments for. The first test walks every area,
 * text and language.
 */
#include "texts/named_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ovra {
namespace {

// The placeholders {n} a text holds, in order of appearance.
std::multiset<std::string> placeholders(std::string_view text) {
  // A multiset ignores position but keeps repeats: a translation may reorder {1} and {2}, but not
  // drop or double one.
  std::multiset<std::string> found;
  for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
    const auto end = text.find('}', at);
    // Accepts at most two characters between the braces: {12} has distance 3.
    if (end != std::string_view::npos && end - at <= 3)
      found.insert(std::string(text.substr(at, end - at + 1)));
  }
  return found;
}

TEST(NamedTexts, EveryTextHasEveryLanguageWithTheSamePlaceholders) {
  for (const auto& area : namedTextAreas()) {
    // An empty area would otherwise pass without checking anything.
    ASSERT_FALSE(area.texts.empty()) << area.name;
    for (std::size_t i = 0; i < area.texts.size(); ++i) {
      const auto& row = area.texts[i];
      const auto english = placeholders(inLanguage(row, Language::English));
      for (const auto& language : kLanguages) {
        const auto text = inLanguage(row, language.language);
        EXPECT_FALSE(text.empty()) << area.name << " #" << i << " has no " << language.iso639;
        EXPECT_EQ(placeholders(text), english) << area.name << " #" << i << " " << language.iso639;
      }
    }
  }
}

TEST(NamedTexts, FormatTextFillsNumberedPlaceholdersAndLeavesOthers) {
  struct Case {
    const char* pattern;
    const char* expected;
  };
  // Numbering starts at 1 and two arguments are given, so {0} and {3} stay.
  const Case cases[] = {
      {"{1} in {2}", "a in b"},     {"{2}{1}", "ba"},   {"{3} stays", "{3} stays"},
      {"{} and {x}", "{} and {x}"}, {"end {", "end {"}, {"{0}", "{0}"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatText(c.pattern, {"a", "b"}), c.expected) << c.pattern;
}

}  // namespace
}  // namespace ovra
