#pragma once
// Qt's own texts (the edit boxes' context menu) in the display language.

class QObject;

namespace ovra {

// Installs Qt's translation for the display language, where the system has one.
void installQtTranslations(QObject* owner);

}  // namespace ovra
