#include "python/error_numbers.h"

#include <string>
#include <utility>
#include <vector>

#include "texts/calc_error.h"
#include "texts/texts.h"

namespace ovra::python {
namespace {

constexpr std::int32_t kLastTextId = 302;

// The catalogue's texts in the display language, read once it is chosen.
const std::vector<std::pair<std::string, std::int32_t>>& catalogueTexts() {
  static const auto texts = [] {
    std::vector<std::pair<std::string, std::int32_t>> all;
    for (std::int32_t id = 1; id <= kLastTextId; ++id) try {
        if (std::string text = getText(id); !text.empty()) all.emplace_back(std::move(text), id);
      } catch (const CalcError&) {
        // no text under this id
      }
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
