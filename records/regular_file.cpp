#include "records/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "texts/system_error_texts.h"

namespace ovra::records {

// Opened without blocking, so that a named pipe with no writer, or a device, is refused at
// once instead of freezing the reader until someone writes to it.
std::optional<Refusal> readRegularFile(const std::string& path, std::size_t maxBytes,
                                       std::string& bytes) {
  const auto unreadable = [](std::string reason) {
    return Refusal{RecordText::Unreadable, {std::move(reason)}};
  };
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return unreadable(systemErrorText(errno));
  struct stat status {};
  std::optional<Refusal> refusal;
  if (fstat(fd, &status) != 0)
    refusal = unreadable(systemErrorText(errno));
  else if (!S_ISREG(status.st_mode))
    refusal = unreadable(std::string(text(RecordText::NotAFile)));
  bytes.assign(maxBytes, '\0');
  std::size_t got = 0;
  while (!refusal && got < bytes.size()) {
    const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) refusal = unreadable(systemErrorText(errno));
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(fd);
  bytes.resize(got);
  return refusal;
}

}  // namespace ovra::records
