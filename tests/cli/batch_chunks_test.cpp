// Batch runs over many chunks: the same bytes at any number of jobs, a fault far into the
// file, wide headers, and the compact JSON against the full one.

#include <gtest/gtest.h>

#include <cctype>

#include <nlohmann/json.hpp>

#include "cli_test_support.h"

namespace ovra::cli {
namespace {

class BatchChunks : public testing::Test {
 protected:
  TempDir dir;
};

// The compact form holds what the full one does, less the labels and units: each input's
// and result's value by name and each result's text.
TEST_F(BatchChunks, CompactJsonHoldsTheFullFormsValuesAndTexts) {
  const auto in = dir.file("in.csv",
                           "function,formula,mode,diameter,slope,filling,flow\n"
                           "flow-rate,,,400,3.5,60,\n"
                           "volume,,,,,,\n"
                           "diameter,ms,,,5,80,50\n"
                           "flow-rate,,,4OO,,,\n"
                           "flow-rate,,detailed,300,,,\n");
  const auto full = lines(runInProcess({"batch", in.string(), "--json"}).out);
  const auto compact = lines(runInProcess({"batch", in.string(), "--json-compact"}).out);
  ASSERT_EQ(compact.size(), full.size());
  for (std::size_t i = 0; i < full.size(); ++i) {
    nlohmann::json f = nlohmann::json::parse(full[i]), c = nlohmann::json::parse(compact[i]);
    for (const auto& input : f["inputs"]) {
      EXPECT_EQ(c["inputs"][input["name"].get<std::string>()], input["value"]) << compact[i];
    }
    for (const auto& result : f["results"]) {
      const std::string name = result["name"];
      EXPECT_EQ(c["results"][name], result["value"]) << compact[i];
      EXPECT_EQ(c["shown"][name], result["text"]) << compact[i];
    }
    EXPECT_EQ(c["inputs"].size(), f["inputs"].size());
    EXPECT_EQ(c["results"].size(), f["results"].size());
    for (const char* same : {"row", "input", "function", "formula", "mode", "comments", "error"})
      EXPECT_EQ(c[same], f[same]) << same;
    EXPECT_EQ(compact[i].find("\"label\""), std::string::npos);
  }
}

// A large mixed file: every function, formula and mode, refused rows and engine errors.
std::string mixedRows(std::size_t count) {
  const char* const shapes[] = {
      "flow-rate,,,{d},,{s},{f},,",
      "diameter,ms,,,,{s},{f},{q},",
      "filling,,detailed,{d},,{s},,{q},",
      "slope,,,{d},0.{r},,{f},{q},",
      "roughness,,,{d},,{s},{f},{q},",
      "critical-slope,,detailed,{d},,,{f},,{r}",
      "flow-rate,,,{d}x,,,,,",
      "volume,,,,,,,,",
  };
  std::string text = "function,formula,mode,diameter,roughness,slope,filling,flow,min-shear\n";
  for (std::size_t i = 0; i < count; ++i) {
    std::string row = shapes[i % std::size(shapes)];
    const auto put = [&](const std::string& key, const std::string& value) {
      for (auto at = row.find(key); at != std::string::npos; at = row.find(key))
        row.replace(at, key.size(), value);
    };
    put("{d}", std::to_string(150 + (i * 37) % 1800));
    put("{s}", std::to_string(1 + (i * 7) % 40));
    put("{f}", std::to_string(5 + (i * 11) % 95));
    put("{q}", std::to_string(1 + (i * 13) % 900));
    put("{r}", std::to_string(1 + i % 9));
    text += row + "\n";
  }
  return text;
}

// Each cell ",250x," becomes ",\"250\n\"\"x\",", a quoted cell on two lines with a quote in it.
std::string withQuotedLineBreaks(const std::string& rows) {
  std::string text;
  for (std::size_t i = 0; i < rows.size();) {
    std::size_t digitsEnd = i + 1;
    while (rows[i] == ',' && digitsEnd < rows.size() &&
           std::isdigit(static_cast<unsigned char>(rows[digitsEnd])))
      ++digitsEnd;
    if (digitsEnd > i + 1 && rows.compare(digitsEnd, 2, "x,") == 0) {
      text += ",\"" + rows.substr(i + 1, digitsEnd - i - 1) + "\n\"\"x\",";
      i = digitsEnd + 2;
    } else {
      text += rows[i++];
    }
  }
  return text;
}

// Enough rows for many chunks, some with a quoted line break that a cut must not split.
TEST_F(BatchChunks, OutputIsTheSameByteForByteAtAnyNumberOfJobs) {
  const std::string text = withQuotedLineBreaks(mixedRows(20000));
  const auto in = dir.file("in.csv", text);
  for (const char* form : {"--delimiter=,", "--json", "--json-compact"}) {
    const auto one = runInProcess({"batch", in.string(), form, "--jobs", "1"});
    EXPECT_EQ(one.status, 1) << form;
    const bool csv = std::string(form) == "--delimiter=,";
    EXPECT_EQ(csv ? records(one.out).size() : lines(one.out).size(), 20000u + (csv ? 1 : 0));
    for (const char* jobs : {"2", "3", "8", "15"}) {
      const auto more = runInProcess({"batch", in.string(), form, "--jobs", jobs});
      EXPECT_EQ(more.status, 1) << form << jobs;
      EXPECT_TRUE(one.out == more.out) << form << " --jobs " << jobs;
    }
  }
}

// A fault many chunks into the file is placed where it is, after every row before it.
TEST_F(BatchChunks, MalformedRecordFarIntoTheFileIsPlacedExactly) {
  std::string text = "function,diameter\n";
  for (int row = 1; row <= 20000; ++row)
    text +=
        row == 15000 ? "flow-rate,3\"00\n" : "flow-rate," + std::to_string(200 + row % 7) + "\n";
  const auto in = dir.file("in.csv", text);
  for (const char* jobs : {"1", "8"}) {
    const auto run = runInProcess({"batch", in.string(), "--jobs", jobs});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("in.csv, row 15000, line 15001, column 12: a quote inside a field"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(lines(run.out).size(), 15000u) << jobs;  // the header and rows 1 to 14999
  }
}

// The header was cut at 256 names, so a diameter further right was never read.
TEST_F(BatchChunks, AnyNumberOfColumnsIsRead) {
  std::string header = "function", row = "flow-rate";
  for (int i = 0; i < 298; ++i) {
    header += ",note" + std::to_string(i);
    row += ",";
  }
  const auto wide =
      runInProcess({"batch", dir.file("wide.csv", header + ",diameter\n" + row + ",450\n").string(),
                    "--keep-unknown"});
  const auto narrow = runInProcess(
      {"batch", dir.file("narrow.csv", "function,diameter\nflow-rate,450\n").string()});
  const auto wideRows = records(wide.out), narrowRows = records(narrow.out);
  ASSERT_EQ(wideRows.size(), 2u) << wide.err;
  ASSERT_EQ(wideRows[0].size(), 298 + narrowRows[0].size());
  EXPECT_EQ(wideRows[1][299], "450");
  EXPECT_EQ(wideRows[1][column(wideRows[0], "out-flow")],
            narrowRows[1][column(narrowRows[0], "out-flow")]);

  // Many columns are read in no time, not compared with each other name by name.
  std::string many = "function", cells = "flow-rate";
  for (int i = 0; i < 100000; ++i) {
    many += ",c" + std::to_string(i);
    cells += ",";
  }
  const auto run = runInProcess(
      {"batch", dir.file("many.csv", many + "\n" + cells + "\n").string(), "--keep-unknown"});
  EXPECT_EQ(records(run.out).size(), 2u) << run.err.substr(0, 200);
}

}  // namespace
}  // namespace ovra::cli
