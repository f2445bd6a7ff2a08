#pragma once
// The catalogue's language blocks and text ids, as the texts tests walk them.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "texts/catalogue.h"
#include "texts/texts.h"

namespace ovra::test {

// The 85 text ids that every language block holds, ascending.
inline constexpr std::int32_t kTextIds[] = {
    1,   2,   3,   4,   5,   6,   7,   10,  11,  12,  13,  14,  15,  16,  17,  20,  21,
    22,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  44,  45,  46,
    47,  48,  50,  51,  60,  61,  62,  63,  64,  65,  66,  67,  68,  69,  70,  101, 102,
    103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119,
    120, 121, 122, 123, 124, 125, 126, 127, 128, 201, 202, 203, 204, 205, 206, 301, 302};

// Ids of the row labels: panel rows 33 to 48, sulphide-model rows 60 to 70.
inline bool isRowLabel(std::int32_t id) { return (id >= 33 && id <= 48) || (id >= 60 && id <= 70); }

struct Block {
  const char* name;
  std::int16_t code;  // language code; the block's keys are code × 1000 + id
  std::span<const detail::CatalogueEntry> (*entries)();
};

inline constexpr Block kEnglish = {"English", 9, detail::englishBlock};

inline constexpr Block kBlocks[] = {{"Czech", 5, detail::czechBlock},
                                    {"German", 7, detail::germanBlock},
                                    kEnglish,
                                    {"Spanish", 10, detail::spanishBlock},
                                    {"French", 12, detail::frenchBlock},
                                    {"Dutch", 19, detail::dutchBlock},
                                    {"Polish", 21, detail::polishBlock}};

// The translated blocks: every block but English.
inline std::vector<Block> translatedBlocks() {
  std::vector<Block> blocks;
  for (const auto& block : kBlocks)
    if (block.code != kEnglish.code) blocks.push_back(block);
  return blocks;
}

// Text `id` of the block with language code `code`.
inline std::string textOf(std::int16_t code, std::int32_t id) {
  return catalogueText(code * 1000 + id);
}

}  // namespace ovra::test
