#include "panel/OvraCalculatorCtl.h"

#include <utility>

namespace ovra {

OvraCalculatorCtl::OvraCalculatorCtl(NumberLocale locale) : PanelState(std::move(locale)) {
  buildControls();
  bindInputEvents();
}

OvraCalculatorCtl::~OvraCalculatorCtl() = default;

OvraCalculatorCtl::OvraCalculatorCtl(const OvraCalculatorCtl& other) : PanelState(other) {
  bindInputEvents();
}

OvraCalculatorCtl& OvraCalculatorCtl::operator=(const OvraCalculatorCtl& other) {
  PanelState::operator=(other);
  bindInputEvents();
  return *this;
}

// Each input box's Change event goes to this panel, whichever panel its state came from.
void OvraCalculatorCtl::bindInputEvents() {
  for (int i = 0; i < kInputRows; ++i) txtInput_[i].onChange([this, i] { txtInput_Change(i); });
}

OvraCalculatorCls& OvraCalculatorCtl::calculator() const {
  if (!engine_) engine_.emplace();
  return *engine_;
}

const OvraCalculatorCls& OvraCalculatorCtl::engine() const { return calculator(); }

std::int16_t OvraCalculatorCtl::chosenIndex(const OptionButton* group, int count) const {
  for (int i = 0; i < count; ++i)
    if (group[i].value) return static_cast<std::int16_t>(i);
  return 0;
}

// Rows and fields. Hidden rows carry field id 0, so the lookups skip them.

namespace {

// The label first, then the box; the text comes last, so that its Change event runs on a
// complete row.
void setRow(Label& label, TextBox& box, std::int16_t fieldId, bool visible,
            const std::string& caption, const std::string& text, bool bold) {
  label.visible = visible;
  label.caption = caption;
  label.bold = bold;
  box.fieldId = fieldId;
  box.visible = visible;
  box.setText(text);
}

}  // namespace

void OvraCalculatorCtl::setInputRow(std::int16_t row, std::int16_t fieldId, bool visible,
                                    const std::string& caption, const std::string& text,
                                    bool bold) {
  setRow(lblInput_.at(row), txtInput_.at(row), fieldId, visible, caption, text, bold);
}

void OvraCalculatorCtl::setOutputRow(std::int16_t row, std::int16_t fieldId, bool visible,
                                     const std::string& caption, const std::string& text,
                                     bool bold) {
  setRow(lblOutput_.at(row), txtOutput_.at(row), fieldId, visible, caption, text, bold);
}

std::string OvraCalculatorCtl::GetInputFieldValue(std::int16_t pFld) const {
  for (const TextBox& box : txtInput_)
    if (box.fieldId == pFld) return box.text();
  return "";
}

void OvraCalculatorCtl::SetInputFieldValue(std::int16_t pFld, const std::string& pValue) {
  for (TextBox& box : txtInput_)
    if (box.fieldId == pFld) return box.setText(pValue);
}

void OvraCalculatorCtl::setOutputFieldValue(std::int16_t fieldId, const std::string& text) {
  for (TextBox& box : txtOutput_)
    if (box.fieldId == fieldId) return box.setText(text);
}

void OvraCalculatorCtl::clearOutputs() {
  for (TextBox& box : txtOutput_) box.setText("");
  tMessages_.setText("");
}

}  // namespace ovra
