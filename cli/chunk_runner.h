#pragma once
// A piece of a batch's input and what runs it: a thread parses the chunk's records, runs
// each row on its own panels and formats the rows' output into the chunk.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/batch_columns.h"
#include "cli/batch_output.h"
#include "cli/batch_row_numbers.h"
#include "cli/batch_runner.h"
#include "cli/batch_timeline.h"
#include "cli/csv_chunker.h"
#include "cli/csv_reader.h"

namespace ovra::cli {

// A piece of the file and, once a thread has run it, its output.
struct Chunk {
  std::uint64_t sequence = 0;  // from 0, in file order
  CsvChunk input;
  std::string text;
  RowTally tally;
  std::optional<CsvError> malformed;
  std::uint64_t oddLine = 0;
  std::string oddByte;
  bool done = false;

  // Where in the file the chunk's bytes end, for the progress shown.
  std::uint64_t inputEnd() const { return input.start.byte + input.bytes.size(); }
};

// What a thread keeps from chunk to chunk: its rows' output and the records of a chunk.
class ChunkRunner {
 public:
  ChunkRunner(const BatchColumns& columns, const BatchSettings& settings, RowNumbers& numbers,
              BatchTimeline::Thread* timeline);

  void run(Chunk& chunk);
  BatchTimeline::Thread* timeline() const { return timeline_; }

 private:
  std::size_t parse(Chunk& chunk);
  void runNumbered(Chunk& chunk, std::size_t rows);

  BatchTimeline::Thread* timeline_;
  char delimiter_;
  bool json_;
  BatchOutput output_;
  RowNumbers& numbers_;
  std::vector<std::vector<std::string>> records_;
  std::vector<std::size_t> counts_;
};

}  // namespace ovra::cli
