#pragma once
// The host window: a fixed-size top-level window that carries one calculator panel.

#include <QWidget>

#include "panel/controls.h"
#include "panel/number_text.h"

namespace ovra {

class PanelView;

class OvraCalculatorFrm : public QWidget {
  Q_OBJECT

 public:
  // The panel fills the window's client area: its extent in twips.
  static constexpr Geometry kPanelGeometry{0, 0, 8435, 6615};

  // Creates and initialises the panel, then sets the caption. Numbers follow `locale`.
  explicit OvraCalculatorFrm(NumberLocale locale, QWidget* parent = nullptr);

  PanelView& OvraCalculatorCtl1() { return *panel_; }

 private:
  void Form_Load();

  PanelView* panel_;
};

}  // namespace ovra
