#pragma once
// One calculation as a file keeps it: the selection, the given values as numbers in display
// units (mm, l/s, mm/m, %), and, for the reader's information, the results and messages the
// author saw. Taken from a panel, and put back into one by its own events.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "panel/OvraCalculatorCtl.h"
#include "panel/fields.h"
#include "panel/panel_script.h"
#include "records/refusal.h"

namespace ovra::records {

struct GivenValue {
  Field field = Field::Diameter;
  double value = 0;  // display units

  friend bool operator==(const GivenValue&, const GivenValue&) = default;
};

struct ResultValue {
  Field field = Field::FlowRate;
  std::optional<double> value;  // display units; none for an empty box

  friend bool operator==(const ResultValue&, const ResultValue&) = default;
};

// What the report tells about the calculation besides its values, each optional.
struct ReportFields {
  std::string project;
  std::string reach;  // the reach or the manhole calculated
  std::string engineer;
  std::string revision;

  bool empty() const {
    return project.empty() && reach.empty() && engineer.empty() && revision.empty();
  }
  friend bool operator==(const ReportFields&, const ReportFields&) = default;
};

struct Calculation {
  Function function = Function::FlowRate;
  Formula formula = Formula::PrandtlColebrook;
  Mode mode = Mode::Simple;
  std::vector<GivenValue> given;  // one per shown input box, top to bottom
  // For the reader only: opening a file runs the calculation again.
  std::vector<ResultValue> results;
  std::vector<std::string> messages;  // the lines of the messages box
  ReportFields report;                // kept with the file, for the printed report

  friend bool operator==(const Calculation&, const Calculation&) = default;
};

// What `panel` shows, into `out`. Refused (NotSavable) when a shown input box does not hold
// a number in the panel's regional format.
std::optional<Refusal> captureCalculation(const OvraCalculatorCtl& panel, Calculation& out);

// Puts `calculation` into a started panel as a user would: clicks the selection, types
// each given value in the panel's regional format and presses Enter in the last box.
// Refused, part-way, when the window does not offer the selection, has no box for a
// given value or a shown box has no value in the file; callers try it on a copy first.
std::optional<Refusal> applyCalculation(OvraCalculatorCtl& panel, const Calculation& calculation);

// applyCalculation on a copy of `panel`: whether opening would succeed, leaving `panel` as
// it is.
std::optional<Refusal> checkApplicable(const OvraCalculatorCtl& panel,
                                       const Calculation& calculation);

}  // namespace ovra::records
