// Forwarding the user's actions to the panel model and copying the model back into the
// widgets afterwards.

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

#include "app/panel_view.h"
#include "app/widget_mirror.h"
#include "panel/input_hints.h"

namespace ovra {
namespace {

// True when the box's whole text is visible between its frame and its margins.
bool numberFits(const QLineEdit* box) {
  QStyleOptionFrame option;
  option.initFrom(box);
  const QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
  const QMargins margins = box->textMargins();
  constexpr int kInnerMargin = 2;  // QLineEdit's own gap on each side of its text
  const int width = room.width() - margins.left() - margins.right() - 2 * kInnerMargin;
  return QFontMetrics(box->font()).horizontalAdvance(box->text()) <= width;
}

}  // namespace

// Events raised by the view's own updates (a hidden box losing the focus) are not the
// user's and are dropped.
void PanelView::forward(const std::function<void()>& event) {
  if (mirroring_) return;
  event();
  mirror();
  emit modelChanged();
}

void PanelView::apply(const std::function<void(OvraCalculatorCtl&)>& events) {
  forward([this, &events] { events(model_); });
}

// A click on an option's caption is a click on its button. Validate runs when the focus
// moves to another control of the window, not when the window itself loses the focus or a
// context menu opens.
bool PanelView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* release = static_cast<QMouseEvent*>(event);
    for (const OptionCaption& pair : optionCaptions_)
      if (watched == pair.caption && release->button() == Qt::LeftButton &&
          pair.caption->rect().contains(release->position().toPoint()))
        pair.button->click();  // does nothing while the button is disabled
  }
  if (event->type() == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    const auto* found = std::find(inputs_.begin(), inputs_.end(), watched);
    if (found != inputs_.end() && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason) {
      const int index = static_cast<int>(found - inputs_.begin());
      forward([this, index] { model_.txtInput_Validate(index); });
    }
  }
  return QWidget::eventFilter(watched, event);
}

void PanelView::mirror() {
  mirroring_ = true;
  for (const Binding& binding : bindings_) mirrorControl(binding);
  mirrorCaptionStates();
  fitCaptions();
  mirroring_ = false;
}

void PanelView::mirrorControl(const Binding& binding) {
  const Control& control = *binding.control;
  QWidget* widget = binding.widget;
  if (widget->isHidden() == control.visible) widget->setVisible(control.visible);
  // Qt fonts are Unicode; the character set is kept for inspection only.
  widget->setProperty("charset", static_cast<int>(control.charset));
  switch (control.kind) {
    case ControlKind::Label:
      return mirrorLabel(static_cast<const Label&>(control), static_cast<QLabel*>(widget));
    case ControlKind::OptionButton:
      return mirrorOption(static_cast<const OptionButton&>(control),
                          static_cast<QRadioButton*>(widget));
    case ControlKind::TextBox: {
      const auto& box = static_cast<const TextBox&>(control);
      if (box.multiLine) return mirrorMessages(box, static_cast<QPlainTextEdit*>(widget));
      auto* line = static_cast<QLineEdit*>(widget);
      mirrorLine(box, line);
      return mirrorToolTip(box, line);
    }
    case ControlKind::Frame:
    case ControlKind::Shape:
      return;
  }
}

// The font is fitted to the caption once the whole panel is mirrored (fitCaptions).
void PanelView::mirrorLabel(const Label& label, QLabel* widget) {
  const QString caption = QString::fromStdString(label.caption);
  if (widget->text() == caption && widget->font().bold() == label.bold) return;
  widget->setText(caption);
  QFont font = widget->font();
  font.setBold(label.bold);
  widget->setFont(font);
  captionsChanged_ = true;
}

// An option's caption looks as available as its button: drawn in the disabled text colour
// when the button is disabled.
void PanelView::mirrorCaptionStates() {
  for (const OptionCaption& pair : optionCaptions_)
    pair.caption->setEnabled(pair.button->isEnabled());
}

void PanelView::mirrorOption(const OptionButton& option, QRadioButton* widget) {
  mirrorOptionValue(option, widget);
}

void PanelView::mirrorLine(const TextBox& box, QLineEdit* widget) {
  widget->setReadOnly(box.readOnly);
  mirrorLineText(box, widget);
}

// An input box tells what it accepts, or, while it is the box at fault in the last failed
// run, is tinted and tells the run's message. An output box whose number is wider than the
// box shows the whole number.
void PanelView::mirrorToolTip(const TextBox& box, QLineEdit* widget) const {
  QString tip;
  if (box.name == "txtInput") {
    const bool marked = box.index == model_.markedInputRow();
    tip = QString::fromStdString(marked ? model_.markedMessage() : inputTooltip(model_, box.index));
    if (widget->property("marked").toBool() != marked) showMark(widget, marked);
  }
  if (box.name == "txtOutput" && !numberFits(widget)) tip = widget->text();
  if (widget->toolTip() != tip) widget->setToolTip(tip);
}

// The mark is the box's base colour tinted towards an error red: a pale pink on a light
// palette, a dark wine red on a dark one, so that it reads as an error in either and the
// palette's own text colour stays legible on it.
void PanelView::showMark(QLineEdit* widget, bool marked) {
  const QColor kErrorRed(220, 40, 40);
  constexpr double kLightTint = 0.22;  // share of the red over a light base
  constexpr double kDarkTint = 0.40;   // over a dark base, where a little red hardly shows
  widget->setProperty("marked", marked);
  if (!marked) return widget->setPalette(QPalette());  // inherit the panel's palette again
  QPalette palette = widget->palette();
  const QColor base = palette.color(QPalette::Base);
  const double tint = base.lightnessF() > 0.5 ? kLightTint : kDarkTint;
  auto mix = [tint](int from, int to) { return int(std::lround(from + (to - from) * tint)); };
  palette.setColor(QPalette::Base,
                   QColor(mix(base.red(), kErrorRed.red()), mix(base.green(), kErrorRed.green()),
                          mix(base.blue(), kErrorRed.blue())));
  widget->setPalette(palette);
}

// The box is read-only for the user (see createTextBox), whatever the model's box says: it
// shows what the runs wrote, and the user may select and copy it.
void PanelView::mirrorMessages(const TextBox& box, QPlainTextEdit* widget) {
  if (box.text() == messagesShown_) return;
  messagesShown_ = box.text();
  const QSignalBlocker block(widget);
  widget->setPlainText(plainText(box.text()));
}

}  // namespace ovra
