#include <fcntl.h>

#include "cli/command_line.h"

namespace {

// A descriptor 0, 1 or 2 that the caller left closed would be the next file opened: the
// output file would then receive the warnings meant for standard error. Each closed one
// is taken by /dev/null first.
void openClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd)
    if (fcntl(fd, F_GETFD) < 0) open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
}

}  // namespace

int main(int argc, char** argv) {
  openClosedStandardDescriptors();
  return ovra::cli::runOnStandardStreams(argc, argv);
}
