// Batch runs: one output row per input row, bad rows explained in their own row, files
// refused before anything is written.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_test_support.h"

namespace ovra::cli {
namespace {

using namespace std::string_view_literals;

// Feeds small CSV files to the batch command and checks exit status, output and standard error
// together. Each test writes its input into a temporary folder, calls runInProcess, then takes CSV
// apart with records, or JSON and messages with lines. The status separates the outcomes: 0 when
// the rows ran, 1 when the batch finished with failed rows, 2 when it refused the file or stopped
// inside it. Two tables of cases cover status 2: a refused file leaves no output, a malformed
// record keeps the rows before it. The mixed input below serves three tests, so changing a row
// there shifts the counts and indexes they expect.
const char* const kMixed =
    "function,formula,mode,diameter,slope,filling,flow\n"
    "flow-rate,,,400,3.5,60,\n"
    "volume,,,,,,\n"
    "diameter,ms,,,5,80,50\n"
    "flow-rate,,,4OO,,,\n"
    "filling,,,300,5,,5000\n"
    "slope,,simple,300,,50,20\n"
    "\n"
    "flow-rate,pc,detailed,500,2,50\n"
    "critical-slope,,,300,,50,\n"
    "diameter,,,,5,80,\n";

class Batch : public testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so tests can reuse names such as in.csv
  // without sharing files.
  TempDir dir;
};

// Row i of the output answers the i-th non-blank data row of the input. Rows 1 and 3 succeed; the
// other seven each fail for a different cause, so a failure that ended the run early or leaked
// into the next row would show.
TEST_F(Batch, MixedRowsGiveOneOutputRowEachWithTheBadOnesExplained) {
  const auto in = dir.file("in.csv", kMixed);
  const auto out = dir.path("out.csv");
  const auto run = runInProcess({"batch", in.string(), "-o", out.string()});
  EXPECT_EQ(run.status, 1);  // some rows failed; the batch went on
  const auto rows = records(readFile(out));
  ASSERT_EQ(rows.size(), 10u);  // the header and nine rows; the blank line is no row
  const auto& header = rows[0];
  // Result columns are looked up by name, since their position depends on how many input columns
  // come before them.
  const std::size_t flow = column(header, "out-flow"), error = column(header, "error");
  const std::size_t diameter = column(header, "out-diameter");
  EXPECT_EQ(rows[1][flow], "95.1");
  EXPECT_EQ(rows[1][error], "");
  // rfind with position 0 can match only at the start, so this tests a prefix and leaves the rest
  // of the message free.
  EXPECT_EQ(rows[2][error].rfind("unknown function 'volume'", 0), 0u);
  EXPECT_EQ(rows[3][diameter], "254");
  // The cell holds the digit 4 and two capital letters O, not zeros. It has to be refused whole,
  // not read as 4.
  EXPECT_EQ(rows[4][error], "diameter: '4OO' is not a number (a dot for decimals, no grouping)");
  EXPECT_EQ(rows[5][error].rfind("solution isn't possible!", 0), 0u);
  // A calculation without a solution leaves its result cell empty, so no number stands beside the
  // error.
  EXPECT_EQ(rows[5][flow], "");
  EXPECT_EQ(rows[6][error], "slope is not available in simple mode");
  EXPECT_EQ(rows[7][error], "the row has 6 fields, the header 7");
  // A target left to a default would give a number nobody asked about.
  EXPECT_EQ(rows[8][error], "critical-slope needs a value in the min-shear column");
  EXPECT_EQ(rows[8][column(header, "out-critical-slope")], "");
  EXPECT_EQ(rows[9][error], "diameter needs a value in the flow column");
  EXPECT_EQ(rows[9][diameter], "");
  // Row 7 has only six fields, yet its output row must be as wide as the header, or its error
  // would land in the wrong column. The comparison with the input works by index only while
  // records skips the blank line as the batch does.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].size(), header.size()) << "row " << i;
    EXPECT_EQ(rows[i][0], records(kMixed)[i][0]) << "the input is repeated";
  }
}

// Each row leaves empty a cell that the other fills: diameter in the first, flow in the second. A
// value carried over from the row before would therefore change a result in one of the two orders.
TEST_F(Batch, RowsDoNotDependOnTheirOrder) {
  const std::string header = "function,diameter,flow,filling\n";
  const std::string rowA = "diameter,,75,50\n", rowB = "flow-rate,350,,80\n";
  const auto forward = dir.file("ab.csv", header + rowA + rowB);
  const auto backward = dir.file("ba.csv", header + rowB + rowA);
  const auto ab = records(runInProcess({"batch", forward.string()}).out);
  const auto ba = records(runInProcess({"batch", backward.string()}).out);
  ASSERT_EQ(ab.size(), 3u);
  ASSERT_EQ(ba.size(), 3u);
  EXPECT_EQ(ab[1], ba[2]);
  EXPECT_EQ(ab[2], ba[1]);
}

