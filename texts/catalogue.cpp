#include "texts/catalogue.h"

#include <algorithm>

namespace ovra {
namespace {

std::span<const detail::CatalogueEntry> blockOf(std::int32_t languageCode) {
  switch (languageCode) {
    case 5: return detail::czechBlock();
    case 7: return detail::germanBlock();
    case 9: return detail::englishBlock();
    case 10: return detail::spanishBlock();
    case 12: return detail::frenchBlock();
    case 19: return detail::dutchBlock();
    case 21: return detail::polishBlock();
    default: return {};
  }
}

}  // namespace

std::optional<std::string_view> findCatalogueText(std::int32_t key) {
  if (key < 0) return std::nullopt;
  const auto block = blockOf(key / 1000);
  const std::int32_t id = key % 1000;
  const auto it = std::lower_bound(block.begin(), block.end(), id,
                                   [](const detail::CatalogueEntry& e, std::int32_t v) { return e.id < v; });
  if (it == block.end() || it->id != id) return std::nullopt;
  return it->text;
}

}  // namespace ovra
