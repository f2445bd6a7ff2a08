#include "texts/menu_texts.h"
#include "texts/named_text.h"
#include "texts/runtime_error_texts.h"

namespace ovra {

std::span<const NamedTextArea> namedTextAreas() {
  static const NamedTextArea kAreas[] = {
      {"runtime errors", runtimeErrorTexts()},
      {"menus", menuTexts()},
  };
  return kAreas;
}

}  // namespace ovra
