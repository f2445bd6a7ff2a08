#pragma once
// The question where to save a file of one kind (a calculation, a PDF).

#include <QString>

class QWidget;

namespace ovra {

// The path chosen, or empty when the user cancels. A typed name that lacks `suffix` (".ovra")
// gets it before the dialog checks the name, so the dialog asks before it replaces the file
// of that name; a name that is already taken (a file without the suffix, a device) is kept
// as typed, for the save to accept or refuse.
QString askSavePath(QWidget* parent, const QString& title, const QString& start,
                    const QString& filter, const QString& suffix);

}  // namespace ovra
