#pragma once
// One numbered catalogue text, and the seven language blocks that hold them.

#include <cstdint>
#include <span>
#include <string_view>

namespace ovra::detail {

struct CatalogueEntry {
  std::int32_t id;
  std::string_view text;  // UTF-8
};

// One block per language; entries in ascending id order.
std::span<const CatalogueEntry> czechBlock();
std::span<const CatalogueEntry> germanBlock();
std::span<const CatalogueEntry> englishBlock();
std::span<const CatalogueEntry> spanishBlock();
std::span<const CatalogueEntry> frenchBlock();
std::span<const CatalogueEntry> dutchBlock();
std::span<const CatalogueEntry> polishBlock();

}  // namespace ovra::detail
