#include "app/OvraCalculatorFrm.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "app/menu_keys.h"
#include "app/option_focus_ring.h"
#include "app/panel_view.h"
#include "app/records_install.h"
#include "app/report_fields.h"
#include "app/side_pane.h"
#include "app/sulphide_install.h"
#include "app/twips.h"
#include "texts/catalogue_ids.h"
#include "texts/texts.h"

// The icon lives in the window's static library, which the program links.
static void loadIconResource() { Q_INIT_RESOURCE(window_icon); }

namespace ovra {

// Title bar with system menu, minimise and close, but no maximise; the window takes the size
// its contents ask for and offers no resizing either. The system chooses the position.
OvraCalculatorFrm::OvraCalculatorFrm(NumberLocale locale, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
  setObjectName("OvraCalculatorFrm");
  auto* body = new QWidget(this);
  body->setObjectName("body");
  auto* row = new QHBoxLayout(body);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  panel_ = new PanelView(std::move(locale), body);
  panel_->setFixedSize(twipsToPixels(kPanelGeometry, logicalDpiX(), logicalDpiY()).size());
  row->addWidget(panel_, 0, Qt::AlignLeft | Qt::AlignTop);
  installOptionFocusRings(*panel_);
  setCentralWidget(body);
  buildMenuBar();
  installPipeViews(*this);
  installRecords(*this);
  installReportFields(*this);
  installSulphideWindow(*this);
  installMenuKeys(*this);
  // The desktop's icon of the program, else the one built in.
  loadIconResource();
  setWindowIcon(QIcon::fromTheme(QStringLiteral("ovra-calculator"),
                                 QIcon(QStringLiteral(":/icons/ovra-calculator.svg"))));
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  Form_Load();
}

void OvraCalculatorFrm::buildMenuBar() {
  for (std::size_t i = 0; i < menus_.size(); ++i) {
    const auto which = static_cast<MenuText>(i);
    menus_[i] =
        menuBar()->addMenu(QString::fromUtf8(text(which).data(), qsizetype(text(which).size())));
  }
  menus_[static_cast<std::size_t>(MenuText::File)]->setObjectName("menuFile");
  menus_[static_cast<std::size_t>(MenuText::Edit)]->setObjectName("menuEdit");
  menus_[static_cast<std::size_t>(MenuText::View)]->setObjectName("menuView");
  menus_[static_cast<std::size_t>(MenuText::Tools)]->setObjectName("menuTools");
  menus_[static_cast<std::size_t>(MenuText::Help)]->setObjectName("menuHelp");
}

void OvraCalculatorFrm::Form_Load() {
  setWindowTitle(QString::fromStdString(getText(catalogue::kCalculatorWindowCaption)));
}

}  // namespace ovra
