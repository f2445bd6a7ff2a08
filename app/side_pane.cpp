/*
 * Stacks the two views in a fixed-size widget and hooks it into the main window. Every model
 * change yields one picture, handed to both views so that they show the same state. The menu
 * action drives the pane's visibility and stores each change.
 */
#include "app/side_pane.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QSettings>

#include "app/OvraCalculatorFrm.h"
#include "app/curves_view.h"
#include "app/panel_view.h"
#include "app/qt_text.h"
#include "app/rating_table_dialog.h"
#include "app/section_view.h"
#include "app/twips.h"
#include "curves/pipe_picture.h"
#include "texts/pane_texts.h"

namespace ovra {
namespace {}  // namespace

SidePane::SidePane(const PanelView& panel, QWidget* parent)
    : QWidget(parent),
      panel_(panel),
      section_(new SectionView(this)),
      curves_(new CurvesView(this)) {
  setObjectName("sidePane");
  // A twip is 1/1440 inch: at 96 dpi the width is 6300 / 1440 * 96 = 420 px.
  const int width = twipsToPixels(kWidthTwips, logicalDpiX());
  setFixedSize(width, panel.height());
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  section_->setFixedHeight(twipsToPixels(kSectionHeightTwips, logicalDpiY()));
  column->addWidget(section_);
  column->addWidget(curves_, 1);
  connect(&panel, &PanelView::modelChanged, this, &SidePane::refresh);
  refresh();
}

void SidePane::refresh() {
  curves::PipePicture picture = curves::pipePicture(panel_.model());
  // The curves come first, while `picture` is still whole; after the move below it must not be
  // read.
  curves_->setPicture(picture);
  section_->setPicture(std::move(picture));
}

SidePane& installSidePane(OvraCalculatorFrm& window) {
  QWidget* body = window.centralWidget();
  auto* pane = new SidePane(window.OvraCalculatorCtl1(), body);
  body->layout()->addWidget(pane);  // the row beside the panel
  body->layout()->setAlignment(pane, Qt::AlignLeft | Qt::AlignTop);

  auto* toggle = new QAction(qs(text(PaneText::MenuSectionAndCurves)), &window);
  toggle->setObjectName("actionSectionAndCurves");
  toggle->setCheckable(true);
  const bool shown = QSettings().value(kPaneShownKey, kPaneShownByDefault).toBool();
  toggle->setChecked(shown);
  pane->setVisible(shown);
  // Connected only after setChecked, so restoring the stored state writes nothing back. With
  // `pane` as context, the connection ends when the pane is destroyed.
  QObject::connect(toggle, &QAction::toggled, pane, [pane](bool on) {
    pane->setVisible(on);
    QSettings().setValue(kPaneShownKey, on);
  });
  window.menu(MenuText::View)->addAction(toggle);
  return *pane;
}

void installPipeViews(OvraCalculatorFrm& window) {
  installSidePane(window);
  installRatingTable(window);
}

}  // namespace ovra
