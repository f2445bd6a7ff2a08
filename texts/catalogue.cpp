/*
 * Splits a key into language code and text id, finds that language's block through kLanguages and
 * binary-searches it by id, which works only while the block is in ascending id order.
 */
#include "texts/catalogue.h"

#include <algorithm>

#include "texts/languages.h"

namespace ovra {

std::optional<std::string_view> findCatalogueText(std::int32_t key) {
  if (key < 0) return std::nullopt;
  const auto* language = findLanguageByCode(key / 1000);
  if (language == nullptr) return std::nullopt;
  const auto block = language->catalogueBlock();
  const std::int32_t id = key % 1000;
  const auto it =
      std::lower_bound(block.begin(), block.end(), id,
                       [](const detail::CatalogueEntry& e, std::int32_t v) { return e.id < v; });
  // The search stops at the first id not below the wanted one, so a gap needs this check: 19008
  // lands on Dutch entry 10 and yields nothing.
  if (it == block.end() || it->id != id) return std::nullopt;
  return it->text;
}

}  // namespace ovra
