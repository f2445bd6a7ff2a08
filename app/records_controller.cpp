/*
 * Builds the File, Edit and Help entries for the records and keeps the title, the recent files and
 * the unsaved mark in step with the calculation file on screen. currentFile_ and the window's
 * modified flag are the shared state: a change to the model sets the flag when there is a file,
 * and a new, opened or saved calculation clears it. The menu entries that replace the calculation,
 * and closing the window, first go through maySetAside, which may itself save. openFile does not
 * ask, so its callers here do.
 */
#include "app/records_controller.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>

#include "app/OvraCalculatorFrm.h"
#include "app/panel_view.h"
#include "app/qt_text.h"
#include "app/records_install.h"
#include "records/report.h"
#include "texts/catalogue_ids.h"
#include "texts/menu_texts.h"
#include "texts/record_texts.h"
#include "texts/texts.h"

namespace ovra {
namespace {

// The same key is read from both stores, but written only to the application's own.
const char* const kRecentKey = "recentFiles";

// The application's own settings, where the pane's choice is kept too.
QSettings settings() { return QSettings(); }

// Where earlier versions kept the recent files.
QSettings earlierSettings() {
  return QSettings(QStringLiteral("ovra"), QStringLiteral("ovra-calculator"));
}

}  // namespace

QString qText(std::string_view text) { return qs(text); }

// The window is the controller's QObject parent and deletes it, so the pointer need not be kept.
void installRecords(OvraCalculatorFrm& window) { new RecordsController(window); }

RecordsController::RecordsController(OvraCalculatorFrm& window)
    : QObject(&window), window_(window) {
  setObjectName("records");
  showProblem = [this](const QString& message) {
    QMessageBox::warning(&window_, qText(getText(catalogue::kCalculatorWindowCaption)), message);
  };
  buildMenus();
  connect(&panel(), &PanelView::modelChanged, this, &RecordsController::markChanged);
  window_.installEventFilter(this);
}

// Closing the window waits for the answer to unsaved changes; Cancel keeps it open.
bool RecordsController::eventFilter(QObject* watched, QEvent* event) {
  // maySetAside comes last because it can open a message box; it must run only for this window's
  // close event. Returning true keeps the ignored event from reaching the window.
  if (watched == &window_ && event->type() == QEvent::Close && !maySetAside()) {
    event->ignore();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void RecordsController::markChanged() {
  // Without a file the title carries no "[*]" placeholder, and the flag stays clear.
  if (!currentFile_.isEmpty()) window_.setWindowModified(true);
}

bool RecordsController::maySetAside() {
  // A calculation that has no file yet gives way without a question, since markChanged never flags
  // it.
  if (currentFile_.isEmpty() || !window_.isWindowModified()) return true;
  QMessageBox box(QMessageBox::Warning, qText(getText(catalogue::kCalculatorWindowCaption)),
                  qText(formatText(text(FileMenuText::SaveChangesQuestion),
                                   {QFileInfo(currentFile_).fileName().toStdString()})),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &window_);
  box.setInformativeText(qText(text(FileMenuText::ChangesLostUnlessSaved)));
  box.setDefaultButton(QMessageBox::Save);
  // Escape, or closing the box, counts as Cancel and ends in the default case below.
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      // A save that fails returns false, so the calculation stays on screen and the window stays
      // open.
      return saveTo(currentFile_);
    case QMessageBox::Discard:
      // Discard leaves the modified flag alone: if the user then cancels the file dialog in
      // open(), the calculation is still there and still marked as changed.
      return true;
    default:
      return false;
  }
}

// The panel as at start-up: the design-time selection and the engine's defaults.
void RecordsController::newCalculation() {
  if (!maySetAside()) return;
  panel().apply([](OvraCalculatorCtl& model) {
    // The new model takes over the locale of the one it replaces, so starting anew does not change
    // how numbers are written.
    OvraCalculatorCtl fresh(model.locale());
    fresh.Initialize();
    model = fresh;
  });
  // The title is derived from currentFile_, so the path is cleared first. The flag is cleared
  // after apply, so that a change signalled during the replacement leaves no mark.
  currentFile_.clear();
  updateTitle();
  window_.setWindowModified(false);
}

PanelView& RecordsController::panel() const { return window_.OvraCalculatorCtl1(); }

QAction* RecordsController::addAction(QMenu* menu, const char* objectName, const QString& text) {
  QAction* action = menu->addAction(text);
  // The object name finds the action whatever language its text is in.
  action->setObjectName(objectName);
  return action;
}

void RecordsController::buildMenus() {
  QMenu* file = window_.menu(MenuText::File);
  auto* fresh = addAction(file, "actionNew", qText(text(FileMenuText::New)));
  fresh->setShortcut(QKeySequence::New);
  connect(fresh, &QAction::triggered, this, &RecordsController::newCalculation);
  auto* open = addAction(file, "actionOpen", qText(text(RecordText::Open)));
  open->setShortcut(QKeySequence::Open);
  connect(open, &QAction::triggered, this, &RecordsController::open);
  recentMenu_ = file->addMenu(qText(text(RecordText::RecentFiles)));
  recentMenu_->setObjectName("menuRecentFiles");
  connect(recentMenu_, &QMenu::aboutToShow, this, &RecordsController::fillRecentMenu);
  // Filled now as well, so that the submenu has entries before it is first shown; aboutToShow then
  // renews them each time.
  fillRecentMenu();
  auto* save = addAction(file, "actionSave", qText(text(RecordText::Save)));
  save->setShortcut(QKeySequence::Save);
  connect(save, &QAction::triggered, this, &RecordsController::save);
  auto* saveAs = addAction(file, "actionSaveAs", qText(text(RecordText::SaveAs)));
  saveAs->setShortcut(QKeySequence::SaveAs);
  connect(saveAs, &QAction::triggered, this, &RecordsController::saveAs);
  file->addSeparator();
  auto* print = addAction(file, "actionPrint", qText(text(RecordText::Print)));
  print->setShortcut(QKeySequence::Print);
  connect(print, &QAction::triggered, this, &RecordsController::print);
  auto* pdf = addAction(file, "actionExportPdf", qText(text(RecordText::ExportPdf)));
  connect(pdf, &QAction::triggered, this, &RecordsController::exportPdf);
  file->addSeparator();
  auto* quit = addAction(file, "actionQuit", qText(text(FileMenuText::Quit)));
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));  // the same on every desktop
  // On macOS, Qt uses this role to place the entry in the application menu; the About entry below
  // has its role for the same reason.
  quit->setMenuRole(QAction::QuitRole);
  // Quitting closes the window rather than ending the application directly, so eventFilter can ask
  // about unsaved changes.
  connect(quit, &QAction::triggered, &window_, &QWidget::close);

