#pragma once
// The sulphide and corrosion window: its own top-level window beside the calculator, not
// modal. It keeps no hydraulic state; the model SulphideCalculatorCtl owns it. The window
// forwards every click, edit, Enter and focus change to the model's events and then copies
// the model back into the widgets and the chart, as the panel's view does. It reads the
// calculator's panel for "take from the calculator" and the live link, never changing it.
//
// Building the widgets: sulphide_window_build.cpp; events and mirroring:
// sulphide_window_mirror.cpp; the chart: sulphide_chart.cpp.

#include <QWidget>
#include <functional>
#include <vector>

#include "sulphide/SulphideCalculatorCtl.h"

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ovra {

class PanelView;
class SulphideChart;

class SulphideWindow : public QWidget {
  Q_OBJECT

 public:
  // A window for the calculator whose panel is `panel`, numbers in the panel's format; it
  // starts linked to the calculator and takes its pipe when the calculator shows one.
  SulphideWindow(PanelView& panel, QWidget* parent);
  ~SulphideWindow() override;

  const sulphide::SulphideCalculatorCtl& model() const { return model_; }
  const SulphideChart& chart() const { return *chart_; }

  // Runs events on the model as the user's clicks and keys do, then shows its new state.
  void apply(const std::function<void(sulphide::SulphideCalculatorCtl&)>& events);

 signals:
  // The model has handled an event and the widgets show its new state.
  void modelChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Binding {
    const Control* control;
    QWidget* widget;
  };

  // Building (sulphide_window_build.cpp).
  void buildWidgets();
  QWidget* buildOptions();
  QWidget* buildGroup(sulphide::Group group);
  QWidget* buildLinkButtons();
  void addInputRow(QGridLayout* rows, const sulphide::InputSpec& item);
  void addResultRow(QGridLayout* rows, const sulphide::ResultSpec& item);
  QWidget* heading(const Label& label, QWidget* parent);
  void bind(const Control& control, QWidget* widget);

  // Events and mirroring (sulphide_window_mirror.cpp).
  void forward(const std::function<void()>& event);
  void mirror();
  void mirrorControl(const Binding& binding);
  void calculatorChanged();

  PanelView& panel_;
  sulphide::SulphideCalculatorCtl model_;
  std::vector<Binding> bindings_;
  std::vector<std::pair<QLineEdit*, sulphide::Input>> inputBoxes_;
  QWidget* formulaFrame_ = nullptr;  // shown with its options, for a gravity line
  QPushButton* take_ = nullptr;
  QCheckBox* follow_ = nullptr;
  SulphideChart* chart_ = nullptr;
  bool mirroring_ = false;
};

}  // namespace ovra
