#include "texts/catalogue.h"

namespace ovra::detail {

// Spanish texts, language code 10.
std::span<const CatalogueEntry> spanishBlock() {
  return {};
}

}  // namespace ovra::detail
