// The compiled core of the `ovra` Python package: runs rows of panel calculations and of the
// sulphide model over numpy arrays with the interpreter lock released, and hands the outcome
// back as arrays and lazily built lists. The package's Python files give it its public face.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <memory>

#include "panel/names.h"
#include "python/batch_rows.h"
#include "python/header_roles.h"
#include "python/panel_rows.h"
#include "python/row_objects.h"
#include "python/row_threads.h"
#include "python/sulphide_rows.h"
#include "texts/texts.h"

namespace py = pybind11;
using namespace ovra;
using namespace ovra::python;

namespace {

using Codes = py::array_t<std::int16_t, py::array::c_style | py::array::forcecast>;
using Values = py::array_t<double, py::array::c_style | py::array::forcecast>;
using NamedValues = std::vector<std::pair<std::string, Values>>;

// Borrows the array's memory, so the array must outlive the span. The c_style and forcecast flags
// make pybind11 hand over contiguous values of type T, converting the argument into a new array if
// needed, which is why a pointer and a count describe it fully.
template <typename T>
std::span<const T> spanOf(const py::array_t<T, py::array::c_style | py::array::forcecast>& a) {
  return {a.data(), static_cast<std::size_t>(a.size())};
}

// A view of a table of values per row that keeps `owner`, the C++ outcome, alive: columns ×
// rows, or one value per row.
template <typename T>
py::array tableView(const RowTable<T>& values, py::handle owner) {
  // Columns lie one after another, so a step to the next column skips a whole column of rows. With
  // 3 rows of 8-byte doubles the strides are 24 and 8, and element (1, 2) lies at byte 24 + 16 =
  // 40, the sixth value.
  const auto size = static_cast<py::ssize_t>(sizeof(T));
  const auto rows = static_cast<py::ssize_t>(values.rows());
  return py::array(py::dtype::of<T>(), {static_cast<py::ssize_t>(values.columns()), rows},
                   {rows * size, size}, values.data(), owner);
}

// One-dimensional view of the first rows() values, for a table that holds one value per row.
// Passing owner as the base makes numpy refer to the memory instead of copying it.
template <typename T>
py::array columnView(const RowTable<T>& values, py::handle owner) {
  return py::array(py::dtype::of<T>(), {static_cast<py::ssize_t>(values.rows())},
                   {static_cast<py::ssize_t>(sizeof(T))}, values.data(), owner);
}

// One result column's values, None for a column no row has.
py::object resultView(const RowOutcomes& outcomes, std::size_t column, py::handle owner) {
  // A null pointer marks a column without storage; it becomes None, so Python can tell it from a
  // column of numbers.
  const double* values = outcomes.resultColumn(column);
  if (values == nullptr) return py::none();
  return py::array(py::dtype::of<double>(), {static_cast<py::ssize_t>(outcomes.rows)},
                   {static_cast<py::ssize_t>(sizeof(double))}, values, owner);
}

// The same layout for a flat vector, which does not know its own shape: the caller must pass
// counts whose product is the number of values held.
template <typename T>
py::array tableView(const std::vector<T>& values, std::size_t columns, std::size_t rows,
                    py::handle owner) {
  const auto size = static_cast<py::ssize_t>(sizeof(T));
  return py::array(py::dtype::of<T>(),
                   {static_cast<py::ssize_t>(columns), static_cast<py::ssize_t>(rows)},
                   {static_cast<py::ssize_t>(rows) * size, size}, values.data(), owner);
}

// Raises a Python ValueError both for a name no field has and for a field that is not an input a
// caller may give. It must therefore be called with the interpreter lock held, as the run
// functions do by resolving names before they release it.
Field givenField(const std::string& name) {
  const std::optional<Field> field = fieldByName(name);
  if (!field || !isGiven(*field)) throw py::value_error("no given value " + name);
  return *field;
}

// Because nameOf is a plain function pointer, a lambda passed here must capture nothing, and T has
// to be spelled out at the call for the lambda to convert.
template <typename T>
std::vector<std::string> namesOf(const std::vector<T>& items, std::string_view (*nameOf)(T)) {
  std::vector<std::string> names;
  for (const T& item : items) names.emplace_back(nameOf(item));
  return names;
}

// Runs one calculation per row over numpy columns. All checks and name lookups come first, under
// the interpreter lock; the rows then run on spans into the arrays, which the caller's arguments
// keep alive until the function returns.
std::shared_ptr<RowOutcomes> runCalculations(const Codes& function, const Codes& formula,
                                             const Codes& mode, const NamedValues& given,
                                             unsigned threads) {
  const RowSelections selections{spanOf(function), spanOf(formula), spanOf(mode)};
  // The first given column sets the row count, and the selections do so only when nothing is
  // given. With columns of 500 values, a selection array may hold 1 or 500 codes; one of 20
  // raises.
  const std::size_t rows =
      given.empty() ? selections.rows() : static_cast<std::size_t>(given.front().second.size());
  for (const auto* codes : {&selections.function, &selections.formula, &selections.mode})
    if (codes->size() != 1 && codes->size() != rows)
      throw py::value_error("the selection arrays have neither one code nor one per row");
  std::vector<GivenColumn> columns;
  for (const auto& [name, values] : given) {
    if (static_cast<std::size_t>(values.size()) != rows)
      throw py::value_error(name + ": the values differ in length from the rows");
    columns.push_back({givenField(name), spanOf(values)});
  }
  // From here to the end of the function no Python object may be touched. The destructor takes the
  // lock back on return and also when an exception leaves, so pybind11 can translate the
  // exception.
  py::gil_scoped_release unlocked;
  ensureDisplayLanguage();  // chosen once, before any panel or worker reads a text
  auto out = std::make_shared<RowOutcomes>(rows, false, resultColumnsOf(selections));
  runRows(selections, columns, threads, *out);
  return out;
}

// Works on C++ strings that pybind11 has already copied out of the Python lists, so the batch
// needs nothing from the interpreter while it runs.
std::shared_ptr<RowOutcomes> runBatchCells(
    std::vector<std::string> function, std::vector<std::string> formula,
    std::vector<std::string> mode,
    const std::vector<std::pair<std::string, std::vector<std::string>>>& given, std::size_t rows,
    unsigned threads) {
  BatchCells cells{std::move(function), std::move(formula), std::move(mode), {}};
  for (const auto& [name, column] : given) cells.given.emplace_back(givenField(name), column);
  // An empty selection column is accepted as one the table does not have. A given column gets no
  // such exception below: it must hold exactly rows cells, because requestOf indexes each one by
  // row without a further check.
  for (const auto* column : {&cells.function, &cells.formula, &cells.mode})
    if (!column->empty() && column->size() != rows)
      throw py::value_error("the columns differ in length");
  for (const auto& column : cells.given)
    if (column.second.size() != rows) throw py::value_error("the columns differ in length");
  py::gil_scoped_release unlocked;
  return runBatch(cells, rows, threads);
}

// (roles, None) for a header the batch reads, (None, (reason, name, nearest)) for one it
// refuses.
py::tuple batchHeader(std::vector<std::string> names, std::vector<std::string> keep,
                      bool keepUnknown) {
  const HeaderRoles read = headerRoles(std::move(names), {std::move(keep), keepUnknown});
  // Exactly one half of the pair is None. The refusal is an array of three strings, which pybind11
  // hands over as a list.
  if (read.refusal) return py::make_tuple(py::none(), *read.refusal);
  return py::make_tuple(read.roles, py::none());
}

// One conduit code and one formula code serve for all rows; only the given values vary. The names
// are passed on as they are, without givenField, since they belong to the sulphide model's own
// inputs and not to the panel's fields.
std::shared_ptr<SulphideOutcomes> runSulphide(std::int16_t conduit, std::int16_t formula,
                                              const NamedValues& given, std::size_t rows,
                                              unsigned threads) {
  std::vector<SulphideColumn> columns;
  for (const auto& [name, values] : given) {
    if (static_cast<std::size_t>(values.size()) != rows)
      throw py::value_error(name + ": the values differ in length from the rows");
    columns.push_back({name, spanOf(values)});
  }
  // Created before the workers start, because they all write into this one outcome, each for the
  // range of rows it is handed.
  auto out = std::make_shared<SulphideOutcomes>(rows);
  py::gil_scoped_release unlocked;
  ensureDisplayLanguage();
  splitRows(rows, threads, [&](std::size_t begin, std::size_t end) {
    runSulphideRows(conduit, formula, columns, begin, end, *out);
  });
  return out;
}

// Asks whether a selection with these given values is refused, without running a calculation. It
// uses the calling thread's panels and keeps the interpreter lock throughout. A name that is no
// given value raises ValueError instead of coming back as a refusal text.
std::optional<std::string> selectionRefusal(std::int16_t function, std::int16_t formula,
                                            std::int16_t mode,
                                            const std::vector<std::string>& given) {
  std::vector<Field> fields;
  for (const std::string& name : given) fields.push_back(givenField(name));
  StartedPanels& panels = threadPanels();
  // A negative mode stands for none given: -1 becomes an empty optional, while 0 is already the
  // first mode.
  return panels.refusal(static_cast<Function>(function), static_cast<Formula>(formula),
                        mode < 0 ? std::nullopt : std::optional(static_cast<Mode>(mode)), fields);
}

// Gathers the names and column labels from the C++ tables into one dict, so Python reads the same
// spellings the runs accept and does not need lists of its own. The keys set here are what the
// Python side looks up, so renaming one breaks its readers.
py::dict names() {
  py::dict table;
  py::dict offered;
  for (const Function function : kAllFunctions)
    offered[py::str(std::string(functionName(function)))] =
        namesOf<Field>(offeredInputs(function), &fieldName);
  std::vector<Field> results(std::begin(records::kResultColumns),
                             std::end(records::kResultColumns));
  table["functions"] = std::vector<std::string>(kFunctionNames.begin(), kFunctionNames.end());
  // The formulas are listed by hand, unlike the functions and modes, which are copied from their
  // tables; a formula added to the enum has to be added here as well.
  table["formulas"] = namesOf<Formula>({Formula::PrandtlColebrook, Formula::ManningStrickler},
                                       [](Formula f) { return formulaName(f).option; });
  table["modes"] = std::vector<std::string>(kModeNames.begin(), kModeNames.end());
  table["offered"] = offered;
  std::vector<std::string> languages;
  for (const LanguageInfo& language : kLanguages) languages.emplace_back(language.iso639);
  table["languages"] = languages;
  table["inputs"] = namesOf<Field>(givenFields(), &fieldName);
  table["results"] = namesOf<Field>(results, &fieldName);
  table["result_prefix"] = std::string(records::kResultPrefix);
  table["messages_column"] = std::string(records::kMessagesColumn);
  table["error_column"] = std::string(records::kErrorColumn);
  table["comment_separator"] = std::string(records::kCommentSeparator);
  table["sulphide_inputs"] = sulphideInputNames();
  table["sulphide_results"] = sulphideResultNames();
  return table;
}

// Gives None for a function that solves for nothing. The code must be one of Function's values, as
// it is cast directly.
std::optional<std::string> targetName(std::int16_t function) {
  const std::optional<Field> target = targetOf(static_cast<Function>(function));
  if (!target) return std::nullopt;
  return std::string(fieldName(*target));
}

}  // namespace

