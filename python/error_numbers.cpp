#include "python/error_numbers.h"

#include <string>
#include <utility>
#include <vector>

#include "texts/calc_error.h"
#include "texts/catalogue.h"
#include "texts/texts.h"

namespace ovra::python {
namespace {

constexpr std::int32_t kLastTextId = 302;

// The catalogue's texts in the display language, read once it is chosen. Most ids have no
// text, so they are looked up rather than read with getText, which raises for each.
const std::vector<std::pair<std::string, std::int32_t>>& catalogueTexts() {
  static const auto texts = [] {
    std::vector<std::pair<std::string, std::int32_t>> all;
    const std::int32_t block = ensureDisplayLanguage() * 1000;
    for (std::int32_t id = 1; id <= kLastTextId; ++id)
      if (const auto text = findCatalogueText(block + id); text && !text->empty())
        all.emplace_back(std::string(*text), id);
    return all;
  }();
  return texts;
}

}  // namespace

std::int32_t errorNumberOf(std::string_view message) {
  std::size_t longest = 0;
  std::int32_t number = 0;
  for (const auto& [text, id] : catalogueTexts())
    if (text.size() > longest && message.starts_with(text)) {
      longest = text.size();
      number = ovra::engineErrorNumber(id);
    }
  return number;
}

}  // namespace ovra::python
