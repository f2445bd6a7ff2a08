#pragma once
// ovra-calc's command line: parses the arguments, runs the chosen subcommand and returns the
// exit status (0 success, 1 a calculation reported an error, 2 a usage error).

#include <ostream>

namespace ovra::cli {

int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace ovra::cli
