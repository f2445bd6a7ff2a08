/*
 * Turns the command line into a LaunchOptions value and later hands its calculation file to the
 * window. asksForUsage only compares the raw argv strings, so it can run before any Qt application
 * object exists. parseLaunchOptions does the full parsing and may end the process itself.
 */
#include "app/launch_options.h"

#include <QCommandLineParser>
#include <cstring>

#include "app/OvraCalculatorFrm.h"
#include "app/records_controller.h"
#include "texts/launch_texts.h"

namespace ovra {
namespace {

QString qText(LaunchText id) {
  const std::string_view t = text(id);
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

}  // namespace

bool asksForUsage(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    for (const char* help : {"-h", "-?", "--help", "--help-all"})
      if (std::strcmp(argv[i], help) == 0) return true;
  return false;
}

LaunchOptions parseLaunchOptions(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption screenshot("screenshot", qText(LaunchText::ScreenshotOption),
                                      qText(LaunchText::ScreenshotValueName));
  const QCommandLineOption exitAfterFirstPaint("exit-after-first-paint",
                                               qText(LaunchText::ExitAfterFirstPaintOption));
  parser.addOption(screenshot);
  parser.addOption(exitAfterFirstPaint);
  const QString file = qText(LaunchText::ScreenshotValueName);
  parser.addPositionalArgument(file, qText(LaunchText::FileArgument), '[' + file + ']');
  parser.process(arguments);
  const QStringList files = parser.positionalArguments();
  // showHelp does not return, so at most one file is left below; value(0) is an empty string when
  // there is none, which openGivenFile takes as nothing to open.
  if (files.size() > 1) parser.showHelp(1);
  return {files.value(0), parser.value(screenshot), parser.isSet(exitAfterFirstPaint)};
}

void openGivenFile(OvraCalculatorFrm& window, const LaunchOptions& options) {
  if (options.calculationFile.isEmpty()) return;
  // The window must already have its child named "records" here.
  window.findChild<RecordsController*>("records")->openFile(options.calculationFile);
}

}  // namespace ovra
