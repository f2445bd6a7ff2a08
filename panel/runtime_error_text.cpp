/*
 * Turns the number of an arithmetic or conversion error into a message in the display language.
 * The language picks a row of a constant table and the error number picks the column, so a new
 * language needs only a new row.
 */
#include <string_view>

#include "panel/number_text.h"
#include "texts/calc_error.h"
#include "texts/texts.h"

namespace ovra {
namespace {

// The runtime messages of one language, UTF-8.
struct RuntimeMessages {
  std::int16_t languageCode;
  std::string_view invalidCall;     // 5
  std::string_view overflow;        // 6
  std::string_view divisionByZero;  // 11
  std::string_view typeMismatch;    // 13
};

// The fallback language; its row must stay in kMessages, because messagesOf relies on finding it.
constexpr std::int16_t kEnglish = 9;

// Kept apart from the numbered catalogue: these describe failures of arithmetic and number
// conversion, not of the hydraulics.
constexpr RuntimeMessages kMessages[] = {
    {5, "Neplatné volání procedury nebo argument", "Přetečení", "Dělení nulou", "Neshoda typů"},
    {7, "Unzulässiger Prozeduraufruf oder ungültiges Argument", "Überlauf", "Division durch Null",
     "Typen unverträglich"},
    {9, "Invalid procedure call or argument", "Overflow", "Division by zero", "Type mismatch"},
    {10, "Llamada a procedimiento o argumento no válidos", "Desbordamiento", "División por cero",
     "No coinciden los tipos"},
    {12, "Argument ou appel de procédure incorrect", "Dépassement de capacité", "Division par zéro",
     "Incompatibilité de type"},
    {19, "Ongeldige procedure-aanroep of ongeldig argument", "Overloop", "Deling door nul",
     "Typen komen niet overeen"},
    {21, "Nieprawidłowe wywołanie procedury lub argument", "Przepełnienie", "Dzielenie przez zero",
     "Niezgodność typów"},
};

// A code without a row, such as 31, is looked up again as English. Without an English row this
// call would repeat itself endlessly.
const RuntimeMessages& messagesOf(std::int16_t languageCode) {
  for (const auto& messages : kMessages)
    if (messages.languageCode == languageCode) return messages;
  return messagesOf(kEnglish);
}

}  // namespace

// Division by zero with language code 12 gives "Division par zéro". A number outside the four
// cases gives an English text with the number in it, whatever the language.
std::string runtimeErrorText(std::int32_t number, std::int16_t languageCode) {
  const auto& messages = messagesOf(languageCode);
  switch (number) {
    case kErrInvalidCall:
      return std::string(messages.invalidCall);
    case kErrOverflow:
      return std::string(messages.overflow);
    case kErrDivisionByZero:
      return std::string(messages.divisionByZero);
    case kErrTypeMismatch:
      return std::string(messages.typeMismatch);
    default:
      return "Runtime error " + std::to_string(number);
  }
}

// The language is asked for at each call, so a text made earlier keeps the language it was made
// in.
std::string runtimeErrorText(std::int32_t number) {
  return runtimeErrorText(number, ensureDisplayLanguage());
}

}  // namespace ovra
