// The compiled core of the `ovra` Python package: runs rows of panel calculations and of the
// sulphide model over numpy arrays with the interpreter lock released, and hands the outcome
// back as arrays and lazily built lists. The package's Python files give it its public face.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <memory>

#include "python/batch_rows.h"
#include "python/panel_rows.h"
#include "python/row_threads.h"
#include "python/sulphide_rows.h"
#include "texts/texts.h"

namespace py = pybind11;
using namespace ovra;
using namespace ovra::python;

namespace {

using Codes = py::array_t<std::int16_t, py::array::c_style | py::array::forcecast>;
using Values = py::array_t<double, py::array::c_style | py::array::forcecast>;

template <typename T>
std::span<const T> spanOf(const py::array_t<T, py::array::c_style | py::array::forcecast>& a) {
  return {a.data(), static_cast<std::size_t>(a.size())};
}

// A view of `columns` × rows values that keeps `owner`, the C++ outcome, alive.
template <typename T>
py::array tableView(const std::vector<T>& values, std::size_t columns, std::size_t rows,
                    py::handle owner) {
  const auto size = static_cast<py::ssize_t>(sizeof(T));
  return py::array(py::dtype::of<T>(),
                   {static_cast<py::ssize_t>(columns), static_cast<py::ssize_t>(rows)},
                   {static_cast<py::ssize_t>(rows) * size, size}, values.data(), owner);
}

// A view of one value per row that keeps `owner` alive.
template <typename T>
py::array columnView(const std::vector<T>& values, py::handle owner) {
  return py::array(py::dtype::of<T>(), {static_cast<py::ssize_t>(values.size())},
                   {static_cast<py::ssize_t>(sizeof(T))}, values.data(), owner);
}

const std::string& textOf(const std::string& text) { return text; }
const std::string& textOf(const std::string* text) {
  static const std::string kNone;
  return text ? *text : kNone;
}

// Each row's lines as a list of str.
template <typename Text>
py::list lineLists(const std::vector<Text>& joined) {
  py::list rows(joined.size());
  for (std::size_t i = 0; i < joined.size(); ++i) {
    py::list lines;
    const std::string& text = textOf(joined[i]);
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      lines.append(py::str(text.data() + start, end - start));
      start = end + 1;
    }
    rows[i] = std::move(lines);
  }
  return rows;
}

// Each row's text, None where it is empty.
template <typename Text>
py::list textsOrNone(const std::vector<Text>& texts) {
  py::list rows(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string& text = textOf(texts[i]);
    rows[i] = text.empty() ? py::object(py::none()) : py::object(py::str(text));
  }
  return rows;
}

std::vector<std::string> toStrings(const std::vector<std::string_view>& names) {
  return {names.begin(), names.end()};
}

std::shared_ptr<RowOutcomes> runCalculations(
    const Codes& function, const Codes& formula, const Codes& mode,
    const std::vector<std::pair<std::string, Values>>& given, unsigned threads) {
  const auto rows = static_cast<std::size_t>(function.size());
  if (formula.size() != function.size() || mode.size() != function.size())
    throw py::value_error("the selection arrays differ in length");
  std::vector<GivenColumn> columns;
  for (const auto& [name, values] : given) {
    if (static_cast<std::size_t>(values.size()) != rows)
      throw py::value_error(name + ": the values differ in length from the rows");
    columns.push_back({name, spanOf(values)});
  }
  const RowSelections selections{spanOf(function), spanOf(formula), spanOf(mode)};
  auto out = std::make_shared<RowOutcomes>(rows, false);
  {
    py::gil_scoped_release unlocked;
    ensureDisplayLanguage();  // chosen once, before any worker reads a text
    splitRows(rows, threads, [&](std::size_t begin, std::size_t end) {
      runRows(selections, columns, begin, end, *out);
    });
  }
  return out;
}

std::shared_ptr<SulphideOutcomes> runSulphide(
    std::int16_t conduit, std::int16_t formula,
    const std::vector<std::pair<std::string, Values>>& given, std::size_t rows, unsigned threads) {
  std::vector<SulphideColumn> columns;
  for (const auto& [name, values] : given) {
    if (static_cast<std::size_t>(values.size()) != rows)
      throw py::value_error(name + ": the values differ in length from the rows");
    columns.push_back({name, spanOf(values)});
  }
  auto out = std::make_shared<SulphideOutcomes>(rows);
  {
    py::gil_scoped_release unlocked;
    ensureDisplayLanguage();
    splitRows(rows, threads, [&](std::size_t begin, std::size_t end) {
      runSulphideRows(conduit, formula, columns, begin, end, *out);
    });
  }
  return out;
}

