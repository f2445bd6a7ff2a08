#include "app/OvraCalculatorFrm.h"

#include "app/panel_view.h"
#include "app/twips.h"
#include "texts/texts.h"

namespace ovra {

// Title bar with system menu, minimise and close, but no maximise; with a fixed size the
// window manager offers no resizing either. The system chooses the position.
OvraCalculatorFrm::OvraCalculatorFrm(NumberLocale locale, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      panel_(new PanelView(std::move(locale), this)) {
  setObjectName("OvraCalculatorFrm");
  const QRect extent = twipsToPixels(kPanelGeometry, logicalDpiX(), logicalDpiY());
  panel_->setGeometry(extent);
  setFixedSize(extent.size());
  Form_Load();
}

void OvraCalculatorFrm::Form_Load() { setWindowTitle(QString::fromStdString(getText(50))); }

}  // namespace ovra
