#pragma once
// Adds the sulphide and corrosion window to the host window: an entry of the Tools menu with
// its shortcut, which opens the one window of its kind or brings it to the front.

#include <QKeySequence>

namespace ovra {

class OvraCalculatorFrm;

// Ctrl+Shift+B: B for the biogenic acid attack of the window's title.
inline const QKeySequence kSulphideWindowShortcut{QKeySequence(QStringLiteral("Ctrl+Shift+B"))};

void installSulphideWindow(OvraCalculatorFrm& frame);

}  // namespace ovra
