/*
 * Keeps the wording of the batch's size-limit message in one constant table, which the two
 * functions below hand out by enumerator or whole, as it is a single record so far.
 */
#include "texts/batch_limit_texts.h"

namespace ovra {
namespace {

// cs, de, en, es, fr, nl, pl.
constexpr std::array<NamedText, static_cast<std::size_t>(BatchLimitText::Count)> kTexts{{
    // RecordTooLong
    {"záznam delší než {1} bajtů; není některá uvozovka neuzavřená?",
     "ein Datensatz länger als {1} Bytes; fehlt ein schließendes Anführungszeichen?",
     "a record longer than {1} bytes; is a quote not closed?",
     "un registro de más de {1} bytes; ¿falta cerrar una comilla?",
     "un enregistrement de plus de {1} octets\u00A0; un guillemet n'est-il pas fermé\u00A0?",
     "een record langer dan {1} bytes; is een aanhalingsteken niet gesloten?",
     "rekord dłuższy niż {1} bajtów; czy cudzysłów nie został zamknięty?"},
}};

}  // namespace

// Count is the table's size, not a text: RecordTooLong reads kTexts[0], while Count would index
// past the end of the one-element array.
const NamedText& namedText(BatchLimitText id) { return kTexts[static_cast<std::size_t>(id)]; }

// The span views the static table, so it stays valid for the whole run and copies nothing.
std::span<const NamedText> batchLimitTexts() { return kTexts; }

}  // namespace ovra
