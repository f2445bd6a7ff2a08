#include "texts/panel_message_texts.h"

namespace ovra {
namespace {

// cs, de, en, es, fr, nl, pl, each with the quotation marks of its language.
constexpr std::array<NamedText, static_cast<std::size_t>(PanelMessageText::Count)> kTexts{{
    {"{1} pole je prázdné. Očekává se číslo, např. {2}, s desetinným oddělovačem „{3}“.",
     "{1} Das Feld ist leer. Erwartet wird eine Zahl wie {2}, mit „{3}“ als Dezimalzeichen.",
     "{1} the box is empty. Expected: a number such as {2}, with “{3}” as the decimal mark.",
     "{1} la casilla está vacía. Se espera un número como {2}, con «{3}» como separador "
     "decimal.",
     "{1} le champ est vide. Nombre attendu, par exemple {2}, avec «\u00A0{3}\u00A0» comme "
     "séparateur décimal.",
     "{1} het veld is leeg. Verwacht: een getal zoals {2}, met ‘{3}’ als decimaalteken.",
     "{1} pole jest puste. Oczekiwana liczba, np. {2}, z „{3}” jako separatorem dziesiętnym."},
    {"{1} „{2}“ není číslo. Očekává se číslo, např. {3}, s desetinným oddělovačem „{4}“.",
     "{1} „{2}“ ist keine Zahl. Erwartet wird eine Zahl wie {3}, mit „{4}“ als Dezimalzeichen.",
     "{1} “{2}” is not a number. Expected: a number such as {3}, with “{4}” as the decimal "
     "mark.",
     "{1} «{2}» no es un número. Se espera un número como {3}, con «{4}» como separador "
     "decimal.",
     "{1} «\u00A0{2}\u00A0» n'est pas un nombre. Nombre attendu, par exemple {3}, avec "
     "«\u00A0{4}\u00A0» comme séparateur décimal.",
     "{1} ‘{2}’ is geen getal. Verwacht: een getal zoals {3}, met ‘{4}’ als decimaalteken.",
     "{1} „{2}” nie jest liczbą. Oczekiwana liczba, np. {3}, z „{4}” jako separatorem "
     "dziesiętnym."},
    {"{1} „{2}“ je pro výpočet příliš velké číslo.",
     "{1} „{2}“ ist eine zu große Zahl für die Berechnung.",
     "{1} “{2}” is too large a number to calculate with.",
     "{1} «{2}» es un número demasiado grande para el cálculo.",
     "{1} «\u00A0{2}\u00A0» est un nombre trop grand pour le calcul.",
     "{1} ‘{2}’ is een te groot getal om mee te rekenen.",
     "{1} „{2}” to liczba zbyt duża do obliczeń."},
    {"{1} „{2}“ není číslo.", "{1} „{2}“ ist keine Zahl.", "{1} “{2}” is not a number.",
     "{1} «{2}» no es un número.", "{1} «\u00A0{2}\u00A0» n'est pas un nombre.",
     "{1} ‘{2}’ is geen getal.", "{1} „{2}” nie jest liczbą."},
    {"{1} „{2}“ leží mimo rozsah celých čísel od -32768 do 32767.",
     "{1} „{2}“ liegt außerhalb des Ganzzahlbereichs von -32768 bis 32767.",
     "{1} “{2}” is outside the whole-number range -32768 to 32767.",
     "{1} «{2}» está fuera del rango de números enteros de -32768 a 32767.",
     "{1} «\u00A0{2}\u00A0» est hors de la plage des nombres entiers de -32768 à 32767.",
     "{1} ‘{2}’ ligt buiten het bereik van gehele getallen van -32768 t/m 32767.",
     "{1} „{2}” leży poza zakresem liczb całkowitych od -32768 do 32767."},
    {"{1} hodnota {2} vede ve výpočtu k chybě „{3}“.",
     "{1} Der Wert {2} führt in der Berechnung zu „{3}“.",
     "{1} the value {2} leads to “{3}” in the calculation.",
     "{1} el valor {2} provoca «{3}» en el cálculo.",
     "{1} la valeur {2} provoque «\u00A0{3}\u00A0» dans le calcul.",
     "{1} de waarde {2} leidt in de berekening tot ‘{3}’.",
     "{1} wartość {2} prowadzi w obliczeniach do błędu „{3}”."},
    {"Výpočet selhal s chybou „{1}“; žádnou jednotlivou zadanou hodnotu nelze označit za "
     "příčinu.",
     "Die Berechnung ist mit „{1}“ abgebrochen; keiner der Eingabewerte lässt sich allein als "
     "Ursache benennen.",
     "The calculation failed with “{1}”; no single given value can be named as its cause.",
     "El cálculo ha fallado con «{1}»; no puede señalarse un único valor dado como causa.",
     "Le calcul a échoué avec «\u00A0{1}\u00A0»\u00A0; aucune valeur saisie ne peut à elle "
     "seule en être désignée comme la cause.",
     "De berekening is mislukt met ‘{1}’; geen enkele ingevoerde waarde kan als oorzaak "
     "worden aangewezen.",
     "Obliczenie nie powiodło się z błędem „{1}”; nie można wskazać pojedynczej wartości "
     "wejściowej jako przyczyny."},
}};

}  // namespace

const NamedText& namedText(PanelMessageText id) { return kTexts[static_cast<std::size_t>(id)]; }

std::span<const NamedText> panelMessageTexts() { return kTexts; }

}  // namespace ovra
