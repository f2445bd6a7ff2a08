#pragma once
// Tools ▸ "Rating table…": one given value of the panel's current function varied from, to,
// by step, one row of results per value, copied as a table or saved as CSV.

#include <QDialog>
#include <functional>
#include <optional>

#include "app/rating_table_export.h"
#include "app/rating_table_shown.h"
#include "curves/rating_table.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace ovra {

class OvraCalculatorFrm;
class PanelView;
class RatingTableModel;

class RatingTableDialog : public QDialog {
  Q_OBJECT

 public:
  RatingTableDialog(const PanelView& panel, QWidget* parent = nullptr);
  ~RatingTableDialog() override;

  // Calculates the table for the range typed; false, with the reason shown, when the range
  // is not one.
  bool calculate();
  // The last table, if any.
  const std::optional<curves::RatingTable>& table() const { return table_; }
  // The last table in the batch's CSV columns, written to `path` through a temporary file
  // beside it; false, with the reason shown, when it cannot be written.
  bool saveCsv(const QString& path);
  // Save as CSV with the name chosen: ".csv" added where it is missing, and then a file of
  // that name replaced only when confirmReplace says so.
  bool saveCsvAs(QString path);
  // Asks whether the file at the path may be replaced; a message box unless a test replaces it.
  std::function<bool(const QString& path)> confirmReplace;
  // The last table to the clipboard, as tab-separated text and as HTML.
  void copyTable();

 private:
  void refreshChoices();
  void proposeRange();
  void showProblem(const QString& message);
  void chooseCsvFile();
  bool askReplace(const QString& path);
  ShownRatingTable shownTable() const;
  std::optional<double> number(const QLineEdit& box, const QString& caption);

  const PanelView& panel_;
  QComboBox* vary_;
  QLineEdit* from_;
  QLineEdit* to_;
  QLineEdit* step_;
  QTableView* rows_;
  QLabel* summary_;
  RatingTableModel* model_;
  curves::RatingSelection selection_;
  std::optional<curves::RatingTable> table_;
};

// Adds Tools ▸ "Rating table…" (object name "actionRatingTable") for `window`'s panel; the
// dialog is made on first use and kept.
void installRatingTable(OvraCalculatorFrm& window);

}  // namespace ovra
