/*
 * Serves a table view from two grids of the same shape, one for the cell text and one for the
 * tooltips, plus one failed flag per row. The three are replaced together by setGrid, and data()
 * reads them with the same indexes.
 */
#include "app/rating_table_model.h"

#include <QColor>

#include "app/qt_text.h"

namespace ovra {
namespace {

const QColor kFailedRow(255, 228, 225);

}  // namespace

void RatingTableModel::setGrid(TextGrid shown, TextGrid full, std::vector<bool> failed) {
  // The reset brackets all three moves, so that the view drops its old indexes and asks for the
  // new row and column counts.
  beginResetModel();
  grid_ = std::move(shown);
  full_ = std::move(full);
  failed_ = std::move(failed);
  endResetModel();
}

int RatingTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells have no children in a flat table.
  return parent.isValid() ? 0 : static_cast<int>(grid_.rows.size());
}

int RatingTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(grid_.header.size());
}

QVariant RatingTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  const auto column = static_cast<std::size_t>(index.column());
  // The last column holds the messages, which read as text from the left; the values in the other
  // columns align right.
  const bool messages = column + 1 == grid_.header.size();
  switch (role) {
    case Qt::DisplayRole:
      return qs(grid_.rows.at(row).at(column));
    case Qt::ToolTipRole:
      return qs(full_.rows.at(row).at(column));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue((messages ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
      return failed_.at(row) ? QVariant(kFailedRow) : QVariant();
    default:
      return {};
  }
}

QVariant RatingTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  return qs(grid_.header.at(static_cast<std::size_t>(section)));
}

}  // namespace ovra
