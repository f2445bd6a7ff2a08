#pragma once
// What the panel says about a failed run: which box, what was typed and what is expected
// there, or which given value led to an arithmetic fault. Engine errors keep their catalogue
// texts. {1} is the row caption of the box, which ends with a colon, where a text names a box.

#include "texts/named_text.h"

namespace ovra {

enum class PanelMessageText {
  Empty,              // {2} an example number, {3} the decimal mark
  NotANumber,         // {2} what was typed, {3} an example number, {4} the decimal mark
  TooLarge,           // {2} what was typed
  NotAWholeNumber,    // {2} what was typed (a code such as the sewer type)
  OutsideWholeRange,  // {2} what was typed, beyond -32768 to 32767
  ValueLeadsToFault,  // {2} the value, {3} the arithmetic fault's description
  UnexplainedFault,   // {1} the arithmetic fault's description; no box is named
  // The tooltip of a box an engine error marks, and what a failed solver run can still tell.
  OutsideRange,          // {2} the value; the box's hint follows
  RoughnessForDiameter,  // {2} the roughness, {3} the diameter, {4}..{5} its roughness range, mm
  NotASewerType,         // {2} the value; the box's hint follows
  NoValueOfUnknown,      // {2} the target, {3} the unknown's name, {4}..{5} {6} its range
  UnknownDiameter,       // names of the unknown, as {3} of NoValueOfUnknown
  UnknownFilling,
  UnknownSlope,
  UnknownRoughness,
  TargetNoSolution,      // {2} the target, {3} what the pipe carries
  FlowAtLowestFilling,   // {1} filling ratio, %, {2} flow rate, l/s
  FlowAtLargestFilling,  // {1} filling ratio, %, {2} flow rate, l/s
  FlowAtLowestSlope,     // {1} slope, mm/m, {2} flow rate, l/s
  FlowAtHighestSlope,    // {1} slope, mm/m, {2} flow rate, l/s
  FlowWhenSmoothest,     // {1} roughness, mm, {2} flow rate, l/s
  FlowWhenRoughest,      // {1} roughness, mm, {2} flow rate, l/s
  ReynoldsTooHigh,       // {1} the Reynolds number, {2} the highest the flow law takes
  ReynoldsTooLow,        // {1} the Reynolds number, {2} the lowest the flow law takes
  VelocityTooHigh,       // {1} the velocity, {2} the highest accepted, m/s
  VelocityTooLow,        // {1} the velocity, {2} the lowest accepted, m/s
  DiametersCarry,        // {1}..{2} mm the diameters, {3}..{4} l/s what they carry
  Count
};

const NamedText& namedText(PanelMessageText id);
std::span<const NamedText> panelMessageTexts();

}  // namespace ovra
