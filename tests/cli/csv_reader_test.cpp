// The CSV reader over libcsv: records as a spreadsheet writes them, in blocks of any size.

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <sstream>

#include "cli/csv_reader.h"
#include "records/csv_writer.h"

namespace ovra::cli {
namespace {

using Records = std::vector<std::vector<std::string>>;

Records read(const std::string& text, char delimiter = ',') {
  std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
  Records result;
  try {
    CsvReader reader(in, delimiter);
    for (std::vector<std::string> fields; reader.next(fields);) result.push_back(fields);
  } catch (...) {
    std::fclose(in);
    throw;
  }
  std::fclose(in);
  return result;
}

struct ReadCase {
  const char* name;
  std::string text;
  Records expected;
};

// Test names carry the case name; no byte dump of the case.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

const ReadCase kReadCases[] = {
    {"PlainRecords", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
    {"WindowsLineEnds", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
    {"NoFinalLineEnd", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
    {"BlankLinesSkipped", "a\n\n\r\n1\n", {{"a"}, {"1"}}},
    {"EmptyCells", "a,,b,\n", {{"a", "", "b", ""}}},
    {"QuotedDelimiterQuoteAndLineBreak",
     "\"x,y\",\"say \"\"hi\"\"\",\"two\nlines\"\n",
     {{"x,y", "say \"hi\"", "two\nlines"}}},
    // The batch copies some columns byte for byte and trims the others itself.
    {"BlanksAroundUnquotedCellsKept", " 300 ,\t5\n", {{" 300 ", "\t5"}}},
};

class CsvRead : public testing::TestWithParam<ReadCase> {};

TEST_P(CsvRead, GivesTheRecords) { EXPECT_EQ(read(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(CsvReader, CsvRead, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Lines as an editor counts them: a carriage return alone ends one, and a CR LF that a
// block boundary cuts in two ends one line, not two.
TEST(CsvReader, CountsLinesEndedByACarriageReturnAloneOrByACrLfAcrossBlocks) {
  const auto lineOfLast = [](const std::string& text) {
    std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
    CsvReader reader(in, ',');
    std::uint64_t line = 0;
    for (std::vector<std::string> fields; reader.next(fields);) line = reader.recordLine();
    std::fclose(in);
    return line;
  };
  EXPECT_EQ(lineOfLast("a\rb\rc\r"), 3u);
  std::string cut(65535, 'x');  // the CR is the last byte of the first block
  cut += "\r\nnext\r\n";
  EXPECT_EQ(lineOfLast(cut), 2u);
}

TEST(CsvReader, RecordsAcrossBlockBoundariesStayWhole) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "flow-rate," + std::to_string(i) + "\n";
  const Records records = read(text);
  ASSERT_EQ(records.size(), 20000u);
  for (int i = 0; i < 20000; ++i) ASSERT_EQ(records[i][1], std::to_string(i));
}

// Later blocks reuse the fields of records already read: none of a longer record's fields,
// nor of a long field's text, may show through in a shorter one.
TEST(CsvReader, ReusedRecordsHoldOnlyTheirOwnFields) {
  Records expected;
  std::string text;
  for (int i = 0; i < 20000; ++i) {
    std::vector<std::string> record;
    for (int field = 0; field <= i % 5; ++field)
      record.push_back(i % 7 == 0 ? std::string(300, 'a' + field) : std::to_string(i * 10 + field));
    if (i % 11 == 0) record.back().clear();
    for (std::size_t f = 0; f < record.size(); ++f) text += (f > 0 ? "," : "") + record[f];
    text += '\n';
    if (record.size() == 1 && record[0].empty()) continue;  // a blank line is no record
    expected.push_back(record);
  }
  const Records records = read(text);
  ASSERT_EQ(records.size(), expected.size());
  for (std::size_t i = 0; i < records.size(); ++i) ASSERT_EQ(records[i], expected[i]) << i;
}

TEST(CsvReader, SemicolonDelimiter) { EXPECT_EQ(read("a;b,c\n", ';'), (Records{{"a", "b,c"}})); }

TEST(CsvReader, QuoteInsideAnUnquotedCellIsMalformed) {
  EXPECT_THROW(read("a,b\n1,2\"3\n"), CsvError);
}

TEST(CsvReader, UnclosedQuoteIsMalformed) { EXPECT_THROW(read("a,\"b\n"), CsvError); }

TEST(CsvReader, RunawayFieldIsRefusedWithoutGrowingWithoutBound) {
  const std::string text = "a,\"" + std::string(CsvReader::kMaxFieldBytes + 10, 'x') + "\"\n";
  try {
    read(text);
    FAIL() << "no error";
  } catch (const CsvError& error) {
    EXPECT_NE(std::string(error.what()).find("longer than"), std::string::npos) << error.what();
  }
}

TEST(CsvReader, EveryFieldOfAWideRecordIsKept) {
  const std::string text = std::string(1000, ',') + "\n";
  std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
  CsvReader reader(in, ',');
  std::vector<std::string> fields;
  ASSERT_TRUE(reader.next(fields));
  EXPECT_EQ(fields.size(), 1001u);
  EXPECT_EQ(reader.fieldCount(), 1001u);
  std::fclose(in);
}

// Fields each under their limit that together pass the record's: refused where the record
// begins, however many threads read the file.
TEST(CsvReader, RecordPastItsLimitIsRefused) {
  const std::string field(CsvReader::kMaxFieldBytes - 10, 'x');
  std::string text = "a,b\n1,2\n";
  for (std::size_t bytes = 0; bytes <= CsvReader::kMaxRecordBytes; bytes += field.size() + 1)
    text += field + ",";
  text += "\n";
  try {
    read(text);
    FAIL() << "no error";
  } catch (const CsvError& error) {
    EXPECT_EQ(error.fault, CsvError::Fault::RecordTooLong);
    EXPECT_EQ(error.record, 3u);
    EXPECT_EQ(error.line, 3u);
  }
}

// The records libcsv itself gives for `text` with the reader's options, up to its first
// fault; true in `failed` when there is one.
Records libcsvRecords(const std::string& text, char delimiter, bool& failed) {
  struct Collector {
    Records records;
    std::vector<std::string> fields;
  } collector;
  csv_parser parser;
  csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
  csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
  csv_set_space_func(&parser, [](unsigned char) { return 0; });
  const auto onField = [](void* data, std::size_t length, void* self) {
    static_cast<Collector*>(self)->fields.emplace_back(static_cast<const char*>(data), length);
  };
  const auto onRecordEnd = [](int, void* self) {
    auto& c = *static_cast<Collector*>(self);
    c.records.push_back(std::move(c.fields));
    c.fields.clear();
  };
  failed = csv_parse(&parser, text.data(), text.size(), onField, onRecordEnd, &collector) !=
               text.size() ||
           csv_fini(&parser, onField, onRecordEnd, &collector) != 0;
  csv_free(&parser);
  return collector.records;
}

// Plain lines are split without libcsv: mixed with quoted, multi-line, blank, blanks-only and
// malformed records, line ends of every kind and both delimiters, the records are libcsv's.
TEST(CsvReader, GivesTheRecordsLibcsvGivesForAnyMixOfLines) {
  const std::string pieces[] = {"a", "bc", " ", "\t", ",", ";", "\"", "\"\"", "\n", "\r\n", "\r"};
  std::mt19937 random(1225);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1), length(0, 60);
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    for (std::size_t n = length(random); n > 0; --n) text += pieces[piece(random)];
    const char delimiter = i % 2 ? ',' : ';';
    bool libcsvFailed = false;
    const Records expected = libcsvRecords(text, delimiter, libcsvFailed);
    Records got;
    bool failed = false;
    try {
      got = read(text, delimiter);
    } catch (const CsvError&) {
      failed = true;
    }
    ASSERT_EQ(failed, libcsvFailed) << text;
    if (!failed) {
      ASSERT_EQ(got, expected) << text;
    }
  }
}

TEST(CsvWriter, QuotesOnlyWhatNeedsItAndReadsBack) {
  std::ostringstream out;
  records::CsvWriter writer(out, ',');
  writer.write({"plain", "a,b", "say \"hi\"", "two\nlines", " padded", ""});
  const std::string text = out.str();
  EXPECT_EQ(text, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\" padded\",\n");
  EXPECT_EQ(read(text), (Records{{"plain", "a,b", "say \"hi\"", "two\nlines", " padded", ""}}));
}

// Long fields are looked at eight bytes at a time: a byte that needs quotes is found at every
// place of a word and of the tail after the last whole word, for each delimiter.
TEST(CsvWriter, FindsAQuotedByteAtAnyPlaceOfALongField) {
  for (const char delimiter : {',', ';', '\t'})
    for (std::size_t length = 1; length <= 40; ++length) {
      const std::string plain(length, 'x');
      std::string line;
      records::CsvWriter(delimiter).append({plain}, line);
      ASSERT_EQ(line, plain + "\n");
      for (const char special : {delimiter, '"', '\n', '\r'})
        for (std::size_t at = 0; at < length; ++at) {
          std::string field = plain;
          field[at] = special;
          line.clear();
          records::CsvWriter(delimiter).append({field}, line);
          ASSERT_EQ(line.front(), '"') << delimiter << ' ' << length << ' ' << at;
        }
    }
}

}  // namespace
}  // namespace ovra::cli
