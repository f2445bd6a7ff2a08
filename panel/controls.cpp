/*
 * Names controls for a view, copies state between two controls of one kind and sets the text of
 * boxes. Each setText overload stores before it calls the handler, which therefore reads the new
 * text and runs even when that equals the old.
 */
#include "panel/controls.h"

#include <utility>

namespace ovra {

std::string_view kindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      return "Label";
    case ControlKind::OptionButton:
      return "OptionButton";
    case ControlKind::TextBox:
      return "TextBox";
    case ControlKind::Frame:
      return "Frame";
    case ControlKind::Shape:
      return "Shape";
  }
  return "";
}

std::string Control::objectName() const {
  return index < 0 ? name : name + "_" + std::to_string(index);
}

void copyRunState(const Label& from, Label& to) {
  // The cast selects the overload for the shared members; without it this function would call
  // itself without end.
  copyRunState(static_cast<const Control&>(from), to);
  to.caption = from.caption;
  to.bold = from.bold;
}

void copyRunState(const OptionButton& from, OptionButton& to) {
  copyRunState(static_cast<const Control&>(from), to);
  to.value = from.value;
  to.enabled = from.enabled;
}

void TextBox::setText(const std::string& text) {
  text_ = text;
  if (changeHandler_) changeHandler_();
}

void TextBox::setText(const char* text) {
  text_ = text;
  if (changeHandler_) changeHandler_();
}

void TextBox::setText(std::string_view text) {
  text_ = text;
  if (changeHandler_) changeHandler_();
}

void TextBox::setText(std::string&& text) {
  text_ = std::move(text);
  if (changeHandler_) changeHandler_();
}

}  // namespace ovra
