#pragma once
// What the pane beside the panel shows, as plain data: the section of the pipe with its water
// and its figures, and the part-full curves of its flow law. Drawn from the panel's state
// after each event: the last successful run shows its water; after a failed run, or once an
// edit has emptied the results, the pipe is drawn empty with a note why.

#include <optional>
#include <string>
#include <vector>

#include "curves/part_full_curves.h"
#include "panel/OvraCalculatorCtl.h"
#include "texts/pane_texts.h"

namespace ovra::curves {

enum class WaterState {
  Shown,         // the last run succeeded and its results are on the panel
  RunFailed,     // the last run ended with an error
  InputsEdited,  // an edit or a new selection has emptied the results
};

// The section of the last successful run, SI units, from the engine's state it left.
struct SectionFigures {
  double diameter = 0;         // D, m
  double filling = 0;          // h/D
  double wettedSection = 0;    // A, m²
  double wettedPerimeter = 0;  // P, m
  double hydraulicRadius = 0;  // R, m
  double surfaceWidth = 0;     // B, m
  double velocity = 0;         // v, m/s
  double flowRate = 0;         // Q, m³/s
};

// One figure as the section view labels it: "D", "inside diameter", "300 mm".
struct SectionLabel {
  std::string symbol;
  std::string name;   // in the display language
  std::string value;  // number in the user's format, with its unit
};

struct PipePicture {
  WaterState water = WaterState::InputsEdited;
  std::string note;                       // why no water is drawn; empty when it is
  std::optional<SectionFigures> section;  // with water only
  std::vector<SectionLabel> labels;       // D, h/D, A, P, R, B, v, Q; with water only
  // The part-full curves of the engine's pipe and law; the operating point with water only.
  // None when the flow law cannot be evaluated for what the engine holds.
  std::optional<PartFullCurves> curves;
  std::string curvesTitle;        // the flow law, and the full pipe's Q and v with water
  std::string largestFlowLegend;  // "largest flow rate at h/D = 94.1 %"
};

// The picture of `panel` now, computed on a copy of its engine.
PipePicture pipePicture(const OvraCalculatorCtl& panel);

// The water state of `panel`, from its results and the outcome of its last run.
WaterState waterState(const OvraCalculatorCtl& panel);

}  // namespace ovra::curves
