#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/texts/catalogue_blocks.h"
#include "texts/texts.h"

namespace ovra {
namespace {

using test::kBlocks;
using test::kEnglish;
using test::textOf;
using test::translatedBlocks;

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Length of the UTF-8 sequence that starts with byte `lead`; 0 for a byte that cannot lead.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC2) return 0;
  if (lead < 0xE0) return 2;
  return lead < 0xF5 ? (lead < 0xF0 ? 3 : 4) : 0;
}

// Code points of a UTF-8 text, or -1 when it is not well-formed UTF-8.
int codePointCount(std::string_view text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const std::size_t length = sequenceLength(static_cast<unsigned char>(text[i]));
    if (length == 0 || i + length > text.size()) return -1;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return -1;
    i += length;
  }
  return count;
}

// The unit in the last parentheses of a row label; Polish writes m2 and m3 for m² and m³.
std::string unitOf(std::string_view label, bool plainPowers) {
  const auto open = label.rfind('(');
  const auto close = label.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return "";
  std::string unit(label.substr(open + 1, close - open - 1));
  if (!plainPowers) return unit;
  for (const auto& [superscript, digit] : {std::pair{"²", "2"}, std::pair{"³", "3"}})
    for (auto at = unit.find(superscript); at != std::string::npos; at = unit.find(superscript))
      unit.replace(at, std::string_view(superscript).size(), digit);
  return unit;
}

TEST(RowLabels, CarryTheUnitOfTheEnglishLabel) {
  // 36 has no unit, 40 gives the sewage codes, 69 and 70 spell hour and year in the language.
  const std::int32_t ids[] = {33, 34, 35, 37, 38, 39, 41, 42, 43, 44, 45, 46,
                              47, 48, 60, 61, 62, 63, 64, 65, 66, 67, 68};
  for (const auto& block : translatedBlocks())
    for (const std::int32_t id : ids) {
      const auto expected = unitOf(textOf(kEnglish.code, id), block.code == 21);
      ASSERT_FALSE(expected.empty()) << id;
      EXPECT_EQ(unitOf(textOf(block.code, id), false), expected) << block.name << " " << id;
    }
}

TEST(RowLabels, EndWithAColon) {
  for (const auto& block : kBlocks)
    for (const auto& entry : block.entries())
      if (test::isRowLabel(entry.id)) {
        EXPECT_TRUE(entry.text.ends_with(":"))
            << block.name << " " << entry.id << ": " << entry.text;
      }
}

// A row label sits in a box about 163 px wide with two lines at 8.25 pt; the longest English
// label has 35 characters, and 40 still breaks into two lines of that box.
TEST(RowLabels, FitTheirTwoLineBox) {
  constexpr int kMaxLabelLength = 40;
  for (const auto& block : kBlocks)
    for (const auto& entry : block.entries())
      if (test::isRowLabel(entry.id)) {
        EXPECT_LE(codePointCount(entry.text), kMaxLabelLength) << block.name << " " << entry.text;
      }
}

TEST(Comments, OpenWithTheBlocksWarningOrRecommendationWord) {
  struct Words {
    std::int16_t code;
    std::string_view warning;
    std::string_view recommendation;
  };
  const Words words[] = {{5, "VAROVÁNÍ: ", "DOPORUČENÍ: "},
                         {7, "WARNUNG: ", "EMPFEHLUNG: "},
                         {9, "WARNING: ", "RECOMMENDATION: "},
                         {10, "ADVERTENCIA: ", "RECOMENDACIÓN: "},
                         {12, "AVERTISSEMENT\u00A0: ", "RECOMMANDATION\u00A0: "},
                         {19, "WAARSCHUWING: ", "AANBEVELING: "},
                         {21, "OSTRZEŻENIE: ", "ZALECENIE: "}};
  for (const auto& w : words) {
    for (std::int32_t id = 201; id <= 206; ++id)
      EXPECT_TRUE(textOf(w.code, id).starts_with(w.warning)) << w.code * 1000 + id;
    for (std::int32_t id = 301; id <= 302; ++id)
      EXPECT_TRUE(textOf(w.code, id).starts_with(w.recommendation)) << w.code * 1000 + id;
  }
}

