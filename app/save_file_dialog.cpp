#include "app/save_file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace ovra {
namespace {

// Qt's own dialog, where the name is checked in accept(). A desktop's native dialog adds the
// default suffix and asks by itself.
class SuffixedSaveDialog : public QFileDialog {
 public:
  SuffixedSaveDialog(QWidget* parent, const QString& title, const QString& start,
                     const QString& filter, QString suffix)
      : QFileDialog(parent, title, start, filter), suffix_(std::move(suffix)) {
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setDefaultSuffix(suffix_.mid(1));
  }

 protected:
  void accept() override {
    setDefaultSuffix({});  // the name is completed here, by the rule above
    const QString typed = selectedFiles().value(0);
    const QFileInfo info(typed);
    if (!typed.isEmpty() && !info.exists() && !typed.endsWith(suffix_, Qt::CaseInsensitive)) {
      // selectFile() leaves the name box alone while it has the focus, as it has when the
      // user presses Enter there; the box is where accept() reads the name.
      auto* nameBox = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (nameBox != nullptr)
        nameBox->setText(typed + suffix_);
      else
        selectFile(typed + suffix_);
    }
    QFileDialog::accept();
  }

 private:
  QString suffix_;
};

}  // namespace

QString askSavePath(QWidget* parent, const QString& title, const QString& start,
                    const QString& filter, const QString& suffix) {
  SuffixedSaveDialog dialog(parent, title, start, filter, suffix);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

}  // namespace ovra
