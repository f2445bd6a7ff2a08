/*
 * Explains an errno value in words, in the display language where a translation exists.
 * systemErrorText searches a list of pairs for the number, gets a SystemErrorText value from it,
 * and uses that value to select the row of translations. The step through the enum keeps the
 * platform's own numbers out of the text table, whose rows need consecutive indexes from 0. A
 * number that is not in the list gets the C library's description instead.
 */
#include "texts/system_error_texts.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace ovra {
namespace {

// cs, de, en, es, fr, nl, pl. The English texts are the C library's, so English output reads
// as before.
constexpr std::array<NamedText, static_cast<std::size_t>(SystemErrorText::Count)> kTexts{{
    {"soubor nebo adresář neexistuje", "Datei oder Ordner nicht vorhanden",
     "No such file or directory", "no existe el archivo o la carpeta",
     "fichier ou dossier introuvable", "bestand of map bestaat niet",
     "nie ma takiego pliku ani katalogu"},
    {"přístup odepřen", "Zugriff verweigert", "Permission denied", "permiso denegado",
     "permission refusée", "toegang geweigerd", "brak dostępu"},
    {"operace není povolena", "Vorgang nicht zulässig", "Operation not permitted",
     "operación no permitida", "opération non autorisée", "bewerking niet toegestaan",
     "operacja niedozwolona"},
    {"jde o adresář", "es ist ein Ordner", "Is a directory", "es una carpeta", "c'est un dossier",
     "het is een map", "to katalog"},
    {"část cesty není adresář", "ein Teil des Pfads ist kein Ordner", "Not a directory",
     "una parte de la ruta no es una carpeta", "une partie du chemin n'est pas un dossier",
     "een deel van het pad is geen map", "część ścieżki nie jest katalogiem"},
    {"na disku není volné místo", "kein Speicherplatz mehr auf dem Datenträger",
     "No space left on device", "no queda espacio en el disco", "plus d'espace libre sur le disque",
     "geen ruimte meer op de schijf", "brak miejsca na dysku"},
    {"překročena disková kvóta", "Speicherkontingent überschritten", "Disk quota exceeded",
     "cuota de disco excedida", "quota de disque dépassé", "schijfquotum overschreden",
     "przekroczono limit dyskowy"},
    {"systém souborů je jen pro čtení", "Dateisystem ist schreibgeschützt", "Read-only file system",
     "sistema de archivos de solo lectura", "système de fichiers en lecture seule",
     "bestandssysteem is alleen-lezen", "system plików tylko do odczytu"},
    {"soubor již existuje", "Datei existiert bereits", "File exists", "el archivo ya existe",
     "le fichier existe déjà", "bestand bestaat al", "plik już istnieje"},
    {"soubor je příliš velký", "Datei zu groß", "File too large", "archivo demasiado grande",
     "fichier trop volumineux", "bestand te groot", "plik jest za duży"},
    {"název souboru je příliš dlouhý", "Dateiname zu lang", "File name too long",
     "nombre de archivo demasiado largo", "nom de fichier trop long", "bestandsnaam te lang",
     "nazwa pliku jest za długa"},
    {"příliš mnoho úrovní symbolických odkazů", "zu viele Ebenen symbolischer Verknüpfungen",
     "Too many levels of symbolic links", "demasiados niveles de enlaces simbólicos",
     "trop de niveaux de liens symboliques", "te veel niveaus van symbolische koppelingen",
     "zbyt wiele poziomów dowiązań symbolicznych"},
    {"chyba vstupu/výstupu", "Ein-/Ausgabefehler", "Input/output error", "error de entrada/salida",
     "erreur d'entrée/sortie", "invoer-/uitvoerfout", "błąd wejścia/wyjścia"},
}};

// The errno macros have platform-dependent values with gaps, so they are matched by search and not
// used as indexes. The order of the pairs does not affect the result. Each of the 13 texts has its
// pair here; a text added to the enum and the table but not to this list would never be returned
// by systemErrorText.
constexpr std::pair<int, SystemErrorText> kErrorNumbers[] = {
    {ENOENT, SystemErrorText::NoSuchFile},        {EACCES, SystemErrorText::PermissionDenied},
    {EPERM, SystemErrorText::NotPermitted},       {EISDIR, SystemErrorText::IsAFolder},
    {ENOTDIR, SystemErrorText::NotAFolder},       {ENOSPC, SystemErrorText::DiskFull},
    {EDQUOT, SystemErrorText::QuotaExceeded},     {EROFS, SystemErrorText::ReadOnlyFileSystem},
    {EEXIST, SystemErrorText::AlreadyExists},     {EFBIG, SystemErrorText::FileTooLarge},
    {ENAMETOOLONG, SystemErrorText::NameTooLong}, {ELOOP, SystemErrorText::TooManyLinks},
    {EIO, SystemErrorText::InputOutput},
};

}  // namespace

// Relies on the rows standing in the order of SystemErrorText; the index is not checked, so Count
// must not be passed.
const NamedText& namedText(SystemErrorText id) { return kTexts[static_cast<std::size_t>(id)]; }

std::span<const NamedText> systemErrorTexts() { return kTexts; }

// The number comes in as an argument and errno is not read here, so a caller has to save errno
// right after the failing call, before another library call can overwrite it.
std::string systemErrorText(int errorNumber) {
  for (const auto& [number, id] : kErrorNumbers)
    if (number == errorNumber) return std::string(text(id));
  // The result is copied into a string at once, because a later strerror call may reuse the
  // buffer. This text can be in another language than the display language.
  return std::strerror(errorNumber);
}

}  // namespace ovra
