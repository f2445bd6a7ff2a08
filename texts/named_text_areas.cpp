/*
 * Gathers the text tables of the separate areas into one list, so that a check can walk them
 * without knowing their enum types. Lookups by id do not pass through here: an area left out of
 * the list would still show its texts, but a check that walks the list would miss it. A new area
 * needs its header included above and a row in the table. One header may supply several rows, as
 * the menu header does for the menus, the help menu and the file menu.
 */
#include "texts/batch_limit_texts.h"
#include "texts/batch_texts.h"
#include "texts/command_line_texts.h"
#include "texts/launch_texts.h"
#include "texts/menu_texts.h"
#include "texts/named_text.h"
#include "texts/pane_texts.h"
#include "texts/panel_hint_texts.h"
#include "texts/panel_message_texts.h"
#include "texts/record_texts.h"
#include "texts/runtime_error_texts.h"
#include "texts/sulphide_texts.h"
#include "texts/system_error_texts.h"
#include "texts/web_texts.h"

namespace ovra {

std::span<const NamedTextArea> namedTextAreas() {
  // Built on the first call, so the area functions run then and not during program start-up, where
  // the order between source files is not fixed. Being static, the array outlives the call, which
  // the returned span relies on. Its length follows from the rows, so there is no count to keep in
  // step.
  static const NamedTextArea kAreas[] = {
      {"runtime errors", runtimeErrorTexts()},
      {"menus", menuTexts()},
      {"command line", commandLineTexts()},
      {"window start options", launchTexts()},
      {"section, curves and rating table", paneTexts()},
      {"batch", batchTexts()},
      {"panel hints", panelHintTexts()},
      {"panel messages", panelMessageTexts()},
      {"calculation records", recordTexts()},
      {"sulphide window", sulphideTexts()},
      {"web page", webTexts()},
      {"help menu", helpMenuTexts()},
      {"batch limits", batchLimitTexts()},
      {"file menu", fileMenuTexts()},
      {"system errors", systemErrorTexts()},
  };
  return kAreas;
}

}  // namespace ovra
