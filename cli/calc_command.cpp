// ovra-calc FUNCTION [options]: one calculation on the panel model.

#include <algorithm>
#include <array>
#include <memory>

#include "cli/calc_output.h"
#include "cli/panel_driver.h"
#include "cli/subcommand.h"
#include "cli/usage_error.h"

namespace ovra::cli {
namespace {

constexpr std::size_t kInputCount = std::size(kInputFields);

// Filled by CLI11 during the parse through references to its members, so it must stay in place
// until the command has run. The arrays values and options go by the same index as kInputFields.
struct CalcOptions {
  std::int16_t function = 0;
  std::string formula = "pc";
  bool detailed = false;
  bool json = false;
  std::array<std::string, kInputCount> values;
  std::array<CLI::Option*, kInputCount> options{};
};

CalcRequest requestOf(const CalcOptions& o) {
  CalcRequest request;
  request.function = o.function;
  request.formula = formulaCode(o.formula);
  if (o.detailed) request.mode = code(Mode::Detailed);
  // The text alone could not tell an empty value given from an option left out, so count()
  // decides; what was left out does not enter the request.
  for (std::size_t i = 0; i < kInputCount; ++i)
    if (o.options[i]->count() > 0) request.given.push_back({&kInputFields[i], o.values[i]});
  return request;
}

int runCalc(const CalcOptions& options, std::ostream& out, std::ostream& err) {
  const CalcOutcome outcome = runCalculation(requestOf(options));
  return reportOutcome(outcome, options.json, out, err);
}

}  // namespace

Subcommand addCalcCommand(CLI::App& parent, const FunctionName& function) {
  // Shared because this function returns before the parse: CLI11 holds references into the
  // options, and the copy in the returned callback keeps them alive.
  auto options = std::make_shared<CalcOptions>();
  options->function = function.code;
  CLI::App* app =
      parent.add_subcommand(std::string(function.name),
                            "Calculate the " + std::string(function.name) + " as the window does");
  app->add_option("--formula", options->formula,
                  "flow formula: pc Prandtl-Colebrook, "
                  "ms Manning-Strickler")
      ->check(CLI::IsMember({"pc", "ms"}, CLI::ignore_case))
      ->capture_default_str();
  app->add_flag("--detailed", options->detailed,
                "detailed mode (slope and roughness are always detailed)");
  const std::vector<std::int16_t> offered = offeredInputs(function.code);
  // Each field gets its option whether the function offers it or not, which also leaves no null
  // pointer in the array for requestOf to call through.
  for (std::size_t i = 0; i < kInputCount; ++i) {
    const InputField& field = kInputFields[i];
    options->options[i] =
        app->add_option("--" + std::string(field.name), options->values[i],
                        std::string(field.description) + ", " + std::string(field.unit()))
            ->type_name(field.integer ? "0|1" : "NUMBER");
    // An input the function never shows is kept out of its help, but still parsed, so that
    // giving it is refused with the reason.
    if (std::find(offered.begin(), offered.end(), field.fieldId()) == offered.end())
      options->options[i]->group("");
  }
  app->add_flag("--json", options->json, "print the outcome as JSON");
  app->footer(
      "Values not given are those the window shows after start-up and choosing "
      "the selection.");
  // The callback is to be called after the parse; before it the values are empty and the counts
  // zero.
  return {app,
          [options](std::ostream& out, std::ostream& err) { return runCalc(*options, out, err); }};
}

}  // namespace ovra::cli
