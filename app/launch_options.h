#pragma once
// The program's arguments: a calculation file to open, as a file manager passes it, and
// options for the developer scripts (a screenshot or a start-up figure, then exit).

#include <QString>
#include <QStringList>

namespace ovra {

class OvraCalculatorFrm;

struct LaunchOptions {
  QString calculationFile;           // opened in the window at start-up; none when empty
  QString screenshotFile;            // save the first painted window as PNG here and exit
  bool exitAfterFirstPaint = false;  // print start-up time and peak memory and exit
};

// Whether the arguments ask for the usage only, which needs no display.
bool asksForUsage(int argc, char** argv);

// Reads the program's arguments (the program's name first); --help, an unknown option or a
// second file prints usage and ends the program. Needs a QCoreApplication.
LaunchOptions parseLaunchOptions(const QStringList& arguments);

// Opens the calculation file the arguments name, if any; a file that cannot be opened is
// refused with a message, as from File ▸ Open.
void openGivenFile(OvraCalculatorFrm& window, const LaunchOptions& options);

}  // namespace ovra
