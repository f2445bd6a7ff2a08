// The batch's JSON lines as built from kept pieces: the same text as a line written afresh,
// whatever came before it, and the strings and numbers they are made of.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cli/batch_output.h"
#include "cli/json_row_parts.h"
#include "cli/json_text.h"
#include "cli_test_support.h"

namespace ovra::cli {
namespace {

std::string jsonString(std::string_view text) {
  std::string out;
  json::appendString(out, text);
  return out;
}

std::string jsonNumber(double value) {
  std::string out = "[";  // written after other text, as in a line
  json::appendNumber(out, value);
  return out.substr(1);
}

TEST(JsonText, StringsAreCopiedOrEscapedByteForByte) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", R"("")"},
      {"Inside diameter (mm):", R"("Inside diameter (mm):")"},
      {" ~", R"(" ~")"},  // the first and last printable bytes
      {"a\"b", R"("a\"b")"},
      {"back\\slash", R"("back\\slash")"},
      {"tab\there", R"("tab\there")"},
      {"two\nlines\r", R"("two\nlines\r")"},
      {"Straße", "\"Straße\""},
      {"Stra\337e", R"("Stra\\xDFe")"},  // not UTF-8
      {"del\x7F", R"("del\\x7F")"},      // a control character
      {std::string_view("n\0l", 3), R"("n\\x00l")"},
      {"\x01\"", R"("\\x01\"")"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(jsonString(text), expected) << text;
}

TEST(JsonText, NumbersAreTheShortestTextThatReadsBack) {
  const std::pair<double, std::string_view> cases[] = {
      {150, "150.0"},
      {0.1, "0.1"},
      {-0.0, "-0.0"},
      {0.093687125980448, "0.093687125980448"},
      {1e22, "1e+22"},
      {123456789012345680000.0, "123456789012345683968.0"},  // exact, as fixed notation is
      {-2.2250738585072014e-308, "-2.2250738585072014e-308"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {-std::numeric_limits<double>::infinity(), "null"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(jsonNumber(value), expected) << expected;
}

// More sets of comments than are kept, in turns: each still gets its own lines.
TEST(JsonRowParts, CommentsStayTheirOwnWhenMoreComeThanAreKept) {
  const BatchColumns columns({"function", "diameter"}, "test");
  JsonRowParts parts(JsonForm::Full, columns);
  for (int round = 0; round < 3; ++round)
    for (int set = 0; set < 40; set += round + 1) {
      const std::string n = std::to_string(set);
      EXPECT_EQ(parts.comments("[WRN" + n + "] one\n\nsecond \"" + n + "\"\r\n"),
                "\"comments\":[\"[WRN" + n + "] one\",\"second \\\"" + n + "\\\"\"],");
    }
  EXPECT_EQ(parts.comments(""), "\"comments\":[],");
}

// Rows of every selection in turns, and refused ones between them: each line is the one its
// row gives in a batch of its own.
TEST(JsonLines, EachLineIsTheLineItsRowGivesAlone) {
  const TempDir dir;
  const std::string header =
      "function,formula,mode,diameter,roughness,slope,filling,flow,min-shear,note\n";
  const char* const rows[] = {
      "flow-rate,,,400,,3.5,60,,,a",
      "diameter,ms,,,,5,80,50,,\"b\"\"\"",
      "flow-rate,ms,detailed,300,,2,,,,",
      "filling,,detailed,500,,4,,120,,",
      "volume,,,,,,,,,",
      "slope,,,600,0.4,,70,90,,",
      "flow-rate,,,400,,3.5,60,,,a",
      "roughness,,,700,,6,50,300,,",
      "critical-slope,,detailed,800,,,40,,3,Straße",
      "flow-rate,,detailed,250,,,,,,",
      "filling,,,300,,1,,5000,,",
      "diameter,,,,,2,,,,",
      "flow-rate,,,4OO,,,,,,",
      "diameter,ms,,,,5,80,50,,\"b\"\"\"",
  };
  std::string all = header;
  for (const char* row : rows) all += std::string(row) + "\n";
  for (const char* form : {"--json", "--json-compact"}) {
    const auto batch = lines(
        runInProcess({"batch", dir.file("all.csv", all).string(), form, "--keep", "note"}).out);
    ASSERT_EQ(batch.size(), std::size(rows)) << form;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
      const auto alone =
          lines(runInProcess({"batch", dir.file("one.csv", header + rows[i] + "\n").string(), form,
                              "--keep", "note"})
                    .out);
      ASSERT_EQ(alone.size(), 1u);
      const std::string number = "{\"row\":" + std::to_string(i + 1) + ",";
      ASSERT_EQ(batch[i].substr(0, number.size()), number);
      EXPECT_EQ(batch[i].substr(number.size()), alone[0].substr(std::string("{\"row\":1,").size()))
          << form << " row " << i + 1;
    }
  }
}

}  // namespace
}  // namespace ovra::cli
