#include "texts/catalogue.h"

namespace ovra::detail {

// German texts, language code 7.
std::span<const CatalogueEntry> germanBlock() {
  return {};
}

}  // namespace ovra::detail
