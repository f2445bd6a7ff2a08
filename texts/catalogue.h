#pragma once
// The text catalogue: seven language blocks of the same numbered texts.

#include <cstdint>
#include <optional>
#include <string_view>

#include "texts/catalogue_entry.h"

namespace ovra {

// Text of a catalogue key (language code × 1000 + text id), or nothing when the key has none.
std::optional<std::string_view> findCatalogueText(std::int32_t key);

}  // namespace ovra
