#include "app/sulphide_install.h"

#include <QAction>
#include <QMenu>

#include "app/OvraCalculatorFrm.h"
#include "app/sulphide_window.h"
#include "texts/catalogue_ids.h"
#include "texts/texts.h"

namespace ovra {
namespace {

// The window is made on first use and kept; closing it only hides it, so its values are
// still there when it is opened again.
void openSulphideWindow(OvraCalculatorFrm& frame) {
  auto* window = frame.findChild<SulphideWindow*>("SulphideWindow", Qt::FindDirectChildrenOnly);
  if (window == nullptr) window = new SulphideWindow(frame.OvraCalculatorCtl1(), &frame);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

void installSulphideWindow(OvraCalculatorFrm& frame) {
  QAction* open =
      frame.menu(MenuText::Tools)
          ->addAction(QString::fromStdString(getText(catalogue::kSulphideWindowCaption)), &frame,
                      [&frame] { openSulphideWindow(frame); });
  open->setObjectName("actSulphideWindow");
  open->setShortcut(kSulphideWindowShortcut);
}

}  // namespace ovra