py::dict names() {
  py::dict table;
  py::dict offered;
  const std::vector<std::string_view> functions = functionNames();
  for (std::size_t code = 0; code < functions.size(); ++code)
    offered[py::str(std::string(functions[code]))] =
        toStrings(offeredInputNames(static_cast<std::int16_t>(code)));
  table["functions"] = toStrings(functions);
  table["offered"] = offered;
  table["inputs"] = toStrings(inputNames());
  table["results"] = toStrings(resultNames());
  table["sulphide_inputs"] = toStrings(sulphideInputNames());
  table["sulphide_results"] = toStrings(sulphideResultNames());
  return table;
}

}  // namespace

PYBIND11_MODULE(_ovra, m) {
  m.doc() = "The compiled core of the ovra package; use the package's own functions.";

  py::class_<RowOutcomes, std::shared_ptr<RowOutcomes>>(m, "RowOutcomes")
      .def_property_readonly("results",
                             [](py::object self) {
                               const auto& o = self.cast<const RowOutcomes&>();
                               return tableView(o.results, resultNames().size(), o.rows, self);
                             })
      .def_property_readonly("used",
                             [](py::object self) {
                               const auto& o = self.cast<const RowOutcomes&>();
                               return tableView(o.used, inputNames().size(), o.rows, self);
                             })
      .def_property_readonly("mode",
                             [](py::object self) {
                               const auto& o = self.cast<const RowOutcomes&>();
                               return columnView(o.mode, self);
                             })
      .def_property_readonly("formula",
                             [](py::object self) {
                               const auto& o = self.cast<const RowOutcomes&>();
                               return columnView(o.formula, self);
                             })
      .def_property_readonly("error_numbers",
                             [](py::object self) {
                               const auto& o = self.cast<const RowOutcomes&>();
                               return columnView(o.errorNumbers, self);
                             })
      .def("comments", [](const RowOutcomes& o) { return lineLists(o.comments); })
      .def("errors", [](const RowOutcomes& o) { return textsOrNone(o.errors); });

  py::class_<SulphideOutcomes, std::shared_ptr<SulphideOutcomes>>(m, "SulphideOutcomes")
      .def_property_readonly("results",
                             [](py::object self) {
                               const auto& o = self.cast<const SulphideOutcomes&>();
                               return tableView(o.results, sulphideResultNames().size(), o.rows,
                                                self);
                             })
      .def("comments", [](const SulphideOutcomes& o) { return lineLists(o.comments); })
      .def("errors", [](const SulphideOutcomes& o) { return textsOrNone(o.errors); });

  m.def("names", &names, "The names of the functions, given values and results.");
  m.def("function_code", &functionCodeOf);
  m.def("formula_code", &formulaCodeOf);
  m.def("mode_code", &modeCodeOf);
  m.def("target", &targetName);
  m.def("set_language", [](const std::string& iso) { return setDisplayLanguage(iso); });
  m.def("display_language", [] { return std::string(languageInfo(displayLanguage()).iso639); });
  m.def("refusal", [](std::int16_t function, std::int16_t formula, std::int16_t mode,
                      const std::vector<std::string>& given) {
    const std::vector<std::string_view> names(given.begin(), given.end());
    return selectionRefusal(function, formula, mode, names);
  });
  m.def("sulphide_refusal", &sulphideInputRefusal);
  m.def("batch_roles", [](const std::vector<std::string>& header) {
    try {
      return batchColumnRoles(header);
    } catch (const std::invalid_argument& refusal) {
      throw py::value_error(refusal.what());
    }
  });
  m.def(
      "run_batch",
      [](const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& cells,
         unsigned threads) {
        py::gil_scoped_release unlocked;
        try {
          return runBatch(header, cells, threads);
        } catch (const std::invalid_argument& refusal) {
          py::gil_scoped_acquire locked;
          throw py::value_error(refusal.what());
        }
      },
      py::arg("header"), py::arg("cells"), py::arg("threads"));
  m.def("run", &runCalculations, py::arg("function"), py::arg("formula"), py::arg("mode"),
        py::arg("given"), py::arg("threads"));
  m.def("run_sulphide", &runSulphide, py::arg("conduit"), py::arg("formula"), py::arg("given"),
        py::arg("rows"), py::arg("threads"));
}
