#pragma once
// The engine's sulphide build-up and corrosion model, which the window does not show, run
// directly on an engine object with its defaults for what is not given.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ovra::cli {

struct SulphideRequest {
  std::int16_t conduit = 0;  // the engine's SewerType: 0 gravity line, 1 pressure line
  std::int16_t formula = 0;  // gravity line: 0 Prandtl-Colebrook, 1 Manning-Strickler
  bool formulaGiven = false;
  // Given values by input name ("diameter", "bod", ...), in display units, as typed.
  std::vector<std::pair<std::string, std::string>> given;
};

// One input or result with its label in the display language.
struct SulphideValue {
  std::string_view name;
  std::string label;
  std::string_view unit;
  std::optional<double> value;  // none when computing it raised
  std::string error;            // the error's description then
};

struct SulphideOutcome {
  std::int16_t conduit = 0;
  std::int16_t formula = 0;
  std::vector<SulphideValue> inputs;   // the values the engine used
  std::vector<SulphideValue> results;  // each computed on its own
  std::vector<std::string> comments;   // comment lines
  std::string commentsError;           // the error getComments raised, if any
  bool failed() const;                 // some result or the comments raised
};

// Input names in the order the options list them, with unit and description.
struct SulphideInputInfo {
  std::string_view name;
  std::string_view unit;
  std::string_view description;
};
std::vector<SulphideInputInfo> sulphideInputs();

// Raises UsageError for an unknown input, a value that is not a number, or an input that
// does not apply to the conduit or the formula.
SulphideOutcome runSulphideModel(const SulphideRequest& request);

}  // namespace ovra::cli
