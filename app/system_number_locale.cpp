/*
 * Converts the separators of Qt's system locale to UTF-8 strings for NumberLocale.
 */
#include "app/system_number_locale.h"

#include <QLocale>

namespace ovra {

NumberLocale systemNumberLocale() {
  const QLocale system = QLocale::system();
  return {system.decimalPoint().toStdString(), system.groupSeparator().toStdString()};
}

}  // namespace ovra
