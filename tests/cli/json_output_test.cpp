// JSON output: it parses, and each value is the double its text was formatted from.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/calc_output.h"
#include "cli_test_support.h"
#include "engine/OvraCalculatorCls.h"
#include "panel/decimal_rounding.h"
#include "texts/texts.h"

namespace ovra::cli {
namespace {

using nlohmann::json;

// Gives a pointer into `list`, so the parsed document must outlive it, or null when no entry has
// that name. Tests that use the result without a check rely on the row being there.
const json* findByName(const json& list, std::string_view name) {
  for (const json& entry : list)
    if (entry["name"] == name) return &entry;
  return nullptr;
}

TEST(JsonOutput, CarriesEachResultAsTheEnginesDoubleToTheLastBit) {
  const auto run = runInProcess({"flow-rate", "--detailed", "--diameter", "437", "--slope", "3.3",
                                 "--filling", "61.7", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const json out = json::parse(run.out);

  OvraCalculatorCls pipe;  // the same pipe, straight on the engine
  // The engine takes metres, a ratio and a fraction: 437 mm becomes 0.437, 3.3 mm/m becomes 0.0033
  // and 61.7 % becomes 0.617. The divisions stay written out because the results are compared
  // exactly, and a rounded-off constant could differ in the last bit.
  pipe.Diameter(437 / 1000.0);
  pipe.Slope(3.3 / 1000);
  pipe.Filling(61.7 / 100);
  const std::pair<const char*, double> expected[] = {
      {"flow", pipe.FlowRate() * 1000},
      {"velocity", pipe.FlowVelocity()},
      {"wetted-perimeter", pipe.WettetArc()},
      {"wetted-section", pipe.WettetSection()},
      {"hydraulic-radius", pipe.HydraulicRadius()},
      {"reynolds", pipe.ReynoldsNumber()},
  };
  for (const auto& [name, value] : expected) {
    const json* entry = findByName(out["results"], name);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ((*entry)["value"].get<double>(), value) << name;
  }
  // The text is the rounded form for reading, with grouping and one decimal, while "value" beside
  // it keeps the full double.
  EXPECT_EQ(findByName(out["results"], "flow")->at("text"),
            formatPattern(pipe.FlowRate() * 1000, "#,##0.0", cliNumbers()));
  EXPECT_EQ(out["function"], "flow-rate");
  EXPECT_EQ(out["mode"], "detailed");
  EXPECT_TRUE(out["error"].is_null());
}

TEST(JsonOutput, SolvedUnknownIsTheRoundedValueTheRunStored) {
  const auto run = runInProcess({"slope", "--flow", "43.21", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const json out = json::parse(run.out);
  OvraCalculatorCls pipe;
  // The solved slope is rounded as a ratio, so four decimals are steps of 0.1 mm/m: 0.00347 would
  // be stored as 0.0035 and shown as 3.5.
  const double stored = roundHalfEven(pipe.findSlope(43.21 / 1000), 4);
  const json* slope = findByName(out["results"], "slope");
  ASSERT_NE(slope, nullptr);
  EXPECT_EQ(slope->at("value").get<double>(), stored * 1000);
  // The flow is worked out again from the rounded slope, so it need not be exactly the 43.21 asked
  // for.
  pipe.Slope(stored);
  EXPECT_EQ(findByName(out["results"], "flow")->at("value").get<double>(), pipe.FlowRate() * 1000);
}

TEST(JsonOutput, AFailedRunCarriesTheErrorAndNoComments) {
  const auto run = runInProcess({"filling", "--flow", "5000", "--json"});
  // Status 1 still comes with a whole JSON document on standard output, which is parsed below.
  EXPECT_EQ(run.status, 1);
  const json out = json::parse(run.out);
  EXPECT_EQ(out["error"], getText(117));
  EXPECT_TRUE(out["comments"].empty());
  EXPECT_TRUE(findByName(out["results"], "filling")->at("value").is_null());
  EXPECT_EQ(findByName(out["inputs"], "flow")->at("value").get<double>(), 5000);
}

TEST(JsonOutput, CommentsAreTheMessageLines) {
  const auto run = runInProcess({"flow-rate", "--roughness", "4", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const json out = json::parse(run.out);
  // Without this check an empty list would pass the loop below untested.
  ASSERT_FALSE(out["comments"].empty());
  for (const json& line : out["comments"]) {
    EXPECT_FALSE(line.get<std::string>().empty());
    EXPECT_EQ(line.get<std::string>().find('\r'), std::string::npos);
  }
}

}  // namespace
}  // namespace ovra::cli
