#pragma once
// The calculator panel: option groups for function, formula and mode, seven input rows,
// eight output rows and a messages box, with its layouts and calculation runs. No widget
// toolkit: a view (Qt in app/) mirrors these controls into widgets and forwards the user's
// events to the event methods below.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/OvraCalculatorCls.h"
#include "number_text/number_text.h"
#include "panel/controls.h"
#include "panel/fields.h"
#include "panel/layout_table.h"
#include "panel/read_texts.h"
#include "panel/run_faults.h"
#include "panel/value_runs.h"

namespace ovra {

// Sources by group of methods: construction, copy, rows and field access in
// OvraCalculatorCtl.cpp; design-time controls in control_design.cpp; the events in
// panel_events.cpp; start-up and captions in start_up.cpp; the layout in layout.cpp (its
// table in layout_table.cpp); doCalculation, the flow-rate run and the shared steps in
// calculation_runs.cpp; the solver runs in solver_runs.cpp; values between boxes and engine in
// run_values.cpp, the inline ones a run calls with a named field in run_values.h; reading
// the given values and the message of a failed run in run_failures.cpp.
class OvraCalculatorCtl {
 public:
  static constexpr int kFunctionCount = ovra::kFunctionCount;
  static constexpr int kFormulaCount = ovra::kFormulaCount;
  static constexpr int kModeCount = ovra::kModeCount;
  static constexpr int kInputRows = ovra::kInputRows;
  static constexpr int kOutputRows = ovra::kOutputRows;
  static constexpr int kEnterKey = 13;

  // Panel size in twips, background colour and font.
  static constexpr Geometry kGeometry{0, 0, 8325, 6585};
  static constexpr ColourRole kBackground = ColourRole::Highlight;
  static constexpr const char* kFontName = "Microsoft Sans Serif";
  static constexpr double kFontSizePt = 8.25;

  // Builds the controls in their design-time state: function 0, Prandtl-Colebrook, simple
  // mode chosen, no captions. Numbers are read and written by `locale`. The owner calls
  // Initialize once afterwards, as the Windows toolkit whose events the panel mimics raises it
  // for a new control.
  explicit OvraCalculatorCtl(NumberLocale locale = NumberLocale::enUS());
  ~OvraCalculatorCtl();
  // A copy holds the same controls and its own copy of the engine object, and its events
  // act on the copy alone: a started panel copied behaves as the original would.
  OvraCalculatorCtl(const OvraCalculatorCtl& other);
  OvraCalculatorCtl& operator=(const OvraCalculatorCtl& other);
  // Puts back from `started` what typing and Enter change: the boxes' texts, the engine
  // object and the record of the runs. On a panel copied from `started` or last restored
  // from it, and only typed into since, it gives the same panel as copying `started` again,
  // for a fraction of the cost: captions, options, layout and the texts that no one wrote
  // stay as they are.
  void restoreRunState(const OvraCalculatorCtl& started);

  // Events. A click chooses that option in its group first, as the Windows toolkit does; that
  // toolkit delivers no click to a disabled or hidden option, and neither does this.
  void Initialize();
  void optFunct_Click(int index);
  void optFormula_Click(int index);
  void optMode_Click(int index);
  void optFunct_Click(Function function) { optFunct_Click(code(function)); }
  void optFormula_Click(Formula formula) { optFormula_Click(code(formula)); }
  void optMode_Click(Mode mode) { optMode_Click(code(mode)); }
  void txtInput_Change(int index) {  // inline: a run's every written value raises it
    values_.changed(index);
    clearOutputs();
  }
  void txtInput_Validate(int index);  // the focus is about to leave the box; it always may
  void txtInput_KeyPress(int index, int keyAscii);

  // The user edits an input box: its text becomes `text`, which raises its Change event.
  void typeInput(int index, std::string_view text);

  // Text of the first input box (index order) holding field id pFld; empty when none does.
  std::string GetInputFieldValue(std::int16_t pFld) const;
  // Writes the first input box holding field id pFld; does nothing when none does.
  void SetInputFieldValue(std::int16_t pFld, const std::string& pValue);
  std::string GetInputFieldValue(Field field) const { return GetInputFieldValue(fieldId(field)); }
  void SetInputFieldValue(Field field, const std::string& value) {
    if (const int row = inputRowOf(field); row >= 0) txtInput_[row].setText(value);
  }

