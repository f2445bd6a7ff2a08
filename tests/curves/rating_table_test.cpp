// The rating table: ranges, one fresh run per row with the window's numbers, failed rows
// that keep their message, and only a selection the window offers.

#include "curves/rating_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/curves/curves_test_support.h"

namespace ovra::curves {
namespace {

// The row count is a double, so a count far beyond the integer range can still be compared with
// the limit. For TooManyRows the test checks only that the count exceeds kMaxRatingRows and
// ignores the value of `rows` given here.
struct RangeCase {
  const char* name;
  RatingRange range;
  RangeProblem problem;
  double rows;
};

// Both ends count as rows. From 100 to 195 by 10 is 9.5 steps, so 9 whole steps and 10 rows, the
// last at 190. In doubles (0.3 - 0.1) / 0.1 falls just below 2, so cutting it off without a
// tolerance would lose the third row. The range up to 1e300 by 1e-300 overflows to infinity.
// NegativeStep also has its end below its start and must still be reported as a step problem.
const RangeCase kRangeCases[] = {
    {"OneValue", {300, 300, 10}, RangeProblem::None, 1},
    {"StepsThatLandOnTheEndUpToRounding", {0.1, 0.3, 0.1}, RangeProblem::None, 3},
    {"AnEndBetweenStepsIsNotReached", {100, 195, 10}, RangeProblem::None, 10},
    {"TheMostRowsAllowed", {1, 10000, 1}, RangeProblem::None, 10000},
    {"OneRowTooMany", {0, 10000, 1}, RangeProblem::TooManyRows, 10001},
    {"ARangeBeyondCounting", {0, 1e300, 1e-300}, RangeProblem::TooManyRows, 0},
    {"ZeroStep", {1, 2, 0}, RangeProblem::StepNotPositive, 0},
    {"NegativeStep", {2, 1, -1}, RangeProblem::StepNotPositive, 0},
    {"ToBelowFrom", {2, 1, 1}, RangeProblem::ToBelowFrom, 0},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name where it
// would otherwise dump the struct's bytes.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class RatingRangeCheck : public testing::TestWithParam<RangeCase> {};

TEST_P(RatingRangeCheck, CountsRowsOrNamesTheProblem) {
  const RangeCheck check = checkRange(GetParam().range);
  EXPECT_EQ(check.problem, GetParam().problem);
  if (GetParam().problem == RangeProblem::TooManyRows)
    EXPECT_GT(check.rows, kMaxRatingRows);
  else
    EXPECT_EQ(check.rows, GetParam().rows);
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Ranges, RatingRangeCheck, testing::ValuesIn(kRangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Compares the table with an independent calculation: for each row a new panel gets the same slope
// and that row's filling, and must show the same results and messages.
TEST(RatingTable, EachRowIsWhatTheWindowShowsForItsValues) {
  const OvraCalculatorCtl window =
      startedPanel(Function::FlowRate, Formula::PrandtlColebrook, Mode::Detailed,
                   {{Field::Slope, "3,5"}}, NumberLocale::deDE());
  const RatingSelection selection = ratingSelection(window);
  ASSERT_EQ(selection.given.size(), 5u);  // diameter, roughness, slope, filling, viscosity
  EXPECT_EQ(selection.given[2].text, "3,5");
  // The 3 is an index into `given`, here the filling. From 10 to 100 by 22.5 is exactly 4 steps,
  // so the rows are 10, 32.5, 55, 77.5 and 100.
  const RatingTable table = ratingTable(selection, 3, {10, 100, 22.5});
  ASSERT_EQ(table.rows.size(), 5u);
  EXPECT_EQ(table.resultFields, (std::vector<std::int16_t>{
                                    fieldId(Field::FlowRate), fieldId(Field::Velocity),
                                    fieldId(Field::WettedPerimeter), fieldId(Field::WettedSection),
                                    fieldId(Field::HydraulicRadius), fieldId(Field::Reynolds)}));
  // Row 1 is 10 + 22.5, written with the window's decimal comma, because this text is typed into
  // the fresh panel below.
  EXPECT_EQ(table.rows[1].inputs[3], "32,5");
  for (const RatingRow& row : table.rows) {
    // A new panel for each row keeps anything an earlier calculation left behind out of the
    // comparison.
    OvraCalculatorCtl fresh = startedPanel(
        Function::FlowRate, Formula::PrandtlColebrook, Mode::Detailed,
        {{Field::Slope, "3,5"}, {Field::Filling, row.inputs[3]}}, NumberLocale::deDE());
    ASSERT_FALSE(row.failed) << row.messages;
    for (std::size_t i = 0; i < table.resultFields.size(); ++i)
      EXPECT_EQ(row.results[i], outputOf(fresh, table.resultFields[i]));
    EXPECT_EQ(row.messages, fresh.tMessages().text());
  }
}

// The diameters are 30, 40, 50, 60 and 70 mm. The first two lie below the limit of 50 mm and fail;
// 50 itself is accepted, so rows 2 to 4 succeed after the failures.
TEST(RatingTable, AFailedRowHoldsItsMessageAndTheRestGoOn) {
  const OvraCalculatorCtl window =
      startedPanel(Function::FlowRate, Formula::PrandtlColebrook, Mode::Simple, {});
  const RatingTable table = ratingTable(ratingSelection(window), 0, {30, 70, 10});
  ASSERT_EQ(table.rows.size(), 5u);
  for (std::size_t r = 0; r < 2; ++r) {
    EXPECT_TRUE(table.rows[r].failed);
    EXPECT_EQ(table.rows[r].messages, "invalid value : diameter < 50 mm or > 8000 mm");
    // A failed row keeps its result columns, with empty text in them, so results[0] can still be
    // read.
    EXPECT_EQ(table.rows[r].results[0], "");
  }
  for (std::size_t r = 2; r < 5; ++r) {
    EXPECT_FALSE(table.rows[r].failed) << table.rows[r].messages;
    EXPECT_FALSE(table.rows[r].results[0].empty());
  }
  EXPECT_EQ(table.rows[4].inputs[0], "70");
}

// The range and the varied index are valid, so the exception can only come from pairing the
// function with the wrong formula.
TEST(RatingTable, ASelectionTheWindowDoesNotOfferIsRefused) {
  const OvraCalculatorCtl window =
      startedPanel(Function::FlowRate, Formula::PrandtlColebrook, Mode::Simple, {});
  RatingSelection selection = ratingSelection(window);
  selection.function = Function::Roughness;  // with Prandtl-Colebrook only
  selection.formula = Formula::ManningStrickler;
  EXPECT_THROW(ratingTable(selection, 0, {300, 400, 50}), std::invalid_argument);
}

// Viscosity is among the given values in the detailed selection tested above. In simple mode it
// must stay out, while function and mode are still carried over.
TEST(RatingTable, CriticalSlopeInSimpleModeGivesNoViscosity) {
  OvraCalculatorCtl window =
      startedPanel(Function::CriticalSlope, Formula::PrandtlColebrook, Mode::Simple, {});
  const RatingSelection selection = ratingSelection(window);
  for (const GivenValue& given : selection.given)
    EXPECT_NE(given.fieldId, fieldId(Field::Viscosity));
  EXPECT_EQ(selection.function, Function::CriticalSlope);
  EXPECT_EQ(selection.mode, Mode::Simple);
}

}  // namespace
}  // namespace ovra::curves
