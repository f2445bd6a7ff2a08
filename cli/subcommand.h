#pragma once
// A subcommand of ovra-calc: its options live on the CLI11 app, `run` carries it out after
// parsing and returns the exit status.

#include <CLI/CLI.hpp>
#include <functional>
#include <ostream>

#include "cli/selection.h"

namespace ovra::cli {

struct Subcommand {
  CLI::App* app = nullptr;
  std::function<int(std::ostream& out, std::ostream& err)> run;
};

// One calculation of `function` on the panel model.
Subcommand addCalcCommand(CLI::App& parent, const FunctionName& function);
// Calculations row by row over a CSV file.
Subcommand addBatchCommand(CLI::App& parent);
// The engine's sulphide and corrosion model.
Subcommand addSulphideCommand(CLI::App& parent);
// The calculation of a calculation file of the window.
Subcommand addOpenCommand(CLI::App& parent);

}  // namespace ovra::cli
