#pragma once
// Texts of the pane beside the panel (the section and the part-full curves) and of the
// rating table: menu entries, figure names, notes, axis titles, legends, tooltips, the rating
// table's controls and messages.

#include "texts/named_text.h"

namespace ovra {

enum class PaneText {
  // Menu entries: View, Tools.
  MenuSectionAndCurves,
  MenuRatingTable,
  // Names of the section's figures, for its labels and the curves' legend.
  NameDiameter,
  NameFilling,
  NameWettedSection,
  NameWettedPerimeter,
  NameHydraulicRadius,
  NameSurfaceWidth,
  NameVelocity,
  NameFlowRate,
  // Why the section shows no water, or the curves are missing.
  NoteRunFailed,
  NoteInputsEdited,
  NoteNoCurves,
  SectionTooltip,
  CurvesTooltip,
  // The curves' axes, legend and title; {1} the filling in %, {1} the law, {2} Q, {3} v.
  AxisFilling,
  AxisShareOfFullPipe,
  LegendOperatingPoint,
  LegendLargestFlow,
  CurvesTitleFullPipe,
  // The rating table.
  RatingTitle,
  RatingVary,
  RatingFrom,
  RatingTo,
  RatingStep,
  RatingCalculate,
  RatingCopy,
  RatingSaveCsv,
  RatingMessages,
  RatingNotANumber,  // {1} the field's caption
  RatingStepNotPositive,
  RatingToBelowFrom,
  RatingTooManyRows,  // {1} the rows asked for, {2} the most allowed
  RatingSummary,      // {1} rows, {2} of them with an error
  RatingCsvFilter,
  RatingSaveFailed,  // {1} the file, {2} the reason
  RatingReplace,     // {1} the file
  Count
};

const NamedText& namedText(PaneText id);
std::span<const NamedText> paneTexts();

}  // namespace ovra
