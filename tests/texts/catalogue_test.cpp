#include <gtest/gtest.h>

#include "texts/catalogue.h"
#include "texts/texts.h"

namespace ovra {
namespace {

TEST(Catalogue, EnglishKeysGiveTheirTexts) {
  EXPECT_EQ(catalogueText(9050), "Hydraulic calculator Marlith");
  EXPECT_EQ(catalogueText(19050), "Marlith Hydraulische Calculator");
}

}  // namespace
}  // namespace ovra
