#include "texts/web_texts.h"

namespace ovra {
namespace {

// In the order of kLanguages: cs, de, en, es, fr, nl, pl.
constexpr std::array<NamedText, static_cast<std::size_t>(WebText::Count)> kTexts{{
    {"Jazyk", "Sprache", "Language", "Idioma", "Langue", "Taal", "Język"},
    {"Nový výpočet", "Neue Berechnung", "New calculation", "Nuevo cálculo", "Nouveau calcul",
     "Nieuwe berekening", "Nowe obliczenie"},
    {"Formát čísel: {1}", "Zahlenformat: {1}", "Number format: {1}", "Formato numérico: {1}",
     "Format des nombres\u00A0: {1}", "Getalnotatie: {1}", "Format liczb: {1}"},
}};

}  // namespace

const NamedText& namedText(WebText id) { return kTexts[static_cast<std::size_t>(id)]; }

std::span<const NamedText> webTexts() { return kTexts; }

}  // namespace ovra
