// Help ▸ User guide, the how-to in the display language where it is translated, else in
// English; Help ▸ Technical Reference, how the numbers come about, likewise; Help ▸ About,
// with the version, the licence and the libraries.

#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <nlohmann/json.hpp>

#include "app/OvraCalculatorFrm.h"
#include "app/records_controller.h"
#include "texts/catalogue_ids.h"
#include "texts/languages.h"
#include "texts/menu_texts.h"
#include "texts/record_texts.h"
#include "texts/texts.h"

// The guide's resources live in the window's static library, which the program links.
static void loadGuideResources() { Q_INIT_RESOURCE(records_help); }

namespace ovra {
namespace {

constexpr const char* kLicence =
    "GNU General Public License, version 3 or later (GPL-3.0-or-later)";
constexpr QSize kGuideSize{680, 600};      // pixels at 96 dpi
constexpr QSize kReferenceSize{820, 700};  // pixels at 96 dpi: its tables are wide

// The guide in `iso639`, from the program's resources; empty when it is not translated.
QString guideIn(std::string_view iso639) {
  QFile file(QStringLiteral(":/guide/%1.md").arg(QString::fromUtf8(iso639.data(), iso639.size())));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The technical reference's resource in `iso639`, or the English one where it is not translated.
QUrl referenceIn(std::string_view iso639) {
  const QString translated =
      QStringLiteral("/reference/technical-reference.%1.md")
          .arg(QString::fromUtf8(iso639.data(), static_cast<qsizetype>(iso639.size())));
  if (QFile::exists(QLatin1Char(':') + translated))
    return QUrl(QStringLiteral("qrc:") + translated);
  return QUrl(QStringLiteral("qrc:/reference/technical-reference.md"));
}

}  // namespace

void RecordsController::showUserGuide() {
  loadGuideResources();
  QString guide = guideIn(languageInfo(displayLanguage()).iso639);
  if (guide.isEmpty()) guide = guideIn(languageInfo(kFallbackLanguage).iso639);
  auto* dialog = new QDialog(&window_);
  dialog->setObjectName("userGuideDialog");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(qText(text(RecordText::UserGuideTitle)));
  auto* browser = new QTextBrowser(dialog);
  browser->setObjectName("userGuide");
  browser->setOpenExternalLinks(true);
  browser->setMarkdown(guide);
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(browser);
  dialog->resize(kGuideSize);
  dialog->show();
}

// Read as a Markdown resource from its own folder, so that its figure resolves beside it.
void RecordsController::showTechnicalReference() {
  loadGuideResources();
  auto* dialog = new QDialog(&window_);
  dialog->setObjectName("technicalReferenceDialog");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(qText(text(HelpMenuText::TechnicalReferenceTitle)));
  auto* browser = new QTextBrowser(dialog);
  browser->setObjectName("technicalReference");
  browser->setOpenExternalLinks(true);
  browser->setSource(referenceIn(languageInfo(displayLanguage()).iso639),
                     QTextDocument::MarkdownResource);
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(browser);
  dialog->resize(kReferenceSize);
  dialog->show();
}

QString RecordsController::aboutText() {
  const QString libraries = QStringLiteral("Qt %1, nlohmann/json %2.%3.%4")
                                .arg(QString::fromLatin1(qVersion()))
                                .arg(NLOHMANN_JSON_VERSION_MAJOR)
                                .arg(NLOHMANN_JSON_VERSION_MINOR)
                                .arg(NLOHMANN_JSON_VERSION_PATCH);
  auto paragraph = [](const std::string& line) {
    return QStringLiteral("<p>") + qText(line).toHtmlEscaped() + QStringLiteral("</p>");
  };
  return QStringLiteral("<h3>") +
         qText(getText(catalogue::kCalculatorWindowCaption)).toHtmlEscaped() +
         QStringLiteral("</h3>") +
         paragraph(formatText(text(RecordText::AboutVersion), {OVRA_VERSION})) +
         paragraph(std::string(text(RecordText::AboutPurpose))) +
         paragraph(formatText(text(RecordText::AboutLicence), {kLicence})) +
         paragraph(formatText(text(RecordText::AboutLibraries), {libraries.toStdString()}));
}

void RecordsController::showAbout() {
  QMessageBox::about(&window_,
                     qText(formatText(text(RecordText::AboutTitle),
                                      {getText(catalogue::kCalculatorWindowCaption)})),
                     aboutText());
}

}  // namespace ovra
