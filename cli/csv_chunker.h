#pragma once
// Cuts the rest of a CSV file into chunks of whole records, so that threads can parse and
// run them side by side. The cuts fall after a line break outside quotes: a quote opens or
// closes a quoted field (a doubled quote inside one closes and opens it again), which is all
// a scan needs to know of well-formed CSV. Where a file is malformed, the records up to the
// fault are cut as a reader would read them, and that reader finds the fault.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "cli/csv_reader.h"

namespace ovra::cli {

struct CsvChunk {
  std::string bytes;  // whole records, or the rest of the file, or a record cut as too long
  CsvPosition start;
  bool endsFile = false;
};

class CsvChunker {
 public:
  // A chunk is cut at the first record boundary past this many bytes.
  static constexpr std::size_t kChunkBytes = 16 << 10;

  // The file `in` (not owned) goes on after `unparsed`, which begins at `start` between two
  // records, as a reader leaves them after the header.
  CsvChunker(std::FILE* in, std::string_view unparsed, CsvPosition start);

  // The next chunk into `chunk`, whose buffer is reused; false once the file is cut up, or
  // reading it failed (`readError`). A record longer than CsvReader::kMaxRecordBytes comes
  // as a chunk cut before its end, whose reader refuses it.
  bool next(CsvChunk& chunk);
  std::uint64_t bytesRead() const { return bytesRead_; }
  // Why the file could not be read on, after the chunks before the failure.
  const std::optional<std::string>& readError() const { return readError_; }
  // Where the bytes not yet cut begin.
  CsvPosition position() const { return carryStart_; }

 private:
  void readMore();
  void scan();
  void cut(std::size_t bytes, CsvChunk& chunk);

  std::FILE* in_;
  std::string carry_;  // read, not yet cut
  CsvPosition carryStart_;
  std::size_t scanned_ = 0;       // of `carry_`
  std::size_t lastBoundary_ = 0;  // just after the last record boundary in `carry_`, or 0
  bool inQuotes_ = false;
  bool atEnd_ = false;
  std::uint64_t bytesRead_ = 0;
  std::optional<std::string> readError_;
};

}  // namespace ovra::cli
