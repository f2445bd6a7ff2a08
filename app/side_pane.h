#pragma once
// The pane to the right of the panel: the section above, the part-full curves below, both
// redrawn from the panel's state after every event the panel handles. View ▸ "Section and
// curves" shows or hides it; the choice is kept in the user's settings.

#include <QWidget>

namespace ovra {

class CurvesView;
class OvraCalculatorFrm;
class PanelView;
class SectionView;

class SidePane : public QWidget {
  Q_OBJECT

 public:
  // Pane size in twips, beside the panel's extent; the section takes the upper part.
  static constexpr int kWidthTwips = 6300;
  static constexpr int kSectionHeightTwips = 2700;

  SidePane(const PanelView& panel, QWidget* parent = nullptr);

  SectionView& section() const { return *section_; }
  CurvesView& curves() const { return *curves_; }

  // Draws the panel's state now.
  void refresh();

 private:
  const PanelView& panel_;
  SectionView* section_;
  CurvesView* curves_;
};

// The settings key of the pane's visibility, and its value when the user has not chosen.
inline constexpr const char* kPaneShownKey = "view/sectionAndCurves";
inline constexpr bool kPaneShownByDefault = true;

// Adds the pane beside `window`'s panel with its View entry (object name
// "actionSectionAndCurves"), shown as the settings say.
SidePane& installSidePane(OvraCalculatorFrm& window);

// What stands beside the panel: the pane, and the rating table under Tools.
void installPipeViews(OvraCalculatorFrm& window);

}  // namespace ovra
