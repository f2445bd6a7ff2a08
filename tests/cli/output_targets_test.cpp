// Where a batch's output goes: a name for an open descriptor or a device is written in place
// and nothing beside it is replaced; a file the user may not write is refused; the closed
// standard descriptors of a careless caller never receive the output; once the new output
// has replaced the old, a signal no longer says the old one is there.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "cli/interrupt_cleanup.h"
#include "cli/output_file.h"
#include "cli/usage_error.h"
#include "cli_test_support.h"

namespace ovra::cli {
namespace {

namespace fs = std::filesystem;

const char* const kInput = "function,diameter,slope\nflow-rate,300,5\n";
const char* const kOldLog = "old log line\n";

struct InPlaceCase {
  const char* name;
  const char* redirection;  // {out} is the output option's value, {log} the log file
};

void PrintTo(const InPlaceCase& c, std::ostream* os) { *os << c.name; }

const InPlaceCase kInPlace[] = {
    {"StandardOutputAppendedToALog", "-o /dev/stdout >> {log}"},
    {"StandardErrorAppendedToALog", "-o /dev/stderr 2>> {log}"},
    {"ADescriptorOfTheShell", "-o /dev/fd/3 3>> {log}"},
    {"ThisProcesssDescriptorInProc", "-o /proc/self/fd/1 >> {log}"},
};

class OutputThroughADescriptor : public testing::TestWithParam<InPlaceCase> {};

TEST_P(OutputThroughADescriptor, IsAppendedAfterWhatTheFileHeld) {
  TempDir dir;
  const auto in = dir.file("in.csv", kInput);
  const auto log = dir.file("log", kOldLog);
  std::string redirection = GetParam().redirection;
  redirection.replace(redirection.find("{log}"), 5, log.string());
  // Standard error is let go first, so that a redirection of its own can follow.
  const std::string command =
      std::string(OVRA_CALC_BINARY) + " batch " + in.string() + " 2>/dev/null " + redirection;
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  const std::string written = readFile(log);
  EXPECT_TRUE(written.starts_with(kOldLog)) << written;
  EXPECT_NE(written.find("flow-rate,300,5,"), std::string::npos) << written;
}

INSTANTIATE_TEST_SUITE_P(Batch, OutputThroughADescriptor, testing::ValuesIn(kInPlace),
                         [](const auto& info) { return std::string(info.param.name); });

// Root may write anything, so the refusals are tried as nobody when the tests run as root.
std::string unprivilegedEnvironment() {
  return geteuid() == 0 ? "LANGUAGE=en setpriv --reuid=65534 --regid=65534 --clear-groups"
                        : "LANGUAGE=en";
}

TEST(BatchOutputFile, AReadOnlyFileIsRefusedAndKept) {
  TempDir dir;
  const auto in = dir.file("in.csv", kInput);
  const auto out = dir.file("out.csv", "old results\n");
  fs::permissions(dir.path(""), fs::perms::all);  // the folder would take a new file
  fs::permissions(out, fs::perms(0444));
  const auto run =
      runBinary("batch " + in.string() + " -o " + out.string(), unprivilegedEnvironment());
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("cannot write " + out.string() + ": Permission denied"), std::string::npos)
      << run.err;
  EXPECT_EQ(readFile(out), "old results\n");
}

TEST(BatchOutputFile, AWritableFileInAFolderThatTakesNoNewFileNamesTheFolder) {
  TempDir dir;
  const auto in = dir.file("in.csv", kInput);
  const auto out = dir.file("out.csv", "old results\n");
  fs::permissions(out, fs::perms(0666));
  fs::permissions(dir.path(""), fs::perms(0755));
  const auto run =
      runBinary("batch " + in.string() + " -o " + out.string(), unprivilegedEnvironment());
  EXPECT_EQ(run.status, 2);
  const std::string folder = dir.path("").parent_path().string();
  EXPECT_NE(run.err.find("no new file can be made in its folder " + folder + ": Permission denied"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(readFile(out), "old results\n");
}

// The warning about the odd byte comes before the output is put in place; with standard
// error closed it used to be written into the output file, which held descriptor 2.
TEST(ClosedStandardError, KeepsTheWarningsOutOfTheOutputFile) {
  TempDir dir;
  const auto in = dir.file("in.csv", "function,diameter,slope\nflow-rate,30\xE9,5\n");
  const auto out = dir.path("out.csv");
  // Closed last, as no later redirection may open it again.
  const std::string command =
      std::string(OVRA_CALC_BINARY) + " batch - -o " + out.string() + " < " + in.string() + " 2>&-";
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 1);  // the row's diameter is no number
  const std::string written = readFile(out);
  EXPECT_EQ(lines(written).size(), 2u) << written;
  EXPECT_EQ(written.find("ovra-calc:"), std::string::npos) << written;
}

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// Where the file system has no unnamed files, a hidden named one does the same work.
TEST(NamedTemporaryFile, ReplacesTheTargetOnCommitAndIsRemovedOtherwise) {
  TempDir dir;
  const auto out = dir.file("out.csv", "old\n");
  {
    OutputFile file(out.string(), OutputFile::Temporary::Named);
    EXPECT_FALSE(file.temporaryPath().empty());
    ASSERT_TRUE(file.write("new\n"));
    EXPECT_TRUE(file.commit()) << file.reason();
  }
  EXPECT_EQ(readFile(out), "new\n");
  {
    OutputFile file(out.string(), OutputFile::Temporary::Named);
    ASSERT_TRUE(file.write("abandoned\n"));
  }
  EXPECT_EQ(readFile(out), "new\n");
  EXPECT_EQ(namesIn(dir.path("")), std::set<std::string>{"out.csv"});
}

TEST(UnnamedTemporaryFile, HasNoNameUntilItReplacesTheTarget) {
  TempDir dir;
  const auto out = dir.file("out.csv", "old\n");
  OutputFile file(out.string());
  ASSERT_TRUE(file.replacesTarget());
  ASSERT_TRUE(file.write("new\n"));
  EXPECT_EQ(namesIn(dir.path("")), std::set<std::string>{"out.csv"});
  EXPECT_TRUE(file.commit()) << file.reason();
  EXPECT_EQ(readFile(out), "new\n");
  EXPECT_EQ(namesIn(dir.path("")), std::set<std::string>{"out.csv"});
}

// A signal that comes while the new output replaces the old ends the process as the
// signal would, without saying the old output is still there.
TEST(InterruptAfterTheRename, DoesNotSayTheOldOutputIsLeft) {
  TempDir dir;
  const auto out = dir.file("out.csv", "old\n");
  EXPECT_EXIT(
      {
        OutputFile file(out.string());
        InterruptCleanup cleanup(file.temporaryPath(), "ovra-calc: the old one is left\n");
        file.write("new\n");
        cleanup.finishWith([&] {
          const bool replaced = file.commit();
          raise(SIGTERM);
          return replaced;
        });
        std::exit(0);
      },
      testing::KilledBySignal(SIGTERM), testing::Not(testing::HasSubstr("left")));
  EXPECT_EQ(readFile(out), "new\n");
}

}  // namespace
}  // namespace ovra::cli
