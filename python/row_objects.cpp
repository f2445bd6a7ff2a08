#include "python/row_objects.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace py = pybind11;

namespace ovra::python {
namespace {

// A new object array of `rows` cells, to be filled with new references.
class ObjectCells {
 public:
  explicit ObjectCells(std::size_t rows)
      : array_(py::dtype("O"), std::vector<py::ssize_t>{static_cast<py::ssize_t>(rows)}),
        cells_(static_cast<PyObject**>(array_.mutable_data())) {}

  // Takes over the reference `object`; numpy made the cell empty or None.
  void put(std::size_t row, PyObject* object) {
    PyObject* before = cells_[row];
    cells_[row] = object;
    Py_XDECREF(before);
  }
  py::array done() { return std::move(array_); }

 private:
  py::array array_;
  PyObject** cells_;
};

// The collector would walk the new lists again and again while a million of them are made,
// and none of them can be part of a cycle: it waits until they are all made.
class CollectorPause {
 public:
  CollectorPause() : wasOn_(PyGC_Disable() == 1) {}
  ~CollectorPause() {
    if (wasOn_) PyGC_Enable();
  }
  CollectorPause(const CollectorPause&) = delete;
  CollectorPause& operator=(const CollectorPause&) = delete;

 private:
  bool wasOn_;
};

// What a text is made into, once per kept text; the last one is looked at first, as
// neighbouring rows mostly share theirs.
template <typename Made>
class MadeOnce {
 public:
  explicit MadeOnce(std::function<Made(const std::string*)> make) : make_(std::move(make)) {}

  const Made& of(const std::string* text) {
    if (last_ != nullptr && text == lastText_) return *last_;
    auto [entry, added] = made_.try_emplace(text);
    if (added) entry->second = make_(text);
    lastText_ = text;
    last_ = &entry->second;
    return *last_;
  }

 private:
  std::function<Made(const std::string*)> make_;
  std::unordered_map<const std::string*, Made> made_;  // a node's value never moves
  const std::string* lastText_ = nullptr;
  const Made* last_ = nullptr;
};

std::vector<py::str> linesOf(const std::string* text) {
  std::vector<py::str> lines;
  if (text == nullptr) return lines;
  std::size_t start = 0;
  while (start < text->size()) {
    std::size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    lines.emplace_back(text->data() + start, end - start);
    start = end + 1;
  }
  return lines;
}

}  // namespace

py::array lineLists(std::size_t rows, const RowText& textOf) {
  const CollectorPause paused;
  MadeOnce<std::vector<py::str>> lines(&linesOf);
  ObjectCells cells(rows);
  for (std::size_t row = 0; row < rows; ++row) {
    const std::vector<py::str>& made = lines.of(textOf(row));
    PyObject* list = PyList_New(static_cast<py::ssize_t>(made.size()));
    if (list == nullptr) throw py::error_already_set();
    for (std::size_t i = 0; i < made.size(); ++i)
      PyList_SET_ITEM(list, static_cast<py::ssize_t>(i), made[i].inc_ref().ptr());
    cells.put(row, list);
  }
  return cells.done();
}

py::array textsOrNone(std::size_t rows, const RowText& textOf) {
  MadeOnce<py::object> texts([](const std::string* text) {
    return text == nullptr || text->empty() ? py::object(py::none()) : py::object(py::str(*text));
  });
  ObjectCells cells(rows);
  for (std::size_t row = 0; row < rows; ++row)
    cells.put(row, texts.of(textOf(row)).inc_ref().ptr());
  return cells.done();
}

}  // namespace ovra::python