// Warning 202 cites ATV A110 for the 1/DN slope; 202 in French and Spanish and 203 in all five
// add the separate-system rule (daily peak flow of 1.5 l/s); German and Czech 203 give the
// 0.6 m/s minimum without Flanders, the others name it.
TEST(Comments, SelfCleaningWarningsCarryTheLocalRules) {
  struct Case {
    std::int32_t key;
    std::vector<std::string_view> present;
    std::vector<std::string_view> absent;
  };
  const Case cases[] = {
      {7202, {"ATV A110", "1/DN", "0,7 m/s"}, {"1,5 l/s"}},
      {7203, {"0,6 m/s", "Trennsystem", "1,5 l/s"}, {"Flandern"}},
      {10202, {"ATV A110", "1/DN", "0,7 m/s", "flamenca", "separativas", "1,5 l/s"}, {}},
      {10203, {"Flandes", "0,6 m/s", "separativo", "1,5 l/s"}, {}},
      {12202, {"ATV A110", "1/DN", "0,7 m/s", "flamande", "séparatif", "1,5 l/s"}, {}},
      {12203, {"Flandre", "0,6 m/s", "séparatif", "1,5 l/s"}, {}},
      {5202, {"ATV A110", "1/DN", "0,7 m/s"}, {"1,5 l/s"}},
      {5203, {"0,6 m/s", "oddílné soustavy", "1,5 l/s"}, {"Flandr"}},
      {21202, {"ATV A110", "1/DN", "0,7 m/s"}, {"1,5 l/s"}},
      {21203, {"Flandrii", "0,6 m/s", "rozdzielczym", "1,5 l/s"}, {}},
      {19202, {"1/DN", "0,7 m/s"}, {"ATV", "1,5 l/s"}},
      {19203, {"Vlaanderen", "0,6 m/s"}, {"1,5 l/s"}},
  };
  for (const auto& c : cases) {
    const auto text = catalogueText(c.key);
    for (const auto part : c.present)
      EXPECT_TRUE(contains(text, part)) << c.key << " lacks " << part;
    for (const auto part : c.absent) EXPECT_FALSE(contains(text, part)) << c.key << " has " << part;
  }
}

// Czech is stored as itself, not in the single-byte form whose Western look-alikes è ì ò ø ù
// stand for č ě ň ř ů.
TEST(CzechBlock, UsesCzechLettersAndNoLegacyLookAlikes) {
  std::string all;
  for (const auto& entry : detail::czechBlock()) {
    for (const auto legacy : {"è", "È", "ì", "ò", "ø", "ù"})
      EXPECT_FALSE(contains(entry.text, legacy)) << entry.id << ": " << entry.text;
    all += entry.text;
  }
  for (const auto letter : {"č", "Č", "ě", "ň", "ř", "Ř", "ů", "š", "ž"})
    EXPECT_TRUE(contains(all, letter)) << letter;
  EXPECT_EQ(textOf(5, 38), "Stupeň plnění h/D (%):");
}

// The East European character set has no ² or ³, so these Polish units use plain digits.
TEST(PolishBlock, WritesSquareAndCubicMetresAsM2AndM3) {
  struct Case {
    std::int32_t id;
    std::string_view unit;
  };
  const Case cases[] = {{39, "(m2/s):"}, {41, "(N/m2):"},  {43, "(N/m2):"},
                        {46, "(m2):"},   {63, "(kg/m3):"}, {64, "(kg/m3):"}};
  for (const auto& c : cases) {
    const auto text = textOf(21, c.id);
    EXPECT_TRUE(text.ends_with(c.unit)) << c.id << ": " << text;
    EXPECT_FALSE(contains(text, "²") || contains(text, "³")) << c.id << ": " << text;
  }
}

TEST(Translations, KeepFormulaAndProductNames) {
  for (const auto& block : kBlocks) {
    EXPECT_EQ(textOf(block.code, 11), "Prandtl-Colebrook") << block.name;
    EXPECT_EQ(textOf(block.code, 12), "Manning-Strickler") << block.name;
    EXPECT_TRUE(contains(textOf(block.code, 50), "Marlith")) << block.name;
    EXPECT_TRUE(contains(textOf(block.code, 51), "Marlith")) << block.name;
  }
}

// Well-formed UTF-8, no blank at either end, no double blank: the double spaces of English
// 118 and 202 are the only ones in the catalogue.
TEST(Translations, AreCleanUtf8WithSingleBlanks) {
  for (const auto& block : kBlocks)
    for (const auto& entry : block.entries()) {
      const std::int32_t key = block.code * 1000 + entry.id;
      EXPECT_GT(codePointCount(entry.text), 0) << key;
      EXPECT_FALSE(entry.text.starts_with(" ") || entry.text.ends_with(" ")) << key;
      if (key != 9118 && key != 9202) {
        EXPECT_FALSE(contains(entry.text, "  ")) << key << ": " << entry.text;
      }
    }
}

}  // namespace
}  // namespace ovra
