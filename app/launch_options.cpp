#include "app/launch_options.h"

#include <QApplication>
#include <QCommandLineParser>

namespace ovra {

LaunchOptions parseLaunchOptions(const QApplication& app) {
  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption screenshot(
      "screenshot", "Save the window as a PNG file after it is first painted, then exit.", "file");
  const QCommandLineOption exitAfterFirstPaint(
      "exit-after-first-paint",
      "Print the time from process start to the first painted window and the peak memory, "
      "then exit.");
  parser.addOption(screenshot);
  parser.addOption(exitAfterFirstPaint);
  parser.process(app);
  return {parser.value(screenshot), parser.isSet(exitAfterFirstPaint)};
}

}  // namespace ovra
