// Batch runs: one output row per input row, bad rows explained in their own row, files
// refused before anything is written.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/csv_reader.h"
#include "cli_test_support.h"

namespace ovra::cli {
namespace {

// The records of a CSV text, as a reader of the output sees them.
std::vector<std::vector<std::string>> records(const std::string& text, char delimiter = ',') {
  std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
  std::vector<std::vector<std::string>> result;
  {
    CsvReader reader(in, delimiter);
    for (std::vector<std::string> fields; reader.next(fields);) result.push_back(fields);
  }
  std::fclose(in);
  return result;
}

std::size_t column(const std::vector<std::string>& header, const std::string& name) {
  for (std::size_t i = 0; i < header.size(); ++i)
    if (header[i] == name) return i;
  ADD_FAILURE() << "no column " << name;
  return 0;
}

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
    "critical-slope,,,300,,50,\n";

class Batch : public testing::Test {
 protected:
  TempDir dir;
};

TEST_F(Batch, MixedRowsGiveOneOutputRowEachWithTheBadOnesExplained) {
  const auto in = dir.file("in.csv", kMixed);
  const auto out = dir.path("out.csv");
  const auto run = runInProcess({"batch", in.string(), "-o", out.string()});
  EXPECT_EQ(run.status, 1);  // some rows failed; the batch went on
  const auto rows = records(readFile(out));
  ASSERT_EQ(rows.size(), 9u);  // the header and eight rows; the blank line is no row
  const auto& header = rows[0];
  const std::size_t flow = column(header, "out-flow"), error = column(header, "error");
  const std::size_t diameter = column(header, "out-diameter");
  EXPECT_EQ(rows[1][flow], "95.1");
  EXPECT_EQ(rows[1][error], "");
  EXPECT_EQ(rows[2][error].rfind("unknown function 'volume'", 0), 0u);
  EXPECT_EQ(rows[3][diameter], "254");
  EXPECT_EQ(rows[4][error], "diameter: '4OO' is not a number (a dot for decimals, no grouping)");
  EXPECT_EQ(rows[5][error].rfind("solution isn't possible!", 0), 0u);
  EXPECT_EQ(rows[5][flow], "");
  EXPECT_EQ(rows[6][error], "the window does not offer slope in simple mode");
  EXPECT_EQ(rows[7][error], "the row has 6 fields, the header 7");
  EXPECT_EQ(rows[8][column(header, "out-critical-slope")].empty(), false);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].size(), header.size()) << "row " << i;
    EXPECT_EQ(rows[i][0], records(kMixed)[i][0]) << "the input is repeated";
  }
}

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
  ASSERT_EQ(out.size(), 8u);
  const auto first = nlohmann::json::parse(out[0]);
  EXPECT_EQ(first["row"], 1);
  EXPECT_EQ(first["input"]["diameter"], "400");
  EXPECT_TRUE(first["error"].is_null());
  EXPECT_EQ(first["results"][0]["text"], "95.1");
  const auto second = nlohmann::json::parse(out[1]);
  EXPECT_FALSE(second["error"].is_null());
  EXPECT_FALSE(second.contains("results"));
}

struct RefusedFile {
  const char* name;
  const char* content;
  const char* message;
};

// Test names carry the case name; no byte dump of the case.
void PrintTo(const RefusedFile& c, std::ostream* os) { *os << c.name; }

const RefusedFile kRefused[] = {
    {"UnknownColumn", "function,diameter,colour\nflow-rate,300,red\n", "unknown column 'colour'"},
    {"RepeatedColumn", "function,flow,flow\ndiameter,1,2\n", "'flow' appears more than once"},
    {"NoFunctionColumn", "diameter,slope\n300,5\n", "no 'function' column"},
    {"EmptyFile", "", "the file is empty"},
    {"UnclosedQuoteInHeader", "function,\"diameter\n", "record 1"},
};

class BatchRefusal : public testing::TestWithParam<RefusedFile> {};

TEST_P(BatchRefusal, ExitsTwoAndWritesNothing) {
  TempDir dir;
  const auto in = dir.file("in.csv", GetParam().content);
  const auto out = dir.path("out.csv");
  const auto run = runInProcess({"batch", in.string(), "-o", out.string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(out));
}

INSTANTIATE_TEST_SUITE_P(Batch, BatchRefusal, testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Batch, ByteOrderMarkBeforeTheHeaderIsAccepted) {
  const auto in = dir.file("in.csv",
                           "\xEF\xBB\xBF"
                           "function,diameter\nflow-rate,300\n");
  const auto run = runInProcess({"batch", in.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(lines(run.out)[0].rfind("function,diameter,", 0), 0u);
}

TEST_F(Batch, MalformedRecordStopsTheBatchAfterTheRowsBeforeIt) {
  const auto in = dir.file("in.csv", "function,diameter\nflow-rate,300\nflow-rate,3\"00\n");
  const auto run = runInProcess({"batch", in.string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("record 3"), std::string::npos) << run.err;
  EXPECT_EQ(lines(run.out).size(), 2u);
}

TEST_F(Batch, JsonLineOfACellThatIsNotUtf8ShowsTheReplacementCharacter) {
  const auto in = dir.file("in.csv",
                           "function,diameter\nflow-rate,3\xFF"
                           "0\n");
  const auto run = runInProcess({"batch", in.string(), "--json"});
  EXPECT_EQ(run.status, 1) << run.err;
  const auto out = lines(run.out);
  ASSERT_EQ(out.size(), 1u);
  const auto line = nlohmann::json::parse(out[0]);
  EXPECT_EQ(line["input"]["diameter"], "3\uFFFD0");
  EXPECT_NE(line["error"].get<std::string>().find("is not a number"), std::string::npos);
}

TEST_F(Batch, OutputOverTheInputIsRefused) {
  const auto in = dir.file("in.csv", "function\nflow-rate\n");
  const auto run = runInProcess({"batch", in.string(), "-o", in.string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(readFile(in), "function\nflow-rate\n");
}

}  // namespace
}  // namespace ovra::cli
