// One name for each quantity and choice within a language: the pane's figures, the sewer
// type's codes, the sulphide results and the user guide's menus and headings say what the
// panel, the catalogue and the menus say.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/texts/user_guide.h"
#include "texts/batch_texts.h"
#include "texts/catalogue.h"
#include "texts/command_line_texts.h"
#include "texts/menu_texts.h"
#include "texts/pane_texts.h"
#include "texts/panel_hint_texts.h"
#include "texts/panel_message_texts.h"
#include "texts/sulphide_texts.h"

namespace ovra {
namespace {

std::string_view catalogue(Language language, std::int32_t id) {
  return findCatalogueText(languageInfo(language).code * 1000 + id).value_or("");
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// A text without its first letter: a row caption starts with a capital where a figure's name
// or a running text does not.
std::string_view afterFirstLetter(std::string_view text) {
  std::size_t length = 1;
  while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
    ++length;
  return text.substr(std::min(length, text.size()));
}

// A menu or button text as running text names it: no access key, no ellipsis.
std::string plain(std::string_view text) {
  std::string out;
  for (const char c : text)
    if (c != '&') out += c;
  if (out.ends_with("…")) out.resize(out.size() - std::string_view("…").size());
  return out;
}

std::string asciiLower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Each figure the pane names is the quantity of a row of the panel, under the row's name
// (the row adds its symbol and unit).
TEST(Terms, PaneFiguresAreNamedAsThePanelsRows) {
  const std::pair<PaneText, std::int32_t> figures[] = {
      {PaneText::NameDiameter, 33},        {PaneText::NameFlowRate, 34},
      {PaneText::NameFilling, 38},         {PaneText::NameVelocity, 44},
      {PaneText::NameWettedPerimeter, 45}, {PaneText::NameWettedSection, 46},
      {PaneText::NameHydraulicRadius, 47},
  };
  for (const auto& info : kLanguages)
    for (const auto& [figure, row] : figures) {
      // The English row spells "Wettted perimeter" as the catalogue has it; the pane does not.
      if (info.language == Language::English && row == 45) continue;
      const auto name = afterFirstLetter(text(figure, info.language));
      const auto caption = afterFirstLetter(catalogue(info.language, row));
      EXPECT_TRUE(caption.starts_with(name) &&
                  (caption.size() == name.size() || caption[name.size()] == ' '))
          << info.iso639 << ": " << text(figure, info.language) << " / "
          << catalogue(info.language, row);
    }
}

// The sewer type and its two codes, named as the panel's row names them, in the panel's hint,
// the marked box's tooltip and the command line's refusal.
TEST(Terms, SewerTypeHasOneNameForItselfAndEachCode) {
  struct Names {
    std::string_view type, combined, foul;
  };
  const Names names[kLanguageCount] = {
      {"typ stoky", "jednotná", "splašková"},       {"Kanalart", "Misch", "Schmutz"},
      {"sewer type", "combined", "foul"},           {"tipo de red", "unitaria", "residuales"},
      {"type de réseau", "unitaire", "eaux usées"}, {"riooltype", "gemengd", "DWA"},
      {"typ kanału", "ogólnospławny", "sanitarny"},
  };
  for (const auto& info : kLanguages) {
    const auto& n = names[static_cast<std::size_t>(info.language)];
    EXPECT_TRUE(contains(catalogue(info.language, 40), afterFirstLetter(n.type))) << info.iso639;
    const auto hint = text(PanelHintText::SewageType, info.language);
    const auto refusal = text(BatchText::NotSewageType, info.language);
    for (const auto text : {hint, refusal}) {
      EXPECT_TRUE(contains(text, n.combined) && contains(text, n.foul)) << text;
      EXPECT_FALSE(contains(text, "mixed") || contains(text, "vannes") ||
                   contains(text, "unitarias") || contains(text, "odpadní"))
          << text;
    }
    EXPECT_TRUE(contains(refusal, n.type)) << refusal;
    const auto marked = text(PanelMessageText::NotASewerType, info.language);
    EXPECT_TRUE(contains(marked, n.type)) << marked;
  }
}

// The sulphide results: the chart's 1 mg/l line warns of what warning 205 warns of, and the
// command line's own captions use the words of the catalogue's sulphide rows.
TEST(Terms, SulphideResultsUseTheCataloguesWords) {
  struct Words {
    std::string_view corrosion, concentration, flux;
  };
  const Words words[kLanguageCount] = {
      {"koroze betonu", "Konc. sulfidů", "Tok sulfidů"},
      {"Betonkorrosion", "Sulfidkonz.", "Sulfidfluss"},
      {"cement corrosion", "Sulph. conc.", "Sulph. flux"},
      {"corrosión del hormigón", "Conc. de sulfuros", "Flujo de sulfuros"},
      {"corrosion du béton", "Conc. sulfures", "Flux de sulfures"},
      {"betoncorrosie", "Sulfideconc.", "Sulfideflux"},
      {"korozji betonu", "Stęż. siarczków", "Strumień siarczków"},
  };
  for (const auto& info : kLanguages) {
    const auto& w = words[static_cast<std::size_t>(info.language)];
    const auto l = info.language;
    EXPECT_TRUE(contains(catalogue(l, 205), w.corrosion)) << catalogue(l, 205);
    EXPECT_TRUE(contains(text(SulphideText::SeriesWarning, l), w.corrosion)) << info.iso639;
    for (const auto caption :
         {catalogue(l, 67), catalogue(l, 68), text(CommandLineText::SulphideLimitCaption, l)})
      EXPECT_TRUE(caption.starts_with(w.concentration)) << caption;
    for (const auto caption :
         {catalogue(l, 69), text(CommandLineText::SulphideFluxToPipeWallCaption, l)})
      EXPECT_TRUE(caption.starts_with(w.flux)) << caption;
  }
}

// Every "Menu ▸ Entry" the guide names is a menu and an entry of the window in its language,
// and the guide has a section on the pane and on the rating table under their menu names.
TEST(UserGuide, NamesTheWindowsMenusAsTheWindowDoes) {
  for (const auto& info : kLanguages) {
    const auto l = info.language;
    const std::string guide = test::userGuide(l);
    std::set<std::string> menus, entries{std::string(catalogue(l, 51))};
    for (const auto& title : menuTexts()) menus.insert(plain(inLanguage(title, l)));
    for (const auto& area : namedTextAreas())
      for (const auto& named : area.texts) entries.insert(plain(inLanguage(named, l)));

    constexpr std::string_view kArrow = " ▸ ";
    for (auto open = guide.find("**"); open != std::string::npos;
         open = guide.find("**", open + 2)) {
      const auto close = guide.find("**", open + 2);
      ASSERT_NE(close, std::string::npos) << info.iso639;
      // Markdown reads a line break and the indent after it as one space.
      std::string bold;
      for (const char c : guide.substr(open + 2, close - open - 2))
        if (c != ' ' && c != '\n')
          bold += c;
        else if (!bold.ends_with(' '))
          bold += ' ';
      open = close;
      const auto arrow = bold.find(kArrow);
      if (arrow == std::string::npos) continue;
      EXPECT_TRUE(menus.contains(bold.substr(0, arrow))) << info.iso639 << ": " << bold;
      EXPECT_TRUE(entries.contains(plain(bold.substr(arrow + kArrow.size()))))
          << info.iso639 << ": " << bold;
    }

    const std::string view = plain(text(MenuText::View, l)),
                      tools = plain(text(MenuText::Tools, l));
    const std::string pane = plain(text(PaneText::MenuSectionAndCurves, l));
    const std::string rating = plain(text(PaneText::MenuRatingTable, l));
    EXPECT_TRUE(contains(guide, "**" + view + std::string(kArrow) + pane + "**")) << info.iso639;
    EXPECT_TRUE(contains(guide, "**" + tools + std::string(kArrow) + rating)) << info.iso639;
    for (const auto button : {PaneText::RatingCopy, PaneText::RatingSaveCsv})
      EXPECT_TRUE(contains(guide, plain(text(button, l)))) << info.iso639 << " " << text(button, l);
    for (const auto& heading : {pane, rating})
      EXPECT_TRUE(contains(asciiLower(guide), "\n## " + asciiLower(heading) + "\n"))
          << info.iso639 << ": " << heading;
  }
}

std::string sourceFile(const char* path) {
  std::ifstream in(std::string(OVRA_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The window's title is catalogue text 50; the desktop's menu, the software centre and the
// user guide name the program with the same words in the same order.
TEST(Terms, TheProgramHasTheWindowTitlesNameEverywhere) {
  const std::string desktop = sourceFile("app/ovra-calculator.desktop");
  const std::string metainfo = sourceFile("app/org.marlith.OvraCalculator.metainfo.xml");
  ASSERT_FALSE(desktop.empty() || metainfo.empty());
  for (const auto& info : kLanguages) {
    const std::string name(catalogue(info.language, 50));
    const bool fallback = info.language == kFallbackLanguage;
    const std::string iso(info.iso639);
    const std::string entry = fallback ? "Name=" : "Name[" + iso + "]=";
    const std::string element = fallback ? "<name>" : "<name xml:lang=\"" + iso + "\">";
    EXPECT_TRUE(contains(desktop, "\n" + entry + name + "\n")) << entry << name;
    EXPECT_TRUE(contains(metainfo, element + name + "</name>")) << element << name;
    EXPECT_TRUE(test::userGuide(info.language).starts_with("# " + name)) << iso;
  }
}

}  // namespace
}  // namespace ovra
