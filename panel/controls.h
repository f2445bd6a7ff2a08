#pragma once
// The panel's controls as plain objects: what the Windows toolkit the panel mimics holds for
// each label, option button, text box, frame and rectangle, so that a view can build one
// widget per control from the model alone.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ovra {

// Kind of a control, as the walk over the panel's children reports it.
enum class ControlKind { Label, OptionButton, TextBox, Frame, Shape };

// The Windows toolkit's kind name: "Label", "OptionButton", "TextBox", "Frame", "Shape".
std::string_view kindName(ControlKind kind);

// System colours by role; Default leaves the view's own colour (Qt's in app/), Transparent
// draws no background at all.
enum class ColourRole { Default, Transparent, Highlight, ButtonShadow, Highlight3D, ButtonFace };

// Position and size in twips (1/1440 inch, 15 twips to a pixel at 96 dpi), relative to the
// control's container.
struct Geometry {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// What every control has.
struct Control {
  ControlKind kind = ControlKind::Label;
  std::string name;       // control name, e.g. "txtInput"
  int index = -1;         // index in its control array, -1 outside an array
  std::string container;  // name of the frame it sits in, empty for the panel itself
  Geometry geometry;
  ColourRole background = ColourRole::Default;
  ColourRole foreground = ColourRole::Default;
  bool visible = true;
  std::int16_t charset = 0;  // font character set: 0 Western, 238 East European

  // Unique object name for a view: "txtInput_3" for an array member, else the name.
  std::string objectName() const;
};

struct Label : Control {
  std::string caption;
  bool bold = false;
};

struct OptionButton : Control {
  bool value = false;  // chosen in its group
  bool enabled = true;
};

// A text box. Every write of its text runs its Change handler at once, as the Windows toolkit
// does.
class TextBox;
void copyRunState(const TextBox& from, TextBox& to);
void copyText(const TextBox& from, TextBox& to);

class TextBox : public Control {
 public:
  const std::string& text() const { return text_; }
  // A text the caller keeps is copied into the box's own buffer, one it gives up is moved.
  void setText(const std::string& text);
  void setText(std::string&& text);
  void setText(const char* text);  // into the box's own buffer, as a kept text is
  void setText(std::string_view text);
  void onChange(std::function<void()> handler) { changeHandler_ = std::move(handler); }

  std::int16_t fieldId = 0;  // quantity the box holds in the current layout, 0 for none
  bool readOnly = false;
  bool rightAligned = false;
  bool multiLine = false;  // multi-line with a vertical scroll bar

 private:
  friend void copyRunState(const TextBox& from, TextBox& to);
  friend void copyText(const TextBox& from, TextBox& to);

  std::string text_;
  std::function<void()> changeHandler_;
};

struct Frame : Control {};  // a borderless container
struct Shape : Control {};  // a filled rectangle without border

// Copies what a panel's layouts, events and runs change in a control onto another of its
// kind: visibility and character set, and caption and bold, value and enabled, or text and
// field id. Name, index, container, geometry, colours and box styles are fixed when a panel
// builds its controls, the same in every panel, and stay as they are; so does the Change
// handler, and the copied text raises no Change event. A property that a panel changes
// after building its controls must be copied here.
inline void copyRunState(const Control& from, Control& to) {
  to.visible = from.visible;
  to.charset = from.charset;
}
void copyRunState(const Label& from, Label& to);
void copyRunState(const OptionButton& from, OptionButton& to);
// Inline, as a batch restores every box for every row. Hidden rows and cleared boxes are
// empty on both sides: nothing to copy.
inline void copyRunState(const TextBox& from, TextBox& to) {
  copyRunState(static_cast<const Control&>(from), to);
  to.fieldId = from.fieldId;
  copyText(from, to);
}
// The text alone, for two boxes of one layout; it raises no Change event either.
inline void copyText(const TextBox& from, TextBox& to) {
  if (!from.text_.empty() || !to.text_.empty()) to.text_ = from.text_;
}

}  // namespace ovra
