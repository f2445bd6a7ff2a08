#include "panel/OvraCalculatorCtl.h"

#include <bit>
#include <utility>

namespace ovra {

OvraCalculatorCtl::OvraCalculatorCtl(NumberLocale locale) : locale_(std::move(locale)) {
  buildControls();
  bindInputEvents();
  mapRows();
}

OvraCalculatorCtl::~OvraCalculatorCtl() = default;

// A copy builds the same controls with its own Change handlers, then takes over what the
// other panel's layouts, events and runs changed.
OvraCalculatorCtl::OvraCalculatorCtl(const OvraCalculatorCtl& other)
    : OvraCalculatorCtl(other.locale_) {
  *this = other;
}

namespace {

template <typename T, std::size_t N>
void copyRunStates(const std::array<T, N>& from, std::array<T, N>& to) {
  for (std::size_t i = 0; i < N; ++i) copyRunState(from[i], to[i]);
}

// The texts of the boxes whose bits `written` has, which it then forgets.
template <std::size_t N>
void copyWrittenTexts(const std::array<TextBox, N>& from, std::array<TextBox, N>& to,
                      std::uint8_t& written) {
  for (unsigned rows = written; rows != 0; rows &= rows - 1) {
    const auto row = static_cast<std::size_t>(std::countr_zero(rows));
    copyText(from[row], to[row]);
  }
  written = 0;
}

}  // namespace

// Every panel builds the same controls, so only what its layouts, events and runs change
// is copied: names and places are most of the strings a panel holds, and copying them for
// every row of a batch would cost more than the calculation itself.
OvraCalculatorCtl& OvraCalculatorCtl::operator=(const OvraCalculatorCtl& other) {
  if (this == &other) return *this;
  locale_ = other.locale_;
  engine_ = other.engine_;
  runsStarted_ = other.runsStarted_;
  runDepth_ = other.runDepth_;
  deepestRunDepth_ = other.deepestRunDepth_;
  lastRunFailed_ = other.lastRunFailed_;
  outputsCleared_ = other.outputsCleared_;
  inputRows_ = other.inputRows_;  // copied with the layout below
  outputRows_ = other.outputRows_;
  inputTextsWritten_ = 0;  // the texts are the other panel's from here on
  outputTextsWritten_ = 0;
  faults_ = other.faults_;
  readTexts_.forget();  // the locale may be another
  for (auto [from, to] : {std::pair{&other.fraFunction_, &fraFunction_},
                          {&other.fraFormula_, &fraFormula_},
                          {&other.fraMode_, &fraMode_}})
    copyRunState(*from, *to);
  for (auto [from, to] : {std::pair{&other.lblFunction_, &lblFunction_},
                          {&other.lblFormula_, &lblFormula_},
                          {&other.lblMode_, &lblMode_},
                          {&other.lInputs_, &lInputs_},
                          {&other.lOutputs_, &lOutputs_}})
    copyRunState(*from, *to);
  copyRunStates(other.optFunct_, optFunct_);
  copyRunStates(other.lblOptFunct_, lblOptFunct_);
  copyRunStates(other.optFormula_, optFormula_);
  copyRunStates(other.lblOptFormula_, lblOptFormula_);
  copyRunStates(other.optMode_, optMode_);
  copyRunStates(other.lblOptMode_, lblOptMode_);
  for (auto [from, to] : {std::pair{&other.shape1_, &shape1_},
                          {&other.shape2_, &shape2_},
                          {&other.shape3_, &shape3_}})
    copyRunState(*from, *to);
  copyRunStates(other.lblInput_, lblInput_);
  copyRunStates(other.txtInput_, txtInput_);
  copyRunStates(other.lblOutput_, lblOutput_);
  copyRunStates(other.txtOutput_, txtOutput_);
  copyRunState(other.tMessages_, tMessages_);
  values_ = other.values_;
  return *this;
}

void OvraCalculatorCtl::restoreRunState(const OvraCalculatorCtl& started) {
  engine_ = started.engine_;
  runsStarted_ = started.runsStarted_;
  runDepth_ = started.runDepth_;
  deepestRunDepth_ = started.deepestRunDepth_;
  lastRunFailed_ = started.lastRunFailed_;
  outputsCleared_ = started.outputsCleared_;
  faults_ = started.faults_;
  // Typing and Enter write texts only, the boxes' layout is the started one already, and a
  // box whose text nobody wrote still holds the started text.
  copyWrittenTexts(started.txtInput_, txtInput_, inputTextsWritten_);
  copyWrittenTexts(started.txtOutput_, txtOutput_, outputTextsWritten_);
  copyText(started.tMessages_, tMessages_);
  values_.restore(started.values_);
}

// Each input box's Change event goes to this panel, whichever panel its state came from, and
// notes the box for the next restore.
void OvraCalculatorCtl::bindInputEvents() {
  for (int i = 0; i < kInputRows; ++i)
    txtInput_[i].onChange([this, i] {
      inputTextsWritten_ |= 1u << i;
      txtInput_Change(i);
    });
}

const OvraCalculatorCls& OvraCalculatorCtl::engine() const { return calculator(); }

std::int16_t OvraCalculatorCtl::chosenIndex(const OptionButton* group, int count) const {
  for (int i = 0; i < count; ++i)
    if (group[i].value) return static_cast<std::int16_t>(i);
  return 0;
}

// Rows and fields. Hidden rows carry field id 0, so the lookups skip them.

namespace {

// The label first, then the box; its text comes last (setRowText), so that its Change
// event runs on a complete row, mapped among the rows.
void setRow(Label& label, TextBox& box, std::int16_t fieldId, bool visible,
            const std::string& caption, bool bold) {
  label.visible = visible;
  label.caption = caption;
  label.bold = bold;
  box.fieldId = fieldId;
  box.visible = visible;
}

template <std::size_t N>
std::int8_t firstRowOf(const std::array<TextBox, N>& boxes, std::int16_t fieldId) {
  for (std::size_t i = 0; i < N; ++i)
    if (boxes[i].fieldId == fieldId) return static_cast<std::int8_t>(i);
  return -1;
}

}  // namespace

void OvraCalculatorCtl::setInputRow(std::int16_t row, std::int16_t fieldId, bool visible,
                                    const std::string& caption, const std::string& text,
                                    bool bold) {
  setRow(lblInput_.at(row), txtInput_.at(row), fieldId, visible, caption, bold);
  mapRows();
  txtInput_[row].setText(text);
}

void OvraCalculatorCtl::setOutputRow(std::int16_t row, std::int16_t fieldId, bool visible,
                                     const std::string& caption, const std::string& text,
                                     bool bold) {
  outputsCleared_ = false;
  setRow(lblOutput_.at(row), txtOutput_.at(row), fieldId, visible, caption, bold);
  mapRows();
  outputTextsWritten_ |= 1u << row;
  txtOutput_[row].setText(text);
}

void OvraCalculatorCtl::mapRows() {
  for (const FieldSpec& item : kFields) {
    inputRows_[static_cast<std::size_t>(item.field)] = firstRowOf(txtInput_, item.id);
    outputRows_[static_cast<std::size_t>(item.field)] = firstRowOf(txtOutput_, item.id);
  }
}

std::string OvraCalculatorCtl::GetInputFieldValue(std::int16_t pFld) const {
  for (int row = 0; row < kInputRows; ++row)
    if (txtInput_[row].fieldId == pFld) return inputText(row);
  return "";
}

const std::string& OvraCalculatorCtl::boxText(Field field) const {
  static const std::string kNoBox;
  const int row = inputRowOf(field);
  return row >= 0 ? txtInput_[row].text() : kNoBox;
}

void OvraCalculatorCtl::SetInputFieldValue(std::int16_t pFld, const std::string& pValue) {
  for (TextBox& box : txtInput_)
    if (box.fieldId == pFld) return box.setText(pValue);
}

void OvraCalculatorCtl::setOutputFieldValue(std::int16_t fieldId, const std::string& text) {
  outputsCleared_ = false;
  for (int row = 0; row < kOutputRows; ++row)
    if (txtOutput_[row].fieldId == fieldId) {
      outputTextsWritten_ |= 1u << row;
      return txtOutput_[row].setText(text);
    }
}

// Output boxes and the messages box have no Change handler, so an empty one is left as it
// is: every keystroke and every rewritten input clears them again.
void OvraCalculatorCtl::clearOutputBoxes() {
  for (int row = 0; row < kOutputRows; ++row)
    if (!txtOutput_[row].text().empty()) {
      outputTextsWritten_ |= 1u << row;
      txtOutput_[row].setText("");
    }
  if (!tMessages_.text().empty()) tMessages_.setText("");
  outputsCleared_ = true;
}

}  // namespace ovra
