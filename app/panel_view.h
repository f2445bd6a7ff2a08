#pragma once
// The calculator panel on screen: one Qt widget per control of the panel model, placed at
// the model's geometry. The view keeps no hydraulic state. It forwards every click, edit,
// Enter and focus change to the model's event methods and then copies the whole model back
// into the widgets.

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "panel/OvraCalculatorCtl.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace ovra {

class PanelView : public QWidget {
  Q_OBJECT

 public:
  // Builds the widgets, then initialises the model (character set, captions, layout, first
  // run) and shows its state. Numbers are read and written by `locale`.
  explicit PanelView(NumberLocale locale, QWidget* parent = nullptr);
  ~PanelView() override;

  const OvraCalculatorCtl& model() const { return model_; }

  // Runs events on the model as the user's clicks and keys do (opening a file, a feature
  // beside the panel), then shows the model's new state.
  void apply(const std::function<void(OvraCalculatorCtl&)>& events);

 signals:
  // The model has handled an event and the widgets show its new state.
  void modelChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A model control and the widget that shows it.
  struct Binding {
    const Control* control;
    QWidget* widget;
  };
  // An option button and the label beside it that carries its caption.
  struct OptionCaption {
    QRadioButton* button;
    QLabel* caption;
  };

  // Building (panel_view_build.cpp).
  void buildWidgets();
  QWidget* createWidget(const Control& control, QWidget* container);
  QLabel* createLabel(const Label& label, QWidget* container);
  QRadioButton* createOption(const OptionButton& option, QWidget* container);
  QWidget* createTextBox(const TextBox& box, QWidget* container);
  QWidget* createFill(const Control& control, QWidget* container);
  void place(QWidget* widget, const Control& control);
  void connectOption(QRadioButton* button, const OptionButton& option);
  void connectInput(QLineEdit* box, int index);
  void pairOptionCaptions();

  // Events and mirroring (panel_view_mirror.cpp).
  void forward(const std::function<void()>& event);
  void mirror();
  void mirrorControl(const Binding& binding);
  void mirrorLabel(const Label& label, QLabel* widget);
  static void mirrorOption(const OptionButton& option, QRadioButton* widget);
  static void mirrorLine(const TextBox& box, QLineEdit* widget);
  void mirrorToolTip(const TextBox& box, QLineEdit* widget) const;
  static void showMark(QLineEdit* widget, bool marked);
  void mirrorMessages(const TextBox& box, QPlainTextEdit* widget);
  void mirrorCaptionStates();

  // Captions that fit (panel_view_fit.cpp).
  void fitCaptions();

  OvraCalculatorCtl model_;
  std::vector<Binding> bindings_;
  std::array<QLineEdit*, OvraCalculatorCtl::kInputRows> inputs_{};
  std::vector<OptionCaption> optionCaptions_;
  bool captionsChanged_ = false;  // a caption or its boldness changed since the last fitting
  std::string messagesShown_;     // the model text last copied into the messages box
  bool mirroring_ = false;
};

}  // namespace ovra