  // The controls, indexed as the panel indexes them.
  const Frame& fraFunction() const { return fraFunction_; }
  const Frame& fraFormula() const { return fraFormula_; }
  const Frame& fraMode() const { return fraMode_; }
  const Label& lblFunction() const { return lblFunction_; }
  const Label& lblFormula() const { return lblFormula_; }
  const Label& lblMode() const { return lblMode_; }
  const OptionButton& optFunct(int i) const { return optFunct_.at(i); }
  const Label& lblOptFunct(int i) const { return lblOptFunct_.at(i); }
  const OptionButton& optFormula(int i) const { return optFormula_.at(i); }
  const Label& lblOptFormula(int i) const { return lblOptFormula_.at(i); }
  const OptionButton& optMode(int i) const { return optMode_.at(i); }
  const OptionButton& optFunct(Function f) const { return optFunct(code(f)); }
  const OptionButton& optFormula(Formula f) const { return optFormula(code(f)); }
  const OptionButton& optMode(Mode m) const { return optMode(code(m)); }
  const Label& lblOptMode(int i) const { return lblOptMode_.at(i); }
  const Label& lInputs() const { return lInputs_; }
  const Label& lOutputs() const { return lOutputs_; }
  const Label& lblInput(int i) const { return lblInput_.at(i); }
  const TextBox& txtInput(int i) const { return txtInput_.at(i); }
  const Label& lblOutput(int i) const { return lblOutput_.at(i); }
  const TextBox& txtOutput(int i) const { return txtOutput_.at(i); }
  const TextBox& tMessages() const { return tMessages_; }
  const Shape& Shape1() const { return shape1_; }
  const Shape& Shape2() const { return shape2_; }
  const Shape& Shape3() const { return shape3_; }

  // Every child control once, in a fixed order: each frame followed by its contents, then
  // the rectangles, column headings, input rows, output rows and the messages box.
  void forEachControl(const std::function<void(const Control&)>& visit) const;

  // The panel's one engine object, created on first use and kept for the panel's life.
  const OvraCalculatorCls& engine() const;
  const NumberLocale& locale() const { return locale_; }
  // True when the last calculation run ended with an error, whose description the messages
  // box then shows; false before the first run.
  bool lastRunFailed() const { return lastRunFailed_; }
  // The input box at fault in the last failed run, until the user edits it: its row, or -1
  // when no box is marked. Its message says what was typed there and what the box accepts;
  // for a failed conversion it is the text the messages box showed.
  int markedInputRow() const { return inputRowOf(faults_.markedField()); }
  const std::string& markedMessage() const { return faults_.markedMessage(); }
  // What the last failed run can still tell: what the pipe carries where no value carries
  // the target, or which way the flow must go; empty when there is nothing to add.
  const std::string& runAdvice() const { return faults_.advice(); }

  // Values-only runs (value_runs.cpp), off by default, for a driver that reads numbers, not
  // texts: it types values and reads what a run showed with outputValue and the messages
  // box. The runs then keep each value they would write as text; every number, message and
  // mark is the one a text run gives for the texts the values stand for, and the boxes' own
  // texts are left as they were.
  void setValuesOnly(bool on) { values_.switchOn(on); }
  // The user types into input box `index` the shortest text that reads back as `value`.
  void typeValue(int index, double value);
  // The value, in display units, that a values-only run showed in output box `row`; none
  // while the box is empty.
  std::optional<double> outputValue(int row) const { return values_.output(row); }

 private:
  friend class OvraCalculatorCtlProbe;  // white-box access for the tests

  // Calculation runs; formula and mode are only read.
  void doCalculation();
  void calcForFlowRate(const std::int16_t& formula, const std::int16_t& mode);
  void calcForDiameter(const std::int16_t& formula, const std::int16_t& mode);
  void calcForFilling(const std::int16_t& formula, const std::int16_t& mode);
  void calcForSlope(const std::int16_t& formula, const std::int16_t& mode);
  void calcForRoughness(const std::int16_t& formula, const std::int16_t& mode);
  void calcForCriticalSlope(const std::int16_t& formula, const std::int16_t& mode);

  // Layout by function, formula and mode.
  void setupLayout();
  void applyLayout(std::int16_t function, std::int16_t formula, std::int16_t mode);
  std::string initialInputText(Field field);

  // Rows and fields.
  void setInputRow(std::int16_t row, std::int16_t fieldId, bool visible, const std::string& caption,
                   const std::string& text, bool bold);
  void setOutputRow(std::int16_t row, std::int16_t fieldId, bool visible,
                    const std::string& caption, const std::string& text, bool bold);
  void setOutputFieldValue(std::int16_t fieldId, const std::string& text);
  void setOutputFieldValue(Field field, const std::string& text) {
    setOutputFieldValue(fieldId(field), text);
  }
  // Empties every output box and the messages box; inline, as there is nothing to do for
  // all but the first Change of a run.
  void clearOutputs() {
    if (!outputsCleared_) clearOutputBoxes();
  }
  void clearOutputBoxes();
  void mapRows();  // after the rows' field ids changed

  // Start-up.
  void setCaptions();
  void setCharset();

