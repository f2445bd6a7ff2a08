#pragma once
// The GUI test suites of the calculator window, each run by the test main on request.

namespace ovra::uitest {

int runWindowEventTests(int argc, char** argv);
int runWindowShapeTests(int argc, char** argv);
int runWindowLanguageTests(int argc, char** argv);
int runPaneWindowTests(int argc, char** argv);
int runRatingTableWindowTests(int argc, char** argv);
int runWindowLabelFitTests(int argc, char** argv);
int runWindowControlsTests(int argc, char** argv);
int runWindowNoEnglishTests(int argc, char** argv);
int runSulphideWindowTests(int argc, char** argv);
int runWindowMarksTests(int argc, char** argv);

}  // namespace ovra::uitest
