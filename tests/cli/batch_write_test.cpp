// Where a batch's threads write its output: the same bytes into a new file, over a longer
// old one, through a pipe and to standard output at any number of jobs; an output that
// cannot grow stops the batch with the reason and leaves the old file as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "cli_test_support.h"

namespace ovra::cli {
namespace {

// Rows of every pipe size, some refused and some the engine cannot solve: outputs of a few
// megabytes, written in many pieces.
std::string flowRows(int count) {
  std::string text = "function,diameter,roughness,slope,filling\n";
  for (int i = 0; i < count; ++i) {
    const std::string diameter = i % 97 == 0 ? "4OO" : std::to_string(150 + (i * 7) % 1850);
    text += "flow-rate," + diameter + "," + std::to_string(1 + i % 30) + "," +
            std::to_string(1 + (i * 3) % 60) + "," + std::to_string(i % 101) + "\n";
  }
  return text;
}

std::set<std::string> namesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// The binary under a file size limit of `kilobytes`; with the signal for going past it
// ignored, the write itself fails, as on a full disk.
std::string limitedTo(std::size_t kilobytes, bool signalIgnored = true) {
  return "LANGUAGE=en bash -c 'ulimit -f " + std::to_string(kilobytes) + "; " +
         (signalIgnored ? "trap \"\" XFSZ; " : "") + "exec \"$0\" \"$@\"'";
}

class BatchWrite : public testing::Test {
 protected:
  TempDir dir;
  const std::filesystem::path in = dir.file("in.csv", flowRows(12000));
};

TEST_F(BatchWrite, GivesTheSameBytesIntoAFileOverAnOldOneAndThroughAPipeAtAnyJobs) {
  for (const std::string form : {"--delimiter=,", "--json"}) {
    const auto reference = runInProcess({"batch", in.string(), form, "--jobs", "1"});
    ASSERT_EQ(reference.status, 1) << form;  // rows the engine cannot run
    ASSERT_GT(reference.out.size(), 2u << 20) << form;
    for (const std::string jobs : {"1", "3", "15"}) {
      const std::string run = "batch " + in.string() + " " + form + " --jobs " + jobs;
      const auto fresh = dir.path("fresh.out");
      EXPECT_EQ(runBinary(run + " -o " + fresh.string()).status, 1);
      EXPECT_TRUE(readFile(fresh) == reference.out) << form << " --jobs " << jobs;
      // Longer than the output: nothing of it stays.
      const auto old = dir.file("old.out", std::string(reference.out.size() + (3 << 20), 'x'));
      EXPECT_EQ(runBinary(run + " -o " + old.string()).status, 1);
      EXPECT_TRUE(readFile(old) == reference.out) << form << " --jobs " << jobs;
      const auto piped = runBinary(run);
      EXPECT_EQ(piped.status, 1);
      EXPECT_TRUE(piped.out == reference.out) << form << " --jobs " << jobs;
      EXPECT_EQ(namesIn(dir.path("")), (std::set<std::string>{"in.csv", "fresh.out", "old.out"}));
    }
  }
}

TEST_F(BatchWrite, AnOutputThatCannotGrowStopsWithTheReasonAndKeepsTheOldFile) {
  const auto old = dir.file("old.out", "old results\n");
  for (const std::string jobs : {"1", "15"}) {
    const auto run = runBinary("batch " + in.string() + " --jobs " + jobs + " -o " + old.string(),
                               limitedTo(512));
    EXPECT_EQ(run.status, 2) << jobs;
    EXPECT_NE(run.err.find("cannot write " + old.string() + ": File too large"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(old.string() + " is left as it was"), std::string::npos) << run.err;
    EXPECT_EQ(readFile(old), "old results\n");
    EXPECT_EQ(namesIn(dir.path("")), (std::set<std::string>{"in.csv", "old.out"}));
  }
}

// Nothing is written ahead of the rows (room reserved, a larger write) that could fail or
// end the process by the limit's signal while the output itself fits.
TEST_F(BatchWrite, AnOutputJustUnderTheLimitIsWrittenWhole) {
  const auto reference = runInProcess({"batch", in.string(), "--jobs", "1"});
  const std::size_t kilobytes = reference.out.size() / 1024 + 8;
  ASSERT_GT(kilobytes, 2048u);  // past the first steps
  for (const bool signalIgnored : {true, false}) {
    for (const std::string jobs : {"1", "15"}) {
      const auto out = dir.path("out.csv");
      const auto run = runBinary("batch " + in.string() + " --jobs " + jobs + " -o " + out.string(),
                                 limitedTo(kilobytes, signalIgnored));
      EXPECT_EQ(run.status, 1) << run.err;
      EXPECT_TRUE(readFile(out) == reference.out) << jobs;
    }
  }
}

}  // namespace
}  // namespace ovra::cli