  auto* copy = addAction(window_.menu(MenuText::Edit), "actionCopyResults",
                         qText(text(RecordText::CopyResults)));
  copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  connect(copy, &QAction::triggered, this, &RecordsController::copyResults);

  QMenu* help = window_.menu(MenuText::Help);
  auto* guide = addAction(help, "actionUserGuide", qText(text(RecordText::UserGuide)));
  guide->setShortcut(QKeySequence::HelpContents);
  connect(guide, &QAction::triggered, this, &RecordsController::showUserGuide);
  auto* reference =
      addAction(help, "actionTechnicalReference", qText(text(HelpMenuText::TechnicalReference)));
  connect(reference, &QAction::triggered, this, &RecordsController::showTechnicalReference);
  auto* about = addAction(help, "actionAbout", qText(text(RecordText::About)));
  about->setMenuRole(QAction::AboutRole);
  connect(about, &QAction::triggered, this, &RecordsController::showAbout);
}

QStringList RecordsController::recentFiles() const {
  const QSettings own = settings();
  // Once the own key exists it wins, even with an empty list. Until then the earlier list is
  // shown, and the first rememberRecent copies it into the own settings.
  if (own.contains(kRecentKey)) return own.value(kRecentKey).toStringList();
  return earlierSettings().value(kRecentKey).toStringList();
}

void RecordsController::fillRecentMenu() {
  recentMenu_->clear();
  const QStringList files = recentFiles();
  if (files.isEmpty())
    recentMenu_->addAction(qText(text(RecordText::NoRecentFiles)))->setEnabled(false);
  for (int i = 0; i < files.size(); ++i) {
    const QString path = files[i];
    QString name = QFileInfo(path).fileName();
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));  // a name's "&" is no access key
    // The digit is the access key: "a&b.ovra" in first place becomes "&1 a&&b.ovra". The name is
    // inserted last, so a "%1" within it is not taken for a placeholder.
    QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
    action->setToolTip(path);
    action->setData(path);
    // The path is captured by value because the list it came from ends with this call.
    connect(action, &QAction::triggered, this, [this, path] {
      if (maySetAside()) openFile(path);
    });
  }
}

void RecordsController::rememberRecent(const QString& path) {
  // The absolute path makes one file count once, however its path was given. Opening C with A, B,
  // C in the list gives C, A, B; a ninth file pushes out the last one.
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList files = recentFiles();
  files.removeAll(absolute);
  files.prepend(absolute);
  while (files.size() > kMaxRecentFiles) files.removeLast();
  settings().setValue(kRecentKey, files);
}

// Called once a file has been opened or saved successfully, never before, since it declares the
// panel and the file on disk to be the same.
void RecordsController::setCurrentFile(const QString& path) {
  currentFile_ = QFileInfo(path).absoluteFilePath();
  rememberRecent(path);
  updateTitle();
  window_.setWindowModified(false);
}

// "pipe.ovra – Hydraulic calculator Marlith", with Qt's mark for unsaved changes.
void RecordsController::updateTitle() {
  const QString caption = qText(getText(catalogue::kCalculatorWindowCaption));
  // Qt shows "[*]" as its mark while the window is modified and as nothing otherwise.
  window_.setWindowTitle(currentFile_.isEmpty() ? caption
                                                : QFileInfo(currentFile_).fileName() +
                                                      QStringLiteral("[*] \u2013 ") + caption);
}

void RecordsController::copyResults() {
  const records::ReportContent report = records::reportOf(panel().model());
  // The clipboard takes ownership of the data. It carries both forms, and the program pasted into
  // picks the one it can use.
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(records::tableText(report)));
  data->setHtml(QString::fromStdString(records::tableHtml(report)));
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace ovra
