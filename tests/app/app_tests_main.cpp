// Runs one suite named by the first argument, or all of them; the remaining arguments go to
// QtTest.

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstring>

#include "app_tests.h"

namespace {

struct Suite {
  const char* name;
  int (*run)(int argc, char** argv);
};

constexpr Suite kSuites[] = {{"events", ovra::uitest::runWindowEventTests},
                             {"shape", ovra::uitest::runWindowShapeTests},
                             {"german", ovra::uitest::runWindowLanguageTests},
                             {"pane", ovra::uitest::runPaneWindowTests},
                             {"rating", ovra::uitest::runRatingTableWindowTests},
                             {"labelfit", ovra::uitest::runWindowLabelFitTests},
                             {"controls", ovra::uitest::runWindowControlsTests},
                             {"noenglish", ovra::uitest::runWindowNoEnglishTests},
                             {"sulphide", ovra::uitest::runSulphideWindowTests},
                             {"marks", ovra::uitest::runWindowMarksTests}};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The window keeps the user's choices in QSettings: here in a folder of the tests' own.
  QApplication::setOrganizationName("ovra-calculator-tests");
  QApplication::setApplicationName("app_tests");
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  for (const Suite& suite : kSuites) {
    if (argc > 1 && std::strcmp(argv[1], suite.name) == 0) {
      argv[1] = argv[0];
      return suite.run(argc - 1, argv + 1);
    }
  }
  int failed = 0;
  for (const Suite& suite : kSuites) failed |= suite.run(argc, argv);
  return failed;
}
