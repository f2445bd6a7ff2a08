#include <iostream>

#include "cli/command_line.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);  // fully buffered standard output for long batches
  return ovra::cli::runCommandLine(argc, argv, std::cout, std::cerr);
}
