#pragma once
// Drives a panel as a user drives the window: clicks a selection in an order the window
// allows from whatever the panel shows, types given values into their boxes, presses Enter
// and reads what the panel shows then. The command line, calculation files, the rating
// table and the web page all drive the panel through these, so they reach every selection
// the same way and refuse the same ones.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "panel/OvraCalculatorCtl.h"
#include "panel/fields.h"

namespace ovra {

struct Selection {
  Function function = Function::FlowRate;
  Formula formula = Formula::PrandtlColebrook;
  Mode mode = Mode::Simple;

  friend bool operator==(const Selection&, const Selection&) = default;
};

// The selection whose options the panel shows chosen.
Selection chosenSelection(const OvraCalculatorCtl& panel);

// Why a selection cannot be clicked: the window offers the function not with the formula,
// or the function not in the mode.
enum class SelectionRefusal { None, NotWithFormula, NotInMode };

// Clicks `function`, `formula` and `mode` on a started panel, each only if it is not chosen
// already, in an order that works from any state: detailed mode first for a function that
// simple mode hides, and the function before a formula whose option it keeps disabled.
// Without a mode: simple where the function offers it, else detailed. A refused selection
// leaves the panel part-way.
SelectionRefusal chooseSelection(OvraCalculatorCtl& panel, Function function, Formula formula,
                                 std::optional<Mode> mode = std::nullopt);

// The row of the shown input box that holds `fieldId`; -1 when none shows it.
int shownInputRow(const OvraCalculatorCtl& panel, std::int16_t fieldId);

// Types `text` into the shown box of `fieldId` and returns its row; -1, typing nothing, when
// no box shows it.
int typeGiven(OvraCalculatorCtl& panel, std::int16_t fieldId, std::string_view text);

// Enter in input row `row`, which runs the calculation; nothing for -1 (nothing typed: the
// selection's own run already shows what the panel starts with).
void pressEnter(OvraCalculatorCtl& panel, int row);

// False for the one box that a selection shows but whose value its run does not take: the
// viscosity of the critical slope in simple mode, which uses the default.
bool takesGivenValue(Function function, Mode mode, std::int16_t fieldId);

// The lines of the messages box, without the blank lines between its entries: one by one
// to `visit`, or as a list.
void forEachMessageLine(std::string_view messages,
                        const std::function<void(std::string_view)>& visit);
std::vector<std::string> messageLines(std::string_view messages);

}  // namespace ovra