// The name in the macro must match the file name of the built extension, because Python looks for
// an init function made from it.
PYBIND11_MODULE(_ovra, m) {
  m.doc() = "The compiled core of the ovra package; use the package's own functions.";

  // The shared_ptr holder lets the pointer returned by a run become the Python object's own. The
  // array properties take self as a Python object and not as a C++ reference, because each view
  // needs it as its base: an array stays valid after the caller has dropped the outcome.
  py::class_<RowOutcomes, std::shared_ptr<RowOutcomes>>(m, "RowOutcomes")
      .def_property_readonly("results",
                             [](py::object self) {
                               const auto& o = self.cast<const RowOutcomes&>();
                               py::list columns;
                               // One entry per result column in index order, with None kept in
                               // place for absent ones, so a position in this list always means
                               // the same column.
                               for (std::size_t i = 0; i < records::kResultColumnCount; ++i)
                                 columns.append(resultView(o, i, self));
                               return columns;
                             })
      .def_property_readonly(
          "used",
          [](py::object self) { return tableView(self.cast<const RowOutcomes&>().used, self); })
      .def_property_readonly(
          "mode",
          [](py::object self) { return columnView(self.cast<const RowOutcomes&>().mode, self); })
      .def_property_readonly(
          "formula",
          [](py::object self) { return columnView(self.cast<const RowOutcomes&>().formula, self); })
      .def_property_readonly("error_numbers",
                             [](py::object self) {
                               return columnView(self.cast<const RowOutcomes&>().errorNumbers,
                                                 self);
                             })
      .def("comments",
           [](const RowOutcomes& o) {
             return lineLists(o.rows, [&o](std::size_t row) { return o.comments[row]; });
           })
      .def("errors", [](const RowOutcomes& o) {
        return textsOrNone(o.rows, [&o](std::size_t row) { return o.errors[row]; });
      });

  py::class_<SulphideOutcomes, std::shared_ptr<SulphideOutcomes>>(m, "SulphideOutcomes")
      .def_property_readonly("results",
                             [](py::object self) {
                               const auto& o = self.cast<const SulphideOutcomes&>();
                               // The results are a flat vector here, so the number of columns
                               // comes from the list of result names; that list and the stored
                               // layout must agree in length and order.
                               return tableView(o.results, sulphideResultNames().size(), o.rows,
                                                self);
                             })
      .def("comments",
           [](const SulphideOutcomes& o) {
             // The address is taken because this outcome's element is passed on as a pointer,
             // whereas RowOutcomes hands over its element as it stands.
             return lineLists(o.rows, [&o](std::size_t row) { return &o.comments[row]; });
           })
      .def("errors", [](const SulphideOutcomes& o) {
        return textsOrNone(o.rows, [&o](std::size_t row) { return &o.errors[row]; });
      });

  m.def("names", &names, "The names of the functions, given values and results.");
  m.def("target", &targetName, "The given value a function solves for, or None.");
  m.def("set_language", [](const std::string& iso) { return setDisplayLanguage(iso); });
  m.def("display_language", [] { return std::string(languageInfo(displayLanguage()).iso639); });
  m.def("refusal", &selectionRefusal);
  m.def("sulphide_refusal", &sulphideInputRefusal);
  // The argument names are part of the interface, since Python may pass them as keywords. None has
  // a default, so a caller must give every one, the thread count included.
  m.def("run", &runCalculations, py::arg("function"), py::arg("formula"), py::arg("mode"),
        py::arg("given"), py::arg("threads"));
  m.def("run_batch", &runBatchCells, py::arg("function"), py::arg("formula"), py::arg("mode"),
        py::arg("given"), py::arg("rows"), py::arg("threads"));
  m.def("batch_header", &batchHeader, py::arg("names"), py::arg("keep"), py::arg("keep_unknown"));
  m.def("run_sulphide", &runSulphide, py::arg("conduit"), py::arg("formula"), py::arg("given"),
        py::arg("rows"), py::arg("threads"));
}