// The header has no diameter or slope, so the calculation runs on defaults for them, and warnings
// alone keep the status at 0. The output uses the input's delimiter, which is why records is given
// the semicolon too. Several messages share one cell, joined by a bar with a space on each side;
// the second search proves that WRN201 follows another message.
TEST_F(Batch, CommentsAndQuotedCellsSurviveTheDelimiter) {
  const auto in = dir.file("in.csv",
                           "function;roughness;filling\n"
                           "\"flow-rate\";4;97\n");
  const auto run = runInProcess({"batch", in.string(), "--delimiter", ";"});
  EXPECT_EQ(run.status, 0) << run.err;
  const auto rows = records(run.out, ';');
  ASSERT_EQ(rows.size(), 2u);
  const std::string messages = rows[1][column(rows[0], "messages")];
  EXPECT_NE(messages.find("[WRN204]"), std::string::npos) << messages;
  EXPECT_NE(messages.find(" | [WRN201]"), std::string::npos) << messages;
}

TEST_F(Batch, JsonLinesCarryTheRowTheInputAndTheOutcome) {
  const auto in = dir.file("in.csv", kMixed);
  const auto run = runInProcess({"batch", in.string(), "--json"});
  const auto out = lines(run.out);
  // Nine lines for nine rows: unlike the CSV form, JSON has no header line.
  ASSERT_EQ(out.size(), 9u);
  const auto first = nlohmann::json::parse(out[0]);
  EXPECT_EQ(first["row"], 1);
  // Input cells are compared as strings, because a cell such as 4OO must also be repeated although
  // it is no number.
  EXPECT_EQ(first["input"]["diameter"], "400");
  EXPECT_TRUE(first["error"].is_null());
  EXPECT_EQ(first["function"], "flow-rate");
  EXPECT_EQ(first["results"][0]["text"], "95.1");
  // The value keeps the full double, while the text beside it is rounded for display:
  // 95.0853994901146 against 95.1.
  EXPECT_EQ(first["results"][0]["value"], 95.0853994901146);
  const auto second = nlohmann::json::parse(out[1]);
  EXPECT_FALSE(second["error"].is_null());
  EXPECT_TRUE(second["function"].is_null());
  EXPECT_EQ(second["results"], nlohmann::json::array());
  // Refused or not, every line has the same members in the same order.
  const auto members = [](const std::string& line) {
    std::vector<std::string> keys;
    // ordered_json keeps the members as they stand in the line; plain json sorts them by key and
    // would hide a change of order.
    const auto object = nlohmann::ordered_json::parse(line);
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
  };
  for (std::size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(members(out[i]), members(out[0])) << "row " << i + 1;
    EXPECT_EQ(nlohmann::json::parse(out[i])["row"], i + 1);
  }
}

// A file that must be turned down before any row is computed, with a part of the message expected.
struct RefusedFile {
  const char* name;
  // A string_view with the sv suffix keeps its length past NUL bytes; a plain C string would end
  // at the first one and cut the UTF-16 and UTF-32 cases short.
  std::string_view content;
  const char* message;
};

// Test names carry the case name; no byte dump of the case.
void PrintTo(const RefusedFile& c, std::ostream* os) { *os << c.name; }

