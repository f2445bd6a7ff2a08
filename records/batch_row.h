#pragma once
// The columns of a calculation as a batch writes it, which a saved rating table shares: after
// the input columns, one column per result field ("out-flow", ...), then the comments and the
// error. Numbers are written with a dot and no digit grouping.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "number_text/number_text.h"
#include "panel/fields.h"

namespace ovra::records {

// Numbers on the command line, in batch files and in their output: a dot, no digit grouping.
inline NumberLocale plainNumbers() { return {".", ""}; }

// The result fields in the order of their columns.
inline constexpr Field kResultColumns[] = {
    Field::Diameter,        Field::Roughness,     Field::Slope,           Field::CriticalSlope,
    Field::Filling,         Field::FlowRate,      Field::Velocity,        Field::ShearStress,
    Field::WettedPerimeter, Field::WettedSection, Field::HydraulicRadius, Field::Reynolds,
};
inline constexpr std::size_t kResultColumnCount = std::size(kResultColumns);

inline constexpr std::string_view kResultPrefix = "out-";
inline constexpr std::string_view kMessagesColumn = "messages";
inline constexpr std::string_view kErrorColumn = "error";
// Between the comment lines that one cell holds.
inline constexpr std::string_view kCommentSeparator = " | ";

// The names of the columns after the input columns: the results, "messages" and "error".
std::vector<std::string> resultColumnNames();

// The field of the result in the output box holding `fieldId` while `function` is chosen
// (the slope's id holds the critical slope in the critical-slope function); raises
// std::logic_error for an id no output box carries.
Field resultField(Function function, std::int16_t fieldId);
// Its position among the result columns.
std::size_t resultColumn(Function function, std::int16_t fieldId);

// The lines of a messages box in one cell, into `text`.
void joinComments(std::string_view messages, std::string& text);

// A number text of `locale` written with a dot and no digit grouping; a text that is no
// number stays as it is, but for the separators.
std::string plainNumberText(std::string_view text, const NumberLocale& locale);

}  // namespace ovra::records
