#pragma once
// Rows of the engine's sulphide build-up and corrosion model: each row a fresh engine with
// its defaults, the row's given values set in the engine's units and every result computed
// on its own, as `ovra-calc sulphide` computes one.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ovra::python {

struct SulphideColumn {
  std::string_view name;           // the command line's name ("bod", "residence-time", ...)
  std::span<const double> values;  // display units; NaN where the row gives none
};

// The inputs and results of the model, as the command line names them. The sacrificial
// layer and the service life are the sulphide window's own, not the engine's.
std::vector<std::string_view> sulphideInputNames();
std::vector<std::string_view> sulphideResultNames();

// Why `name` cannot be given for the conduit (0 gravity, 1 pressure line) and formula; none
// when it can.
std::optional<std::string> sulphideInputRefusal(std::string_view name, std::int16_t conduit,
                                                std::int16_t formula);

struct SulphideOutcomes {
  std::size_t rows = 0;
  std::vector<double> results;        // sulphideResultNames().size() × rows, NaN where none
  std::vector<std::string> comments;  // per row, the comment lines joined by '\n'
  std::vector<std::string> errors;    // per row: the first error, empty without one

  explicit SulphideOutcomes(std::size_t rowCount);
};

// Runs rows [begin, end); the columns are those sulphideInputRefusal accepts.
void runSulphideRows(std::int16_t conduit, std::int16_t formula,
                     std::span<const SulphideColumn> given, std::size_t begin, std::size_t end,
                     SulphideOutcomes& out);

}  // namespace ovra::python