// The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so the two cases together check
// that the longer one is not taken for the shorter. Literals are split after a hex escape when the
// next letter is a hex digit: an f straight after \xFE would be read as part of the escape.
const RefusedFile kRefused[] = {
    {"MisspeltInput", "function,diamter\nflow-rate,300\n",
     "unknown column 'diamter': did you mean diameter?"},
    {"MisspeltFormula", "function,fromula\nflow-rate,ms\n", "did you mean formula?"},
    {"UnderscoreForDash", "function,sewer_type\ncritical-slope,1\n", "did you mean sewer-type?"},
    {"RepeatedColumn", "function,flow,flow\ndiameter,1,2\n", "'flow' appears more than once"},
    {"NoFunctionColumn", "diameter,slope\n300,5\n", "no 'function' column"},
    {"EmptyFile", "", "the file is empty"},
    {"UnclosedQuoteInHeader", "function,\"diameter\n",
     "row 0 from line 1: a quoted field is not closed"},
    {"Utf16",
     "\xFF\xFE"
     "f\0u\0n\0c\0t\0i\0o\0n\0\n\0"sv,
     "the file is UTF-16 text, not UTF-8"},
    {"Utf16WithoutMark", "f\0u\0n\0c\0t\0i\0o\0n\0\n\0"sv, "the file is UTF-16 text"},
    {"Latin1Header", "function,di\xE2metro\n", "the header is not UTF-8 text (byte \\xE2)"},
    {"Utf32",
     "\xFF\xFE\0\0"
     "f\0\0\0u\0\0\0n\0\0\0\n\0\0\0"sv,
     "the file is UTF-32 text, not UTF-8"},
    {"Utf32WithoutMark", "\0\0\0f\0\0\0u\0\0\0n\0\0\0\n"sv, "the file is UTF-32 text"},
    {"NulInAUtf8Header", "function,dia\0meter\nflow-rate,300\n"sv,
     "the header holds a NUL byte (in column 2)"},
    {"OnlyAByteOrderMark", "\xEF\xBB\xBF", "the file holds only a byte-order mark, no header"},
    {"AByteOrderMarkAndBlankLines", "\xEF\xBB\xBF\r\n\r\n",
     "the file holds only a byte-order mark, no header"},
};

class BatchRefusal : public testing::TestWithParam<RefusedFile> {};

