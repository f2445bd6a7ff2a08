#include "texts/catalogue.h"

namespace ovra::detail {

// French texts, language code 12.
std::span<const CatalogueEntry> frenchBlock() {
  return {};
}

}  // namespace ovra::detail
