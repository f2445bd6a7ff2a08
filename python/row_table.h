#pragma once
// A table of one value per row and column that is not written when it is made: each row is
// filled by the thread that computes it, so the pages of a million-row outcome are touched
// first by the worker threads together, not by one thread beforehand.

#include <cstddef>
#include <memory>

namespace ovra::python {

template <typename T>
class RowTable {
 public:
  RowTable(std::size_t columns, std::size_t rows)
      : rows_(rows), columns_(columns), values_(new T[columns * rows]) {}

  T& at(std::size_t column, std::size_t row) { return values_[column * rows_ + row]; }
  T& operator[](std::size_t row) { return values_[row]; }  // of a table of one column
  const T& operator[](std::size_t row) const { return values_[row]; }
  const T* data() const { return values_.get(); }
  std::size_t columns() const { return columns_; }
  std::size_t rows() const { return rows_; }

 private:
  std::size_t rows_;
  std::size_t columns_;
  std::unique_ptr<T[]> values_;  // default-initialised: not written
};

}  // namespace ovra::python
