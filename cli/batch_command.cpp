// ovra-calc batch IN.csv [-o OUT.csv] [--json | --json-compact] [--delimiter ';'] [--jobs N]:
// one calculation per row, each as on a fresh panel, streamed from the input to the output.

#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "cli/batch_columns.h"
#include "cli/batch_input.h"
#include "cli/batch_runner.h"
#include "cli/batch_timeline.h"
#include "cli/csv_reader.h"
#include "cli/interrupt_cleanup.h"
#include "cli/output_file.h"
#include "cli/progress_bar.h"
#include "cli/standard_output.h"
#include "cli/subcommand.h"
#include "cli/text_bytes.h"
#include "cli/usage_error.h"
#include "texts/batch_texts.h"
#include "texts/texts.h"

namespace ovra::cli {
namespace {

// The parser refuses a larger --jobs, and runBatch then lowers an accepted one to the core count:
// 2000 is an error, while 1000 on 8 cores runs 8 threads.
constexpr unsigned kMaxJobs = 1024;

// The parser writes into these members through the references given to it in addBatchCommand, so
// the object must outlive that function.
struct BatchOptions {
  std::string input;
  std::string output;  // empty or "-": standard output
  std::string delimiter = ",";
  bool json = false;
  bool jsonCompact = false;
  unsigned jobs = 0;  // 0: one per core
  KeptColumns keep;   // columns copied to the output unread
};

bool isStandardStream(const std::string& path) { return path.empty() || path == "-"; }

std::string message(BatchText id, std::initializer_list<std::string_view> args = {}) {
  return formatText(text(id), args);
}

// The size is in bytes, so a character that UTF-8 writes in two or more bytes is refused, as is a
// tab typed as a backslash and a t.
char delimiterOf(const std::string& text) {
  if (text.size() != 1 || text == "\"" || text == "\r" || text == "\n")
    throw UsageError("the delimiter must be one character other than a quote or a line break");
  return text[0];
}

// The cores this process may run on (a taskset narrows them).
unsigned coreCount() {
  cpu_set_t set;
  // Counts the cores in the affinity mask: 2 for a process bound to 2 of 8 cores. The fallback may
  // report 0 when the number is unknown, hence the floor of 1.
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

// Writing over the file being read would destroy it before it is read, whichever name,
// link or redirection reaches it.
void refuseOutputOverInput(const BatchOptions& o, std::FILE* in) {
  struct stat input {};
  // Without the input's identity there is nothing to compare, so the batch goes on.
  if (fstat(fileno(in), &input) != 0) return;
  struct stat output {};
  const bool toStandardOutput = isStandardStream(o.output);
  const bool exists =
      toStandardOutput ? fstat(STDOUT_FILENO, &output) == 0 : identityOf(o.output, output);
  // Only a regular file can be overwritten this way; a terminal that is both input and output
  // passes.
  if (exists && S_ISREG(output.st_mode) && sameFile(input, output))
    throw UsageError(message(BatchText::SameFile,
                             {toStandardOutput ? std::string(text(BatchText::StandardOutput))
                                               : escapedBytes(o.output)}));
}

// The total for the progress bar. A pipe, a terminal or a failed fstat gives 0, which stands for a
// size not known.
std::uint64_t sizeOf(std::FILE* file) {
  struct stat status {};
  if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) return 0;
  return static_cast<std::uint64_t>(status.st_size);
}

// The progress bar shares the terminal with nothing else: not drawn when the rows go to
// that same terminal.
bool drawsProgress(bool toStandardOutput) {
  if (!isatty(STDERR_FILENO)) return false;
  if (!toStandardOutput || !isatty(STDOUT_FILENO)) return true;
  struct stat out {
  }, err{};
  // Both are terminals here, and two descriptors of one terminal share its device number.
  // Different numbers mean two terminals, so the bar cannot mix with the rows; a failed fstat also
  // lets it be drawn.
  return fstat(STDOUT_FILENO, &out) != 0 || fstat(STDERR_FILENO, &err) != 0 ||
         out.st_rdev != err.st_rdev;
}

// The steady clock is not moved by changes to the system time, so the difference cannot be
// negative. 1.234 seconds gives "1.23".
std::string secondsSince(std::chrono::steady_clock::time_point start) {
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", elapsed.count());
  return text;
}

// Refusals of the options, the input or the header leave as UsageError before any output is
// opened. Once rows run, failures are reported on `err` and turned into the exit status instead,
// so that the summary is still written.
int runBatch(const BatchOptions& o, std::ostream& standardOut, std::ostream& err) {
  const auto start = std::chrono::steady_clock::now();
  BatchTimeline::startIfAsked();
  reachMilestone(BatchTimeline::Milestone::BatchStart);
  displayLanguage();  // chosen now: the threads that run rows only read it
  // More threads than cores gain nothing and each costs memory: a request beyond the cores
  // runs one per core.
  const unsigned cores = coreCount();
  const JsonForm json =
      o.jsonCompact ? JsonForm::Compact : (o.json ? JsonForm::Full : JsonForm::None);
  // With 8 cores, --jobs 4 gives 4, --jobs 16 gives 8 and no --jobs gives 8. A bad delimiter
  // throws here, before the input is opened.
  const BatchSettings settings{delimiterOf(o.delimiter), json,
                               o.jobs ? std::min(o.jobs, cores) : cores};
  const InputFile in = openInput(o.input);
  const std::string source =
      o.input == "-" ? std::string(text(BatchText::StandardInput)) : escapedBytes(o.input);
  // One reader serves the header and the rows: readColumns takes the first record and runRows
  // continues after it, so a second reader on the same file would not do.
  CsvReader reader(in.get(), settings.delimiter);
  const BatchColumns columns = readColumns(reader, in.get(), source, o.keep);
  // Has to come before the output file is opened below. It follows the header so that an input
  // emptied by `> in.csv` gets its own message from readColumns; `>> in.csv` leaves the header
  // readable and is caught here.
  refuseOutputOverInput(o, in.get());
  reachMilestone(BatchTimeline::Milestone::HeaderRead);
  if (const auto copied = columns.passedThrough(); !copied.empty()) {
    std::string names;
    for (const std::string_view name : copied)
      names += (names.empty() ? "" : ", ") + escapedBytes(name);
    err << "ovra-calc: " << message(BatchText::PassedThrough, {source, names}) << '\n';
  }

  const bool toStandardOutput = isStandardStream(o.output);
  // Stays empty for standard output, and the code below tests it to tell the two apart.
  std::optional<OutputFile> file;
  if (!toStandardOutput) file.emplace(o.output);
  const std::string shownOutput = escapedBytes(o.output);
  std::optional<ProgressBar> progress;
  if (drawsProgress(toStandardOutput)) progress.emplace(stderr, sizeOf(in.get()));
  // Only an output written beside its target can be left as it was.
  const bool replaces = file && file->replacesTarget();
  // The messages are put together before the first row runs; the leading line break ends the line
  // the bar is on. Declared after `file`, this object is destroyed before it.
  InterruptCleanup cleanup(replaces ? file->temporaryPath() : std::string(),
                           std::string(progress ? "\n" : "") + "ovra-calc: " +
                               (replaces ? message(BatchText::InterruptedFile, {shownOutput})
                                         : message(BatchText::InterruptedStandardOutput)) +
                               "\n");

  // Shared by the header and the rows; false means the output failed. A stream keeps its failed
  // state, so for standard output one lost write makes the later calls return false too.
  const auto write = [&](std::span<const std::string_view> pieces) {
    if (file) return file->write(pieces);
    // Each write is flushed, so that the rows counted as written have reached the output.
    for (const std::string_view bytes : pieces)
      standardOut.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(standardOut.flush());
  };
  // A BatchOutput made only for its header line. In the JSON forms that line is empty, and the
  // write below passes an empty piece.
  const std::string header = BatchOutput(settings.delimiter, settings.json, columns).header();
  BatchResult result;
  // When even the header cannot be written, no row is calculated and the failure takes the same
  // path as one met in the rows.
  if (const std::string_view first[] = {header}; write(first))
    result = runRows(in.get(), reader, columns, settings, write,
                     [&](std::uint64_t rows, std::uint64_t bytes) {
                       if (progress) progress->update(rows, bytes);
                     });
  else
    result.writeFailed = true;
  // Ended before the messages below are written.
  if (progress) progress->finish();

  // A notice only: unlike the failures below, it leaves the exit status alone.
  if (result.oddLine != 0)
    err << "ovra-calc: "
        << message(BatchText::RowsNotUtf8, {source, std::to_string(result.oddLine), result.oddByte})
        << '\n';
  // Rows with errors do not stop the batch, they only set this status. A malformed input or a
  // failed output replaces it below.
  int status = result.tally.withError > 0 ? kExitCalcError : kExitSuccess;
  const std::string outputName = file ? shownOutput : std::string(text(BatchText::StandardOutput));
  // Tested first, so that after a malformed record the output file is never committed, even though
  // the rows before it were written.
  if (result.malformed) {
    err << "ovra-calc: " << malformedMessage(*result.malformed, source) << '\n';
    // The order of the conditions matters: after a failed write the commit is not attempted. A
    // commit or flush that fails itself lands in the last branch with the failed writes.
    status = kExitUsage;
  } else if (!result.writeFailed && (file ? cleanup.finishWith([&] { return file->commit(); })
                                          : static_cast<bool>(standardOut.flush()))) {
    // done: the output is complete
  } else {
    err << "ovra-calc: "
        << (file ? file->reason()
                 : message(BatchText::CannotWrite, {outputName, writeFailure(standardOut)}))
        << '\n';
    status = kExitUsage;
  }
  // Both failures above end here. Rows already sent to standard output cannot be taken back, so
  // that message gives their number.
  if (status == kExitUsage)
    err << "ovra-calc: "
        << (replaces
                ? message(BatchText::StoppedFile, {shownOutput})
                : message(BatchText::StoppedStandardOutput, {std::to_string(result.tally.rows)}))
        << '\n';
  reachMilestone(BatchTimeline::Milestone::Committed);
  BatchTimeline::finish(err);
  const RowTally& t = result.tally;
  // Written after a failure too. Each row counts either as with results or with an error, and
  // warnings are counted among the former: 10 rows with 2 refused and 3 warned show 10, 8, 2 and
  // 3.
  err << "ovra-calc: "
      << message(BatchText::Summary,
                 {std::to_string(t.rows), std::to_string(t.withResults),
                  std::to_string(t.withError), std::to_string(t.withWarnings), secondsSince(start)})
      << '\n';
  return status;
}

}  // namespace

Subcommand addBatchCommand(CLI::App& parent) {
  // Shared with the callback returned below: parsing and running both happen after this function
  // has returned, when a local object would be gone.
  auto options = std::make_shared<BatchOptions>();
  CLI::App* app = parent.add_subcommand("batch", "Run one calculation per row of a CSV file");
  app->add_option("input", options->input, "CSV file with a header row ('-': standard input)")
      ->required();
  app->add_option("-o,--output", options->output,
                  "output file, replaced only once the batch has finished (default: standard "
                  "output)");
  app->add_option("--delimiter", options->delimiter, "field delimiter, e.g. ';'")
      ->capture_default_str();
  CLI::Option* json =
      app->add_flag("--json", options->json, "write one JSON object per row instead of CSV");
  app->add_flag("--json-compact", options->jsonCompact,
                "the same with values by name, without the labels and units")
      ->excludes(json);
  app->add_option("--keep", options->keep.names,
                  "copy this column to the output unread (an id, a name, notes); repeatable");
  app->add_flag("--keep-unknown", options->keep.unknown,
                "copy every column that is not the calculation's to the output unread");
  // The range applies to a value the user gives, so --jobs 0 is refused; the 0 that means one per
  // core comes only from leaving the option out.
  app->add_option(
         "-j,--jobs", options->jobs,
         "rows calculated side by side (default and most: one per core); the output is the same")
      ->check(CLI::Range(1u, kMaxJobs));
  app->footer(
      "Columns: function, formula, mode and the inputs of the calculation commands "
      "(diameter, roughness, manning, slope, filling, viscosity, flow, sewer-type, "
      "min-shear), in any case. An empty cell is a value not given; each function but "
      "flow-rate needs its target (flow, or min-shear for critical-slope). Any other column "
      "is refused unless --keep or --keep-unknown copies it to the output; the out-*, "
      "messages and error columns of an earlier output are replaced.");
  return {app,
          [options](std::ostream& out, std::ostream& err) { return runBatch(*options, out, err); }};
}

}  // namespace ovra::cli
