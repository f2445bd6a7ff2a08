#pragma once
// The rows of a rating table for a table view: the texts the dialog shows, each cell's text
// as typed in its tooltip, failed rows tinted.

#include <QAbstractTableModel>
#include <vector>

#include "app/rating_table_export.h"

namespace ovra {

class RatingTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  // `shown` and `full` have the same rows and columns.
  void setGrid(TextGrid shown, TextGrid full, std::vector<bool> failed);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  TextGrid grid_;
  TextGrid full_;
  std::vector<bool> failed_;
};

}  // namespace ovra
