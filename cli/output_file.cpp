#include "cli/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "cli/usage_error.h"
#include "texts/batch_texts.h"

namespace ovra::cli {
namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask, as any new file gets

mode_t currentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

[[noreturn]] void refuse(const std::string& path) {
  throw UsageError(formatText(text(BatchText::CannotWrite), {path, std::strerror(errno)}));
}

}  // namespace

bool identityOf(const std::string& path, struct stat& identity) {
  return stat(path.c_str(), &identity) == 0;
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

OutputFile::OutputFile(const std::string& path) : name_(path), target_(path) {
  struct stat existing {};
  const bool exists = identityOf(path, existing);
  if (exists && !S_ISREG(existing.st_mode)) {
    fd_ = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd_ < 0) refuse(path);
    return;
  }
  // Through a symbolic link, the file it names is replaced and the link stays.
  std::error_code ec;
  if (exists && std::filesystem::is_symlink(path, ec))
    target_ = std::filesystem::canonical(path, ec).string();
  if (ec) target_ = path;
  std::filesystem::path folder = std::filesystem::path(target_).parent_path();
  if (folder.empty()) folder = ".";
  std::string pattern =
      (folder / ("." + std::filesystem::path(target_).filename().string() + ".XXXXXX")).string();
  fd_ = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd_ < 0) refuse(path);
  temporary_ = pattern;
  // mkstemp makes the file private; the output gets the mode the target has, or a new file's.
  const mode_t mode = exists ? (existing.st_mode & 07777) : (kNewFileMode & ~currentUmask());
  fchmod(fd_, mode);
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) close(fd_);
  if (!temporary_.empty()) unlink(temporary_.c_str());
}

void OutputFile::fail() {
  reason_ = formatText(text(BatchText::CannotWrite), {name_, std::strerror(errno)});
}

bool OutputFile::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      fail();
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool OutputFile::commit() {
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) {
    fail();
    return false;
  }
  if (temporary_.empty()) return true;
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    fail();
    return false;
  }
  temporary_.clear();
  return true;
}

}  // namespace ovra::cli
