#pragma once
// One calculation's outcome as text for a reader and as JSON for a program.

#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/panel_driver.h"

namespace ovra::cli {

// The shown input and result rows (caption, text) under the panel's column headings, then
// the comments. A failed run's error is not part of it: the caller reports it.
void writeText(std::ostream& out, const CalcOutcome& outcome);

// The selection, the rows with their names, units, texts and values, the comment lines and
// the error (null after a run without one).
nlohmann::ordered_json toJson(const CalcOutcome& outcome);

// Writes the outcome as text or JSON and, for a failed run shown as text, its error on `err`;
// the exit status: success, or a calculation error.
int reportOutcome(const CalcOutcome& outcome, bool json, std::ostream& out, std::ostream& err);

// Width of a UTF-8 text in characters, for lining up columns.
std::size_t displayWidth(std::string_view text);

}  // namespace ovra::cli
