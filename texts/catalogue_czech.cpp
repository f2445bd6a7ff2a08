#include "texts/catalogue.h"

namespace ovra::detail {

// Czech texts, language code 5.
std::span<const CatalogueEntry> czechBlock() {
  return {};
}

}  // namespace ovra::detail
