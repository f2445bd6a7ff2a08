// A run of the sulphide model: read and check the shown boxes, set the engine, write the
// values used back, then each result on its own, the warnings and the concentration curve.

#include <algorithm>
#include <cmath>

#include "sulphide/SulphideCalculatorCtl.h"
#include "texts/calc_error.h"
#include "texts/runtime_error_texts.h"

namespace ovra::sulphide {
namespace {

constexpr const char* kEntrySeparator = "\r\n\r\n";  // a blank line, as the panel's comments
constexpr std::string_view kCorrosionWarning = "[WRN205]";
constexpr std::string_view kInflowWarning = "[WRN206]";
constexpr double kExampleNumber = 1234.5;  // shows the regional format in a message

void addOnce(std::vector<std::string>& lines, std::string line) {
  if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(std::move(line));
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += kEntrySeparator;
    text += line;
  }
  return text;
}

bool isBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

void SulphideCalculatorCtl::run() {
  ++runsStarted_;
  clearResults();
  std::array<std::optional<double>, kInputCount> values;
  std::vector<std::string> refusals;
  if (!readInputs(values, refusals)) {
    lastRunFailed_ = true;
    tMessages_.setText(joined(refusals));
    return;
  }
  setEngine(values);
  showResults(values[index(Input::SacrificialLayer)]);
}

// Every shown box is read by the regional format and checked against the range the model
// is meant for; all refusals are reported at once. An empty sacrificial layer is no layer.
bool SulphideCalculatorCtl::readInputs(std::array<std::optional<double>, kInputCount>& values,
                                       std::vector<std::string>& refusals) const {
  for (const InputSpec& item : inputSpecs()) {
    const TextBox& box = inputs_[index(item.id)].box;
    if (!box.visible) continue;
    if (item.id == Input::SacrificialLayer && isBlank(box.text())) continue;
    const std::string name = boxName(item.caption);
    double value = 0;
    try {
      // As the box will show it: at most 15 digits, so that the text is the value exactly.
      value = textToDouble(generalText(textToDouble(box.text(), locale_), locale_), locale_);
    } catch (const CalcError& error) {
      refusals.push_back(error.number() == kErrTypeMismatch
                             ? formatText(text(SulphideText::NotANumber),
                                          {name, box.text(), generalText(kExampleNumber, locale_)})
                             : formatText(text(SulphideText::BoxError), {name, error.what()}));
      continue;
    }
    if (auto why = refusal(item, value, locale_)) {
      refusals.push_back(std::move(*why));
      continue;
    }
    values[index(item.id)] = value;
  }
  return refusals.empty();
}

// Sets the conduit, the formula and every value read, and writes each value back into its
// box in the regional format, as the panel does. The values have at most 15 digits, so the
// box shows exactly what was computed and a second run of the same boxes gives the same
// results.
void SulphideCalculatorCtl::setEngine(
    const std::array<std::optional<double>, kInputCount>& values) {
  engine_.SewerType(static_cast<std::int16_t>(conduit()));
  engine_.Formula(formula());
  for (const InputSpec& item : inputSpecs()) {
    const std::optional<double>& value = values[index(item.id)];
    if (!value) continue;
    if (item.set != nullptr) item.set(engine_, *value / item.scale);
    inputs_[index(item.id)].box.setText(generalText(*value, locale_));
  }
}

// A full gravity pipe has no wall above the water: the flux onto it and what follows from
// it have no value, and the messages say so instead of showing the division's fault.
bool SulphideCalculatorCtl::fullPipe() const {
  return conduit() == Conduit::Gravity && engine_.Filling() == 1.0;
}

void SulphideCalculatorCtl::showResults(std::optional<double> layer) {
  std::vector<std::string> messages;
  const bool full = fullPipe();
  for (const ResultSpec& item : resultSpecs()) {
    ResultRow& row = results_[index(item.id)];
    if (!row.box.visible) continue;
    const bool needsWall = item.id == Result::FluxToPipeWall || item.id == Result::CorrosionRate ||
                           item.id == Result::ServiceLife;
    if (full && needsWall) continue;
    const std::optional<double> value = computeResult(item, layer, messages);
    if (!value) continue;
    row.box.setText(formatPattern(*value, item.pattern, locale_));
    row.value = value;
  }
  lastRunFailed_ = !messages.empty();
  if (full) messages.push_back(std::string(text(SulphideText::FullPipe)));
  try {
    for (std::string& warning : sulphideWarnings()) messages.push_back(std::move(warning));
  } catch (const CalcError& error) {
    addOnce(messages, error.what());
  }
  tMessages_.setText(joined(messages));
  computeProfile();
}

// One result; an error it raises is added to `errors` once and leaves the result empty.
// The service life is the layer over the corrosion velocity, where that is above 0.
std::optional<double> SulphideCalculatorCtl::computeResult(const ResultSpec& item,
                                                           std::optional<double> layer,
                                                           std::vector<std::string>& errors) const {
  try {
    if (item.get != nullptr) return item.get(engine_);
    if (!layer) return std::nullopt;
    const double rate = engine_.PipeWallCorrosionRate();
    if (!(rate > 0)) return std::nullopt;
    const double years = *layer / rate;
    if (!std::isfinite(years)) throw CalcError(kErrOverflow, runtimeErrorText(kErrOverflow));
    return years;
  } catch (const CalcError& error) {
    addOnce(errors, error.what());
    return std::nullopt;
  }
}

// The engine's warnings on sulphide, 205 and 206, as its comments word them; the hydraulic
// ones belong to the calculator's window. A pressure line's limiting concentration reads 0,
// so the engine warns of every inflow there; the window shows what the engine says, as the
// calculator's messages box does.
std::vector<std::string> SulphideCalculatorCtl::sulphideWarnings() const {
  const std::string comments = engine_.getComments();
  std::vector<std::string> warnings;
  std::size_t start = 0;
  while (start <= comments.size()) {
    std::size_t end = comments.find(kEntrySeparator, start);
    if (end == std::string::npos) end = comments.size();
    const std::string entry = comments.substr(start, end - start);
    if (entry.starts_with(kCorrosionWarning) || entry.starts_with(kInflowWarning))
      warnings.push_back(entry);
    start = end + std::string_view(kEntrySeparator).size();
  }
  return warnings;
}

// The outlet concentration of the same conduit cut short at each point, computed by the
// engine on a copy so that this run's remembered results stay as they are.
void SulphideCalculatorCtl::computeProfile() {
  profile_.clear();
  if (!resultValue(Result::ConcOut)) return;
  const bool gravity = conduit() == Conduit::Gravity;
  const double end = gravity ? engine_.Length() : engine_.ResidenceTime();
  if (!(end > 0)) return;
  OvraCalculatorCls cut = engine_;
  std::vector<ProfilePoint> points;
  try {
    for (int i = 0; i <= kProfileSteps; ++i) {
      const double position = i == kProfileSteps ? end : end * i / kProfileSteps;
      if (gravity)
        cut.Length(position);
      else
        cut.ResidenceTime(position);
      points.push_back({position, cut.WaterSulphideConcOut()});
    }
  } catch (const CalcError&) {
    return;  // a point that fails leaves no curve rather than half of one
  }
  profile_ = std::move(points);
}

}  // namespace ovra::sulphide
