#include "app/menu_keys.h"

#include <QAction>
#include <QMenu>
#include <set>

#include "app/OvraCalculatorFrm.h"
#include "app/mnemonics.h"

namespace ovra {
namespace {

void giveShortcut(OvraCalculatorFrm& window, const char* actionName, const char* keys) {
  auto* action = window.findChild<QAction*>(actionName);
  if (action != nullptr && action->shortcut().isEmpty()) action->setShortcut(QKeySequence(keys));
}

// An entry without an access key gets the first letter of its text that no other entry of
// the menu uses, so that every entry can be reached from the keyboard.
void giveAccessKeys(QMenu& menu) {
  std::set<QChar> used;
  for (const QAction* action : menu.actions())
    if (const QChar key = mnemonicOf(action->text()); !key.isNull()) used.insert(key);
  for (QAction* action : menu.actions()) {
    QString caption = action->text();
    if (action->isSeparator() || !mnemonicOf(caption).isNull()) continue;
    for (qsizetype i = 0; i < caption.size(); ++i) {
      if (!caption[i].isLetter() || used.count(caption[i].toLower()) != 0) continue;
      used.insert(caption[i].toLower());
      action->setText(caption.insert(i, QLatin1Char('&')));
      break;
    }
  }
}

}  // namespace

void installMenuKeys(OvraCalculatorFrm& window) {
  giveShortcut(window, "actionSectionAndCurves", kSectionAndCurvesShortcut);
  giveShortcut(window, "actionRatingTable", kRatingTableShortcut);
  giveAccessKeys(*window.menu(MenuText::Tools));
}

}  // namespace ovra
