/*
 * Computes sulphide rows independently of each other: the column names are looked up once per
 * call, then each row feeds its non-NaN values to a new engine and reads back every result that
 * applies. Outcomes go to elements addressed by the row number, so calls on separate row ranges
 * write to different elements. The list of result names, the size of the results and the index
 * used while running a row all filter the same spec list in the same order and must stay in step.
 * The row code uses the looked-up inputs without testing them, so the names must have been
 * accepted beforehand.
 */
#include "python/sulphide_rows.h"

#include <cmath>
#include <limits>

#include "engine/OvraCalculatorCls.h"
#include "number_text/number_text.h"
#include "panel/panel_script.h"
#include "sulphide/sulphide_fields.h"
#include "texts/calc_error.h"
#include "texts/command_line_texts.h"

namespace ovra::python {
namespace {

using sulphide::Conduit;
using sulphide::InputSpec;
using sulphide::ResultSpec;

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
const NumberLocale kPlainNumbers{".", ""};  // a dot, no grouping, as the command line writes

// The engine's inputs and results; the window's own rows have no engine accessor.
bool isEngineInput(const InputSpec& item) { return item.set != nullptr; }
bool isEngineResult(const ResultSpec& item) { return item.get != nullptr; }

// A pressure line's detention time is given, and a result as well, as on the command line.
bool resultApplies(const ResultSpec& item, Conduit conduit, std::int16_t formula) {
  return item.id == sulphide::Result::DetentionTime ||
         sulphide::applies(item.applies, conduit, formula);
}

// The comment lines of the engine joined by '\n', without the blank lines between entries.
void commentLines(const std::string& comments, std::string& out) {
  forEachMessageLine(comments, [&out](std::string_view line) {
    if (!out.empty()) out += '\n';
    out += line;
  });
}

void runRow(Conduit conduit, std::int16_t formula, std::span<const SulphideColumn> given,
            std::span<const InputSpec* const> inputs, std::size_t row, SulphideOutcomes& out) {
  OvraCalculatorCls engine;
  engine.SewerType(static_cast<std::int16_t>(conduit));
  engine.Formula(formula);
  for (std::size_t i = 0; i < given.size(); ++i) {
    const double value = given[i].values[row];
    if (std::isnan(value)) continue;
    // The check sees the value in display units, before scaling. A refusal ends the row before any
    // result is computed, so its results keep the NaN and its comments the empty text they were
    // constructed with.
    if (auto why = sulphide::refusal(*inputs[i], value, kPlainNumbers)) {
      out.errors[row] = std::move(*why);
      return;
    }
    // The scale is display units per engine unit: with a scale of 1000, a given 250 reaches the
    // engine as 0.25.
    inputs[i]->set(engine, value / inputs[i]->scale);
  }
  std::size_t column = 0;
  for (const ResultSpec& item : sulphide::resultSpecs()) {
    if (!isEngineResult(item)) continue;
    // Results lie column after column: with 100 rows, row 7 of the third engine result is at 2 *
    // 100 + 7 = 207. The column advances before the test of whether the result applies, so one
    // that does not still keeps its place.
    const std::size_t index = column++ * out.rows + row;
    if (!resultApplies(item, conduit, formula)) continue;
    try {
      out.results[index] = item.get(engine);
    } catch (const CalcError& error) {
      // A result that throws does not stop the row: the remaining ones are still tried, and later
      // messages are discarded.
      if (out.errors[row].empty()) out.errors[row] = error.what();
    }
  }
  try {
    commentLines(engine.getComments(), out.comments[row]);
  } catch (const CalcError& error) {
    if (out.errors[row].empty()) out.errors[row] = error.what();
  }
}

}  // namespace

std::vector<std::string_view> sulphideInputNames() {
  std::vector<std::string_view> names;
  for (const InputSpec& item : sulphide::inputSpecs())
    if (isEngineInput(item)) names.push_back(item.name);
  return names;
}

std::vector<std::string_view> sulphideResultNames() {
  std::vector<std::string_view> names;
  for (const ResultSpec& item : sulphide::resultSpecs())
    if (isEngineResult(item)) names.push_back(item.name);
  return names;
}

std::optional<std::string> sulphideInputRefusal(std::string_view name, std::int16_t conduit,
                                                std::int16_t formula) {
  const InputSpec* item = sulphide::findInput(name);
  if (item == nullptr || !isEngineInput(*item))
    return formatText(text(CommandLineText::UnknownSulphideInput), {name});
  if (sulphide::applies(item->applies, static_cast<Conduit>(conduit), formula)) return std::nullopt;
  if (conduit != kGravityLine) return formatText(text(CommandLineText::NotForPressureLine), {name});
  if (item->applies == sulphide::Applies::Gravity)
    return formatText(text(CommandLineText::NotForGravityLine), {name});
  return formatText(text(CommandLineText::NotForGravityLineWithFormula),
                    {name, formula == kManningStrickler ? "ms" : "pc"});
}

SulphideOutcomes::SulphideOutcomes(std::size_t rowCount)
    : rows(rowCount),
      results(sulphideResultNames().size() * rowCount, kNoValue),
      comments(rowCount),
      errors(rowCount) {}

void runSulphideRows(std::int16_t conduit, std::int16_t formula,
                     std::span<const SulphideColumn> given, std::size_t begin, std::size_t end,
                     SulphideOutcomes& out) {
  // Filled in the order of the columns, so that inputs[i] describes given[i] in every row.
  std::vector<const InputSpec*> inputs;
  for (const SulphideColumn& column : given) inputs.push_back(sulphide::findInput(column.name));
  for (std::size_t row = begin; row < end; ++row)
    runRow(static_cast<Conduit>(conduit), formula, given, inputs, row, out);
}

}  // namespace ovra::python
