/*
 * Keeps the texts of the window program's start options in one constant table, a row per
 * LaunchText value and a column per language. Rows are found by position alone, so they must stand
 * in the order of the enumeration, and a new value needs its row at the same place. Within a row,
 * neighbouring string literals join into one text and only a comma starts the next language.
 */
#include "texts/launch_texts.h"

namespace ovra {
namespace {

// cs, de, en, es, fr, nl, pl.
constexpr std::array<NamedText, static_cast<std::size_t>(LaunchText::Count)> kTexts{{
    {"Po prvním vykreslení uložit okno jako soubor PNG a skončit.",
     "Das Fenster nach dem ersten Zeichnen als PNG-Datei speichern und beenden.",
     "Save the window as a PNG file after it is first painted, then exit.",
     "Guardar la ventana como archivo PNG tras dibujarla por primera vez y salir.",
     "Enregistrer la fenêtre en fichier PNG après son premier affichage, puis quitter.",
     "Het venster na de eerste weergave als PNG-bestand opslaan en afsluiten.",
     "Zapisać okno jako plik PNG po pierwszym narysowaniu i zakończyć."},
    {"soubor", "Datei", "file", "archivo", "fichier", "bestand", "plik"},
    {"Vypsat dobu od spuštění procesu do prvního vykreslení okna a špičkovou spotřebu paměti, "
     "pak skončit.",
     "Die Zeit vom Prozessstart bis zum ersten gezeichneten Fenster und den Spitzenspeicherbedarf "
     "ausgeben, dann beenden.",
     "Print the time from process start to the first painted window and the peak memory, then "
     "exit.",
     "Mostrar el tiempo desde el inicio del proceso hasta la primera ventana dibujada y el pico de "
     "memoria, y salir.",
     "Afficher le temps entre le lancement du processus et le premier affichage de la fenêtre, "
     "ainsi que la mémoire maximale, puis quitter.",
     "De tijd van processtart tot het eerste getekende venster en het piekgeheugen tonen, dan "
     "afsluiten.",
     "Wypisać czas od startu procesu do pierwszego narysowania okna i szczytowe zużycie pamięci, "
     "po czym zakończyć."},
    {"snímek okna {1} nelze zapsat", "Bildschirmfoto {1} kann nicht geschrieben werden",
     "cannot write the screenshot {1}", "no se puede escribir la captura de pantalla {1}",
     "impossible d'écrire la capture d'écran {1}",
     "schermafbeelding {1} kan niet worden geschreven", "nie można zapisać zrzutu okna {1}"},
    {"Soubor výpočtu (.ovra), který se otevře.", "Die zu öffnende Berechnungsdatei (.ovra).",
     "A calculation file (.ovra) to open.", "Archivo de cálculo (.ovra) que se abrirá.",
     "Fichier de calcul (.ovra) à ouvrir.", "Het berekeningsbestand (.ovra) dat wordt geopend.",
     "Plik obliczeń (.ovra) do otwarcia."},
}};

}  // namespace

// The enumerator's value is the row index: ScreenshotNotWritten is 3 and gives the fourth row,
// with {1} still unfilled. The index is not checked, so Count, one past the last row, must not be
// passed. The reference stays valid for the whole run because the table is static.
const NamedText& namedText(LaunchText id) { return kTexts[static_cast<std::size_t>(id)]; }

// The span views the table itself without copying it, in LaunchText order, so element i is the
// text of the enumerator with value i.
std::span<const NamedText> launchTexts() { return kTexts; }

}  // namespace ovra
