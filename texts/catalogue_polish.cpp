#include "texts/catalogue.h"

namespace ovra::detail {

// Polish texts, language code 21.
std::span<const CatalogueEntry> polishBlock() {
  return {};
}

}  // namespace ovra::detail
