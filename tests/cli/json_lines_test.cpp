// The batch's lines as built from kept pieces: the same text as a line written afresh,
// whatever came before it.

#include <gtest/gtest.h>

#include <algorithm>

#include "cli/batch_output.h"
#include "cli/csv_places.h"
#include "cli/json_row_parts.h"
#include "cli_test_support.h"

namespace ovra::cli {
namespace {

// More arrangements of input rows than are kept, in turns: each kept input column still finds
// its own row.
TEST(CsvPlaces, EachColumnFindsItsRowWhenMoreArrangementsComeThanAreKept) {
  const BatchColumns columns({"function", "diameter", "slope"}, "test");
  CsvPlaces places(columns);
  std::vector<std::int16_t> fields;
  for (const char* name : {"diameter", "slope", "filling", "roughness"})
    fields.push_back(findInputField(name)->fieldId());
  CalcOutcome calc;
  calc.function = code(Function::FlowRate);
  calc.mode = code(Mode::Simple);
  for (int round = 0; round < 2; ++round) {
    std::sort(fields.begin(), fields.end());
    do {
      for (std::size_t shown = 3; shown <= 4; ++shown) {  // 48 arrangements
        calc.inputs.assign(shown, ShownRow());
        for (std::size_t i = 0; i < shown; ++i) calc.inputs[i].fieldId = fields[i];
        places.follow(calc);
        EXPECT_EQ(places.inputRow(0), CsvPlaces::kCell);  // the function column
        for (const std::size_t kept : {1, 2}) {
          const std::int16_t field = columns.columns()[kept].field->fieldId();
          const auto at = std::find(fields.begin(), fields.begin() + shown, field);
          const int row = at == fields.begin() + shown ? CsvPlaces::kCell
                                                       : static_cast<int>(at - fields.begin());
          EXPECT_EQ(places.inputRow(kept), row);
        }
      }
    } while (std::next_permutation(fields.begin(), fields.end()));
  }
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

// The same for CSV lines, whose input cells, result columns and comments follow the
// selection and the run: every selection, warnings or none, refused rows between.
TEST(CsvLines, EachLineIsTheLineItsRowGivesAlone) {
  const TempDir dir;
  const std::string header =
      "function,formula,mode,diameter,roughness,slope,filling,flow,min-shear,note\n";
  const char* const kRows[] = {
      "flow-rate,,,150,3,0.5,10,,,a",     "diameter,ms,,,,5,80,50,,\"b\"\"\"",
      "flow-rate,ms,detailed,300,,2,,,,", "filling,,detailed,500,,4,,120,,",
      "flow-rate,,,1800,,9,95,,,",        "volume,,,,,,,,,",
      "slope,,,600,0.4,,70,90,,",         "flow-rate,,,150,3,0.5,10,,,a",
      "roughness,,,700,,6,50,300,,",      "critical-slope,,detailed,800,,,40,,3,Straße",
      "filling,,,300,,1,,5000,,",         "flow-rate,,,4OO,,,,,,",
      "flow-rate,,,400,,3.5,60,,,",       "filling,,detailed,500,,,,120,,",
  };
  std::string all = header;
  for (const char* row : kRows) all += std::string(row) + "\n";
  const auto batch =
      lines(runInProcess({"batch", dir.file("all.csv", all).string(), "--keep", "note"}).out);
  ASSERT_EQ(batch.size(), std::size(kRows) + 1);
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const auto alone =
        lines(runInProcess({"batch", dir.file("one.csv", header + kRows[i] + "\n").string(),
                            "--keep", "note"})
                  .out);
    ASSERT_EQ(alone.size(), 2u);
    EXPECT_EQ(batch[i + 1], alone[1]) << "row " << i + 1;
  }
}

}  // namespace
}  // namespace ovra::cli
