#include "python/row_table.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace ovra::python {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;  // bytes, x86-64 and arm64

}  // namespace

void* allocateRows(std::size_t bytes) {
  if (bytes == 0) bytes = 1;  // a valid pointer for a table without rows
  void* values = nullptr;
#if defined(__linux__)
  if (bytes >= kHugePage) {
    const std::size_t whole = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    values = std::aligned_alloc(kHugePage, whole);
    if (values != nullptr) madvise(values, whole, MADV_HUGEPAGE);  // advice: may be refused
  }
#endif
  if (values == nullptr) values = std::malloc(bytes);
  if (values == nullptr) throw std::bad_alloc();
  return values;
}

void freeRows(void* values) { std::free(values); }

}  // namespace ovra::python
