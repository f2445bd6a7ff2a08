// Which columns a batch reads, refuses and copies: a column it does not know is refused with
// the known one it most likely means instead of computing every row from a default; a
// column the user keeps is copied byte for byte.

#include <gtest/gtest.h>

#include <filesystem>

#include "cli_test_support.h"

namespace ovra::cli {
namespace {

struct UnknownColumn {
  const char* name;
  const char* header;
  const char* nearest;
};

void PrintTo(const UnknownColumn& c, std::ostream* os) { *os << c.name; }

// Headers engineers write: a unit after the name, the window's caption, a symbol.
const UnknownColumn kUnknown[] = {
    {"UnitAfterAnUnderscore", "diameter_mm", "diameter"},
    {"UnitInBrackets", "diameter (mm)", "diameter"},
    {"NominalDiameter", "DN", "diameter"},
    {"RoughnessSymbol", "kb", "roughness"},
    {"PercentAfterAnUnderscore", "filling_pct", "filling"},
    {"RoughnessInMillimetres", "roughness_mm", "roughness"},
    {"TheWindowsCaption", "Slope J (mm/m)", "slope"},
    {"ACaptionInCzech", "Průměr", "diameter"},
    {"AnIdentifierNotKept", "manhole", "mode"},
};

class UnknownColumnRefused : public testing::TestWithParam<UnknownColumn> {};

TEST_P(UnknownColumnRefused, NamesTheNearestKnownColumnAndWritesNothing) {
  TempDir dir;
  const auto in = dir.file(
      "in.csv", std::string("function,") + GetParam().header + ",slope\nflow-rate,450,5\n");
  const auto out = dir.path("out.csv");
  const auto run = runInProcess({"batch", in.string(), "-o", out.string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(std::string("unknown column '") + GetParam().header + "': did you mean " +
                         GetParam().nearest + "?"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("--keep"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(out));
}

INSTANTIATE_TEST_SUITE_P(Batch, UnknownColumnRefused, testing::ValuesIn(kUnknown),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the start of a name is compared: a name of a megabyte is refused as quickly.
TEST(UnknownColumnRefused, EvenWhenTheNameIsAsLongAsACellMayBe) {
  TempDir dir;
  const auto in = dir.file("in.csv", "function," + std::string(1 << 20, 'x') + "\nflow-rate,1\n");
  const auto run = runInProcess({"batch", in.string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("unknown column 'xxxx"), std::string::npos);
}

class BatchColumnChoice : public testing::Test {
 protected:
  TempDir dir;
  std::filesystem::path in =
      dir.file("in.csv", "id,function,diameter,slope,Notes\nMH-1,flow-rate,450,5,east\n");
};

TEST_F(BatchColumnChoice, KeptColumnsAreCopiedAndNamedOnStandardError) {
  for (const std::vector<std::string>& keep : std::vector<std::vector<std::string>>{
           {"--keep", "ID", "--keep", "notes"}, {"--keep-unknown"}}) {
    std::vector<std::string> args{"batch", in.string()};
    args.insert(args.end(), keep.begin(), keep.end());
    const auto run = runInProcess(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lines(run.out)[1].rfind("MH-1,flow-rate,450,5,east,", 0), 0u) << run.out;
    EXPECT_NE(run.err.find("columns copied to the output as they are, unread: id, Notes"),
              std::string::npos)
        << run.err;
  }
}

TEST_F(BatchColumnChoice, AKeptNameTheHeaderLacksIsRefused) {
  const auto run = runInProcess({"batch", in.string(), "--keep", "id", "--keep", "note"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--keep 'note': the header has no such column (its columns: id, "
                         "function, diameter, slope, Notes)"),
            std::string::npos)
      << run.err;
}

// Only a whole earlier output has its result columns replaced; one such name alone is the
// user's column, which used to vanish from the output without a word.
TEST(BatchResultColumns, AreRefusedOutsideAWholeEarlierOutput) {
  TempDir dir;
  for (const char* name : {"error", "Messages", "OUT-flow", "out-remark"}) {
    const auto in =
        dir.file("in.csv", std::string("function,diameter,") + name + "\nflow-rate,300,x\n");
    const auto run = runInProcess({"batch", in.string(), "--keep-unknown"});
    EXPECT_EQ(run.status, 2) << name;
    EXPECT_NE(run.err.find(std::string("column '") + name +
                           "' has the name of a column the batch writes"),
              std::string::npos)
        << run.err;
  }
}

// 0.7 and 1.4 used to be rounded to foul sewage.
TEST(BatchSewerType, OnlyZeroAndOneAreKindsOfSewage) {
  TempDir dir;
  const auto in = dir.file("in.csv",
                           "function,sewer-type,min-shear\n"
                           "critical-slope,0.7,2\ncritical-slope,1.4,2\ncritical-slope,1,2\n");
  const auto run = runInProcess({"batch", in.string()});
  const auto rows = lines(run.out);
  ASSERT_EQ(rows.size(), 4u) << run.out;
  EXPECT_NE(rows[1].find("sewer-type: '0.7' is not a sewer type (0 combined, 1 foul)"),
            std::string::npos)
      << rows[1];
  EXPECT_NE(rows[2].find("sewer-type: '1.4' is not a sewer type"), std::string::npos) << rows[2];
  EXPECT_TRUE(rows[3].ends_with(",")) << "no error: " << rows[3];
}

// Blanks, a byte outside UTF-8, a quote and the delimiter reach the output as they were,
// quoted where CSV needs it; the calculation's own cells are read without their blanks.
TEST(BatchPassThrough, CopiesEachCellByteForByte) {
  TempDir dir;
  const auto in = dir.file("in.csv",
                           "function,diameter,slope,note\n"
                           "flow-rate, 300 ,5,  two  blanks \n"
                           "flow-rate,300,5,caf\xE9\n"
                           "flow-rate,300,5,\"a \"\"b\"\", c\"\n");
  const auto run = runInProcess({"batch", in.string(), "--keep", "note"});
  EXPECT_EQ(run.status, 0) << run.err;
  const auto rows = lines(run.out);
  ASSERT_EQ(rows.size(), 4u) << run.out;
  EXPECT_EQ(rows[1].rfind("flow-rate,300,5,\"  two  blanks \",", 0), 0u) << rows[1];
  EXPECT_EQ(rows[2].rfind("flow-rate,300,5,caf\xE9,", 0), 0u) << rows[2];
  EXPECT_EQ(rows[3].rfind("flow-rate,300,5,\"a \"\"b\"\", c\",", 0), 0u) << rows[3];
}

}  // namespace
}  // namespace ovra::cli
