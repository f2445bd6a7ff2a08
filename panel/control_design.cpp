// The panel's controls in their design-time state: names, kinds, containers, geometry in
// twips and colours.

#include "panel/OvraCalculatorCtl.h"

namespace ovra {
namespace {

constexpr int kFrameTop = 120;
constexpr int kFrameHeight = 1250;
constexpr int kOptionSize = 250;
constexpr int kOptionLefts[] = {50, 1850};  // function options 3 to 5 in column 2
constexpr int kOptionTops[] = {350, 650, 950};
constexpr int kCaptionOffsetLeft = 275;  // option caption beside its button
constexpr int kCaptionOffsetTop = 25;
// Shared by the input and output rows, so that equal row numbers line up; its eight entries bound
// both row counts.
constexpr int kRowTops[] = {2160, 2565, 2955, 3360, 3765, 4155, 4560, 4960};

// Colours and flags keep their defaults until the caller changes them. A container is linked by
// name alone, so the string must equal the name given to the frame, and the geometry then counts
// from that frame's corner.
template <typename T>
void place(T& control, ControlKind kind, const char* name, int index, Geometry geometry,
           const char* container = "") {
  control.kind = kind;
  control.name = name;
  control.index = index;
  control.geometry = geometry;
  control.container = container;
}

void placeHeading(Label& heading, const char* name, const char* frame, int width) {
  place(heading, ControlKind::Label, name, -1, {50, 50, width, 250}, frame);
  heading.bold = true;
  heading.background = ColourRole::ButtonShadow;
  heading.foreground = ColourRole::Highlight3D;
}

// Option i of a group and its caption label; `captionWidth` depends on the frame.
void placeOption(OptionButton& option, Label& caption, const char* optionName,
                 const char* captionName, const char* frame, int i, int captionWidth) {
  // Three rows fill before the second column starts: option 4 gets 4 / 3 = 1 and 4 % 3 = 1, so
  // left 1850 and top 650, with its caption at 2125 and 675. An index past 5 would run off the
  // table of columns.
  const int left = kOptionLefts[i / 3];
  const int top = kOptionTops[i % 3];
  place(option, ControlKind::OptionButton, optionName, i, {left, top, kOptionSize, kOptionSize},
        frame);
  option.background = ColourRole::ButtonShadow;
  place(caption, ControlKind::Label, captionName, i,
        {left + kCaptionOffsetLeft, top + kCaptionOffsetTop, captionWidth, 200}, frame);
  caption.background = ColourRole::ButtonShadow;
  caption.foreground = ColourRole::Highlight3D;
}

void placeRow(Label& label, TextBox& box, const char* labelName, const char* boxName, int row,
              int labelLeft, int boxLeft) {
  // The label ends 50 twips before its box: 270 + 2450 = 2720 against 2770 for inputs, 6825
  // against 6875 for outputs.
  place(label, ControlKind::Label, labelName, row, {labelLeft, kRowTops[row], 2450, 400});
  label.background = ColourRole::Transparent;
  place(box, ControlKind::TextBox, boxName, row, {boxLeft, kRowTops[row], 1200, 300});
  box.rightAligned = true;
}

void placeColumnHeading(Label& heading, const char* name, int left) {
  place(heading, ControlKind::Label, name, -1, {left, 1635, 1995, 255});
  heading.bold = true;
  heading.background = ColourRole::Transparent;
  heading.foreground = ColourRole::Highlight3D;
}

void placeShape(Shape& shape, const char* name, Geometry geometry, ColourRole colour) {
  place(shape, ControlKind::Shape, name, -1, geometry);
  shape.background = colour;
}

}  // namespace

void OvraCalculatorCtl::buildControls() {
  place(fraFunction_, ControlKind::Frame, "fraFunction", -1, {120, kFrameTop, 3650, kFrameHeight});
  place(fraFormula_, ControlKind::Frame, "fraFormula", -1, {3890, kFrameTop, 2100, kFrameHeight});
  place(fraMode_, ControlKind::Frame, "fraMode", -1, {6125, kFrameTop, 2100, kFrameHeight});
  for (Frame* frame : {&fraFunction_, &fraFormula_, &fraMode_})
    frame->background = ColourRole::ButtonShadow;

  placeHeading(lblFunction_, "lblFunction", "fraFunction", 3550);
  placeHeading(lblFormula_, "lblFormula", "fraFormula", 2000);
  placeHeading(lblMode_, "lblMode", "fraMode", 2000);
  // Captions in the first column start at 325 and must end before the second column's buttons at
  // 1850, hence the width of 1500; the 1675 of the other two frames would reach 2000.
  for (int i = 0; i < kFunctionCount; ++i)
    placeOption(optFunct_[i], lblOptFunct_[i], "optFunct", "lblOptFunct", "fraFunction", i, 1500);
  for (int i = 0; i < kFormulaCount; ++i)
    placeOption(optFormula_[i], lblOptFormula_[i], "optFormula", "lblOptFormula", "fraFormula", i,
                1675);
  for (int i = 0; i < kModeCount; ++i)
    placeOption(optMode_[i], lblOptMode_[i], "optMode", "lblOptMode", "fraMode", i, 1675);
  // doCalculation runs nothing while no function option is chosen, so every group starts with its
  // first one chosen.
  optFunct_[0].value = optFormula_[0].value = optMode_[0].value = true;

  // The large rectangle lies behind the other two and the message box, whose bottom edge it
  // shares: 1600 + 4800 = 5500 + 900.
  placeShape(shape1_, "Shape1", {120, 1600, 8100, 4800}, ColourRole::ButtonShadow);
  placeShape(shape2_, "Shape2", {120, 2000, 4000, 3400}, ColourRole::ButtonFace);
  placeShape(shape3_, "Shape3", {4200, 2000, 4000, 3400}, ColourRole::ButtonFace);
  placeColumnHeading(lInputs_, "lInputs", 195);
  placeColumnHeading(lOutputs_, "lOutputs", 4300);

  for (int i = 0; i < kInputRows; ++i)
    placeRow(lblInput_[i], txtInput_[i], "lblInput", "txtInput", i, 270, 2770);
  for (int i = 0; i < kOutputRows; ++i) {
    placeRow(lblOutput_[i], txtOutput_[i], "lblOutput", "txtOutput", i, 4375, 6875);
    // setText does not look at this flag, so a run can still write its results here.
    txtOutput_[i].readOnly = true;
  }
  place(tMessages_, ControlKind::TextBox, "tMessages", -1, {120, 5500, 8100, 900});
  tMessages_.multiLine = true;
  tMessages_.background = ColourRole::ButtonFace;
}

// Visits each frame before its contents, and the rectangles before the labels and boxes that lie
// on them, so a view can create parents first. A new control must be added here too, or the walk
// passes it over.
void OvraCalculatorCtl::forEachChild(const std::function<void(Control&)>& visit) {
  auto all = [&](auto& controls) {
    for (auto& control : controls) visit(control);
  };
  visit(fraFunction_);
  visit(lblFunction_);
  all(optFunct_);
  all(lblOptFunct_);
  visit(fraFormula_);
  visit(lblFormula_);
  all(optFormula_);
  all(lblOptFormula_);
  visit(fraMode_);
  visit(lblMode_);
  all(optMode_);
  all(lblOptMode_);
  visit(shape1_);
  visit(shape2_);
  visit(shape3_);
  visit(lInputs_);
  visit(lOutputs_);
  all(lblInput_);
  all(txtInput_);
  all(lblOutput_);
  all(txtOutput_);
  visit(tMessages_);
}

// Casts const away only to reuse the one list above; the walk writes nothing itself, and the
// lambda hands every control on as const.
void OvraCalculatorCtl::forEachControl(const std::function<void(const Control&)>& visit) const {
  const_cast<OvraCalculatorCtl*>(this)->forEachChild([&](Control& control) { visit(control); });
}

}  // namespace ovra
