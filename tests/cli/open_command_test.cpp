// ovra-calc open FILE: the results the window shows after opening the same file.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/selection.h"
#include "cli_test_support.h"
#include "records/calculation_file.h"

namespace ovra::cli {
namespace {

// A calculation saved from a panel: the slope that carries 50 l/s in a 300 mm pipe, 80 %
// full, in detailed mode under Prandtl-Colebrook.
records::Calculation slopeCalculation(OvraCalculatorCtl& panel) {
  // Only the flow is typed; the diameter and filling are those the panel holds after Initialize.
  // The Enter key in the same box runs the calculation, so it must come before the capture.
  panel.Initialize();
  panel.optMode_Click(1);
  panel.optFunct_Click(3);
  panel.typeInput(1, "50");
  panel.txtInput_KeyPress(1, OvraCalculatorCtl::kEnterKey);
  records::Calculation c;
  // A true result here means the capture failed. EXPECT is used because ASSERT returns without a
  // value and so cannot stand in a function that returns one.
  EXPECT_FALSE(records::captureCalculation(panel, c));
  return c;
}

TEST(OpenCommand, printsTheBoxesTheWindowShowsAfterOpeningTheFile) {
  // The author's panel uses German number formats and the window below the command's own, so the
  // saved calculation has to carry over from one to the other.
  OvraCalculatorCtl author(NumberLocale::deDE());
  const records::Calculation c = slopeCalculation(author);
  TempDir dir;
  const auto file = dir.file("slope.ovra", records::writeCalculationFile(c, {}));

  const CommandResult result = runInProcess({"open", file.string(), "--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto json = nlohmann::json::parse(result.out);
  EXPECT_EQ(json["function"], "slope");
  OvraCalculatorCtl window(cliNumbers());
  window.Initialize();
  // The window takes the calculation straight from memory while the command reads it from the
  // file, so a value lost in writing or reading shows up as a difference.
  ASSERT_FALSE(records::applyCalculation(window, c));
  std::vector<std::string> shown, printed;
  for (int i = 0; i < OvraCalculatorCtl::kOutputRows; ++i)
    if (window.txtOutput(i).visible) shown.push_back(window.txtOutput(i).text());
  for (const auto& row : json["results"]) printed.push_back(row["text"]);
  EXPECT_EQ(printed, shown);
  // Two empty lists would also compare equal; at(0) throws if no result box is visible, and the
  // check fails if the first one is blank.
  EXPECT_FALSE(shown.at(0).empty());

  const CommandResult text = runInProcess({"open", file.string()});
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("Slope J (mm/m):"), std::string::npos) << text.out;
}

// What a panel shows: its shown input and result texts, and its messages or error.
nlohmann::json shownBy(const OvraCalculatorCtl& panel) {
  // The value starts as null and turns into an object, and its lists into arrays, on first use. A
  // panel with no visible row therefore has no such key at all, just as in the overload for
  // printed output.
  nlohmann::json shown;
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i)
    if (panel.txtInput(i).visible) shown["inputs"].push_back(panel.txtInput(i).text());
  for (int i = 0; i < OvraCalculatorCtl::kOutputRows; ++i)
    if (panel.txtOutput(i).visible) shown["results"].push_back(panel.txtOutput(i).text());
  shown["messages"] = messageLines(panel.tMessages().text());
  return shown;
}

// Brings the command's JSON into the same shape as the panel's, so that the two can be compared
// whole.
nlohmann::json shownBy(const nlohmann::json& printed) {
  nlohmann::json shown;
  for (const auto& row : printed["inputs"]) shown["inputs"].push_back(row["text"]);
  for (const auto& row : printed["results"]) shown["results"].push_back(row["text"]);
  // The panel shows an error in its message box, while the JSON keeps it apart from the comments.
  // A lone error becomes a list of one line to match.
  shown["messages"] =
      printed["error"].is_null() ? printed["comments"] : nlohmann::json::array({printed["error"]});
  return shown;
}

TEST(OpenCommand, givesTheWindowsResultsForEverySelectionTheWindowOffers) {
  TempDir dir;
  for (int function = 0; function < OvraCalculatorCtl::kFunctionCount; ++function)
    for (int formula = 0; formula < OvraCalculatorCtl::kFormulaCount; ++formula)
      for (int mode = 0; mode < OvraCalculatorCtl::kModeCount; ++mode) {
        // A fresh panel for each combination, so that no choice or value is left from the one
        // before.
        OvraCalculatorCtl author(cliNumbers());
        author.Initialize();
        author.optMode_Click(1);
        author.optFormula_Click(formula);
        author.optFunct_Click(function);
        author.optMode_Click(mode);
        // A click need not take effect, and a later one may change an earlier choice, so all three
        // are read back once the clicks are done.
        if (!author.optFunct(function).value || !author.optFormula(formula).value ||
            !author.optMode(mode).value)
          continue;  // not offered by the window
        // Nothing is typed: Enter in the first box runs the selection on the values the panel
        // already holds.
        author.txtInput_KeyPress(0, OvraCalculatorCtl::kEnterKey);
        records::Calculation c;
        ASSERT_FALSE(records::captureCalculation(author, c));
        const auto file = dir.file("c.ovra", records::writeCalculationFile(c, {}));
        const CommandResult result = runInProcess({"open", file.string(), "--json"});
        // The status is not checked, since some selections may end in an error; that error is then
        // compared as the message the window shows.
        EXPECT_EQ(shownBy(nlohmann::json::parse(result.out)), shownBy(author))
            << function << formula << mode << "\n"
            << result.out;
      }
}

TEST(OpenCommand, refusesABadFileWithItsReason) {
  TempDir dir;
  const auto file = dir.file("bad.ovra", R"({"format": "ovra-calculation", "version": 3})");
  const CommandResult result = runInProcess({"open", file.string()});
  // Status 2 stands for a file that was refused, unlike the 1 of a calculation that ran and
  // failed.
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("cannot be opened. The file is in format version 3"), std::string::npos)
      << result.err;
  const CommandResult missing = runInProcess({"open", dir.path("none.ovra").string()});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("The file cannot be read (No such file or directory)."),
            std::string::npos)
      << missing.err;
}

// A key is whatever the file holds: an escape sequence in it must not reach the terminal.
TEST(OpenCommand, refusesAKeyWithControlCharactersWithoutPassingThemOn) {
  TempDir dir;
  const auto file = dir.file(
      "escape.ovra", R"({"format": "ovra-calculation", "version": 1, "\u001b[2Jreport": {}})");
  const CommandResult result = runInProcess({"open", file.string()});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err.find('\x1b'), std::string::npos) << result.err;
  // The key is still named in the message, with the escape byte spelled out as the four visible
  // characters \x1B.
  EXPECT_NE(result.err.find("\\x1B[2Jreport"), std::string::npos) << result.err;
}

// A named pipe with no writer used to hold the command until someone wrote to it; the
// timeout only ends the test should it wait again.
TEST(OpenCommand, refusesANamedPipeAtOnce) {
  TempDir dir;
  const auto pipe = dir.path("pipe.ovra");
  // The owner may read the pipe, so the refusal comes from the kind of file and not from its
  // permissions.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Run as a process of its own, which timeout can end; it would then give status 124 and fail the
  // check for 2. LANGUAGE=en fixes the language of the message compared below.
  const CommandResult result = runBinary("open " + pipe.string(), "LANGUAGE=en timeout 20");
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("The file cannot be read (it is not an ordinary file)."),
            std::string::npos)
      << result.err;
}

}  // namespace
}  // namespace ovra::cli
