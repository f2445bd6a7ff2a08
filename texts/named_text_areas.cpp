#include "texts/command_line_texts.h"
#include "texts/launch_texts.h"
#include "texts/menu_texts.h"
#include "texts/named_text.h"
#include "texts/pane_texts.h"
#include "texts/runtime_error_texts.h"
#include "texts/sulphide_texts.h"

namespace ovra {

std::span<const NamedTextArea> namedTextAreas() {
  // One area a line, so that adding an area adds one line.
  static const NamedTextArea kAreas[] = {
      // clang-format off
      {"runtime errors", runtimeErrorTexts()},
      {"menus", menuTexts()},
      {"command line", commandLineTexts()},
      {"window start options", launchTexts()},
      {"section, curves and rating table", paneTexts()},
      {"sulphide window", sulphideTexts()},
      // clang-format on
  };
  return kAreas;
}

}  // namespace ovra
