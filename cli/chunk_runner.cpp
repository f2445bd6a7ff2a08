#include "cli/chunk_runner.h"

#include <algorithm>

#include "cli/text_bytes.h"

namespace ovra::cli {
namespace {

void noteOddBytes(const CsvReader& reader, const std::vector<std::string>& cells, Chunk& chunk) {
  const auto odd =
      std::find_if_not(cells.begin(), cells.end(), [](auto& c) { return isPlainText(c); });
  if (odd == cells.end()) return;
  chunk.oddLine = reader.recordLine();
  chunk.oddByte = firstEscapedByte(*odd);
}

// A long cell's buffer is let go, so that what a thread keeps stays small.
void release(std::vector<std::string>& cells) {
  constexpr std::size_t kKeptCellBytes = 256;
  for (std::string& cell : cells)
    if (cell.capacity() > kKeptCellBytes) std::string().swap(cell);
}

}  // namespace

ChunkRunner::ChunkRunner(const BatchColumns& columns, const BatchSettings& settings,
                         RowNumbers& numbers, BatchTimeline::Thread* timeline)
    : timeline_(timeline),
      delimiter_(settings.delimiter),
      json_(settings.json != JsonForm::None),
      output_(settings.delimiter, settings.json, columns),
      numbers_(numbers) {}

void ChunkRunner::run(Chunk& chunk) {
  chunk.text.clear();
  chunk.tally = {};
  chunk.malformed.reset();
  chunk.oddLine = 0;
  std::size_t rows = 0;
  {
    TimedStep timed(timeline_, BatchTimeline::Step::Parse);
    rows = parse(chunk);
  }
  TimedStep timed(timeline_, BatchTimeline::Step::Run);
  if (json_) {
    // Only JSON lines carry row numbers: a count that no chunk asks for would be kept for
    // the whole batch.
    numbers_.count(chunk.sequence, rows);
    runNumbered(chunk, rows);
  } else {  // CSV rows carry no number
    for (std::size_t i = 0; i < rows; ++i)
      output_.writeRow(0, records_[i], counts_[i], chunk.text, chunk.tally);
  }
  for (std::size_t i = 0; i < rows; ++i) release(records_[i]);
}

std::size_t ChunkRunner::parse(Chunk& chunk) {
  CsvReader reader(chunk.input.bytes, delimiter_, chunk.input.start, chunk.input.endsFile);
  std::size_t rows = 0;
  try {
    for (;; ++rows) {
      if (rows == records_.size()) {
        records_.emplace_back();
        counts_.emplace_back();
      }
      if (!reader.next(records_[rows])) break;
      counts_[rows] = reader.fieldCount();
      if (chunk.oddLine == 0) noteOddBytes(reader, records_[rows], chunk);
    }
  } catch (const CsvError& error) {
    chunk.malformed = error;
  }
  return rows;
}

// A JSON line begins with its row's number, known once the chunks before are counted. They
// were handed out first, so their parses, a small part of each chunk's work, are done by now
// or nearly: the rows are numbered as they run, in the chunk's text itself.
void ChunkRunner::runNumbered(Chunk& chunk, std::size_t rows) {
  const std::uint64_t firstRow = numbers_.firstRowOf(chunk.sequence);
  for (std::size_t i = 0; i < rows; ++i)
    output_.writeRow(firstRow + i, records_[i], counts_[i], chunk.text, chunk.tally);
}

}  // namespace ovra::cli
