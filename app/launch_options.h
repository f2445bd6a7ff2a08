#pragma once
// Options for the developer scripts: a screenshot or a start-up figure, then exit.
// An engineer starts the calculator without any.

#include <QString>

class QApplication;

namespace ovra {

struct LaunchOptions {
  QString screenshotFile;            // save the first painted window as PNG here and exit
  bool exitAfterFirstPaint = false;  // print start-up time and peak memory and exit
};

// Reads the program's arguments; an unknown option prints usage and ends the program.
LaunchOptions parseLaunchOptions(const QApplication& app);

}  // namespace ovra
