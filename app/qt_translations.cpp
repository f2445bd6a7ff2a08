#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "texts/texts.h"

namespace ovra {
namespace {

// ISO 639 code of a display language code.
const char* isoLanguage(std::int16_t languageCode) {
  switch (languageCode) {
    case 5:
      return "cs";
    case 7:
      return "de";
    case 10:
      return "es";
    case 12:
      return "fr";
    case 19:
      return "nl";
    case 21:
      return "pl";
    default:
      return nullptr;  // English needs no translation
  }
}

}  // namespace

void installQtTranslations(QObject* owner) {
  const char* language = isoLanguage(displayLanguageCode());
  if (language == nullptr) return;
  auto* translator = new QTranslator(owner);
  if (translator->load(QStringLiteral("qtbase_") + QLatin1String(language),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

}  // namespace ovra
