// Forwarding the user's actions and the calculator's changes to the sulphide model, and
// copying the model back into the widgets and the chart afterwards.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "app/panel_view.h"
#include "app/sulphide_chart.h"
#include "app/sulphide_window.h"
#include "app/widget_mirror.h"

namespace ovra {

// Events raised by the window's own updates (a box hidden while it has the focus) are not
// the user's and are dropped.
void SulphideWindow::forward(const std::function<void()>& event) {
  if (mirroring_) return;
  event();
  mirror();
  emit modelChanged();
}

void SulphideWindow::apply(const std::function<void(sulphide::SulphideCalculatorCtl&)>& events) {
  forward([this, &events] { events(model_); });
}

void SulphideWindow::calculatorChanged() {
  forward([this] { model_.calculatorChanged(panel_.model()); });
}

// Leaving a box for another control of this window is its Validate, as in the panel.
bool SulphideWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    const auto found =
        std::find_if(inputBoxes_.begin(), inputBoxes_.end(),
                     [watched](const auto& entry) { return entry.first == watched; });
    if (found != inputBoxes_.end() && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason) {
      const sulphide::Input input = found->second;
      forward([this, input] { model_.txtInput_Validate(input); });
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SulphideWindow::mirror() {
  mirroring_ = true;
  for (const Binding& binding : bindings_) mirrorControl(binding);
  formulaFrame_->setVisible(model_.lblFormula().visible);
  take_->setEnabled(sulphide::currentPipe(panel_.model()).has_value());
  follow_->setChecked(model_.following());
  chart_->draw(model_);
  mirroring_ = false;
}

void SulphideWindow::mirrorControl(const Binding& binding) {
  const Control& control = *binding.control;
  QWidget* widget = binding.widget;
  if (widget->isHidden() == control.visible) widget->setVisible(control.visible);
  switch (control.kind) {
    case ControlKind::Label: {
      const auto& label = static_cast<const Label&>(control);
      const QString caption = QString::fromStdString(label.caption);
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(caption);
        return;
      }
      auto* text = static_cast<QLabel*>(widget);
      text->setText(caption);
      QFont font = text->font();
      font.setBold(label.bold);
      text->setFont(font);
      return;
    }
    case ControlKind::OptionButton: {
      const auto& option = static_cast<const OptionButton&>(control);
      return mirrorOptionValue(option, static_cast<QRadioButton*>(widget));
    }
    case ControlKind::TextBox: {
      const auto& box = static_cast<const TextBox&>(control);
      if (box.multiLine) return mirrorPlainText(box, static_cast<QPlainTextEdit*>(widget));
      return mirrorLineText(box, static_cast<QLineEdit*>(widget));
    }
    case ControlKind::Frame:
    case ControlKind::Shape:
      return;
  }
}

}  // namespace ovra
