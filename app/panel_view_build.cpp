// Building the panel's widgets from the model's controls: kind, container, geometry in
// twips, colours by role, font, and the signals that become the model's events.

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <map>
#include <optional>

#include "app/panel_view.h"
#include "app/twips.h"

namespace ovra {
namespace {

constexpr const char* kFallbackFont = "Liberation Sans";  // Debian: fonts-liberation2

// The system colour of a role; nothing for the Qt's own colour or no fill at all.
std::optional<QPalette::ColorRole> paletteRole(ColourRole role) {
  switch (role) {
    case ColourRole::Highlight:
      return QPalette::Highlight;
    case ColourRole::ButtonShadow:
      return QPalette::Dark;
    case ColourRole::Highlight3D:
      return QPalette::Light;
    case ColourRole::ButtonFace:
      return QPalette::Button;
    case ColourRole::Default:
    case ColourRole::Transparent:
      break;
  }
  return std::nullopt;
}

// Fills the widget with its background role, or leaves it see-through. The text colour is
// set in every case: Qt would otherwise pick one that contrasts with the panel's highlight
// colour, white on the light rectangles.
void applyColours(QWidget* widget, const Control& control) {
  if (const auto background = paletteRole(control.background)) {
    widget->setBackgroundRole(*background);
    widget->setAutoFillBackground(true);
    // A disabled option keeps the colour of its frame.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Disabled, *background, palette.color(QPalette::Active, *background));
    widget->setPalette(palette);
  }
  const QPalette::ColorRole foreground =
      paletteRole(control.foreground).value_or(QPalette::WindowText);
  widget->setForegroundRole(foreground);
  if (control.kind == ControlKind::Label) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Disabled, foreground,
                     palette.color(QPalette::Disabled, QPalette::WindowText));
    widget->setPalette(palette);
  }
}

// The panel's font where the system has it, else Liberation Sans, which has Arial's narrow
// metrics (the usual sans serif of a Linux desktop, DejaVu Sans, is a good tenth wider and
// wraps the longer row labels), else the system's sans serif.
QFont panelFont() {
  QFont font;
  font.setFamilies(
      {QString::fromUtf8(OvraCalculatorCtl::kFontName), QString::fromUtf8(kFallbackFont)});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(OvraCalculatorCtl::kFontSizePt);
  return font;
}

}  // namespace

PanelView::PanelView(NumberLocale locale, QWidget* parent)
    : QWidget(parent), model_(std::move(locale)) {
  setObjectName("OvraCalculatorCtl1");
  setFont(panelFont());
  if (const auto background = paletteRole(OvraCalculatorCtl::kBackground)) {
    setBackgroundRole(*background);
    setAutoFillBackground(true);
  }
  buildWidgets();
  forward([this] { model_.Initialize(); });
}

PanelView::~PanelView() {
  // The boxes outlive this object by a moment; no focus change may reach it then.
  for (QLineEdit* box : inputs_)
    if (box != nullptr) box->removeEventFilter(this);
}

// Widgets are created in the model's order, so later controls lie above earlier ones:
// the rectangles under the rows, the rows under nothing.
void PanelView::buildWidgets() {
  std::map<std::string, QWidget*> frames;
  model_.forEachControl([&](const Control& control) {
    QWidget* container = control.container.empty() ? this : frames.at(control.container);
    QWidget* widget = createWidget(control, container);
    if (control.kind == ControlKind::Frame) frames[control.name] = widget;
    bindings_.push_back({&control, widget});
  });
  for (int i = 1; i < OvraCalculatorCtl::kInputRows; ++i) setTabOrder(inputs_[i - 1], inputs_[i]);
  pairOptionCaptions();
}

