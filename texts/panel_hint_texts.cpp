/*
 * Holds the tooltip patterns for the panel's input boxes, a row for each kind of hint and a column
 * for each language. The enum's value selects the row and the language the column; formatText then
 * fills in limits, units or defaults. Both orders are matched by position alone, so a row moved
 * without its enum entry still compiles and shows the wrong hint. Count sets the number of rows: a
 * surplus row does not compile, while a forgotten one at the end becomes a row of empty texts.
 */
#include "texts/panel_hint_texts.h"

namespace ovra {
namespace {

// cs, de, en, es, fr, nl, pl. French puts a no-break space before a colon or semicolon.
constexpr std::array<NamedText, static_cast<std::size_t>(PanelHintText::Count)> kTexts{{
    {"Přípustné: {1} až {2} {3}", "Zulässig: {1} bis {2} {3}", "Accepted: {1} to {2} {3}",
     "Admisible: de {1} a {2} {3}", "Valeurs admises\u00A0: de {1} à {2} {3}",
     "Toegestaan: {1} t/m {2} {3}", "Dopuszczalne: od {1} do {2} {3}"},
    {"Přípustné: větší než 0 {1}", "Zulässig: größer als 0 {1}", "Accepted: greater than 0 {1}",
     "Admisible: mayor que 0 {1}", "Valeurs admises\u00A0: supérieures à 0 {1}",
     "Toegestaan: groter dan 0 {1}", "Dopuszczalne: większe od 0 {1}"},
    {"Přípustné: větší než 0 m²/s; výchozí hodnota {1}", "Zulässig: größer als 0 m²/s; Vorgabe {1}",
     "Accepted: greater than 0 m²/s; default {1}",
     "Admisible: mayor que 0 m²/s; valor por defecto {1}",
     "Valeurs admises\u00A0: supérieures à 0 m²/s\u00A0; valeur par défaut {1}",
     "Toegestaan: groter dan 0 m²/s; standaardwaarde {1}",
     "Dopuszczalne: większe od 0 m2/s; wartość domyślna {1}"},
    {"Přípustné: 0 (jednotná stoka) nebo 1 (splašková stoka)",
     "Zulässig: 0 (Mischwasserkanal) oder 1 (Schmutzwasserkanal)",
     "Accepted: 0 (combined sewer) or 1 (foul sewer)",
     "Admisible: 0 (red unitaria) o 1 (red de aguas residuales)",
     "Valeurs admises\u00A0: 0 (réseau unitaire) ou 1 (réseau d'eaux usées)",
     "Toegestaan: 0 (gemengd riool) of 1 (DWA-riool)",
     "Dopuszczalne: 0 (kanał ogólnospławny) lub 1 (kanał sanitarny)"},
    {"Reynoldsovo číslo proudění musí zůstat v rozsahu {1} až {2}.",
     "Die Reynolds-Zahl der Strömung muss zwischen {1} und {2} bleiben.",
     "The Reynolds number of the flow must stay within {1} to {2}.",
     "El número de Reynolds del flujo debe quedar entre {1} y {2}.",
     "Le nombre de Reynolds de l'écoulement doit rester entre {1} et {2}.",
     "Het Reynoldsgetal van de stroming moet tussen {1} en {2} blijven.",
     "Liczba Reynoldsa przepływu musi pozostać w zakresie od {1} do {2}."},
}};

}  // namespace

// The index is not checked, so id must be a real entry; Count lies one past the last row.
// Viscosity has the value 2 and so selects the third row. The meaning of a number depends on the
// entry: the unit is {3} in Range but {1} in Positive. Range in English, filled with "100", "500"
// and "mm", gives "Accepted: 100 to 500 mm". SewageType has no placeholders and can be shown
// unformatted.
const NamedText& namedText(PanelHintText id) { return kTexts[static_cast<std::size_t>(id)]; }

// The array converts to a span of Count rows. It has static storage, so the span stays valid for
// the whole run.
std::span<const NamedText> panelHintTexts() { return kTexts; }

}  // namespace ovra
