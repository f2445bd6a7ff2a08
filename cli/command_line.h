#pragma once
// ovra-calc's command line: parses the arguments, runs the chosen subcommand and returns the
// exit status (0 success, 1 a calculation reported an error, 2 a usage error).

#include <ostream>

namespace ovra::cli {

// A write to `out` that fails is exit status 2 with its reason on `err`.
int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// The same on the process's standard output, which is closed at the end, since a close can
// report what no write did.
int runOnStandardStreams(int argc, const char* const* argv);

}  // namespace ovra::cli
