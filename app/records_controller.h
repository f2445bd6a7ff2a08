#pragma once
// What the records entries of the menus do, for one window: the calculation file it shows,
// the recent files, the report and the copied table. A child of the window named "records".
//
// records_controller.cpp: menus, window title, recent files, copying the results.
// records_files.cpp: opening and saving calculation files.
// records_print.cpp: the printed report and the PDF.
// records_help.cpp: the user guide and the About box.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;
class QPageLayout;
class QPagedPaintDevice;
class QTextDocument;

namespace ovra {

class OvraCalculatorFrm;
class PanelView;

class RecordsController : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxRecentFiles = 8;

  explicit RecordsController(OvraCalculatorFrm& window);

  // Opens the calculation file at `path` into the panel; a file that cannot be opened is
  // refused with a message and leaves the panel as it was.
  bool openFile(const QString& path);
  // Saves the calculation to `path` by a temporary file beside it, renamed over it; on
  // failure the file that was there is unchanged and a message says why.
  bool saveTo(const QString& path);
  // Writes the one-page A4 report as PDF to `path`, likewise by a temporary file.
  bool exportPdfTo(const QString& path);

  // Whether the calculation on screen may give way (to another, or to closing the window):
  // with unsaved changes, the user is asked to save them, discard them or cancel.
  bool maySetAside();
  // Marks the calculation file on screen as changed (the title's "*"), for a change outside
  // the panel; nothing without a file.
  void markChanged();

  // The report's values and messages as a rich-text document.
  void buildReport(QTextDocument& document) const;
  // The whole one-page report on `device`: the document, then the section and the curves.
  void paintReport(QPagedPaintDevice& device) const;

  QString currentFile() const { return currentFile_; }
  QStringList recentFiles() const;

  // How a problem reaches the user; a message box unless a test replaces it.
  std::function<void(const QString& message)> showProblem;

  // The About box's text (HTML).
  static QString aboutText();

 public slots:
  void newCalculation();
  void open();
  void save();
  void saveAs();
  void print();
  void exportPdf();
  void copyResults();
  void showUserGuide();
  void showTechnicalReference();
  void showAbout();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void buildMenus();
  bool savePdf(const QString& path, const QPageLayout& layout);
  QAction* addAction(QMenu* menu, const char* objectName, const QString& text);
  void fillRecentMenu();
  void setCurrentFile(const QString& path);
  void rememberRecent(const QString& path);
  void updateTitle();
  PanelView& panel() const;

  OvraCalculatorFrm& window_;
  QMenu* recentMenu_ = nullptr;
  QString currentFile_;
};

// A named text as a QString.
QString qText(std::string_view text);

// Why a file cannot be written at `path`, or empty: renaming a temporary file over it would
// replace a folder, a device or a pipe with a plain file.
QString notAnOrdinaryFile(const QString& path);

// Writes `bytes` to a temporary file beside `path` and renames it over `path`. Returns why
// that failed, with the file at `path` unchanged, or empty on success.
QString saveWhole(const QString& path, const QByteArray& bytes);

}  // namespace ovra
