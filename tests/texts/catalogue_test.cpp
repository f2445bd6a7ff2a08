/*
 * Checks the language blocks against one id list, then checks the lookup against the blocks.
 * Entries are first read directly through each block's entries function, so order and completeness
 * are proved without the search that relies on them. The same entries are then looked up by key,
 * and keys that belong to no entry must fail in both findCatalogueText and catalogueText.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/texts/catalogue_blocks.h"
#include "texts/calc_error.h"
#include "texts/catalogue.h"
#include "texts/texts.h"

namespace ovra {
namespace {

using test::kBlocks;
using test::kTextIds;

TEST(Catalogue, EnglishKeysGiveTheirTexts) {
  EXPECT_EQ(catalogueText(9050), "Hydraulic calculator Marlith");
  EXPECT_EQ(catalogueText(19050), "Marlith Hydraulische Calculator");
}

// Lookup is a binary search, so a block must hold exactly these ids in ascending order.
TEST(Catalogue, EveryBlockHoldsTheSame85IdsInAscendingOrder) {
  const std::vector<std::int32_t> expected(std::begin(kTextIds), std::end(kTextIds));
  ASSERT_EQ(expected.size(), 85u);
  for (const auto& block : kBlocks) {
    std::vector<std::int32_t> ids;
    for (const auto& entry : block.entries()) ids.push_back(entry.id);
    EXPECT_EQ(ids, expected) << block.name;
  }
}

TEST(Catalogue, EveryKeyOfABlockFindsItsOwnText) {
  for (const auto& block : kBlocks)
    for (const auto& entry : block.entries()) {
      const std::int32_t key = block.code * 1000 + entry.id;
      const auto found = findCatalogueText(key);
      ASSERT_TRUE(found.has_value()) << key;
      // Compares addresses, not characters: two entries may share a wording, and only the same
      // pointer shows that the key reached this very entry.
      EXPECT_EQ(found->data(), entry.text.data()) << key;
      EXPECT_FALSE(entry.text.empty()) << key;
    }
}

// A key without a text is a catalogue defect: it raises, and no other block stands in.
TEST(Catalogue, KeysWithoutATextRaiseAnInvalidCall) {
  // Near misses around real keys: 6001 and 20001 use codes between two blocks, 9303 is one past
  // the last English id 302.
  std::vector<std::int32_t> keys = {0,    -1,   -9001, 1,     999,   6001,  8001,
                                    9000, 9303, 9999,  20001, 21303, 22001, 1000001};
  // Ids 8, 49 and 129 fall in gaps of the id list, such as 48 to 50.
  for (const auto& block : kBlocks)
    for (const std::int32_t id : {8, 49, 129}) keys.push_back(block.code * 1000 + id);
  for (const std::int32_t key : keys) {
    EXPECT_FALSE(findCatalogueText(key).has_value()) << key;
    try {
      catalogueText(key);
      ADD_FAILURE() << "no error for key " << key;
    } catch (const CalcError& e) {
      EXPECT_EQ(e.number(), kErrInvalidCall) << key;
    }
  }
}

}  // namespace
}  // namespace ovra
