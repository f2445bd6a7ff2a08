// ovra-calc sulphide [options]: sulphide build-up, fluxes and pipe-wall corrosion.

#include <cstdio>
#include <memory>

#include "cli/calc_output.h"
#include "cli/selection.h"
#include "cli/subcommand.h"
#include "cli/sulphide_model.h"
#include "cli/usage_error.h"
#include "engine/engine_constants.h"
#include "texts/catalogue_ids.h"
#include "texts/command_line_texts.h"
#include "texts/texts.h"

namespace ovra::cli {
namespace {

constexpr int kConduitTypeLabel = 13;
constexpr std::size_t kGap = 2;

// What the parser fills in and runSulphide reads after the parse. values[i] and options[i] belong
// to the same input, so both lists must grow in the same order.
struct SulphideOptions {
  std::string conduit = "gravity";
  std::string formula = "pc";
  CLI::Option* formulaOption = nullptr;
  bool json = false;
  std::vector<std::pair<std::string, std::string>> values;  // name, text
  std::vector<CLI::Option*> options;
};

// A result to six significant digits, enough for a reader; JSON carries the full double.
std::string resultText(const SulphideValue& v) {
  if (!v.value) return formatText(text(CommandLineText::ValueError), {v.error});
  char digits[32];
  // Trailing zeros are dropped: 0.0123456789 prints as 0.0123457 and 2.50 as 2.5.
  std::snprintf(digits, sizeof digits, "%.6g", *v.value);
  return digits;
}

// Pads by display width, not bytes, so that labels with accented letters line up: with width 20, a
// label 12 columns wide gets 10 blanks. The width must be at least that of the widest label, as
// the subtraction is unsigned. Inputs are dereferenced unchecked because runSulphideModel gives
// each of them a value; only results can lack one.
void writeValues(std::ostream& out, const std::vector<SulphideValue>& values, std::size_t width,
                 bool isResult) {
  for (const SulphideValue& v : values)
    out << "  " << v.label << std::string(width + kGap - displayWidth(v.label), ' ')
        << (isResult ? resultText(v) : generalText(*v.value, cliNumbers())) << '\n';
}

void writeText(std::ostream& out, const SulphideOutcome& o) {
  // One width over both lists, so that inputs and results share a value column.
  std::size_t width = 0;
  for (const auto* values : {&o.inputs, &o.results})
    for (const SulphideValue& v : *values) width = std::max(width, displayWidth(v.label));
  out << getText(kConduitTypeLabel) << ": "
      << getText(o.conduit == kGravityLine ? catalogue::kGravityLineCaption
                                           : catalogue::kPressureLineCaption)
      << '\n';
  out << getText(31) << '\n';
  writeValues(out, o.inputs, width, false);
  out << getText(32) << '\n';
  writeValues(out, o.results, width, true);
  if (!o.commentsError.empty())
    out << '\n' << formatText(text(CommandLineText::ValueError), {o.commentsError}) << '\n';
  if (!o.comments.empty()) out << '\n';
  for (const std::string& line : o.comments) out << line << '\n';
}

nlohmann::ordered_json valuesJson(const std::vector<SulphideValue>& values) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const SulphideValue& v : values) {
    // The value starts as null and is replaced only when there is one, so a failed result keeps
    // the same keys as the others and gains "error".
    nlohmann::ordered_json entry = {
        {"name", v.name}, {"label", v.label}, {"unit", v.unit}, {"value", nullptr}};
    if (v.value) entry["value"] = *v.value;
    if (!v.error.empty()) entry["error"] = v.error;
    list.push_back(entry);
  }
  return list;
}

nlohmann::ordered_json toJson(const SulphideOutcome& o) {
  nlohmann::ordered_json json = {{"conduit", o.conduit == kGravityLine ? "gravity" : "pressure"}};
  // The formula plays no part in a pressure line, so the key is left out there.
  if (o.conduit == kGravityLine) json["formula"] = formulaName(o.formula);
  json["inputs"] = valuesJson(o.inputs);
  json["results"] = valuesJson(o.results);
  json["comments"] = o.comments;
  // The top-level error is that of the first failed result in list order, else the comments'
  // error; null means that everything was computed.
  json["error"] = nullptr;
  for (const SulphideValue& v : o.results)
    if (!v.value && json["error"].is_null()) json["error"] = v.error;
  if (json["error"].is_null() && !o.commentsError.empty()) json["error"] = o.commentsError;
  return json;
}

// Prints the whole outcome before choosing the exit status, so the values that could be computed
// are shown even when others failed. A UsageError leaves from formulaCode or runSulphideModel
// before anything is written.
int runSulphide(const SulphideOptions& options, std::ostream& out, std::ostream& err) {
  SulphideRequest request;
  request.conduit = options.conduit == "pressure" ? kPressureLine : kGravityLine;
  request.formula = formulaCode(options.formula);
  // The text alone can't tell a typed "pc" from the default "pc", and the model refuses a formula
  // for a pressure line only when it was typed.
  request.formulaGiven = options.formulaOption->count() > 0;
  // Options not typed stay out of the request, which leaves the engine's default in force.
  for (std::size_t i = 0; i < options.values.size(); ++i)
    if (options.options[i]->count() > 0) request.given.push_back(options.values[i]);
  const SulphideOutcome outcome = runSulphideModel(request);
  if (options.json)
    out << toJson(outcome).dump(2) << '\n';
  else
    writeText(out, outcome);
  if (!outcome.failed()) return kExitSuccess;
  // In JSON the errors already stand in the document, so only the text form adds this line.
  if (!options.json) err << "ovra-calc: " << text(CommandLineText::SomeValuesNotComputed) << '\n';
  return kExitCalcError;
}

}  // namespace

Subcommand addSulphideCommand(CLI::App& parent) {
  // Shared because the parser writes into these members and `run` reads them after this function
  // has returned; the lambda's copy keeps them alive.
  auto options = std::make_shared<SulphideOptions>();
  CLI::App* app = parent.add_subcommand(
      "sulphide", "Sulphide build-up, sulphide fluxes and pipe-wall corrosion (engine model)");
  app->add_option("--conduit", options->conduit, "gravity line or pressure line")
      ->check(CLI::IsMember({"gravity", "pressure"}))
      ->capture_default_str();
  options->formulaOption =
      app->add_option("--formula", options->formula, "flow formula of a gravity line: pc, ms")
          ->check(CLI::IsMember({"pc", "ms"}))
          ->capture_default_str();
  const auto inputs = sulphideInputs();
  // Sized once before any option is bound: CLI11 keeps references to the strings, and a later
  // growth of the vector would move them.
  options->values.resize(inputs.size());
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    options->values[i].first = std::string(inputs[i].name);
    // Bound as text, so the parser accepts any word here; the model reads the number and refuses a
    // bad one in the display language.
    options->options.push_back(
        app->add_option("--" + std::string(inputs[i].name), options->values[i].second,
                        std::string(inputs[i].description) + ", " + std::string(inputs[i].unit))
            ->type_name("NUMBER"));
  }
  app->add_flag("--json", options->json, "print the outcome as JSON");
  app->footer("Values not given keep the engine's defaults.");
  return {app, [options](std::ostream& out, std::ostream& err) {
            return runSulphide(*options, out, err);
          }};
}

}  // namespace ovra::cli
