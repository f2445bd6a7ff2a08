// Chunks of whole records read by a reader each give what one reader of the whole file
// gives: the same records on the same lines, and the same fault in the same place.

#include <gtest/gtest.h>

#include <optional>

#include "cli/csv_chunker.h"

namespace ovra::cli {
namespace {

// What one pass over a text gave, in a form that lets two ways of reading be compared. `fault`
// stays empty when the text was read to its end, and the three positions then stay 0.
struct Reading {
  std::vector<std::vector<std::string>> records;
  std::vector<std::uint64_t> lines;
  std::optional<CsvError::Fault> fault;
  std::uint64_t faultRecord = 0, faultLine = 0, faultColumn = 0;
  // Counted by readInChunks alone; readWhole leaves it at 0.
  std::size_t chunks = 0;

  // A reader counts records from its own start, so the records read before it are added: a fault
  // in record 3 of a chunk that follows 5000 records becomes 5003. The line needs no such shift,
  // as each chunk's reader is given the chunk's start.
  void note(const CsvError& error, std::uint64_t recordsBefore) {
    fault = error.fault;
    faultRecord = error.record + recordsBefore;
    faultLine = error.line;
    faultColumn = error.column;
  }
};

// Reads records from `reader` into `reading` until the end or a fault.
bool readAll(CsvReader& reader, Reading& reading, std::uint64_t recordsBefore) {
  try {
    for (std::vector<std::string> fields; reader.next(fields);) {
      reading.records.push_back(fields);
      // Asked for right after next(), while it still refers to the record just stored.
      reading.lines.push_back(reader.recordLine());
    }
    return true;
  } catch (const CsvError& error) {
    // Records read before the fault stay in `reading`, so they are compared too.
    reading.note(error, recordsBefore);
    return false;
  }
}

Reading readWhole(const std::string& text, char delimiter) {
  std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
  Reading reading;
  {
    // The inner block ends the reader before its stream is closed.
    CsvReader reader(in, delimiter);
    readAll(reader, reading, 0);
  }
  std::fclose(in);
  return reading;
}

// The header by a reader of the file, the rest chunk by chunk, as a batch reads them.
Reading readInChunks(const std::string& text, char delimiter) {
  std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
  Reading reading;
  CsvReader header(in, delimiter);
  std::vector<std::string> fields;
  if (!header.next(fields)) ADD_FAILURE() << "no header";
  reading.records.push_back(fields);
  reading.lines.push_back(header.recordLine());
  // The header's reader may have taken more from the stream than the header itself. The chunker
  // therefore gets those unparsed bytes and their position along with the stream; starting from
  // the stream alone would lose them.
  CsvChunker chunker(in, header.unparsed(), header.position());
  for (CsvChunk chunk; chunker.next(chunk);) {
    ++reading.chunks;
    // Each chunk has a new reader, so nothing carries over but the start position. `endsFile`
    // tells it whether the end of the bytes is also the end of the file, which matters for a last
    // record without a line break.
    CsvReader reader(chunk.bytes, delimiter, chunk.start, chunk.endsFile);
    // The size is taken before the call, so it counts the header and the earlier chunks but not
    // this one. Reading stops at the first fault, as it does in readWhole.
    if (!readAll(reader, reading, reading.records.size())) break;
  }
  std::fclose(in);
  return reading;
}

struct ChunkCase {
  const char* name;
  std::string text;
  char delimiter = ',';
};

// Keeps gtest from printing the case's bytes when a test fails.
void PrintTo(const ChunkCase& c, std::ostream* os) { *os << c.name; }

// `count` records made by `record(i)` after a header, enough for many chunks.
template <typename Record>
std::string file(int count, Record record, std::string header = "id,a,b\n") {
  std::string text = std::move(header);
  // `i` starts at 0 after the header, so record(i) is record i + 2 of the file where each call
  // makes one record.
  for (int i = 0; i < count; ++i) text += record(i);
  return text;
}

std::string n(int i) { return std::to_string(i); }

// Varying lengths, such as the i % 37 letters in the quoted case, move the places where a chunk
// could end. In HeaderCrLfSplitByTheBlock "id," is 3 bytes and the x's are 65536 - 4 = 65532, so
// the CR is byte 65536 and the LF the first of the next block. FieldPastItsLimit needs only 20
// records, as one field alone is a byte over the reader's limit.
const ChunkCase kCases[] = {
    {"PlainLines", file(20000, [](int i) { return n(i) + ",x,y\n"; })},
    {"QuotedLineBreaksAndQuotes",
     file(20000,
          [](int i) {
            return n(i) + ",\"two\nlines, " + std::string(i % 37, 'q') + "\",\"say \"\"hi\"\"\"\n";
          })},
    {"WindowsLineEnds", file(
                            20000, [](int i) { return n(i) + ",\"a\r\nb\",c\r\n"; }, "id,a,b\r\n")},
    {"MixedLineEnds",
     file(20000, [](int i) { return n(i) + (i % 3   ? ",a\r\n"
                                            : i % 2 ? ",b\r"
                                                    : ",c\n"); })},
    // The header's CR ends the first block of the file, its LF begins the next.
    {"HeaderCrLfSplitByTheBlock", file(
                                      20000, [](int i) { return n(i) + ",a,b\r\n"; },
                                      "id," + std::string((1 << 16) - 4, 'x') + "\r\n")},
    {"CarriageReturnsOnly", file(
                                20000, [](int i) { return n(i) + ",a,b\r"; }, "id,a,b\r")},
    {"BlankAndBlanksOnlyLines",
     file(20000, [](int i) { return n(i) + ",a,b\n" + (i % 3 ? "\n" : "  \t\n"); })},
    {"NoFinalLineBreak", file(20000, [](int i) { return (i ? "\n" : "") + n(i) + ",a,b"; })},
    {"SpaceDelimiter", file(20000, [](int i) { return n(i) + " a  b\n" + (i % 5 ? "" : "  \n"); }),
     ' '},
    {"QuoteInAnUnquotedField",
     file(20000, [](int i) { return n(i) + (i == 15000 ? ",a\"b,c\n" : ",a,b\n"); })},
    {"TextAfterAClosingQuote",
     file(20000, [](int i) { return n(i) + (i == 12345 ? ",\"a\"b,c\n" : ",\"a\",b\n"); })},
    {"UnclosedQuoteNearTheEnd",
     file(20000, [](int i) { return n(i) + (i == 19990 ? ",\"a,b\n" : ",a,b\n"); })},
    {"UnclosedQuoteEarlyInALongFile",
     file(200000, [](int i) { return n(i) + (i == 10 ? ",\"a,b\n" : ",a,b\n"); })},
    {"FieldPastItsLimit",
     file(20,
          [](int i) {
            return n(i) + (i == 7 ? "," + std::string(CsvReader::kMaxFieldBytes + 1, 'x') : ",a") +
                   ",b\n";
          })},
};

class CsvChunks : public testing::TestWithParam<ChunkCase> {};

TEST_P(CsvChunks, ReadAsTheWholeFileReads) {
  const ChunkCase& c = GetParam();
  const Reading whole = readWhole(c.text, c.delimiter);
  const Reading chunked = readInChunks(c.text, c.delimiter);
  // A text that fitted into one chunk would never test a boundary, so a new case has to be long
  // enough for two.
  EXPECT_GT(chunked.chunks, 1u);
  // Has to stop the test on a mismatch, since the loop indexes both readings by the size of one.
  ASSERT_EQ(chunked.records.size(), whole.records.size());
  for (std::size_t i = 0; i < whole.records.size(); ++i) {
    // Stops at the first difference; after one record is split wrongly, thousands of later ones
    // could differ too.
    ASSERT_EQ(chunked.records[i], whole.records[i]) << "record " << i + 1;
    ASSERT_EQ(chunked.lines[i], whole.lines[i]) << "record " << i + 1;
  }
  // Cases without a fault pass through here as well: both sides are then empty, with positions of
  // 0, so a fault seen by only one way of reading fails.
  EXPECT_EQ(chunked.fault, whole.fault);
  EXPECT_EQ(chunked.faultRecord, whole.faultRecord);
  EXPECT_EQ(chunked.faultLine, whole.faultLine);
  EXPECT_EQ(chunked.faultColumn, whole.faultColumn);
}

INSTANTIATE_TEST_SUITE_P(CsvChunker, CsvChunks, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ovra::cli
