#include "cli/command_line.h"

int main(int argc, char** argv) { return ovra::cli::runOnStandardStreams(argc, argv); }
