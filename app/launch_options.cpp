#include "app/launch_options.h"

#include <QApplication>
#include <QCommandLineParser>

#include "texts/launch_texts.h"

namespace ovra {
namespace {

QString qText(LaunchText id) {
  const std::string_view t = text(id);
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

}  // namespace

LaunchOptions parseLaunchOptions(const QApplication& app) {
  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption screenshot("screenshot", qText(LaunchText::ScreenshotOption),
                                      qText(LaunchText::ScreenshotValueName));
  const QCommandLineOption exitAfterFirstPaint("exit-after-first-paint",
                                               qText(LaunchText::ExitAfterFirstPaintOption));
  parser.addOption(screenshot);
  parser.addOption(exitAfterFirstPaint);
  parser.process(app);
  return {parser.value(screenshot), parser.isSet(exitAfterFirstPaint)};
}

}  // namespace ovra
