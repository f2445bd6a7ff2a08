#pragma once
// Texts of the sulphide and corrosion window that neither the catalogue nor the command line
// holds: its own rows, the link to the calculator, the chart, and the messages that refuse an
// input or explain a missing result.

#include "texts/named_text.h"

namespace ovra {

enum class SulphideText {
  PipeGroup,         // heading of the pipe's values
  SacrificialLayer,  // row label, the optional wall thickness that may be lost
  ServiceLife,       // row label, years until that layer is consumed
  TakeFromCalculator,
  FollowCalculator,
  ChartTitle,
  ChartConcAxis,
  SeriesConc,
  SeriesLimit,
  SeriesWarning,  // the 1 mg/l of warning 205
  RangeBetween,   // {1} box, {2} lowest, {3} highest accepted value
  RangeAtLeast,   // {1} box, {2} lowest accepted value
  RangeAbove,     // {1} box, {2} the value it must exceed
  NotANumber,     // {1} box, {2} what was typed, {3} a number as the regional format writes it
  BoxError,       // {1} box, {2} an error's description
  FullPipe,
  RangeAboveUpTo,  // {1} box, {2} the value it must exceed, {3} highest accepted value
  Count
};

const NamedText& namedText(SulphideText id);
std::span<const NamedText> sulphideTexts();

}  // namespace ovra
