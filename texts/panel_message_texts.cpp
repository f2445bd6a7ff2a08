/*
 * Holds the sentences with which the panel explains a failed run, along with fragments that are
 * built into other sentences. An id selects a row, the language a column, and formatText inserts
 * captions, values and limits. Some messages take two rounds: the name of an unknown, such as
 * "slope", or a sentence on what the pipe carries is looked up first and then passed as an
 * argument to the enclosing pattern. Rows match the enum by position, so an entry inserted in the
 * middle of the enum needs its row at the same place, or the later ids show their neighbours'
 * texts.
 */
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
    {"{1} hodnota {2} leží mimo rozsah, který výpočet připouští.",
     "{1} Der Wert {2} liegt außerhalb des Bereichs, den die Berechnung zulässt.",
     "{1} {2} lies outside the range the calculation accepts.",
     "{1} el valor {2} está fuera del intervalo que admite el cálculo.",
     "{1} la valeur {2} est hors de la plage admise par le calcul.",
     "{1} de waarde {2} ligt buiten het bereik dat de berekening toestaat.",
     "{1} wartość {2} leży poza zakresem dopuszczalnym w obliczeniach."},
    {"{1} drsnost {2} mm neodpovídá vnitřnímu průměru {3} mm: pro něj výpočet připouští {4} až "
     "{5} mm (1/80000 až 1/10 průměru).",
     "{1} {2} mm passt nicht zum Innendurchmesser von {3} mm: Zulässig sind dafür {4} bis {5} mm "
     "(1/80000 bis 1/10 des Durchmessers).",
     "{1} {2} mm does not suit an inside diameter of {3} mm: for it the calculation accepts {4} "
     "to {5} mm (1/80000 to 1/10 of the diameter).",
     "{1} {2} mm no corresponde a un diámetro interior de {3} mm: para él el cálculo admite de "
     "{4} a {5} mm (de 1/80000 a 1/10 del diámetro).",
     "{1} {2} mm ne convient pas à un diamètre intérieur de {3} mm\u00A0: pour celui-ci, le "
     "calcul admet de {4} à {5} mm (de 1/80000 à 1/10 du diamètre).",
     "{1} {2} mm past niet bij een binnendiameter van {3} mm: daarvoor staat de berekening {4} "
     "t/m {5} mm toe (1/80000 t/m 1/10 van de diameter).",
     "{1} {2} mm nie pasuje do średnicy wewnętrznej {3} mm: dla niej obliczenia dopuszczają od "
     "{4} do {5} mm (od 1/80000 do 1/10 średnicy)."},
    {"{1} {2} není typ stoky.", "{1} {2} ist keine Kanalart.", "{1} {2} is not a sewer type.",
     "{1} {2} no es un tipo de red.", "{1} {2} n'est pas un type de réseau.",
     "{1} {2} is geen riooltype.", "{1} {2} – nieznany typ kanału."},
    {"{1} pro hodnotu {2} nenachází výpočet žádnou hodnotu ({3}) v rozsahu {4} až {5} {6}.",
     "{1} Für {2} findet die Berechnung keinen Wert für „{3}“ im Bereich von {4} bis {5} {6}.",
     "{1} for {2} the calculation finds no {3} within {4} to {5} {6}.",
     "{1} para {2} el cálculo no encuentra ningún valor de {3} entre {4} y {5} {6}.",
     "{1} pour {2}, le calcul ne trouve aucune valeur de {3} entre {4} et {5} {6}.",
     "{1} bij {2} vindt de berekening geen {3} tussen {4} en {5} {6}.",
     "{1} dla wartości {2} obliczenia nie znajdują żadnej wartości ({3}) w zakresie od {4} do "
     "{5} {6}."},
    {"vnitřní průměr", "Innendurchmesser", "inside diameter", "diámetro interior",
     "diamètre intérieur", "binnendiameter", "średnica wewnętrzna"},
    {"stupeň plnění", "Füllungsgrad", "filling ratio", "grado de llenado", "taux de remplissage",
     "vullingsgraad", "stopień napełnienia"},
    {"sklon", "Gefälle", "slope", "pendiente", "pente", "helling", "spadek"},
    {"provozní drsnost", "Betriebsrauheit", "operating roughness", "rugosidad de servicio",
     "rugosité d'exploitation", "bedrijfsruwheid", "chropowatość eksploatacyjna"},
    {"{1} pro hodnotu {2} neexistuje řešení. {3}", "{1} Für {2} gibt es keine Lösung. {3}",
     "{1} for {2} there is no solution. {3}", "{1} para {2} no hay solución. {3}",
     "{1} pour {2}, il n'y a pas de solution. {3}", "{1} voor {2} is er geen oplossing. {3}",
     "{1} dla wartości {2} brak rozwiązania. {3}"},
    {"Už při nejnižším stupni plnění, {1} %, odvede toto potrubí {2} l/s.",
     "Schon beim kleinsten Füllungsgrad, {1} %, führt diese Leitung {2} l/s ab.",
     "Even at the lowest filling ratio, {1} %, this pipe carries {2} l/s.",
     "Ya con el grado de llenado más bajo, {1} %, esta tubería transporta {2} l/s.",
     "Dès le plus faible taux de remplissage, {1}\u00A0%, cette conduite écoule {2} l/s.",
     "Al bij de laagste vullingsgraad, {1} %, voert deze leiding {2} l/s af.",
     "Już przy najniższym stopniu napełnienia, {1} %, ten przewód odprowadza {2} l/s."},
    {"Nejvíce odvede toto potrubí při plnění {1} %: {2} l/s.",
     "Am meisten führt diese Leitung bei {1} % Füllung ab: {2} l/s.",
     "This pipe carries the most at {1} % filling: {2} l/s.",
     "Esta tubería transporta el caudal máximo con un llenado del {1} %: {2} l/s.",
     "Cette conduite écoule le plus à {1}\u00A0% de remplissage\u00A0: {2} l/s.",
     "Deze leiding voert het meest af bij {1} % vulling: {2} l/s.",
     "Najwięcej ten przewód odprowadza przy napełnieniu {1} %: {2} l/s."},
    {"I při nejmenším sklonu, {1} mm/m, odvede toto potrubí {2} l/s.",
     "Schon beim kleinsten Gefälle, {1} mm/m, führt diese Leitung {2} l/s ab.",
     "Even at the lowest slope, {1} mm/m, this pipe carries {2} l/s.",
     "Incluso con la pendiente más baja, {1} mm/m, esta tubería transporta {2} l/s.",
     "Même à la pente la plus faible, {1} mm/m, cette conduite écoule {2} l/s.",
     "Zelfs bij de kleinste helling, {1} mm/m, voert deze leiding {2} l/s af.",
     "Nawet przy najmniejszym spadku, {1} mm/m, ten przewód odprowadza {2} l/s."},
    {"I při největším sklonu, {1} mm/m, odvede toto potrubí jen {2} l/s.",
     "Selbst beim größten Gefälle, {1} mm/m, führt diese Leitung nur {2} l/s ab.",
     "Even at the highest slope, {1} mm/m, this pipe carries only {2} l/s.",
     "Incluso con la pendiente más alta, {1} mm/m, esta tubería solo transporta {2} l/s.",
     "Même à la pente la plus forte, {1} mm/m, cette conduite n'écoule que {2} l/s.",
     "Zelfs bij de grootste helling, {1} mm/m, voert deze leiding maar {2} l/s af.",
     "Nawet przy największym spadku, {1} mm/m, ten przewód odprowadza tylko {2} l/s."},
    {"I s nejhladší stěnou, kterou výpočet připouští, {1} mm, odvede toto potrubí jen {2} l/s.",
     "Selbst mit der glattesten zulässigen Wand, {1} mm, führt diese Leitung nur {2} l/s ab.",
     "Even with the smoothest wall the calculation takes, {1} mm, this pipe carries only {2} "
     "l/s.",
     "Incluso con la pared más lisa que admite el cálculo, {1} mm, esta tubería solo transporta "
     "{2} l/s.",
     "Même avec la paroi la plus lisse admise par le calcul, {1} mm, cette conduite n'écoule "
     "que {2} l/s.",
     "Zelfs met de gladste wand die de berekening toestaat, {1} mm, voert deze leiding maar {2} "
     "l/s af.",
     "Nawet przy najgładszej ściance dopuszczalnej w obliczeniach, {1} mm, ten przewód "
     "odprowadza tylko {2} l/s."},
    {"I s nejdrsnější stěnou, kterou výpočet připouští, {1} mm, odvede toto potrubí ještě {2} "
     "l/s.",
     "Selbst mit der rauesten zulässigen Wand, {1} mm, führt diese Leitung noch {2} l/s ab.",
     "Even with the roughest wall the calculation takes, {1} mm, this pipe still carries {2} "
     "l/s.",
     "Incluso con la pared más rugosa que admite el cálculo, {1} mm, esta tubería aún "
     "transporta {2} l/s.",
     "Même avec la paroi la plus rugueuse admise par le calcul, {1} mm, cette conduite écoule "
     "encore {2} l/s.",
     "Zelfs met de ruwste wand die de berekening toestaat, {1} mm, voert deze leiding nog {2} "
     "l/s af.",
     "Nawet przy najbardziej chropowatej ściance dopuszczalnej w obliczeniach, {1} mm, ten "
     "przewód odprowadza jeszcze {2} l/s."},
    {"Reynoldsovo číslo tohoto proudění, {1}, leží nad {2}, nejvyšší hodnotou, kterou vzorec "
     "připouští: sníží je menší rychlost, menší průměr nebo vyšší viskozita (Re = v·D/ν).",
     "Die Reynolds-Zahl dieser Strömung, {1}, liegt über {2}, dem Höchstwert der Formel: "
     "Eine kleinere Geschwindigkeit, ein kleinerer Durchmesser oder eine größere Viskosität "
     "senkt sie (Re = v·D/ν).",
     "The Reynolds number of this flow, {1}, lies above {2}, the highest the formula takes: a "
     "lower velocity, a smaller diameter or a higher viscosity brings it down (Re = v·D/ν).",
     "El número de Reynolds de este flujo, {1}, supera {2}, el máximo que admite la fórmula: lo "
     "reducen una velocidad menor, un diámetro menor o una viscosidad mayor (Re = v·D/ν).",
     "Le nombre de Reynolds de cet écoulement, {1}, dépasse {2}, le maximum admis par la "
     "formule\u00A0: une vitesse plus faible, un diamètre plus petit ou une viscosité plus "
     "élevée le réduisent (Re = v·D/ν).",
     "Het Reynoldsgetal van deze stroming, {1}, ligt boven {2}, het hoogste dat de "
     "stromingsformule toestaat: een lagere snelheid, een kleinere diameter of een hogere "
     "viscositeit verlaagt het (Re = v·D/ν).",
     "Liczba Reynoldsa tego przepływu, {1}, przekracza {2}, najwyższą wartość dopuszczalną we "
     "wzorze: obniża ją mniejsza prędkość, mniejsza średnica lub większa lepkość (Re = v·D/ν)."},
    {"Reynoldsovo číslo tohoto proudění, {1}, leží pod {2}, nejnižší hodnotou, kterou vzorec "
     "připouští: zvýší je větší rychlost, větší průměr nebo nižší viskozita (Re = v·D/ν).",
     "Die Reynolds-Zahl dieser Strömung, {1}, liegt unter {2}, dem Mindestwert der "
     "Formel: Eine größere Geschwindigkeit, ein größerer Durchmesser oder eine kleinere "
     "Viskosität hebt sie an (Re = v·D/ν).",
     "The Reynolds number of this flow, {1}, lies below {2}, the lowest the formula takes: a "
     "higher velocity, a larger diameter or a lower viscosity brings it up (Re = v·D/ν).",
     "El número de Reynolds de este flujo, {1}, queda por debajo de {2}, el mínimo que admite "
     "la fórmula: lo aumentan una velocidad mayor, un diámetro mayor o una viscosidad menor "
     "(Re = v·D/ν).",
     "Le nombre de Reynolds de cet écoulement, {1}, est inférieur à {2}, le minimum admis par "
     "la formule\u00A0: une vitesse plus élevée, un diamètre plus grand ou une "
     "viscosité plus faible l'augmentent (Re = v·D/ν).",
     "Het Reynoldsgetal van deze stroming, {1}, ligt onder {2}, het laagste dat de "
     "stromingsformule toestaat: een hogere snelheid, een grotere diameter of een lagere "
     "viscositeit verhoogt het (Re = v·D/ν).",
     "Liczba Reynoldsa tego przepływu, {1}, jest mniejsza niż {2}, najniższa wartość "
     "dopuszczalna we wzorze: podnosi ją większa prędkość, większa średnica lub mniejsza "
     "lepkość (Re = v·D/ν)."},
    {"Rychlost proudění, {1} m/s, leží nad {2} m/s, nejvyšší hodnotou, kterou výpočet "
     "připouští.",
     "Die Fließgeschwindigkeit, {1} m/s, liegt über {2} m/s, dem Höchstwert der Berechnung.",
     "The flow velocity, {1} m/s, lies above {2} m/s, the highest the calculation accepts.",
     "La velocidad del flujo, {1} m/s, supera {2} m/s, el máximo que admite el cálculo.",
     "La vitesse d'écoulement, {1} m/s, dépasse {2} m/s, le maximum admis par le calcul.",
     "De stroomsnelheid, {1} m/s, ligt boven {2} m/s, het hoogste dat de berekening toestaat.",
     "Prędkość przepływu, {1} m/s, przekracza {2} m/s, najwyższą wartość dopuszczalną w "
     "obliczeniach."},
    {"Rychlost proudění, {1} m/s, leží pod {2} m/s, nejnižší hodnotou, kterou výpočet "
     "připouští.",
     "Die Fließgeschwindigkeit, {1} m/s, liegt unter {2} m/s, dem Mindestwert der Berechnung.",
     "The flow velocity, {1} m/s, lies below {2} m/s, the lowest the calculation accepts.",
     "La velocidad del flujo, {1} m/s, queda por debajo de {2} m/s, el mínimo que admite el "
     "cálculo.",
     "La vitesse d'écoulement, {1} m/s, est inférieure à {2} m/s, le minimum admis par le "
     "calcul.",
     "De stroomsnelheid, {1} m/s, ligt onder {2} m/s, het laagste dat de berekening toestaat.",
     "Prędkość przepływu, {1} m/s, jest mniejsza niż {2} m/s, najniższa wartość dopuszczalna w "
     "obliczeniach."},
    {"Potrubí o průměru {1} až {2} mm odvedou při tomto sklonu a plnění {3} až {4} l/s.",
     "Leitungen von {1} bis {2} mm führen bei diesem Gefälle und dieser Füllung {3} bis {4} l/s "
     "ab.",
     "At this slope and filling, pipes of {1} to {2} mm carry {3} to {4} l/s.",
     "Con esta pendiente y este llenado, las tuberías de {1} a {2} mm transportan de {3} a {4} "
     "l/s.",
     "À cette pente et à ce remplissage, les conduites de {1} à {2} mm écoulent de {3} à {4} l/s.",
     "Bij deze helling en deze vulling voeren leidingen van {1} t/m {2} mm {3} tot {4} l/s af.",
     "Przy tym spadku i napełnieniu przewody o średnicy od {1} do {2} mm odprowadzają od {3} do "
     "{4} l/s."},
}};

}  // namespace

// The index is not checked, and Count is not a valid id. Arguments have to follow the entry's own
// numbering: {1} is a box caption in Empty but the fault's description in UnexplainedFault.
// NoValueOfUnknown in English, filled with "Q:", "20 l/s", "slope", "1", "50" and "mm/m", gives
// "Q: for 20 l/s the calculation finds no slope within 1 to 50 mm/m." Where a pattern already
// carries its unit or quotation marks, as FlowAtLowestSlope does with mm/m and l/s, the caller
// passes the bare number or text. RoughnessForDiameter states limits of 1/80000 and 1/10 of the
// diameter, so 400 mm goes with 0.005 and 40 mm.
const NamedText& namedText(PanelMessageText id) { return kTexts[static_cast<std::size_t>(id)]; }

// Exposes the rows in enum order, fragments such as the names of the unknowns included, so a check
// must not expect a full sentence or a placeholder in every row. Position i in the span is the
// entry with enum value i: 13 is UnknownSlope, for example. If a row were missing at the end of
// the table, the span would still have Count rows, the last one made of empty views, so looking
// for empty texts finds the gap where comparing lengths does not.
std::span<const NamedText> panelMessageTexts() { return kTexts; }

}  // namespace ovra
