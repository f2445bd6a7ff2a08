/*
 * Holds the messages of a batch run in every program language, from opening the input and checking
 * its header to row faults, interruption and the closing summary. The wording sits in one constant
 * table, and the two functions at the end give out a single entry or all of them. The entries
 * carry numbered placeholders such as {1} and do no formatting themselves, so a caller must supply
 * values in the order the numbers expect. A placeholder keeps its number in all languages of an
 * entry, which lets a translation move it within the sentence without any change to the caller.
 */
#include "texts/batch_texts.h"

namespace ovra {
namespace {

// In the order of kLanguages: cs, de, en, es, fr, nl, pl. A batch row is a record of the
// file, a line is a line of the file as an editor counts it; each language keeps the two
// words apart.
constexpr std::array<NamedText, static_cast<std::size_t>(BatchText::Count)> kTexts{{
    // CannotRead
    {"nelze číst {1}: {2}", "{1} kann nicht gelesen werden: {2}", "cannot read {1}: {2}",
     "no se puede leer {1}: {2}", "impossible de lire {1}\u00A0: {2}", "kan {1} niet lezen: {2}",
     "nie można odczytać {1}: {2}"},
    // IsFolder
    {"je to složka", "das ist ein Ordner", "it is a folder", "es una carpeta", "c'est un dossier",
     "het is een map", "to jest folder"},
    // CannotWrite
    {"nelze zapsat {1}: {2}", "{1} kann nicht geschrieben werden: {2}", "cannot write {1}: {2}",
     "no se puede escribir {1}: {2}", "impossible d'écrire {1}\u00A0: {2}",
     "kan niet naar {1} schrijven: {2}", "nie można zapisać {1}: {2}"},
    // StandardOutput
    {"standardní výstup", "die Standardausgabe", "standard output", "la salida estándar",
     "la sortie standard", "standaarduitvoer", "standardowe wyjście"},
    // StandardInput
    {"standardní vstup", "die Standardeingabe", "standard input", "la entrada estándar",
     "l'entrée standard", "standaardinvoer", "standardowe wejście"},
    // SameFile
    {"{1} je sám vstupní soubor: zápis by ho zničil; zvolte jiný výstup",
     "{1} ist die Eingabedatei selbst: Schreiben würde sie zerstören; wählen Sie eine andere "
     "Ausgabe",
     "{1} is the input file itself: writing to it would destroy it; choose another output",
     "{1} es el propio archivo de entrada: escribir en él lo destruiría; elija otra salida",
     "{1} est le fichier d'entrée lui-même\u00A0: y écrire le détruirait\u00A0; choisissez une "
     "autre sortie",
     "{1} is het invoerbestand zelf: ernaar schrijven zou het vernietigen; kies een andere uitvoer",
     "{1} to sam plik wejściowy: zapis by go zniszczył; wybierz inne wyjście"},
    // EmptyFile
    {"{1}: soubor je prázdný", "{1}: die Datei ist leer", "{1}: the file is empty",
     "{1}: el archivo está vacío", "{1}\u00A0: le fichier est vide", "{1}: het bestand is leeg",
     "{1}: plik jest pusty"},
    // Utf16File
    {"{1}: soubor je text v UTF-16, ne v UTF-8; uložte ho jako UTF-8 (CSV UTF-8) a spusťte znovu",
     "{1}: die Datei ist UTF-16-Text, nicht UTF-8; speichern Sie sie als UTF-8 (CSV UTF-8) und "
     "starten Sie erneut",
     "{1}: the file is UTF-16 text, not UTF-8; save it as UTF-8 (CSV UTF-8) and run again",
     "{1}: el archivo es texto UTF-16, no UTF-8; guárdelo como UTF-8 (CSV UTF-8) y vuelva a "
     "ejecutar",
     "{1}\u00A0: le fichier est en UTF-16, pas en UTF-8\u00A0; enregistrez-le en UTF-8 (CSV UTF-8) "
     "et "
     "relancez",
     "{1}: het bestand is UTF-16-tekst, geen UTF-8; sla het op als UTF-8 (CSV UTF-8) en start "
     "opnieuw",
     "{1}: plik jest tekstem UTF-16, a nie UTF-8; zapisz go jako UTF-8 (CSV UTF-8) i uruchom "
     "ponownie"},
    // HeaderNotUtf8
    {"{1}: záhlaví není text v UTF-8 (bajt {2}); uložte soubor jako UTF-8 a spusťte znovu",
     "{1}: die Kopfzeile ist kein UTF-8-Text (Byte {2}); speichern Sie die Datei als UTF-8 und "
     "starten Sie erneut",
     "{1}: the header is not UTF-8 text (byte {2}); save the file as UTF-8 and run again",
     "{1}: la cabecera no es texto UTF-8 (byte {2}); guarde el archivo como UTF-8 y vuelva a "
     "ejecutar",
     "{1}\u00A0: l'en-tête n'est pas du texte UTF-8 (octet {2})\u00A0; enregistrez le fichier en "
     "UTF-8 et "
     "relancez",
     "{1}: de kopregel is geen UTF-8-tekst (byte {2}); sla het bestand op als UTF-8 en start "
     "opnieuw",
     "{1}: nagłówek nie jest tekstem UTF-8 (bajt {2}); zapisz plik jako UTF-8 i uruchom "
     "ponownie"},
    // RowsNotUtf8
    {"{1}, řádek {2}: není text v UTF-8 (bajt {3}); sloupce výpočtu zobrazují bajty, které "
     "nejsou text, jako \\xNN, ponechané sloupce je kopírují beze změny",
     "{1}, Zeile {2}: kein UTF-8-Text (Byte {3}); die Spalten der Berechnung zeigen Bytes, die "
     "kein Text sind, als \\xNN, übernommene Spalten kopieren sie unverändert",
     "{1}, line {2}: not UTF-8 text (byte {3}); the calculation's columns show bytes that are "
     "not text as \\xNN, kept columns copy them as they are",
     "{1}, línea {2}: no es texto UTF-8 (byte {3}); las columnas del cálculo muestran los bytes "
     "que no son texto como \\xNN, las columnas conservadas los copian tal cual",
     "{1}, ligne {2}\u00A0: pas du texte UTF-8 (octet {3})\u00A0; les colonnes du calcul affichent "
     "les "
     "octets qui ne sont pas du texte sous la forme \\xNN, les colonnes conservées les "
     "recopient tels quels",
     "{1}, regel {2}: geen UTF-8-tekst (byte {3}); de kolommen van de berekening tonen bytes die "
     "geen tekst zijn als \\xNN, behouden kolommen kopiëren ze ongewijzigd",
     "{1}, linia {2}: to nie jest tekst UTF-8 (bajt {3}); kolumny obliczenia pokazują bajty, "
     "które nie są tekstem, jako \\xNN, zachowane kolumny kopiują je bez zmian"},
    // UnknownColumnTypo
    {"{1}: neznámý sloupec '{2}': mysleli jste {3}?",
     "{1}: unbekannte Spalte '{2}': meinten Sie {3}?",
     "{1}: unknown column '{2}': did you mean {3}?",
     "{1}: columna desconocida '{2}': ¿quería decir {3}?",
     "{1}\u00A0: colonne inconnue '{2}'\u00A0: vouliez-vous dire {3}\u00A0?",
     "{1}: onbekende kolom '{2}': bedoelde u {3}?",
     "{1}: nieznana kolumna '{2}': czy chodziło o {3}?"},
    // RepeatedColumn
    {"{1}: sloupec '{2}' je v záhlaví vícekrát",
     "{1}: die Spalte '{2}' steht mehrmals in der Kopfzeile",
     "{1}: column '{2}' appears more than once in the header",
     "{1}: la columna '{2}' aparece más de una vez en la cabecera",
     "{1}\u00A0: la colonne '{2}' figure plusieurs fois dans l'en-tête",
     "{1}: kolom '{2}' komt meer dan eens voor in de kopregel",
     "{1}: kolumna '{2}' występuje w nagłówku więcej niż raz"},
    // NoFunctionColumn
    {"{1}: záhlaví nemá sloupec 'function'", "{1}: die Kopfzeile hat keine Spalte 'function'",
     "{1}: the header has no 'function' column", "{1}: la cabecera no tiene columna 'function'",
     "{1}\u00A0: l'en-tête n'a pas de colonne 'function'",
     "{1}: de kopregel heeft geen kolom 'function'", "{1}: nagłówek nie ma kolumny 'function'"},
    // MalformedAt
    {"{1}, záznam {2}, řádek {3}, sloupec {4}: {5}",
     "{1}, Datensatz {2}, Zeile {3}, Spalte {4}: {5}", "{1}, row {2}, line {3}, column {4}: {5}",
     "{1}, fila {2}, línea {3}, columna {4}: {5}",
     "{1}, enregistrement {2}, ligne {3}, colonne {4}\u00A0: {5}",
     "{1}, rij {2}, regel {3}, kolom {4}: {5}", "{1}, wiersz {2}, linia {3}, kolumna {4}: {5}"},
    // MalformedFrom
    {"{1}, záznam {2} od řádku {3}: {4}", "{1}, Datensatz {2} ab Zeile {3}: {4}",
     "{1}, row {2} from line {3}: {4}", "{1}, fila {2} desde la línea {3}: {4}",
     "{1}, enregistrement {2} à partir de la ligne {3}\u00A0: {4}",
     "{1}, rij {2} vanaf regel {3}: {4}", "{1}, wiersz {2} od linii {3}: {4}"},
    // QuoteInField
    {"uvozovka uvnitř pole, které jí nezačíná; uzavřete celé pole do uvozovek a uvozovku zdvojte",
     "ein Anführungszeichen mitten in einem Feld, das nicht mit einem beginnt; setzen Sie das "
     "ganze Feld in Anführungszeichen und verdoppeln Sie das Zeichen",
     "a quote inside a field that does not start with one; put the whole field in quotes and "
     "double the quote",
     "una comilla dentro de un campo que no empieza por comilla; ponga todo el campo entre "
     "comillas y duplique la comilla",
     "un guillemet à l'intérieur d'un champ qui ne commence pas par un guillemet\u00A0; mettez "
     "tout le "
     "champ entre guillemets et doublez le guillemet",
     "een aanhalingsteken midden in een veld dat er niet mee begint; zet het hele veld tussen "
     "aanhalingstekens en verdubbel het teken",
     "cudzysłów wewnątrz pola, które się od niego nie zaczyna; ujmij całe pole w cudzysłowy i "
     "podwój cudzysłów"},
    // TextAfterQuote
    {"text za uzavírací uvozovkou pole; uvozovka uvnitř pole v uvozovkách se píše dvakrát",
     "Text nach dem schließenden Anführungszeichen eines Feldes; ein Anführungszeichen in einem "
     "Feld in Anführungszeichen wird doppelt geschrieben",
     "text after the closing quote of a field; a quote inside a quoted field is written twice",
     "texto tras la comilla de cierre de un campo; una comilla dentro de un campo entre comillas "
     "se escribe dos veces",
     "du texte après le guillemet fermant d'un champ\u00A0; un guillemet dans un champ entre "
     "guillemets s'écrit deux fois",
     "tekst na het afsluitende aanhalingsteken van een veld; een aanhalingsteken binnen een veld "
     "tussen aanhalingstekens wordt dubbel geschreven",
     "tekst po zamykającym cudzysłowie pola; cudzysłów wewnątrz pola w cudzysłowach zapisuje się "
     "podwójnie"},
    // UnclosedQuote
    {"pole v uvozovkách není do konce souboru uzavřeno",
     "ein Feld in Anführungszeichen wird bis zum Dateiende nicht geschlossen",
     "a quoted field is not closed before the end of the file",
     "un campo entre comillas no se cierra antes del final del archivo",
     "un champ entre guillemets n'est pas fermé avant la fin du fichier",
     "een veld tussen aanhalingstekens wordt voor het einde van het bestand niet gesloten",
     "pole w cudzysłowach nie zostało zamknięte przed końcem pliku"},
    // FieldTooLong
    {"pole delší než {1} bajtů; není některá uvozovka neuzavřená?",
     "ein Feld länger als {1} Bytes; fehlt ein schließendes Anführungszeichen?",
     "a field longer than {1} bytes; is a quote not closed?",
     "un campo de más de {1} bytes; ¿falta cerrar una comilla?",
     "un champ de plus de {1} octets\u00A0; un guillemet n'est-il pas fermé\u00A0?",
     "een veld langer dan {1} bytes; is een aanhalingsteken niet gesloten?",
     "pole dłuższe niż {1} bajtów; czy cudzysłów nie został zamknięty?"},
    // ReadFailed
    {"{1}: čtení se zastavilo: {2}", "{1}: Lesen abgebrochen: {2}", "{1}: reading stopped: {2}",
     "{1}: la lectura se detuvo: {2}", "{1}\u00A0: la lecture s'est arrêtée\u00A0: {2}",
     "{1}: lezen afgebroken: {2}", "{1}: odczyt przerwany: {2}"},
    // StoppedFile
    {"dávka se zastavila: {1} zůstává beze změny",
     "die Stapelverarbeitung wurde abgebrochen: {1} bleibt unverändert",
     "the batch stopped: {1} is left as it was", "el lote se detuvo: {1} queda como estaba",
     "le traitement par lots s'est arrêté\u00A0: {1} reste inchangé",
     "de batch is gestopt: {1} blijft ongewijzigd",
     "przetwarzanie wsadowe zatrzymane: {1} pozostaje bez zmian"},
    // StoppedStandardOutput
    {"dávka se zastavila: výstup je neúplný (záznamů: {1})",
     "die Stapelverarbeitung wurde abgebrochen: die Ausgabe ist unvollständig (Datensätze: {1})",
     "the batch stopped: the output is incomplete (rows: {1})",
     "el lote se detuvo: la salida está incompleta (filas: {1})",
     "le traitement par lots s'est arrêté\u00A0: la sortie est incomplète (enregistrements\u00A0: "
     "{1})",
     "de batch is gestopt: de uitvoer is onvolledig (rijen: {1})",
     "przetwarzanie wsadowe zatrzymane: wyjście jest niepełne (wierszy: {1})"},
    // InterruptedFile
    {"přerušeno: {1} zůstává beze změny", "abgebrochen: {1} bleibt unverändert",
     "interrupted: {1} is left as it was", "interrumpido: {1} queda como estaba",
     "interrompu\u00A0: {1} reste inchangé", "onderbroken: {1} blijft ongewijzigd",
     "przerwano: {1} pozostaje bez zmian"},
    // InterruptedStandardOutput
    {"přerušeno: výstup je neúplný", "abgebrochen: die Ausgabe ist unvollständig",
     "interrupted: the output is incomplete", "interrumpido: la salida está incompleta",
     "interrompu\u00A0: la sortie est incomplète", "onderbroken: de uitvoer is onvolledig",
     "przerwano: wyjście jest niepełne"},
    // Summary
    {"záznamů: {1}, s výsledky: {2}, s chybou: {3}, s varováním: {4}; {5} s",
     "Datensätze: {1}, mit Ergebnissen: {2}, mit Fehler: {3}, mit Warnungen: {4}; {5} s",
     "rows: {1}, with results: {2}, with an error: {3}, with warnings: {4}; {5} s",
     "filas: {1}, con resultados: {2}, con error: {3}, con advertencias: {4}; {5} s",
     "enregistrements\u00A0: {1}, avec résultats\u00A0: {2}, avec erreur\u00A0: {3}, avec "
     "avertissements\u00A0: {4}\u00A0; "
     "{5} s",
     "rijen: {1}, met resultaten: {2}, met een fout: {3}, met waarschuwingen: {4}; {5} s",
     "wierszy: {1}, z wynikami: {2}, z błędem: {3}, z ostrzeżeniami: {4}; {5} s"},
    // RowWidth
    {"počet polí záznamu: {1}, záhlaví: {2}", "Felder im Datensatz: {1}, in der Kopfzeile: {2}",
     "the row has {1} fields, the header {2}", "la fila tiene {1} campos y la cabecera {2}",
     "l'enregistrement a {1} champs, l'en-tête {2}", "de rij heeft {1} velden, de kopregel {2}",
     "liczba pól wiersza: {1}, nagłówka: {2}"},
    // NoFunction
    {"není zadána funkce", "keine Funktion angegeben", "no function given",
     "no se ha indicado ninguna función", "aucune fonction indiquée", "geen functie opgegeven",
     "nie podano funkcji"},
    // MissingTarget
    {"{1} potřebuje hodnotu ve sloupci {2}", "{1} braucht einen Wert in der Spalte {2}",
     "{1} needs a value in the {2} column", "{1} necesita un valor en la columna {2}",
     "{1} a besoin d'une valeur dans la colonne {2}", "{1} heeft een waarde nodig in de kolom {2}",
     "{1} wymaga wartości w kolumnie {2}"},
    // NotSewageType
    {"{1}: '{2}' není typ stoky (0 jednotná, 1 splašková)",
     "{1}: '{2}' ist keine Kanalart (0 Mischwasserkanal, 1 Schmutzwasserkanal)",
     "{1}: '{2}' is not a sewer type (0 combined, 1 foul)",
     "{1}: '{2}' no es un tipo de red (0 unitaria, 1 de aguas residuales)",
     "{1}\u00A0: '{2}' n'est pas un type de réseau (0 unitaire, 1 eaux usées)",
     "{1}: '{2}' is geen riooltype (0 gemengd, 1 DWA)",
     "{1}: '{2}' – nieznany typ kanału (0 ogólnospławny, 1 sanitarny)"},
    // CannotWriteInFolder
    {"nelze zapsat {1}: ve složce {2} nelze vytvořit nový soubor: {3}",
     "{1} kann nicht geschrieben werden: im Ordner {2} kann keine neue Datei angelegt werden: {3}",
     "cannot write {1}: no new file can be made in its folder {2}: {3}",
     "no se puede escribir {1}: no se puede crear un archivo nuevo en su carpeta {2}: {3}",
     "impossible d'écrire {1}\u00A0: aucun nouveau fichier ne peut être créé dans son dossier "
     "{2}\u00A0: {3}",
     "kan niet naar {1} schrijven: in de map {2} kan geen nieuw bestand worden gemaakt: {3}",
     "nie można zapisać {1}: w folderze {2} nie można utworzyć nowego pliku: {3}"},
    // KeepHint
    {"chcete-li ho zkopírovat do výstupu beze změny, zadejte --keep '{1}' nebo --keep-unknown",
     "um sie unverändert in die Ausgabe zu übernehmen, geben Sie --keep '{1}' oder "
     "--keep-unknown an",
     "to copy it to the output as it is, give --keep '{1}' or --keep-unknown",
     "para copiarla tal cual a la salida, indique --keep '{1}' o --keep-unknown",
     "pour la recopier telle quelle dans la sortie, indiquez --keep '{1}' ou --keep-unknown",
     "geef --keep '{1}' of --keep-unknown om de kolom ongewijzigd naar de uitvoer te kopiëren",
     "aby skopiować ją bez zmian do wyjścia, podaj --keep '{1}' lub --keep-unknown"},
    // KeptColumnMissing
    {"{1}: --keep '{2}': záhlaví takový sloupec nemá (jeho sloupce: {3})",
     "{1}: --keep '{2}': die Kopfzeile hat keine solche Spalte (ihre Spalten: {3})",
     "{1}: --keep '{2}': the header has no such column (its columns: {3})",
     "{1}: --keep '{2}': la cabecera no tiene esa columna (sus columnas: {3})",
     "{1}\u00A0: --keep '{2}'\u00A0: l'en-tête n'a pas cette colonne (ses colonnes\u00A0: {3})",
     "{1}: --keep '{2}': de kopregel heeft zo'n kolom niet (de kolommen: {3})",
     "{1}: --keep '{2}': nagłówek nie ma takiej kolumny (jego kolumny: {3})"},
    // ResultColumnName
    {"{1}: sloupec '{2}' má jméno sloupce, který dávka zapisuje; přejmenujte ho (výstup dřívější "
     "dávky se všemi sloupci výsledků se načte a ty se zapíší znovu)",
     "{1}: die Spalte '{2}' trägt den Namen einer Spalte, die die Stapelverarbeitung schreibt; "
     "benennen Sie sie um (die Ausgabe einer früheren Stapelverarbeitung mit allen "
     "Ergebnisspalten wird gelesen, und diese werden neu geschrieben)",
     "{1}: column '{2}' has the name of a column the batch writes; rename it (the output of an "
     "earlier batch, with all its result columns, is read with them written anew)",
     "{1}: la columna '{2}' tiene el nombre de una columna que escribe el lote; cámbiele el "
     "nombre (la salida de un lote anterior, con todas sus columnas de resultados, se lee y "
     "estas se escriben de nuevo)",
     "{1}\u00A0: la colonne '{2}' porte le nom d'une colonne écrite par le traitement par "
     "lots\u00A0; "
     "renommez-la (la sortie d'un traitement antérieur, avec toutes ses colonnes de résultats, "
     "est relue et celles-ci sont réécrites)",
     "{1}: kolom '{2}' heeft de naam van een kolom die de batch schrijft; geef haar een andere "
     "naam (de uitvoer van een eerdere batch, met al haar resultaatkolommen, wordt gelezen en "
     "die worden opnieuw geschreven)",
     "{1}: kolumna '{2}' ma nazwę kolumny zapisywanej przez przetwarzanie wsadowe; zmień jej "
     "nazwę (wyjście wcześniejszego przetwarzania ze wszystkimi kolumnami wyników jest "
     "wczytywane, a one są zapisywane od nowa)"},
    // PassedThrough
    {"{1}: sloupce zkopírované do výstupu beze změny, nečtené: {2}",
     "{1}: Spalten, die unverändert und ungelesen in die Ausgabe übernommen werden: {2}",
     "{1}: columns copied to the output as they are, unread: {2}",
     "{1}: columnas copiadas tal cual a la salida, sin leerlas: {2}",
     "{1}\u00A0: colonnes recopiées telles quelles dans la sortie, sans être lues\u00A0: {2}",
     "{1}: kolommen die ongewijzigd en ongelezen naar de uitvoer gaan: {2}",
     "{1}: kolumny kopiowane bez zmian do wyjścia, nieodczytywane: {2}"},
    // Utf32File
    {"{1}: soubor je text v UTF-32, ne v UTF-8; uložte ho jako UTF-8 (CSV UTF-8) a spusťte znovu",
     "{1}: die Datei ist UTF-32-Text, nicht UTF-8; speichern Sie sie als UTF-8 (CSV UTF-8) und "
     "starten Sie erneut",
     "{1}: the file is UTF-32 text, not UTF-8; save it as UTF-8 (CSV UTF-8) and run again",
     "{1}: el archivo es texto UTF-32, no UTF-8; guárdelo como UTF-8 (CSV UTF-8) y vuelva a "
     "ejecutar",
     "{1}\u00A0: le fichier est en UTF-32, pas en UTF-8\u00A0; enregistrez-le en UTF-8 (CSV UTF-8) "
     "et "
     "relancez",
     "{1}: het bestand is UTF-32-tekst, geen UTF-8; sla het op als UTF-8 (CSV UTF-8) en start "
     "opnieuw",
     "{1}: plik jest tekstem UTF-32, a nie UTF-8; zapisz go jako UTF-8 (CSV UTF-8) i uruchom "
     "ponownie"},
    // HeaderNul
    {"{1}: záhlaví obsahuje bajt NUL (ve sloupci {2}), který v textu nebývá; uložte soubor jako "
     "text v UTF-8 a spusťte znovu",
     "{1}: die Kopfzeile enthält ein NUL-Byte (in Spalte {2}), das in keinem Text vorkommt; "
     "speichern Sie die Datei als UTF-8-Text und starten Sie erneut",
     "{1}: the header holds a NUL byte (in column {2}), which no text holds; save the file as "
     "UTF-8 text and run again",
     "{1}: la cabecera contiene un byte NUL (en la columna {2}), que ningún texto contiene; "
     "guarde el archivo como texto UTF-8 y vuelva a ejecutar",
     "{1}\u00A0: l'en-tête contient un octet NUL (dans la colonne {2}), absent de tout "
     "texte\u00A0; "
     "enregistrez le fichier en texte UTF-8 et relancez",
     "{1}: de kopregel bevat een NUL-byte (in kolom {2}), dat in geen tekst voorkomt; sla het "
     "bestand op als UTF-8-tekst en start opnieuw",
     "{1}: nagłówek zawiera bajt NUL (w kolumnie {2}), którego nie ma w żadnym tekście; zapisz "
     "plik jako tekst UTF-8 i uruchom ponownie"},
    // OnlyByteOrderMark
    {"{1}: soubor obsahuje jen značku pořadí bajtů (BOM), žádné záhlaví",
     "{1}: die Datei enthält nur eine Bytereihenfolge-Markierung (BOM), keine Kopfzeile",
     "{1}: the file holds only a byte-order mark, no header",
     "{1}: el archivo solo contiene una marca de orden de bytes (BOM), sin cabecera",
     "{1}\u00A0: le fichier ne contient qu'une marque d'ordre des octets (BOM), sans en-tête",
     "{1}: het bestand bevat alleen een byte-order-markering (BOM), geen kopregel",
     "{1}: plik zawiera tylko znacznik kolejności bajtów (BOM), bez nagłówka"},
    // EmptiedByRedirection
    {"{1}: soubor je prázdný: standardní výstup je tentýž soubor a shell ho vyprázdnil dřív, "
     "než dávka začala; jeho řádky jsou pryč, pokud nemáte kopii. Výstup zapisujte do jiného "
     "souboru (-o VYSTUP.csv)",
     "{1}: die Datei ist leer: die Standardausgabe ist dieselbe Datei, und die Shell hat sie "
     "geleert, bevor die Stapelverarbeitung begann; ihre Zeilen sind verloren, wenn es keine "
     "Kopie gibt. Schreiben Sie die Ausgabe in eine andere Datei (-o AUSGABE.csv)",
     "{1}: the file is empty: standard output is this same file, which the shell emptied "
     "before the batch began; its rows are lost unless there is a copy. Write the output to "
     "another file (-o OUT.csv)",
     "{1}: el archivo está vacío: la salida estándar es este mismo archivo, que el shell vació "
     "antes de empezar el lote; sus filas se han perdido si no hay una copia. Escriba la salida "
     "en otro archivo (-o SALIDA.csv)",
     "{1}\u00A0: le fichier est vide\u00A0: la sortie standard est ce même fichier, que le shell a "
     "vidé "
     "avant le début du traitement\u00A0; ses lignes sont perdues s'il n'en existe pas de copie. "
     "Écrivez la sortie dans un autre fichier (-o SORTIE.csv)",
     "{1}: het bestand is leeg: de standaarduitvoer is hetzelfde bestand, dat de shell leegmaakte "
     "voordat de batch begon; de rijen zijn verloren als er geen kopie is. Schrijf de uitvoer "
     "naar een ander bestand (-o UIT.csv)",
     "{1}: plik jest pusty: standardowe wyjście to ten sam plik, który powłoka opróżniła przed "
     "rozpoczęciem przetwarzania; jego wiersze przepadły, jeśli nie ma kopii. Zapisz wyjście do "
     "innego pliku (-o WYJSCIE.csv)"},
}};

}  // namespace

// The enumerator's value is the position in kTexts, so the table must list its entries in the
// order BatchText declares them. With CannotRead as 0, SameFile has to be 5, the sixth entry. The
// compiler checks only the size: too many entries fail to build, but a missing one shifts those
// after it and leaves the last value-initialised. The comment above each entry is the only sign of
// which enumerator it belongs to, so a new text goes into the enum and the table at the same
// place, before Count. Count itself is no valid argument, since it indexes one past the end. The
// returned reference points into static storage and never dangles.
const NamedText& namedText(BatchText id) { return kTexts[static_cast<std::size_t>(id)]; }

// Gives the whole table for code that must visit every text rather than look one up. Position i in
// the span is the text whose enumerator has the value i, so an index reported by a loop leads
// straight back to its entry: index 2 is CannotWrite. The length equals BatchText::Count, because
// the array is declared with that size, and a text added before Count shows up here with no change
// to this function. The span owns nothing, but the table lives as long as the program, so it may
// be kept.
std::span<const NamedText> batchTexts() { return kTexts; }

}  // namespace ovra
