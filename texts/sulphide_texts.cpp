/*
 * Gives the sulphide and corrosion window its wording in seven languages, from one table fixed at
 * compile time. Two choices lead to a string: the enumerator selects a row through namedText, and
 * the language selects the entry within that row. sulphideTexts hands out the same rows for
 * callers that walk through them all. Rows with {1}, {2} or {3} are patterns to be filled in, and
 * the number in the braces ties an argument to its place. Nothing here changes at run time, so the
 * functions may be called in any order.
 */
#include "texts/sulphide_texts.h"

namespace ovra {
namespace {

// cs, de, en, es, fr, nl, pl. Row labels follow the catalogue's style (unit in parentheses,
// a colon at the end, in French after a no-break space; the Polish block writes m2).
constexpr std::array<NamedText, static_cast<std::size_t>(SulphideText::Count)> kTexts{{
    {"Potrubí", "Rohr", "Pipe", "Tubería", "Conduite", "Leiding", "Przewód"},
    {"Přídavek na korozi (mm):", "Opferschicht (mm):", "Sacrificial layer (mm):",
     "Capa de sacrificio (mm):", "Couche sacrificielle (mm)\u00A0:", "Offerlaag (mm):",
     "Naddatek na korozję (mm):"},
    {"Životnost přídavku (roky):", "Nutzungsdauer der Opferschicht (Jahre):",
     "Service life of the layer (years):", "Vida útil de la capa (años):",
     "Durée de vie de la couche (ans)\u00A0:", "Levensduur offerlaag (jaar):",
     "Trwałość naddatku (lata):"},
    {"Převzít z kalkulačky", "Aus dem Rechner übernehmen", "Take from the calculator",
     "Tomar de la calculadora", "Reprendre du calculateur", "Overnemen uit de calculator",
     "Pobierz z kalkulatora"},
    {"Sledovat kalkulačku", "An den Rechner koppeln", "Follow the calculator",
     "Seguir la calculadora", "Suivre le calculateur", "Calculator volgen", "Śledź kalkulator"},
    {"Koncentrace sulfidů podél potrubí", "Sulfidkonzentration entlang der Leitung",
     "Sulphide concentration along the pipe",
     "Concentración de sulfuros a lo largo de la conducción",
     "Concentration en sulfures le long de la conduite", "Sulfideconcentratie langs de leiding",
     "Stężenie siarczków wzdłuż przewodu"},
    {"Sulfidy (mg/l)", "Sulfid (mg/l)", "Sulphide (mg/l)", "Sulfuros (mg/l)", "Sulfures (mg/l)",
     "Sulfide (mg/l)", "Siarczki (mg/l)"},
    {"Koncentrace sulfidů", "Sulfidkonzentration", "Sulphide concentration",
     "Concentración de sulfuros", "Concentration en sulfures", "Sulfideconcentratie",
     "Stężenie siarczków"},
    {"Mezní koncentrace", "Grenzkonzentration", "Limiting concentration", "Concentración límite",
     "Concentration limite", "Grensconcentratie", "Stężenie graniczne"},
    {"1 mg/l (riziko koroze betonu)", "1 mg/l (Gefahr der Betonkorrosion)",
     "1 mg/l (risk of cement corrosion)", "1 mg/l (riesgo de corrosión del hormigón)",
     "1 mg/l (risque de corrosion du béton)", "1 mg/l (risico op betoncorrosie)",
     "1 mg/l (ryzyko korozji betonu)"},
    {"{1}: zadejte hodnotu od {2} do {3}.", "{1}: Geben Sie einen Wert von {2} bis {3} ein.",
     "{1}: enter a value from {2} to {3}.", "{1}: introduzca un valor entre {2} y {3}.",
     "{1}\u00A0: saisissez une valeur comprise entre {2} et {3}.",
     "{1}: voer een waarde van {2} t/m {3} in.", "{1}: wpisz wartość od {2} do {3}."},
    {"{1}: zadejte hodnotu alespoň {2}.", "{1}: Geben Sie einen Wert von mindestens {2} ein.",
     "{1}: enter a value of {2} or more.", "{1}: introduzca un valor igual o mayor que {2}.",
     "{1}\u00A0: saisissez une valeur supérieure ou égale à {2}.",
     "{1}: voer een waarde van {2} of meer in.", "{1}: wpisz wartość co najmniej {2}."},
    {"{1}: zadejte hodnotu větší než {2}.", "{1}: Geben Sie einen Wert größer als {2} ein.",
     "{1}: enter a value greater than {2}.", "{1}: introduzca un valor mayor que {2}.",
     "{1}\u00A0: saisissez une valeur strictement supérieure à {2}.",
     "{1}: voer een waarde groter dan {2} in.", "{1}: wpisz wartość większą od {2}."},
    {"{1}: „{2}“ není číslo; zapište ho např. jako {3}.",
     "{1}: „{2}“ ist keine Zahl; schreiben Sie z. B. {3}.",
     "{1}: “{2}” is not a number; write it like {3}.",
     "{1}: «{2}» no es un número; escríbalo como {3}.",
     "{1}\u00A0: «\u00A0{2}\u00A0» n'est pas un nombre\u00A0; écrivez par exemple {3}.",
     "{1}: ‘{2}’ is geen getal; schrijf het als {3}.",
     "{1}: „{2}” nie jest liczbą; zapisz ją np. jako {3}."},
    {"{1}: {2}", "{1}: {2}", "{1}: {2}", "{1}: {2}", "{1}\u00A0: {2}", "{1}: {2}", "{1}: {2}"},
    {"Potrubí je plné (plnění 100 %): nad hladinou není žádná odkrytá stěna, proto nelze určit "
     "tok sulfidů na stěnu, rychlost koroze ani životnost přídavku.",
     "Die Leitung läuft voll (Füllungsgrad 100 %): Über dem Wasser liegt keine Rohrwand frei, "
     "daher gibt es weder einen Sulfidfluss zur Wand noch eine Korrosionsgeschwindigkeit oder "
     "Nutzungsdauer.",
     "The pipe runs full (filling ratio 100 %): there is no pipe wall above the water, so there "
     "is no flux to the wall, no corrosion velocity and no service life.",
     "La conducción trabaja a sección llena (grado de llenado 100 %): no queda pared por encima "
     "del agua, por lo que no hay flujo hacia la pared, ni velocidad de corrosión, ni vida útil.",
     "La conduite est pleine (taux de remplissage 100\u00A0%)\u00A0: aucune paroi n'est exposée "
     "au-dessus de l'eau, il n'y a donc ni flux vers la paroi, ni vitesse de corrosion, ni "
     "durée de vie.",
     "De leiding loopt vol (vullingsgraad 100 %): boven het water is geen buiswand vrij, dus "
     "er is geen flux naar de wand, geen corrosiesnelheid en geen levensduur.",
     "Przewód pracuje pełnym przekrojem (napełnienie 100 %): nad wodą nie ma odsłoniętej "
     "ścianki, więc nie ma strumienia do ścianki, szybkości korozji ani trwałości naddatku."},
    // RangeAboveUpTo
    {"{1}: zadejte hodnotu větší než {2} a nejvýše {3}.",
     "{1}: Geben Sie einen Wert größer als {2} und höchstens {3} ein.",
     "{1}: enter a value greater than {2} and at most {3}.",
     "{1}: introduzca un valor mayor que {2} y como máximo {3}.",
     "{1}\u00A0: saisissez une valeur strictement supérieure à {2} et au plus égale à {3}.",
     "{1}: geef een waarde groter dan {2} en ten hoogste {3}.",
     "{1}: wpisz wartość większą od {2} i nie większą niż {3}."},
}};

}  // namespace

// Row n must belong to enumerator n: PipeGroup is 0 and the first row, RangeAboveUpTo is 16 and
// the seventeenth and last. A new text therefore needs its enumerator and its row at the same
// position, with Count kept at the end. Count sets the array size, so a row too many does not
// compile, but a missing last row is value-initialized without an error. The index is not checked,
// so Count itself must not be passed. The reference points into static storage and stays valid
// while the program runs.
const NamedText& namedText(SulphideText id) { return kTexts[static_cast<std::size_t>(id)]; }

// A view of the table, not a copy; the position in the span equals the enumerator's value, so
// entry 10 is RangeBetween. All seven entries of a row carry the same placeholders, and an edit
// must keep it so: without {3} in one language, RangeBetween would lose its upper limit there. The
// wording also fixes whether a limit is itself accepted. With a limit of 0, RangeAtLeast admits 0
// while RangeAbove excludes it, and RangeAboveUpTo with 0 and 100 excludes 0 but admits 100.
std::span<const NamedText> sulphideTexts() { return kTexts; }

}  // namespace ovra