  // Building blocks of the runs, converting by the field's display factor. The inline ones
  // are in run_values.h, so that a run naming its field calls the engine's accessor directly.
  double typedNumber(Field field) const;        // the box's number as typed
  inline double inputValue(Field field) const;  // the box's number in engine units
  inline void readInput(Field field);           // the box's number into the engine
  inline void writeInput(Field field);          // the engine's value into the box
  void writeInput(Field field, double engineValue);
  inline void writeOutput(Field field);  // the engine's value in the field's pattern
  void writeOutput(Field field, double engineValue);
  // The text runs' writes, out of line so that a values-only write makes no room for a text.
  [[gnu::noinline]] void writeInputText(Field field, double shown);
  [[gnu::noinline]] void writeOutputText(int row, double shown, const char* pattern);
  // The solver's answer rounded to the places the box shows and stored; false when a range
  // check rejected it, which has ended the run.
  bool storeSolved(Field field, const RangeChecked<double>& found);
  double readNumber(Field field) const;                // as typed, in display units
  std::int16_t readCode(Field field) const;            // a 16-bit code such as the sewer type
  std::string failureMessage(const CalcError& error);  // and marks the box at fault
  void markEngineError(std::int32_t textId, const std::string& description);
  std::string rangeMark(Field field) const;
  std::string targetMark(Field target, std::int32_t textId, const std::string& advice) const;
  std::string conversionMessage(const CalcError& error) const;
  std::string arithmeticMessage(const CalcError& error) const;
  const GivenValue* arithmeticCulprit() const;
  int inputRowOf(std::optional<Field> field) const {  // -1 when no input box holds it
    return field ? inputRows_[static_cast<std::size_t>(*field)] : -1;
  }
  std::string rowCaption(Field field) const;
  std::string rowHint(Field field) const;
  // The runs capture `this`, formula and mode by value: 16 bytes, which std::function holds
  // in place, with no allocation per run.
  void guardedRun(const std::function<void()>& steps);
  // Ends the run with `error`, raised or given back: what the handler of every run does.
  void failRun(const CalcError& error);
  // The value of a checked result; a failed check ends the run as its engine error raised
  // would, and gives none.
  std::optional<double> passed(const RangeChecked<double>& result);
  void readFlowLawCoefficient(std::int16_t formula);
  void writeFlowLawCoefficient(std::int16_t formula);
  void waterStep(std::int16_t formula, std::int16_t mode);
  bool writeFlowOutputs();  // false when the flow law rejected the flow, ending the run
  void showComments();

  void buildControls();
  void bindInputEvents();
  void forEachChild(const std::function<void(Control&)>& visit);
  // Inline: every field a run reads or writes goes through it.
  OvraCalculatorCls& calculator() const {
    if (!engine_) engine_.emplace();
    return *engine_;
  }
  std::int16_t chosenIndex(const OptionButton* group, int count) const;
  std::string inputText(int row) const;  // the text input box `row` holds or stands for
  // The own text of the first input box holding `field`, read in place; empty when none does.
  const std::string& boxText(Field field) const;

  // Everything the panel holds is a plain value, so a copy holds every control and the
  // engine object with its remembered results. The copy operations, written out in
  // OvraCalculatorCtl.cpp, copy what layouts, events and runs change and keep each panel's
  // own Change handlers.
  NumberLocale locale_;
  mutable std::optional<OvraCalculatorCls> engine_;  // created on first use
  int runsStarted_ = 0;                              // calculation runs begun so far
  int runDepth_ = 0;                                 // runs in progress right now
  int deepestRunDepth_ = 0;
  bool lastRunFailed_ = false;  // the last run ended with an error
  // Every output box and the messages box is empty, as clearOutputs left them: each Change
  // of an input box clears them, several times a run, and then has nothing to do. Whatever
  // writes one of them sets it false.
  bool outputsCleared_ = false;
  // The first input and output row of each field in the layout, -1 for none: a run reads
  // and writes its values by field, and the layout alone decides where they are.
  std::array<std::int8_t, std::size(kFields)> inputRows_{};
  std::array<std::int8_t, std::size(kFields)> outputRows_{};
  // The input and output boxes whose text was written since the panel was copied or last
  // restored, a bit per row: a restore puts back these texts alone, the others being the
  // same in both panels.
  std::uint8_t inputTextsWritten_ = 0;
  std::uint8_t outputTextsWritten_ = 0;
  static_assert(kInputRows <= 8 && kOutputRows <= 8);
  mutable RunFaults faults_;     // how the current or last run failed, and the box it marks
  mutable ReadTexts readTexts_;  // the given values' texts, to write back unchanged

  Frame fraFunction_, fraFormula_, fraMode_;
  Label lblFunction_, lblFormula_, lblMode_;
  std::array<OptionButton, kFunctionCount> optFunct_;
  std::array<Label, kFunctionCount> lblOptFunct_;
  std::array<OptionButton, kFormulaCount> optFormula_;
  std::array<Label, kFormulaCount> lblOptFormula_;
  std::array<OptionButton, kModeCount> optMode_;
  std::array<Label, kModeCount> lblOptMode_;
  Shape shape1_, shape2_, shape3_;
  Label lInputs_, lOutputs_;
  std::array<Label, kInputRows> lblInput_;
  std::array<TextBox, kInputRows> txtInput_;
  std::array<Label, kOutputRows> lblOutput_;
  std::array<TextBox, kOutputRows> txtOutput_;
  TextBox tMessages_;
  ValueBoxes values_;     // what the boxes hold in values-only runs
  std::string comments_;  // the last comments made, a buffer that the copies do not share
};

}  // namespace ovra
