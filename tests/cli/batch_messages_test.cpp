// What the command line says says what happened: a file name reaches the terminal escaped,
// as a cell does, and the counts and causes it gives are the real ones.

#include <gtest/gtest.h>

#include "cli_test_support.h"

namespace ovra::cli {
namespace {

// An escape sequence or a line break in a name could rewrite what the terminal shows.
TEST(FileNamesInMessages, AreEscapedAsCellsAre) {
  const std::string name = "/nonexistent/a\x1B[2Jb\nc.csv";
  const std::string shown = "/nonexistent/a\\x1B[2Jb\\x0Ac.csv";
  TempDir dir;
  const auto in = dir.file("in.csv", "function,diameter\nflow-rate,300\n");
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"batch", name}, {"open", name}, {"batch", in.string(), "-o", name}}) {
    const auto run = runInProcess(args);
    EXPECT_EQ(run.status, 2) << args[0];
    EXPECT_NE(run.err.find(shown), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\x1B'), std::string::npos) << run.err;
  }
}

// The rows in the message are those that reached the output: none, when the disk is full.
TEST(AStoppedBatch, CountsOnlyTheRowsThatReachedTheOutput) {
  TempDir dir;
  std::string rows = "function,diameter,slope\n";
  for (int i = 0; i < 3000; ++i) rows += "flow-rate,300,5\n";
  const auto in = dir.file("in.csv", rows);
  const auto run = runBinary("batch " + in.string() + " > /dev/full");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("the output is incomplete (rows: 0)"), std::string::npos) << run.err;
}

// The shell empties the file for > before the batch starts; the file was not empty.
TEST(AnInputRedirectedOverItself, SaysTheShellEmptiedIt) {
  TempDir dir;
  const auto in = dir.file("in.csv", "function,diameter\nflow-rate,300\n");
  const auto run = runBinary("batch " + in.string() + " > " + in.string());
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("standard output is this same file, which the shell emptied"),
            std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace ovra::cli
