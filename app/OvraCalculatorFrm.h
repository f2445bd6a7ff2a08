#pragma once
// The host window: a fixed-size top-level window that carries one calculator panel, with a
// menu bar above it. Everything the program adds to the panel stands beside it; the panel
// keeps its own size.

#include <QMainWindow>
#include <array>

#include "number_text/number_text.h"
#include "panel/controls.h"
#include "texts/menu_texts.h"

class QMenu;

namespace ovra {

class PanelView;

class OvraCalculatorFrm : public QMainWindow {
  Q_OBJECT

 public:
  // The panel's extent in twips, below the menu bar.
  static constexpr Geometry kPanelGeometry{0, 0, 8435, 6615};

  // Creates and initialises the panel, then sets the caption. Numbers follow `locale`.
  explicit OvraCalculatorFrm(NumberLocale locale, QWidget* parent = nullptr);

  PanelView& OvraCalculatorCtl1() { return *panel_; }

  // One of the menus of the menu bar (File, Edit, View, Tools, Help), for the features
  // that add their entries to it.
  QMenu* menu(MenuText which) const { return menus_.at(static_cast<std::size_t>(which)); }

 private:
  void Form_Load();
  void buildMenuBar();

  PanelView* panel_;
  std::array<QMenu*, static_cast<std::size_t>(MenuText::Count)> menus_{};
};

}  // namespace ovra
