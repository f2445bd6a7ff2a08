#pragma once
// Running ovra-calc in-process or as a program, and files for batch runs.

#include <filesystem>
#include <string>
#include <vector>

namespace ovra::cli {

struct CommandResult {
  int status = -1;
  std::string out;
  std::string err;
};

// runCommandLine on `args` (without the program name), output captured.
CommandResult runInProcess(const std::vector<std::string>& args);

// The ovra-calc binary with `args` and the environment `env` ("NAME=value ..." or empty);
// standard error is captured into `err`.
CommandResult runBinary(const std::string& args, const std::string& env = "LANGUAGE=en");

// A file in a fresh directory of its own, removed with the fixture.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::filesystem::path file(const std::string& name, const std::string& content) const;
  std::filesystem::path path(const std::string& name) const { return dir_ / name; }

 private:
  std::filesystem::path dir_;
};

std::string readFile(const std::filesystem::path& path);

// The records of a CSV text, as a reader of the output sees them.
std::vector<std::vector<std::string>> records(const std::string& text, char delimiter = ',');
// Where `name` is in `header`; a test failure and 0 when it is not there.
std::size_t column(const std::vector<std::string>& header, const std::string& name);
std::vector<std::string> lines(const std::string& text);

}  // namespace ovra::cli
