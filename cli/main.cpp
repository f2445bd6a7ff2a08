#include <iostream>

#include "cli/command_line.h"

int main(int argc, char** argv) {
  return ovra::cli::runCommandLine(argc, argv, std::cout, std::cerr);
}
