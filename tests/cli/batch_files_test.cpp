// What a batch does to files: it never writes over its own input, a batch that stops
// (a malformed record, a signal) leaves the old output as it was, and a write that fails is
// an error with its reason, for every command.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "cli_test_support.h"

extern char** environ;

namespace ovra::cli {
namespace {

const char* const kInput = "function,diameter,slope\nflow-rate,300,5\nflow-rate,400,2\n";

// The names in a folder: a batch leaves no temporary file behind.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

struct SameFileCase {
  const char* name;
  const char* command;  // {in} is the input file, {link} a symbolic and {hard} a hard link to it
};

void PrintTo(const SameFileCase& c, std::ostream* os) { *os << c.name; }

const SameFileCase kSameFile[] = {
    {"ByItsName", "batch {in} -o {in}"},
    {"FromStandardInput", "batch - -o {in} < {in}"},
    {"ThroughASymbolicLink", "batch {in} -o {link}"},
    {"ThroughAHardLink", "batch {link} -o {hard}"},
    {"AppendedToByStandardOutput", "batch {in} >> {in}"},
};

class OutputOverInput : public testing::TestWithParam<SameFileCase> {};

TEST_P(OutputOverInput, IsRefusedAndTheInputStaysWhole) {
  TempDir dir;
  const auto in = dir.file("in.csv", kInput);
  std::filesystem::create_symlink(in, dir.path("link.csv"));
  std::filesystem::create_hard_link(in, dir.path("hard.csv"));
  std::string command = GetParam().command;
  for (const auto& [key, path] : {std::pair{"{in}", in}, std::pair{"{link}", dir.path("link.csv")},
                                  std::pair{"{hard}", dir.path("hard.csv")}})
    for (auto at = command.find(key); at != std::string::npos; at = command.find(key, at))
      command.replace(at, std::string(key).size(), path.string());
  const auto run = runBinary(command);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("is the input file itself"), std::string::npos) << run.err;
  EXPECT_EQ(readFile(in), kInput);
}

INSTANTIATE_TEST_SUITE_P(Batch, OutputOverInput, testing::ValuesIn(kSameFile),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BatchOutputFile, AMalformedRecordLeavesTheOldOutputAsItWas) {
  TempDir dir;
  const auto in = dir.file("in.csv", std::string(kInput) + "flow-rate,3\"00,5\n");
  const auto out = dir.file("out.csv", "old results\n");
  const auto run = runInProcess({"batch", in.string(), "-o", out.string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("the batch stopped: " + out.string() + " is left as it was"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(readFile(out), "old results\n");
  EXPECT_EQ(namesIn(dir.path("")), (std::set<std::string>{"in.csv", "out.csv"}));
}

TEST(BatchOutputFile, AFinishedBatchReplacesTheOutputAndKeepsItsMode) {
  TempDir dir;
  const auto in = dir.file("in.csv", kInput);
  const auto out = dir.file("out.csv", "old results\n");
  std::filesystem::permissions(out, std::filesystem::perms(0640));
  const auto run = runInProcess({"batch", in.string(), "-o", out.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(lines(readFile(out)).size(), 3u);
  EXPECT_EQ(std::filesystem::status(out).permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(namesIn(dir.path("")), (std::set<std::string>{"in.csv", "out.csv"}));
}

// ovra-calc started with its standard input on a pipe that the test feeds, so that the test
// knows the batch is running without timing it.
class RunningBatch {
 public:
  RunningBatch(const std::vector<std::string>& args, const std::filesystem::path& out,
               const std::filesystem::path& err) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A signal the test run ignores must still reach the batch.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGINT, SIGTERM, SIGQUIT, SIGPIPE, SIGUSR1, SIGALRM, SIGXFSZ})
      sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::vector<std::string> argv{OVRA_CALC_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    const int spawned =
        posix_spawn(&pid_, OVRA_CALC_BINARY, &actions, &attributes, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(fds[0]);
    feed_ = fds[1];
    if (spawned != 0) throw std::runtime_error("posix_spawn");
  }
  ~RunningBatch() {
    if (feed_ >= 0) close(feed_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }

  // Blocks until the batch has read all but what the pipe holds.
  bool feed(const std::string& bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
      const ssize_t written = write(feed_, bytes.data() + at, bytes.size() - at);
      if (written <= 0) return false;
      at += static_cast<std::size_t>(written);
    }
    return true;
  }

  // The signal that ended it, 0 when it exited.
  int interrupt(int signal) {
    kill(pid_, signal);
    close(feed_);
    feed_ = -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }

 private:
  pid_t pid_ = 0;
  int feed_ = -1;
};

// Well past a pipe's buffer and libcsv's first block: once written, the batch has read
// its header and started on the rows.
std::string manyRows() {
  std::string text = "function,diameter,slope,filling\n";
  for (int i = 0; text.size() < (1 << 19); ++i)
    text += "flow-rate," + std::to_string(200 + i % 800) + ",5,50\n";
  return text;
}

struct InterruptCase {
  const char* name;
  int signal;
  bool toFile;  // -o out.csv, or standard output into out.csv
  const char* message;
};

void PrintTo(const InterruptCase& c, std::ostream* os) { *os << c.name; }

const InterruptCase kInterrupts[] = {
    {"CtrlCWithAnOutputFile", SIGINT, true, "interrupted: OUT is left as it was"},
    {"TerminatedWithAnOutputFile", SIGTERM, true, "interrupted: OUT is left as it was"},
    {"CtrlCOnStandardOutput", SIGINT, false, "interrupted: the output is incomplete"},
};

class InterruptedBatch : public testing::TestWithParam<InterruptCase> {};

TEST_P(InterruptedBatch, LeavesTheOldOutputOrSaysTheOutputIsIncomplete) {
  const InterruptCase& c = GetParam();
  TempDir dir;
  const auto out = dir.file("out.csv", "old results\n");
  const auto err = dir.path("err.txt");
  const auto standardOut = c.toFile ? std::filesystem::path("/dev/null") : out;
  std::vector<std::string> args{"batch", "-"};
  if (c.toFile) args.insert(args.end(), {"-o", out.string()});
  const auto previous = std::signal(SIGPIPE, SIG_IGN);  // should the batch end early
  RunningBatch batch(args, standardOut, err);
  EXPECT_TRUE(batch.feed(manyRows()));
  EXPECT_EQ(batch.interrupt(c.signal), c.signal);
  std::signal(SIGPIPE, previous);

  std::string message = c.message;
  if (const auto at = message.find("OUT"); at != std::string::npos)
    message.replace(at, 3, out.string());
  EXPECT_NE(readFile(err).find("ovra-calc: " + message), std::string::npos) << readFile(err);
  if (c.toFile) {
    EXPECT_EQ(readFile(out), "old results\n");
  }
  EXPECT_EQ(namesIn(dir.path("")), (std::set<std::string>{"err.txt", "out.csv"}));
}

INSTANTIATE_TEST_SUITE_P(Batch, InterruptedBatch, testing::ValuesIn(kInterrupts),
                         [](const auto& info) { return std::string(info.param.name); });

// Signals the batch does not catch: the temporary output has no name, so nothing is left
// behind, and the old output stays.
class UncaughtSignal : public testing::TestWithParam<int> {};

TEST_P(UncaughtSignal, LeavesNoTemporaryFileBehind) {
  TempDir dir;
  const auto out = dir.file("out.csv", "old results\n");
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  RunningBatch batch({"batch", "-", "-o", out.string()}, "/dev/null", dir.path("err.txt"));
  EXPECT_TRUE(batch.feed(manyRows()));
  EXPECT_EQ(batch.interrupt(GetParam()), GetParam());
  std::signal(SIGPIPE, previous);
  EXPECT_EQ(readFile(out), "old results\n");
  EXPECT_EQ(namesIn(dir.path("")), (std::set<std::string>{"err.txt", "out.csv"}));
}

INSTANTIATE_TEST_SUITE_P(Batch, UncaughtSignal,
                         testing::Values(SIGKILL, SIGQUIT, SIGPIPE, SIGUSR1, SIGALRM, SIGXFSZ),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// A full disk used to pass unnoticed outside a batch: exit 0 with the output lost.
TEST(WriteErrors, EveryCommandThatCannotWriteExitsTwoWithTheReason) {
  TempDir dir;
  const auto in = dir.file("in.csv", kInput);
  for (const std::string& command : std::vector<std::string>{
           "flow-rate > /dev/full", "diameter --flow 50 --json > /dev/full", "sulphide > /dev/full",
           "--help > /dev/full", "batch " + in.string() + " > /dev/full",
           "batch " + in.string() + " --json > /dev/full"}) {
    const auto run = runBinary(command);
    EXPECT_EQ(run.status, 2) << command;
    EXPECT_NE(run.err.find("cannot write standard output: No space left on device"),
              std::string::npos)
        << command << ": " << run.err;
  }
  const auto file = runBinary("batch " + in.string() + " -o /dev/full");
  EXPECT_EQ(file.status, 2);
  EXPECT_NE(file.err.find("cannot write /dev/full: No space left on device"), std::string::npos)
      << file.err;
}

}  // namespace
}  // namespace ovra::cli
