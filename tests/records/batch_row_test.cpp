// The rows a batch writes and a saved rating table shares: the numbers in the batch's
// format, and a rating table's CSV in the batch's columns.

#include <gtest/gtest.h>

#include "curves/rating_table.h"
#include "panel/panel_script.h"
#include "records/batch_row.h"
#include "records/rating_table_csv.h"

namespace ovra::records {
namespace {

TEST(PlainNumberText, DropsGroupingAndWritesADot) {
  EXPECT_EQ(plainNumberText("1.234,5", NumberLocale::deDE()), "1234.5");
  EXPECT_EQ(plainNumberText("1,234.5", NumberLocale::enUS()), "1234.5");
  EXPECT_EQ(plainNumberText("12\u202F345,60", NumberLocale::frFR()), "12345.60");
  EXPECT_EQ(plainNumberText("12 345,6", NumberLocale::csCZ()), "12345.6");
  EXPECT_EQ(plainNumberText("1,3E-06", NumberLocale::deDE()), "1.3E-06");
  EXPECT_EQ(plainNumberText("", NumberLocale::deDE()), "");
}

TEST(ResultColumns, TheSlopeBoxHoldsTheCriticalSlopeInItsFunction) {
  const std::int16_t slopeBox = fieldId(Field::Slope);
  EXPECT_EQ(resultField(Function::CriticalSlope, slopeBox), Field::CriticalSlope);
  EXPECT_EQ(resultField(Function::Diameter, slopeBox), Field::Slope);
  EXPECT_NE(resultColumn(Function::CriticalSlope, slopeBox),
            resultColumn(Function::Slope, slopeBox));
  EXPECT_THROW(resultField(Function::FlowRate, 99), std::logic_error);
}

TEST(RatingTableCsv, WritesTheBatchColumnsInItsNumberFormat) {
  OvraCalculatorCtl panel(NumberLocale::deDE());
  panel.Initialize();
  ASSERT_EQ(chooseSelection(panel, Function::FlowRate, Formula::PrandtlColebrook, Mode::Simple),
            SelectionRefusal::None);
  pressEnter(panel, typeGiven(panel, fieldId(Field::Diameter), "1.200"));
  const curves::RatingSelection selection = curves::ratingSelection(panel);
  std::size_t filling = 0;
  while (selection.given[filling].fieldId != fieldId(Field::Filling)) ++filling;
  const curves::RatingTable table = curves::ratingTable(selection, filling, {50, 60, 10});

  const std::string csv = batchCsv(table);
  const std::string header = csv.substr(0, csv.find('\n'));
  EXPECT_TRUE(header.starts_with("function,formula,mode,diameter,"));
  EXPECT_TRUE(header.ends_with(",out-reynolds,messages,error"));
  const std::string first =
      csv.substr(header.size() + 1, csv.find('\n', header.size() + 1) - header.size() - 1);
  EXPECT_TRUE(first.starts_with("flow-rate,pc,simple,1200,")) << first;
  EXPECT_EQ(first.find(";"), std::string::npos);
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3);
}

}  // namespace
}  // namespace ovra::records
