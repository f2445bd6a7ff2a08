#pragma once
// The text catalogue: seven language blocks of the same numbered texts.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ovra {

// Text of a catalogue key (language code × 1000 + text id), or nothing when the key has none.
std::optional<std::string_view> findCatalogueText(std::int32_t key);

// The language codes that have a block, in ascending order.
inline constexpr std::int16_t kLanguageCodes[] = {5, 7, 9, 10, 12, 19, 21};

namespace detail {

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

}  // namespace detail
}  // namespace ovra
