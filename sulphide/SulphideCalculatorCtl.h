#pragma once
// The sulphide and corrosion window's model: a conduit type and a formula to choose, the
// pipe's, the water's and the wall's values in boxes, the model's results, the concentration
// along the pipe and a messages box. No toolkit: a view mirrors these controls into widgets
// and forwards the user's events to the event methods below, as the panel's view does.
//
// Any edit of a box empties every result at once, and every run starts from empty results,
// so no result stands beside inputs it was not computed from.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/OvraCalculatorCls.h"
#include "number_text/number_text.h"
#include "panel/controls.h"
#include "sulphide/sulphide_fields.h"

namespace ovra {

class OvraCalculatorCtl;

namespace sulphide {

// The pipe of a gravity line as the calculator holds it, in the engine's units.
struct PipeValues {
  std::int16_t formula = kPrandtlColebrook;
  double diameter = 0;      // m
  double roughness = 0;     // m
  double coeffManning = 0;  // m^(1/3)/s
  double slope = 0;         // m/m
  double filling = 0;       // h/D
  double viscosity = 0;     // m²/s
};

// The pipe of the calculator panel's last run while that run's results are on screen;
// nothing after a failed run or once an edit has emptied the results. Reads the panel's
// boxes and its engine's stored values only.
std::optional<PipeValues> currentPipe(const OvraCalculatorCtl& panel);

// One point of the concentration along the conduit.
struct ProfilePoint {
  double position;       // m from the inlet of a gravity line, s of detention in a pressure line
  double concentration;  // mg/l
};

class SulphideCalculatorCtl {
 public:
  static constexpr int kConduitCount = 2;  // 0 gravity line, 1 pressure line
  static constexpr int kFormulaCount = 2;  // 0 Prandtl-Colebrook, 1 Manning-Strickler
  static constexpr int kEnterKey = 13;
  static constexpr int kProfileSteps = 64;  // segments of the concentration curve

  // Builds the controls: a gravity line with Prandtl-Colebrook, no captions, the engine's
  // defaults in the boxes. Numbers are read and written by `locale`. The owner calls
  // Initialize once afterwards.
  explicit SulphideCalculatorCtl(NumberLocale locale = NumberLocale::enUS());
  // The boxes' Change handlers belong to this object.
  SulphideCalculatorCtl(const SulphideCalculatorCtl&) = delete;
  SulphideCalculatorCtl& operator=(const SulphideCalculatorCtl&) = delete;

  // Events.
  void Initialize();  // captions, layout, a first run
  void optConduit_Click(int index);
  void optFormula_Click(int index);               // shown for a gravity line only
  void typeInput(Input input, std::string text);  // the user edits a box
  void txtInput_Validate(Input input);            // the focus leaves a box
  void txtInput_KeyPress(Input input, int keyAscii);
  // Writes the pipe's values into their boxes and the formula into its options, then runs.
  void takePipe(const PipeValues& pipe);
  // Takes the calculator's pipe when it has one; false (and nothing changes) when not.
  bool takeFrom(const OvraCalculatorCtl& panel);
  // The live link: while on, every change of the calculator that leaves a valid pipe is
  // taken over. Editing a pipe box here ends it.
  void setFollowing(bool on);
  void calculatorChanged(const OvraCalculatorCtl& panel);

  // The controls.
  const Label& lblConduit() const { return lblConduit_; }
  const OptionButton& optConduit(int i) const { return optConduit_.at(i); }
  const Label& lblOptConduit(int i) const { return lblOptConduit_.at(i); }
  const Label& lblFormula() const { return lblFormula_; }
  const OptionButton& optFormula(int i) const { return optFormula_.at(i); }
  const Label& lblOptFormula(int i) const { return lblOptFormula_.at(i); }
  const Label& lblGroup(Group group) const { return lblGroup_.at(static_cast<std::size_t>(group)); }
  const Label& lblInput(Input input) const { return inputs_.at(index(input)).label; }
  const TextBox& txtInput(Input input) const { return inputs_.at(index(input)).box; }
  const Label& lblResult(Result result) const { return results_.at(index(result)).label; }
  const TextBox& txtResult(Result result) const { return results_.at(index(result)).box; }
  const TextBox& tMessages() const { return tMessages_; }
  bool following() const { return following_; }

  // The last run.
  Conduit conduit() const;
  std::int16_t formula() const;
  // The exact value whose text a result box shows; nothing while the box is empty.
  std::optional<double> resultValue(Result result) const {
    return results_.at(index(result)).value;
  }
  // The concentration from inlet to outlet, kProfileSteps + 1 points; empty while there
  // is no outlet concentration or the conduit has no length or detention time.
  const std::vector<ProfilePoint>& profile() const { return profile_; }
  int runsStarted() const { return runsStarted_; }
  bool lastRunFailed() const { return lastRunFailed_; }

  const OvraCalculatorCls& engine() const { return engine_; }
  const NumberLocale& locale() const { return locale_; }

 private:
  struct InputRow {
    Label label;
    TextBox box;
  };
  struct ResultRow {
    Label label;
    TextBox box;
    std::optional<double> value;
  };

  static std::size_t index(Input input) { return static_cast<std::size_t>(input); }
  static std::size_t index(Result result) { return static_cast<std::size_t>(result); }

  // Layout (sulphide_layout.cpp).
  void buildControls();
  void setCaptions();
  void applyLayout();
  void clearResults();

  // Runs (sulphide_runs.cpp).
  void run();
  bool readInputs(std::array<std::optional<double>, kInputCount>& values,
                  std::vector<std::string>& refusals) const;
  void setEngine(const std::array<std::optional<double>, kInputCount>& values);
  void showResults(std::optional<double> layer);
  std::optional<double> computeResult(const ResultSpec& item, std::optional<double> layer,
                                      std::vector<std::string>& errors) const;
  void computeProfile();
  bool fullPipe() const;
  std::vector<std::string> sulphideWarnings() const;

  NumberLocale locale_;
  OvraCalculatorCls engine_;
  int runsStarted_ = 0;
  bool lastRunFailed_ = false;
  bool following_ = false;

  Label lblConduit_, lblFormula_;
  std::array<OptionButton, kConduitCount> optConduit_;
  std::array<Label, kConduitCount> lblOptConduit_;
  std::array<OptionButton, kFormulaCount> optFormula_;
  std::array<Label, kFormulaCount> lblOptFormula_;
  std::array<Label, 3> lblGroup_;
  std::array<InputRow, kInputCount> inputs_;
  std::array<ResultRow, kResultCount> results_;
  TextBox tMessages_;
  std::vector<ProfilePoint> profile_;
};

}  // namespace sulphide
}  // namespace ovra
