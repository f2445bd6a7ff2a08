// ovra-calc batch IN.csv [-o OUT.csv] [--json] [--delimiter ';']: one calculation per row,
// each on a fresh panel, streamed from the input to the output.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "cli/batch_columns.h"
#include "cli/batch_output.h"
#include "cli/csv_reader.h"
#include "cli/progress_bar.h"
#include "cli/subcommand.h"
#include "cli/usage_error.h"

namespace ovra::cli {
namespace {

constexpr std::size_t kOutputBufferBytes = 1 << 20;

struct BatchOptions {
  std::string input;
  std::string output;  // empty or "-": standard output
  std::string delimiter = ",";
  bool json = false;
};

bool isStandardStream(const std::string& path) { return path.empty() || path == "-"; }

char delimiterOf(const std::string& text) {
  if (text.size() != 1 || text == "\"" || text == "\r" || text == "\n")
    throw UsageError("the delimiter must be one character other than a quote or a line break");
  return text[0];
}

struct FileCloser {
  void operator()(std::FILE* file) const {
    if (file != stdin) std::fclose(file);
  }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File openInput(const std::string& path) {
  if (path == "-") return File(stdin);
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec))
    throw UsageError("cannot read " + path + ": a directory");
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) throw UsageError("cannot read " + path + ": " + std::strerror(errno));
  return file;
}

// Writing over the file being read would destroy it before it is read.
std::unique_ptr<std::ofstream> openOutput(const BatchOptions& o, std::vector<char>& buffer) {
  std::error_code ec;
  if (o.input != "-" && std::filesystem::equivalent(o.input, o.output, ec))
    throw UsageError("the output file is the input file: " + o.output);
  auto file = std::make_unique<std::ofstream>();
  file->rdbuf()->pubsetbuf(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  file->open(o.output, std::ios::binary);
  if (!*file) throw UsageError("cannot write " + o.output + ": " + std::strerror(errno));
  return file;
}

std::uint64_t sizeOf(std::FILE* file) {
  const auto position = std::ftell(file);
  if (std::fseek(file, 0, SEEK_END) != 0) return 0;
  const auto size = std::ftell(file);
  std::fseek(file, position, SEEK_SET);
  return size > 0 ? static_cast<std::uint64_t>(size) : 0;
}

BatchColumns readColumns(CsvReader& reader, const std::string& input) {
  std::vector<std::string> header;
  try {
    if (!reader.next(header)) throw UsageError(input + ": the file is empty");
    return BatchColumns(std::move(header));
  } catch (const CsvError& error) {
    throw UsageError(input + ": " + error.what());
  } catch (const UsageError& error) {
    throw UsageError(input + ": " + error.what());
  }
}

int runBatch(const BatchOptions& o, std::ostream& standardOut, std::ostream& err) {
  const char delimiter = delimiterOf(o.delimiter);
  const File in = openInput(o.input);
  CsvReader reader(in.get(), delimiter);
  const BatchColumns columns = readColumns(reader, o.input);
  std::vector<char> buffer(kOutputBufferBytes);
  const auto file = isStandardStream(o.output) ? nullptr : openOutput(o, buffer);
  std::ostream& out = file ? *file : standardOut;
  BatchOutput output(out, delimiter, o.json, columns);

  std::optional<ProgressBar> progress;
  if (isatty(STDERR_FILENO)) progress.emplace(stderr, in.get() == stdin ? 0 : sizeOf(in.get()));
  std::vector<std::string> cells;
  int status = kExitSuccess;
  try {
    while (reader.next(cells)) {
      if (!output.writeRow(cells, reader.fieldCount())) status = kExitCalcError;
      if (progress) progress->update(output.rows(), reader.bytesRead());
    }
  } catch (const CsvError& error) {
    err << "ovra-calc: " << o.input << ": " << error.what() << '\n';
    status = kExitUsage;
  }
  if (progress) progress->finish(output.rows());
  if (!out.flush()) {
    err << "ovra-calc: cannot write " << (file ? o.output : "the output") << '\n';
    return kExitUsage;
  }
  return status;
}

}  // namespace

Subcommand addBatchCommand(CLI::App& parent) {
  auto options = std::make_shared<BatchOptions>();
  CLI::App* app = parent.add_subcommand("batch", "Run one calculation per row of a CSV file");
  app->add_option("input", options->input, "CSV file with a header row ('-': standard input)")
      ->required();
  app->add_option("-o,--output", options->output, "output file (default: standard output)");
  app->add_option("--delimiter", options->delimiter, "field delimiter, e.g. ';'")
      ->capture_default_str();
  app->add_flag("--json", options->json, "write one JSON object per row instead of CSV");
  app->footer(
      "Columns: function, formula, mode and the inputs of the calculation commands "
      "(diameter, roughness, manning, slope, filling, viscosity, flow, sewer-type, "
      "min-shear). An empty cell is a value not given.");
  return {app,
          [options](std::ostream& out, std::ostream& err) { return runBatch(*options, out, err); }};
}

}  // namespace ovra::cli
