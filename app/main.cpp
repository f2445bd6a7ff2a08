// The calculator program: one host window with the panel, in the user's language and
// regional number format. Closing the window ends the program.

#include <QApplication>

#include "app/OvraCalculatorFrm.h"
#include "app/first_paint.h"
#include "app/launch_options.h"
#include "app/qt_translations.h"
#include "app/system_number_locale.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("ovra-calculator");  // where QSettings keeps the choices
  QApplication::setApplicationName("ovra-calculator");
  QGuiApplication::setDesktopFileName("ovra-calculator");
  const ovra::LaunchOptions options = ovra::parseLaunchOptions(app);

  ovra::OvraCalculatorFrm window(ovra::systemNumberLocale());
  ovra::installQtTranslations(&app);  // the panel has chosen the display language by now
  ovra::FirstPaintProbe probe(window, options);
  window.show();
  return QApplication::exec();
}
