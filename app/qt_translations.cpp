/*
 * Loads the system's qtbase catalogue for the display language and installs it in the application;
 * English, or a language without a catalogue, leaves Qt's built-in texts in place.
 */
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "texts/texts.h"

namespace ovra {

void installQtTranslations(QObject* owner) {
  const Language language = displayLanguage();
  if (language == Language::English) return;  // Qt's own texts are English
  const std::string_view iso639 = languageInfo(language).iso639;
  // `owner` keeps the translator alive, because installing it does not transfer ownership.
  auto* translator = new QTranslator(owner);
  if (translator->load(QStringLiteral("qtbase_") +
                           QLatin1String(iso639.data(), static_cast<qsizetype>(iso639.size())),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

}  // namespace ovra
