/*
 * Runs the calculator for the tests, either by calling runCommandLine with string streams or as a
 * shell command whose standard output comes back through a pipe and whose standard error goes to a
 * file in a TempDir. Both fill a CommandResult, which the remaining helpers split into lines or
 * CSV records. The shell parses `args` and `env`, so quotes and spaces in them act as shell
 * syntax.
 */
#include "cli_test_support.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "cli/command_line.h"
#include "cli/csv_reader.h"

namespace ovra::cli {

CommandResult runInProcess(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"ovra-calc"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out, err;
  CommandResult result;
  result.status = runCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
  result.out = out.str();
  result.err = err.str();
  return result;
}

CommandResult runBinary(const std::string& args, const std::string& env) {
  TempDir dir;
  const auto errFile = dir.path("stderr");
  // `env` may end in a command of its own, as limitedTo's bash call does; that command then
  // receives the binary and `args` as its arguments.
  const std::string command =
      "env " + env + " " + OVRA_CALC_BINARY + " " + args + " 2>" + errFile.string();
  CommandResult result;
  std::FILE* pipe = popen(command.c_str(), "r");
  // The status stays at its initial -1, which no exit status equals.
  if (pipe == nullptr) return result;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, got);
  // pclose waits for the command to end, so the error file is complete when it is read below.
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.err = readFile(errFile);
  return result;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ovra-cli-test-XXXXXX").string();
  // mkdtemp replaces the six X in place, so `pattern` holds the real name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  dir_ = pattern;
}

TempDir::~TempDir() {
  // With an error code remove_all reports a failed removal without throwing, as a destructor
  // needs.
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

std::filesystem::path TempDir::file(const std::string& name, const std::string& content) const {
  const auto p = dir_ / name;
  // The temporary stream closes at the end of this statement, so the content is in the file before
  // its path is handed out.
  std::ofstream(p, std::ios::binary) << content;
  return p;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  // getline drops the line break, and a final one adds no empty line: "a\n\nb\n" gives "a", "" and
  // "b".
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

std::vector<std::vector<std::string>> records(const std::string& text, char delimiter) {
  std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
  std::vector<std::vector<std::string>> result;
  {
    // The inner block ends the reader before the stream it reads from is closed.
    CsvReader reader(in, delimiter);
    for (std::vector<std::string> fields; reader.next(fields);) result.push_back(fields);
  }
  std::fclose(in);
  return result;
}

std::size_t column(const std::vector<std::string>& header, const std::string& name) {
  for (std::size_t i = 0; i < header.size(); ++i)
    if (header[i] == name) return i;
  // Records the failure without stopping the test; 0 gives the caller an index to go on with.
  ADD_FAILURE() << "no column " << name;
  return 0;
}

}  // namespace ovra::cli
