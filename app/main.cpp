// The calculator program: one host window with the panel, in the user's language and
// regional number format, with the calculation file given on the command line. Closing the
// window ends the program.

#include <QApplication>

#include "app/OvraCalculatorFrm.h"
#include "app/first_paint.h"
#include "app/launch_options.h"
#include "app/qt_translations.h"
#include "app/system_number_locale.h"

int main(int argc, char* argv[]) {
  // The usage is printed before the window system is reached, so it needs no display.
  if (ovra::asksForUsage(argc, argv)) {
    const QCoreApplication reader(argc, argv);
    ovra::parseLaunchOptions(QCoreApplication::arguments());
  }
  QApplication app(argc, argv);
  QApplication::setOrganizationName("ovra-calculator");  // where QSettings keeps the choices
  QApplication::setApplicationName("ovra-calculator");
  QGuiApplication::setDesktopFileName("ovra-calculator");
  const ovra::LaunchOptions options = ovra::parseLaunchOptions(QCoreApplication::arguments());

  ovra::OvraCalculatorFrm window(ovra::systemNumberLocale());
  QApplication::setWindowIcon(window.windowIcon());  // for its dialogs and other windows
  ovra::installQtTranslations(&app);  // the panel has chosen the display language by now
  ovra::FirstPaintProbe probe(window, options);
  window.show();
  ovra::openGivenFile(window, options);
  return QApplication::exec();
}
