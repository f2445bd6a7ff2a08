/*
 * Supplies the wording of the web page around the calculator in seven languages, from one constant
 * table with a row per WebText value. A caller names a text by its enumerator, and the language
 * then selects the entry within the row. Some rows are finished sentences or labels; others are
 * patterns whose {1} and {2} are filled in afterwards, as the link reader does for its refusals.
 * LinkNotOpened takes a reason as its {1}, so that a refusal such as LinkRepeated can stand inside
 * it. The table never changes, so no call depends on an earlier one.
 */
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
    {"Výpočet z odkazu nebyl otevřen: {1}", "Die Berechnung des Links wurde nicht geöffnet: {1}",
     "The calculation in the link was not opened: {1}",
     "No se ha abierto el cálculo del enlace: {1}",
     "Le calcul du lien n'a pas été ouvert\u00A0: {1}",
     "De berekening uit de link is niet geopend: {1}", "Nie otwarto obliczenia z odnośnika: {1}"},
    {"„{1}“ nemá tvar název=hodnota.", "„{1}“ hat nicht die Form Name=Wert.",
     "“{1}” is not of the form name=value.", "«{1}» no tiene la forma nombre=valor.",
     "«\u00A0{1}\u00A0» n'est pas de la forme nom=valeur.", "‘{1}’ heeft niet de vorm naam=waarde.",
     "„{1}” nie ma postaci nazwa=wartość."},
    {"„{1}“ není součástí odkazu na výpočet; nemysleli jste „{2}“?",
     "„{1}“ ist kein Teil eines Berechnungslinks; meinten Sie „{2}“?",
     "“{1}” is not a part of a calculation link; did you mean “{2}”?",
     "«{1}» no es parte de un enlace de cálculo; ¿quería decir «{2}»?",
     "«\u00A0{1}\u00A0» ne fait pas partie d'un lien de calcul\u00A0; vouliez-vous dire "
     "«\u00A0{2}\u00A0»\u00A0?",
     "‘{1}’ hoort niet in een berekeningslink; bedoelt u ‘{2}’?",
     "„{1}” nie jest częścią odnośnika do obliczenia; czy chodziło o „{2}”?"},
    {"„{1}“ je v odkazu dvakrát.", "„{1}“ steht zweimal im Link.", "“{1}” is given twice.",
     "«{1}» aparece dos veces en el enlace.", "«\u00A0{1}\u00A0» figure deux fois dans le lien.",
     "‘{1}’ staat twee keer in de link.", "„{1}” występuje w odnośniku dwa razy."},
    {"„{2}“ není číslo pro „{1}“; čísla se v odkazu píší s tečkou.",
     "„{2}“ ist keine Zahl für „{1}“; Zahlen stehen im Link mit Punkt.",
     "“{2}” is not a number for “{1}”; numbers in a link are written with a dot.",
     "«{2}» no es un número para «{1}»; en un enlace los números se escriben con punto.",
     "«\u00A0{2}\u00A0» n'est pas un nombre pour «\u00A0{1}\u00A0»\u00A0; dans un lien, "
     "les nombres s'écrivent avec un point.",
     "‘{2}’ is geen getal voor ‘{1}’; getallen in een link worden met een punt geschreven.",
     "„{2}” nie jest liczbą dla „{1}”; liczby w odnośniku zapisuje się z kropką."},
    {"Odkaz neudává „{1}“.", "Der Link gibt „{1}“ nicht an.", "The link gives no “{1}”.",
     "El enlace no indica «{1}».", "Le lien n'indique pas «\u00A0{1}\u00A0».",
     "De link geeft geen ‘{1}’.", "Odnośnik nie podaje „{1}”."},
    {"Odkaz udává hodnotu „{1}“, ale jeho volba pro ni nemá pole.",
     "Der Link gibt einen Wert für „{1}“ an, aber seine Auswahl hat dafür kein Feld.",
     "The link gives a value for “{1}”, but its selection has no box for it.",
     "El enlace da un valor para «{1}», pero su selección no tiene casilla para él.",
     "Le lien donne une valeur pour «\u00A0{1}\u00A0», mais sa sélection n'a pas de champ "
     "pour elle.",
     "De link geeft een waarde voor ‘{1}’, maar de keuze heeft daar geen veld voor.",
     "Odnośnik podaje wartość dla „{1}”, ale jego wybór nie ma na nią pola."},
    {"Kopírovat odkaz", "Link kopieren", "Copy link", "Copiar enlace", "Copier le lien",
     "Link kopiëren", "Kopiuj odnośnik"},
    {"Zkopírováno do schránky.", "In die Zwischenablage kopiert.", "Copied to the clipboard.",
     "Copiado al portapapeles.", "Copié dans le presse-papiers.", "Naar het klembord gekopieerd.",
     "Skopiowano do schowka."},
    {"Do schránky nelze kopírovat.", "Das Kopieren in die Zwischenablage ist fehlgeschlagen.",
     "Copying to the clipboard failed.", "No se ha podido copiar al portapapeles.",
     "La copie dans le presse-papiers a échoué.", "Kopiëren naar het klembord is mislukt.",
     "Nie udało się skopiować do schowka."},
    {"Soubor výpočtu (.ovra) lze také přetáhnout na stránku.",
     "Eine Berechnungsdatei (.ovra) kann auch auf die Seite gezogen werden.",
     "A calculation file (.ovra) can also be dropped on the page.",
     "También se puede soltar un archivo de cálculo (.ovra) sobre la página.",
     "Un fichier de calcul (.ovra) peut aussi être déposé sur la page.",
     "Een berekeningsbestand (.ovra) kan ook op de pagina worden neergezet.",
     "Plik obliczenia (.ovra) można też upuścić na stronę."},
    {"Kalkulačka potřebuje JavaScript. Povolte v prohlížeči JavaScript pro tuto stránku.",
     "Der Rechner braucht JavaScript. Bitte erlauben Sie JavaScript für diese Seite im Browser.",
     "The calculator needs JavaScript. Please allow JavaScript for this page in your browser.",
     "La calculadora necesita JavaScript. Permita JavaScript para esta página en el navegador.",
     "Le calculateur a besoin de JavaScript. Autorisez JavaScript pour cette page dans votre "
     "navigateur.",
     "De calculator heeft JavaScript nodig. Sta JavaScript voor deze pagina toe in uw browser.",
     "Kalkulator wymaga JavaScriptu. Zezwól w przeglądarce na JavaScript dla tej strony."},
    {"Tento prohlížeč nepodporuje WebAssembly, na kterém kalkulačka běží. Použijte aktuální "
     "prohlížeč nebo WebAssembly povolte.",
     "Dieser Browser unterstützt kein WebAssembly, auf dem der Rechner läuft. Bitte verwenden "
     "Sie einen aktuellen Browser oder erlauben Sie WebAssembly.",
     "This browser does not support WebAssembly, which the calculator runs on. Please use a "
     "current browser or allow WebAssembly.",
     "Este navegador no admite WebAssembly, con el que funciona la calculadora. Use un "
     "navegador actual o permita WebAssembly.",
     "Ce navigateur ne prend pas en charge WebAssembly, sur lequel fonctionne le calculateur. "
     "Utilisez un navigateur récent ou autorisez WebAssembly.",
     "Deze browser ondersteunt geen WebAssembly, waarop de calculator draait. Gebruik een "
     "actuele browser of sta WebAssembly toe.",
     "Ta przeglądarka nie obsługuje WebAssembly, na którym działa kalkulator. Użyj aktualnej "
     "przeglądarki lub zezwól na WebAssembly."},
    {"Kalkulačku se nepodařilo spustit: {1}", "Der Rechner konnte nicht starten: {1}",
     "The calculator could not start: {1}", "La calculadora no ha podido iniciarse: {1}",
     "Le calculateur n'a pas pu démarrer\u00A0: {1}", "De calculator kon niet starten: {1}",
     "Nie udało się uruchomić kalkulatora: {1}"},
    {"podle prohlížeče", "wie der Browser", "as the browser", "como el navegador",
     "comme le navigateur", "zoals de browser", "jak przeglądarka"},
    {"podle jazyka", "wie die Sprache", "as the language", "como el idioma", "comme la langue",
     "zoals de taal", "jak język"},
    {"Čísla, která jsou pevnou součástí textů varování a doporučení, zůstávají zapsána tak, "
     "jak je píše zvolený jazyk.",
     "Zahlen, die fest in den Texten der Warnungen und Empfehlungen stehen, bleiben so "
     "geschrieben, wie die gewählte Sprache sie schreibt.",
     "Numbers that are a fixed part of the warning and recommendation texts stay written as "
     "the chosen language writes them.",
     "Los números que forman parte fija de los textos de advertencias y recomendaciones se "
     "escriben como los escribe el idioma elegido.",
     "Les nombres qui font partie fixe des textes d'avertissement et de recommandation restent "
     "écrits comme la langue choisie les écrit.",
     "Getallen die vast in de teksten van waarschuwingen en aanbevelingen staan, blijven "
     "geschreven zoals de gekozen taal ze schrijft.",
     "Liczby będące stałą częścią tekstów ostrzeżeń i zaleceń pozostają zapisane tak, jak "
     "zapisuje je wybrany język."},
}};

}  // namespace

// The row index is the enumerator's value, from Language at 0 to FixedNumbers at 19, so a text
// inserted in the enum needs its row at the same place. Arguments follow the numbers in the
// braces, not their order in the sentence: LinkNotNumber takes the name as {1} and the value as
// {2}, yet prints the value first, so name "x" and value "abc" give “abc” is not a number for “x”.
// The quotation marks belong to the text and differ between languages, so callers pass the bare
// name. Count is not a valid argument.
const NamedText& namedText(WebText id) { return kTexts[static_cast<std::size_t>(id)]; }

// The span covers all 20 rows in enumerator order and stays valid while the program runs. Long
// entries are split into adjacent literals that the compiler joins, so the commas alone separate
// the languages. A comma forgotten between two entries would join them as well: the later
// languages of that row would move one place forward and the last would be left without its text,
// all without a compile error. A comma added inside a split sentence moves them the other way and
// gives the row one entry too many.
std::span<const NamedText> webTexts() { return kTexts; }

}  // namespace ovra
