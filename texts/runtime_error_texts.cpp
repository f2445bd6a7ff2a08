/*
 * Turns a runtime error number into a sentence in one of seven languages, from a constant table
 * with one row per RuntimeErrorText value. The two-argument runtimeErrorText picks the row by the
 * number; the one-argument form supplies the display language and delegates to it. The other two
 * functions expose the rows themselves, singly or as a whole.
 */
#include "texts/runtime_error_texts.h"

#include "texts/calc_error.h"
#include "texts/texts.h"

namespace ovra {
namespace {

// In the order of kLanguages: cs, de, en, es, fr, nl, pl.
constexpr std::array<NamedText, static_cast<std::size_t>(RuntimeErrorText::Count)> kTexts{{
    {"Neplatné volání procedury nebo argument",
     "Unzulässiger Prozeduraufruf oder ungültiges Argument", "Invalid procedure call or argument",
     "Llamada a procedimiento o argumento no válidos", "Argument ou appel de procédure incorrect",
     "Ongeldige procedure-aanroep of ongeldig argument",
     "Nieprawidłowe wywołanie procedury lub nieprawidłowy argument"},
    {"Přetečení", "Überlauf", "Overflow", "Desbordamiento", "Dépassement de capacité", "Overloop",
     "Przepełnienie"},
    {"Dělení nulou", "Division durch Null", "Division by zero", "División por cero",
     "Division par zéro", "Deling door nul", "Dzielenie przez zero"},
    {"Neshoda typů", "Typen unverträglich", "Type mismatch", "No coinciden los tipos",
     "Incompatibilité de type", "Typen komen niet overeen", "Niezgodność typów"},
    {"Chyba za běhu {1}", "Laufzeitfehler {1}", "Runtime error {1}",
     "Error en tiempo de ejecución {1}", "Erreur d'exécution {1}", "Uitvoeringsfout {1}",
     "Błąd wykonania {1}"},
}};

}  // namespace

// The enumerator's value is the row index, so rows and enumerators must keep the same order; two
// swapped rows would still compile. Count is not a valid argument.
const NamedText& namedText(RuntimeErrorText id) { return kTexts[static_cast<std::size_t>(id)]; }

std::span<const NamedText> runtimeErrorTexts() { return kTexts; }

std::string runtimeErrorText(std::int32_t number, Language language) {
  switch (number) {
    case kErrInvalidCall:
      return std::string(text(RuntimeErrorText::InvalidCall, language));
    case kErrOverflow:
      return std::string(text(RuntimeErrorText::Overflow, language));
    case kErrDivisionByZero:
      return std::string(text(RuntimeErrorText::DivisionByZero, language));
    case kErrTypeMismatch:
      return std::string(text(RuntimeErrorText::TypeMismatch, language));
    default:
      // This text has a placeholder, unlike the four above, hence formatText: 9 in German gives
      // "Laufzeitfehler 9".
      return formatText(text(RuntimeErrorText::OtherError, language), {std::to_string(number)});
  }
}

std::string runtimeErrorText(std::int32_t number) {
  // Asking for the display language also settles it, so a later setDisplayLanguage for another
  // language returns false.
  return runtimeErrorText(number, displayLanguage());
}

}  // namespace ovra