// Each option's caption label ("lblOptFunct_2" beside "optFunct_2") answers a click as the
// button does; a disabled button ignores it.
void PanelView::pairOptionCaptions() {
  for (const Binding& binding : bindings_) {
    if (binding.control->kind != ControlKind::OptionButton) continue;
    const QString captionName = QStringLiteral("lblO") + binding.widget->objectName().mid(1);
    auto* caption = findChild<QLabel*>(captionName);
    if (caption == nullptr) continue;
    optionCaptions_.push_back({static_cast<QRadioButton*>(binding.widget), caption});
    caption->installEventFilter(this);
  }
}

QWidget* PanelView::createWidget(const Control& control, QWidget* container) {
  QWidget* widget = nullptr;
  switch (control.kind) {
    case ControlKind::Label:
      widget = createLabel(static_cast<const Label&>(control), container);
      break;
    case ControlKind::OptionButton:
      widget = createOption(static_cast<const OptionButton&>(control), container);
      break;
    case ControlKind::TextBox:
      widget = createTextBox(static_cast<const TextBox&>(control), container);
      break;
    case ControlKind::Frame:
    case ControlKind::Shape:
      widget = createFill(control, container);
      break;
  }
  place(widget, control);
  return widget;
}

void PanelView::place(QWidget* widget, const Control& control) {
  widget->setObjectName(QString::fromStdString(control.objectName()));
  widget->setGeometry(twipsToPixels(control.geometry, logicalDpiX(), logicalDpiY()));
  applyColours(widget, control);
}

// One line each; a caption too wide is drawn condensed instead (panel_view_fit.cpp). A
// disabled caption is drawn in the disabled text colour.
QLabel* PanelView::createLabel(const Label&, QWidget* container) {
  auto* label = new QLabel(container);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// The button has no caption of its own; the label beside it carries it.
QRadioButton* PanelView::createOption(const OptionButton& option, QWidget* container) {
  auto* button = new QRadioButton(container);
  connectOption(button, option);
  return button;
}

QWidget* PanelView::createTextBox(const TextBox& box, QWidget* container) {
  if (box.multiLine) {
    auto* messages = new QPlainTextEdit(container);
    messages->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    messages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    messages->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    messages->setTabChangesFocus(true);  // Tab moves on, as in every other box
    // The runs write it; the user reads, selects and copies.
    messages->setReadOnly(true);
    messages->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A text area paints with the base colour; give it the box's colour instead.
    if (const auto background = paletteRole(box.background)) {
      QPalette palette = messages->palette();
      palette.setColor(QPalette::Base, palette.color(*background));
      messages->setPalette(palette);
    }
    return messages;
  }
  auto* line = new QLineEdit(container);
  if (box.rightAligned) line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (box.name == "txtInput") connectInput(line, box.index);
  return line;
}

// Frames and rectangles: plain filled areas.
QWidget* PanelView::createFill(const Control&, QWidget* container) {
  return new QWidget(container);
}

void PanelView::connectOption(QRadioButton* button, const OptionButton& option) {
  using Click = void (OvraCalculatorCtl::*)(int);
  Click click = nullptr;
  if (option.name == "optFunct") click = &OvraCalculatorCtl::optFunct_Click;
  if (option.name == "optFormula") click = &OvraCalculatorCtl::optFormula_Click;
  if (option.name == "optMode") click = &OvraCalculatorCtl::optMode_Click;
  if (click == nullptr) return;
  const int index = option.index;
  connect(button, &QRadioButton::clicked, this,
          [this, click, index] { forward([this, click, index] { (model_.*click)(index); }); });
}

// Typing raises Change through the model's typing path; Enter is key code 13; leaving the
// box is its Validate (see eventFilter).
void PanelView::connectInput(QLineEdit* box, int index) {
  inputs_.at(index) = box;
  connect(box, &QLineEdit::textEdited, this, [this, index](const QString& text) {
    forward([this, index, &text] { model_.typeInput(index, text.toStdString()); });
  });
  connect(box, &QLineEdit::returnPressed, this, [this, index] {
    forward([this, index] { model_.txtInput_KeyPress(index, OvraCalculatorCtl::kEnterKey); });
  });
  box->installEventFilter(this);
}

}  // namespace ovra
