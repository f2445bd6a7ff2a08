#include "texts/menu_texts.h"

namespace ovra {
namespace {

// cs, de, en, es, fr, nl, pl; "&" marks the access key, unique within the menu bar.
constexpr std::array<NamedText, static_cast<std::size_t>(MenuText::Count)> kTexts{{
    {"&Soubor", "&Datei", "&File", "&Archivo", "&Fichier", "&Bestand", "&Plik"},
    {"Úpr&avy", "&Bearbeiten", "&Edit", "&Edición", "&Édition", "Be&werken", "&Edycja"},
    {"&Zobrazení", "&Ansicht", "&View", "&Ver", "&Affichage", "Beel&d", "&Widok"},
    {"&Nástroje", "E&xtras", "&Tools", "&Herramientas", "&Outils", "E&xtra", "&Narzędzia"},
    {"Nápo&věda", "&Hilfe", "&Help", "A&yuda", "A&ide", "&Help", "Pomo&c"},
}};

}  // namespace

const NamedText& namedText(MenuText id) { return kTexts[static_cast<std::size_t>(id)]; }

std::span<const NamedText> menuTexts() { return kTexts; }

namespace {

// cs, de, en, es, fr, nl, pl; access keys unique within the Help menu.
constexpr std::array<NamedText, static_cast<std::size_t>(HelpMenuText::Count)> kHelpTexts{{
    {"&Technická příručka (anglicky)", "&Technische Referenz", "&Technical Reference",
     "Referencia &técnica (en inglés)", "Référence &technique (en anglais)",
     "&Technische referentie (Engels)", "Dokumentacja &techniczna (po angielsku)"},
    {"Technická příručka", "Technische Referenz", "Technical Reference", "Referencia técnica",
     "Référence technique", "Technische referentie", "Dokumentacja techniczna"},
}};

}  // namespace

const NamedText& namedText(HelpMenuText id) { return kHelpTexts[static_cast<std::size_t>(id)]; }

std::span<const NamedText> helpMenuTexts() { return kHelpTexts; }

}  // namespace ovra
