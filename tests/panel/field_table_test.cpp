// The field table against the reference list of the panel's boxes: the one place outside
// the table where the ids, caption text ids, display factors, patterns and solver places
// are written as numbers.

#include <gtest/gtest.h>

#include <string_view>

#include "panel/fields.h"

namespace ovra {
namespace {

struct Reference {
  Field field;
  std::int16_t id;
  std::int16_t captionId;
  double factor;
  std::string_view pattern;  // "" for none
  int solvedPlaces;
};

// clang-format off
constexpr Reference kReference[] = {
    {Field::Diameter,           2,  33, 1000, "#,##0",     3},
    {Field::Roughness,          3,  35, 1000, "0.00",      5},
    {Field::Manning,            4,  36, 1,    "",          0},
    {Field::Slope,              5,  37, 1000, "0.0",       4},
    {Field::Filling,            6,  38, 100,  "#,##0.0",   3},
    {Field::Viscosity,          7,  39, 1,    "",          0},
    {Field::FlowRate,           9,  34, 1000, "#,##0.0",   0},
    {Field::Velocity,           10, 44, 1,    "#,##0.00",  0},
    {Field::WettedPerimeter,    11, 45, 1,    "#,##0.000", 0},
    {Field::WettedSection,      12, 46, 1,    "#,##0.000", 0},
    {Field::HydraulicRadius,    13, 47, 1,    "#,##0.000", 0},
    {Field::Reynolds,           14, 48, 1,    "#,##0",     0},
    {Field::CriticalSlope,      5,  42, 1000, "0.00",      5},
    {Field::ShearStress,        16, 43, 1,    "0.00",      0},
    {Field::MinimumShearStress, 17, 41, 1,    "0.00",      0},
    {Field::SewageType,         18, 40, 1,    "",          0},
};
// clang-format on

TEST(FieldTable, EveryFieldHasItsReferenceIdCaptionFactorPatternAndPlaces) {
  ASSERT_EQ(std::size(kFields), std::size(kReference));
  for (const Reference& r : kReference) {
    const FieldSpec& item = fieldSpec(r.field);
    SCOPED_TRACE(testing::Message() << "field id " << r.id << ", caption " << r.captionId);
    EXPECT_EQ(item.id, r.id);
    EXPECT_EQ(item.captionId, r.captionId);
    EXPECT_EQ(item.factor, r.factor);
    EXPECT_EQ(std::string_view(item.pattern ? item.pattern : ""), r.pattern);
    EXPECT_EQ(item.solvedPlaces, r.solvedPlaces);
  }
}

// A setter and its getter name the same property: what one writes the other reads.
TEST(FieldTable, SettersAndGettersReachTheSameEngineProperty) {
  for (const FieldSpec& item : kFields) {
    if (!item.set) continue;
    SCOPED_TRACE(testing::Message() << "field id " << item.id);
    OvraCalculatorCls engine;
    const double value = item.get(engine) * 0.75 + 0.0125;
    item.set(engine, value);
    EXPECT_EQ(item.get(engine), value);
  }
}

TEST(FieldTable, BoxIdsNameOneFieldInEachColumn) {
  EXPECT_EQ(inputField(fieldId(Field::Slope)), Field::Slope);
  EXPECT_EQ(outputField(Function::Slope, fieldId(Field::Slope)), Field::Slope);
  EXPECT_EQ(outputField(Function::CriticalSlope, fieldId(Field::Slope)), Field::CriticalSlope);
  EXPECT_EQ(outputField(Function::CriticalSlope, fieldId(Field::FlowRate)), Field::FlowRate);
  constexpr std::int16_t kHiddenRowId = 0;
  EXPECT_FALSE(inputField(kHiddenRowId));
  EXPECT_FALSE(outputField(Function::FlowRate, kHiddenRowId));
}

}  // namespace
}  // namespace ovra