TEST_P(BatchRefusal, ExitsTwoAndWritesNothing) {
  TempDir dir;
  const auto in = dir.file("in.csv", std::string(GetParam().content));
  const auto out = dir.path("out.csv");
  const auto run = runInProcess({"batch", in.string(), "-o", out.string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  // The file name must occur exactly once: the second search starts one character after the first
  // hit and has to fail.
  const auto named = run.err.find(in.filename().string());
  EXPECT_NE(named, std::string::npos) << run.err;
  EXPECT_EQ(run.err.find(in.filename().string(), named + 1), std::string::npos)
      << "the file is named twice: " << run.err;
  // Not even an empty output file may appear.
  EXPECT_FALSE(std::filesystem::exists(out));
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Batch, BatchRefusal, testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Batch, ByteOrderMarkBeforeTheHeaderIsAccepted) {
  const auto in = dir.file("in.csv",
                           "\xEF\xBB\xBF"
                           "function,diameter\nflow-rate,300\n");
  const auto run = runInProcess({"batch", in.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  // The output begins directly with the first column name, so the mark is neither copied nor taken
  // as part of that name.
  EXPECT_EQ(lines(run.out)[0].rfind("function,diameter,", 0), 0u);
}

// A file with a sound header whose fault lies in a later record, so that output has already begun
// when it is found.
struct MalformedFile {
  const char* name;
  const char* content;
  const char* message;  // where, then what
};

void PrintTo(const MalformedFile& c, std::ostream* os) { *os << c.name; }

// Rows are numbered as JSON numbers them (the header is row 0), lines and columns as an
// editor counts them.
const MalformedFile kMalformed[] = {
    {"QuoteInsideAField", "function,diameter\nflow-rate,300\nflow-rate,3\"00\n",
     "in.csv, row 2, line 3, column 12: a quote inside a field that does not start with one"},
    {"TextAfterAClosingQuote", "function,diameter\r\nflow-rate,\"300\"x\r\n",
     "in.csv, row 1, line 2, column 16: text after the closing quote of a field"},
    {"QuoteNeverClosed", "function,diameter\nflow-rate,300\n\nflow-rate,\"3\n\n00\n",
     "in.csv, row 2 from line 4: a quoted field is not closed before the end of the file"},
    {"LinesEndedByCarriageReturnsAlone", "function,diameter\rflow-rate,300\rflow-rate,3\"00\r",
     "in.csv, row 2, line 3, column 12: a quote inside a field that does not start with one"},
};

class BatchMalformed : public testing::TestWithParam<MalformedFile> {};

TEST_P(BatchMalformed, StopsWithWhereAndWhatAfterTheRowsBeforeIt) {
  TempDir dir;
  const auto in = dir.file("in.csv", GetParam().content);
  const auto run = runInProcess({"batch", in.string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("the output is incomplete"), std::string::npos) << run.err;
  const auto out = records(run.out);
  // The header plus the sound rows before the fault: none where the first row is the faulty one,
  // one in the other cases.
  EXPECT_EQ(out.size(), GetParam().name == std::string("TextAfterAClosingQuote") ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Batch, BatchMalformed, testing::ValuesIn(kMalformed),
                         [](const auto& info) { return std::string(info.param.name); });

// A NUL cut messages short and went raw into the CSV; a byte outside UTF-8 showed as
// garbage. Both are shown as \xNN in the calculation's columns and JSON, the row still runs,
// and standard error says once where the file stops being UTF-8 text. A copied column is
// the user's own and keeps its bytes.
TEST_F(Batch, BytesThatAreNotTextAreShownEscapedAndNamed) {
  // The NUL is added as a separate character because \0 followed by the digit 0 in one literal
  // would be a single octal escape, and the digit would be lost.
  const std::string content = std::string("function,diameter,name\nflow-rate,3") + '\0' +
                              "0,a\nflow-rate,300,Stra\xDF" + "e\n";
  const auto in = dir.file("in.csv", content);
  const auto csv = runInProcess({"batch", in.string(), "--keep", "name"});
  EXPECT_EQ(csv.status, 1);
  const auto rows = records(csv.out);
  ASSERT_EQ(rows.size(), 3u);
  const std::size_t error = column(rows[0], "error");
  EXPECT_EQ(rows[1][1], "3\\x000");
  EXPECT_EQ(rows[1][error],
            "diameter: '3\\x000' is not a number (a dot for decimals, no grouping)");
  EXPECT_EQ(rows[2][2],
            "Stra\xDF"
            "e");
  EXPECT_EQ(rows[2][error], "");
  EXPECT_NE(csv.err.find("in.csv, line 2: not UTF-8 text (byte \\x00)"), std::string::npos)
      << csv.err;

  const auto json = runInProcess({"batch", in.string(), "--json", "--keep", "name"});
  const auto out = lines(json.out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(out[0])["input"]["diameter"], "3\\x000");
  // JSON text has to be UTF-8, so here even the kept column is escaped, while the CSV above
  // carries its raw byte.
  EXPECT_EQ(nlohmann::json::parse(out[1])["input"]["name"], "Stra\\xDFe");
}

// Columns that are not inputs key the results to the network, when the user keeps them; an
// output can be run again and gives itself back.
TEST_F(Batch, OtherColumnsPassThroughAndAnOutputRunsAgainToItself) {
  // Header names and --keep names match whatever their case, and the output repeats the header's
  // own spelling.
  const auto in = dir.file("in.csv",
                           "id,Function,DIAMETER,roughness,slope,notes\n"
                           "MH-17,Flow-Rate,400,,3.5,\"by the school, east\"\n"
                           "MH-18,diameter,,0.25,5,\n");
  const auto first = dir.path("first.csv"), second = dir.path("second.csv");
  const std::vector<std::string> keep{"--keep", "id", "--keep", "NOTES"};
  std::vector<std::string> args{"batch", in.string(), "-o", first.string()};
  args.insert(args.end(), keep.begin(), keep.end());
  ASSERT_EQ(runInProcess(args).status, 1);
  const auto rows = records(readFile(first));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(
      std::vector<std::string>(rows[0].begin(), rows[0].begin() + 6),
      (std::vector<std::string>{"id", "Function", "DIAMETER", "roughness", "slope", "notes"}));
  EXPECT_EQ(rows[1][0], "MH-17");
  EXPECT_EQ(rows[1][5], "by the school, east");
  EXPECT_EQ(rows[1][3], "0.5");  // the default the calculation used, shown in its empty cell
  EXPECT_EQ(rows[1][column(rows[0], "out-flow")], "142.1");
  EXPECT_EQ(rows[2][0], "MH-18");
  EXPECT_EQ(rows[2][column(rows[0], "error")], "diameter needs a value in the flow column");

  // The first output becomes the input, now with result columns and the default 0.5 written out.
  // Equal bytes mean that those columns are replaced, not added again, and that the written
  // default computes as the empty cell did.
  args = {"batch", first.string(), "-o", second.string()};
  args.insert(args.end(), keep.begin(), keep.end());
  ASSERT_EQ(runInProcess(args).status, 1);
  EXPECT_EQ(readFile(second), readFile(first));
}

TEST_F(Batch, EndsWithAOneLineSummary) {
  const auto in = dir.file("in.csv", kMixed);
  const auto run = runInProcess({"batch", in.string(), "-o", dir.path("out.csv").string()});
  const auto err = lines(run.err);
  // With -o the results go to the file, and the summary is all that standard error holds.
  ASSERT_EQ(err.size(), 1u) << run.err;
  EXPECT_EQ(
      err[0].rfind("ovra-calc: rows: 9, with results: 2, with an error: 7, with warnings: 0; ", 0),
      0u)
      << err[0];
  // The running time differs from run to run, so only its unit at the end is checked.
  EXPECT_EQ(err[0].substr(err[0].size() - 2), " s");
}

}  // namespace
}  // namespace ovra::cli
