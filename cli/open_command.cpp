// ovra-calc open FILE: the calculation of a calculation file (.ovra), on a fresh panel as
// the window opens it, with the output of `ovra-calc FUNCTION`.

#include <memory>

#include "cli/calc_output.h"
#include "cli/panel_driver.h"
#include "cli/subcommand.h"
#include "cli/text_bytes.h"
#include "cli/usage_error.h"
#include "records/calculation_file.h"
#include "texts/record_texts.h"

namespace ovra::cli {
namespace {

struct OpenOptions {
  std::string path;
  bool json = false;
};

// The file's values as the command line types them. The simple critical-slope run shows
// the viscosity box but takes the default viscosity, which the box then holds.
CalcRequest requestOf(const records::Calculation& c) {
  CalcRequest request;
  request.function = code(c.function);
  request.formula = code(c.formula);
  request.mode = code(c.mode);
  for (const records::GivenValue& given : c.given) {
    if (c.function == Function::CriticalSlope && c.mode == Mode::Simple &&
        given.field == Field::Viscosity)
      continue;
    const InputField* field = inputFieldById(fieldId(given.field));
    if (field == nullptr) continue;  // the file's reader knows no other fields
    request.given.push_back({field, field->integer
                                        ? integerText(static_cast<std::int32_t>(given.value))
                                        : generalText(given.value, cliNumbers())});
  }
  return request;
}

// The file's calculation, or a refusal; a file the window would refuse is refused here.
std::optional<Refusal> load(const std::string& path, records::Calculation& c) {
  if (auto refusal = records::loadCalculationFile(path, c)) return refusal;
  OvraCalculatorCtl panel(cliNumbers());
  panel.Initialize();
  return records::checkApplicable(panel, c);
}

int runOpen(const OpenOptions& options, std::ostream& out, std::ostream& err) {
  records::Calculation calculation;
  if (const auto refusal = load(options.path, calculation)) {
    err << "ovra-calc: " << formatText(text(RecordText::OpenFailed), {escapedBytes(options.path)})
        << ' ' << escapedBytes(refusal->message(), true) << '\n';
    return kExitUsage;
  }
  const CalcOutcome outcome = runCalculation(requestOf(calculation));
  return reportOutcome(outcome, options.json, out, err);
}

}  // namespace

Subcommand addOpenCommand(CLI::App& parent) {
  auto options = std::make_shared<OpenOptions>();
  CLI::App* app = parent.add_subcommand(
      "open", "Calculate what a calculation file (.ovra) of the window holds");
  app->add_option("file", options->path, "calculation file saved by the window")->required();
  app->add_flag("--json", options->json, "print the outcome as JSON");
  return {app,
          [options](std::ostream& out, std::ostream& err) { return runOpen(*options, out, err); }};
}

}  // namespace ovra::cli
