#pragma once
// A table of one value per row and column that is not written when it is made: each row is
// filled by the thread that computes it, so the pages of a million-row outcome are touched
// first by the worker threads together, not by one thread beforehand.

#include <cstddef>
#include <memory>
#include <type_traits>

namespace ovra::python {

// Memory for the values of a table, not written. A large table gets whole huge pages where
// the system has them: a 2 MiB page costs the kernel one fault where 4 KiB pages cost 512,
// and faults were a tenth of a row's time.
void* allocateRows(std::size_t bytes);
void freeRows(void* values);

template <typename T>
class RowTable {
  static_assert(std::is_trivial_v<T>, "the values are left unwritten");

 public:
  RowTable(std::size_t columns, std::size_t rows)
      : rows_(rows),
        columns_(columns),
        values_(static_cast<T*>(allocateRows(columns * rows * sizeof(T)))) {}

  T& at(std::size_t column, std::size_t row) { return values_[column * rows_ + row]; }
  T& operator[](std::size_t row) { return values_[row]; }  // of a table of one column
  const T& operator[](std::size_t row) const { return values_[row]; }
  const T* data() const { return values_.get(); }
  std::size_t columns() const { return columns_; }
  std::size_t rows() const { return rows_; }

 private:
  struct Free {
    void operator()(T* values) const { freeRows(values); }
  };

  std::size_t rows_;
  std::size_t columns_;
  std::unique_ptr<T[], Free> values_;
};

}  // namespace ovra::python
