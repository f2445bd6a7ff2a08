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

// cs, de, en, es, fr, nl, pl; the access keys differ from those of the File menu's other
// entries.
constexpr std::array<NamedText, static_cast<std::size_t>(FileMenuText::Count)> kFileTexts{{
    {"No&vý", "&Neu", "&New", "&Nuevo", "&Nouveau", "&Nieuw", "&Nowy"},
    {"&Konec", "&Beenden", "&Quit", "&Salir", "&Quitter", "A&fsluiten", "Z&akończ"},
    {"Uložit změny v souboru {1}?", "Änderungen an {1} speichern?", "Save the changes to {1}?",
     "¿Guardar los cambios en {1}?", "Enregistrer les modifications de {1}\u00A0?",
     "Wijzigingen in {1} opslaan?", "Zapisać zmiany w pliku {1}?"},
    {"Pokud je neuložíte, změny se ztratí.",
     "Wenn Sie sie nicht speichern, gehen die Änderungen verloren.",
     "If you do not save them, the changes are lost.", "Si no los guarda, los cambios se perderán.",
     "Si vous ne les enregistrez pas, les modifications seront perdues.",
     "Als u ze niet opslaat, gaan de wijzigingen verloren.",
     "Niezapisane zmiany zostaną utracone."},
}};

}  // namespace

const NamedText& namedText(FileMenuText id) { return kFileTexts[static_cast<std::size_t>(id)]; }

std::span<const NamedText> fileMenuTexts() { return kFileTexts; }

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
