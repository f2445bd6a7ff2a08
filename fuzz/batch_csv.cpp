// The batch of the command-line calculator on any file. The first byte picks the delimiter,
// the output form and one or two threads, the rest becomes the file. The CSV reader delivers
// records within its field limits or raises CsvError; records of several fields written back by the
// CSV writer read back the same; and `ovra-calc batch` on the file exits 0, 1 or 2 with one output
// row per input row it read, in CSV that reads back as records of the header's width, or in JSON
// lines that each parse as an object.

#include <sys/mman.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_columns.h"
#include "cli/command_line.h"
#include "cli/csv_reader.h"
#include "fuzz/fuzz_support.h"
#include "records/batch_row.h"
#include "records/csv_writer.h"

namespace ovra::fuzz {
namespace {

using cli::CsvError;
using cli::CsvReader;

constexpr char kDelimiters[] = {',', ';', '\t', '|', ' ', ':'};
constexpr std::size_t kMaxBatchRows = 16;  // keeps every input well under a second
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Records {
  std::vector<std::vector<std::string>> fields;
  bool malformed = false;  // the reader raised CsvError after the records above
};

// Reads `text` as a file with the CSV reader, checking its limits on the way.
Records readRecords(std::string_view text, char delimiter) {
  Records records;
  std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
  if (in == nullptr) in = std::fopen("/dev/null", "rb");  // fmemopen refuses 0 bytes
  {
    CsvReader reader(in, delimiter);
    try {
      for (std::vector<std::string> fields; reader.next(fields);) {
        check(fields.size() <= CsvReader::kMaxFields, "a record over the field limit", text);
        check(reader.fieldCount() == fields.size() ||
                  (fields.size() == CsvReader::kMaxFields && reader.fieldCount() > fields.size()),
              "the field count does not match the fields", text);
        for (const std::string& field : fields)
          check(field.size() <= CsvReader::kMaxFieldBytes, "a field over the size limit", text);
        check(reader.bytesRead() <= text.size(), "read more bytes than the file has", text);
        records.fields.push_back(std::move(fields));
      }
    } catch (const CsvError&) {
      records.malformed = true;
    }
  }
  std::fclose(in);
  return records;
}

// The records of two fields or more: the only kind the batch writes. (A lone empty field
// is written as a blank line, which a reader skips.)
std::vector<std::vector<std::string>> recordsOfSeveralFields(
    const std::vector<std::vector<std::string>>& records) {
  std::vector<std::vector<std::string>> several;
  for (const auto& record : records)
    if (record.size() >= 2) several.push_back(record);
  return several;
}

std::string writeRecords(const std::vector<std::vector<std::string>>& records, char delimiter) {
  std::ostringstream out;
  records::CsvWriter writer(out, delimiter);
  for (const auto& record : records)
    writer.write(std::vector<std::string_view>(record.begin(), record.end()));
  return out.str();
}

// A real file holding the bytes, as the batch reads its input by path.
class InputFile {
 public:
  InputFile() : fd_(memfd_create("batch.csv", 0)) {
    check(fd_ >= 0, "cannot create the input file", "memfd_create");
  }
  ~InputFile() { close(fd_); }

  std::string write(std::string_view bytes) {
    check(ftruncate(fd_, 0) == 0 &&
              pwrite(fd_, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()),
          "cannot write the input file", "memfd");
    return "/proc/self/fd/" + std::to_string(fd_);
  }

 private:
  int fd_;
};

// The CSV output: the header of the file's columns and the results, then a record of the
// same width per row read.
void checkCsvOutput(const std::string& out, char delimiter, std::vector<std::string> header,
                    std::size_t rows, std::string_view text) {
  const Records output = readRecords(out, delimiter);
  check(!output.malformed, "the batch wrote CSV that does not read back", out);
  if (!header.empty() && header[0].starts_with(kByteOrderMark))
    header[0].erase(0, kByteOrderMark.size());
  // Columns an earlier output wrote are replaced, not repeated.
  std::erase_if(header, [](const std::string& name) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.starts_with("out-") || lower == "messages" || lower == "error";
  });
  for (std::string& name : records::resultColumnNames()) header.push_back(std::move(name));
  check(!output.fields.empty() && output.fields[0].size() == header.size(),
        "the output header is not the input's columns and the results", text);
  check(output.fields.size() == rows + 1, "not one output row per input row", text);
  for (const auto& record : output.fields)
    check(record.size() == header.size(), "an output row of another width", text);
}

void checkJsonOutput(const std::string& out, std::size_t rows, std::string_view text) {
  std::istringstream lines(out);
  std::size_t row = 0;
  for (std::string line; std::getline(lines, line);) {
    ++row;
    const auto json = nlohmann::json::parse(line, nullptr, false);
    check(json.is_object() && json.value("row", 0u) == row && json.contains("error"),
          "a JSON line that is not the row's object", line);
  }
  check(row == rows, "not one JSON line per input row", text);
}

void checkBatch(std::string_view text, char delimiter, bool json, bool threaded,
                const Records& records) {
  static InputFile file;
  const std::string path = file.write(text);
  const std::string delimiterText(1, delimiter);
  // Every column a header may name is copied, so that the rows run whatever it holds.
  std::vector<const char*> argv = {"ovra-calc",      "batch",       path.c_str(),
                                   "--keep-unknown", "--delimiter", delimiterText.c_str()};
  if (json) argv.push_back("--json");
  argv.push_back("--jobs");
  argv.push_back(threaded ? "2" : "1");
  std::ostringstream out, err;
  const int status = cli::runCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
  check(status >= 0 && status <= 2, "the batch exited with another status", text);
  if (out.str().empty() && (json || status == 2)) return;  // refused header, or no rows in JSON
  check(!records.fields.empty(), "output for a file without a header", text);
  const std::size_t rows = records.fields.size() - 1;
  check((status == 2) == records.malformed, "a malformed file did not exit with 2", text);
  if (json)
    checkJsonOutput(out.str(), rows, text);
  else
    checkCsvOutput(out.str(), delimiter, records.fields[0], rows, text);
}

void checkInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const char delimiter = kDelimiters[data[0] % std::size(kDelimiters)];
  const bool json = (data[0] & 0x80) != 0;
  const bool threaded = (data[0] & 0x40) != 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  const Records records = readRecords(text, delimiter);
  const auto written = recordsOfSeveralFields(records.fields);
  const Records again = readRecords(writeRecords(written, delimiter), delimiter);
  check(!again.malformed && again.fields == written,
        "records written by the CSV writer read back differently", text);
  if (records.fields.size() <= kMaxBatchRows + 1)
    checkBatch(text, delimiter, json, threaded, records);
}

}  // namespace
}  // namespace ovra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ovra::fuzz::checkInput(data, size);
  return 0;
}
