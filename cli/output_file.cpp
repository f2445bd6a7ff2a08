#include "cli/output_file.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "cli/batch_timeline.h"
#include "cli/text_bytes.h"
#include "cli/usage_error.h"
#include "texts/batch_texts.h"
#include "texts/system_error_texts.h"

namespace ovra::cli {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0666;  // less the umask, as any new file gets
constexpr int kMaxLinks = 40;          // as the kernel follows at most
constexpr int kLinkAttempts = 100;     // names tried for the unnamed file's link
// A replacing file's bytes are sent to the disk as they come, this many at a time: the
// flush before the rename then waits only for the last of them, not for the whole output.
constexpr off_t kWritebackBytes = 16 << 20;

mode_t currentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

[[noreturn]] void refuse(const std::string& path, int error) {
  throw UsageError(
      formatText(text(BatchText::CannotWrite), {escapedBytes(path), systemErrorText(error)}));
}

// A link in a process's descriptor folder (what /dev/stdout, /dev/fd/N and /proc/self/fd/N
// come to) stands for an open file, not for a name that a new file could replace.
struct DescriptorLink {
  std::string path;        // the link in the descriptor folder
  std::optional<int> own;  // the descriptor, when it is one of this process's
};

bool isDescriptorFolder(const fs::path& folder) {
  return folder.filename() == "fd" && folder.string().starts_with("/proc/");
}

std::optional<int> ownDescriptor(const fs::path& folder, const fs::path& link) {
  const std::string ownProcess = "/proc/" + std::to_string(getpid()) + "/";
  if (!folder.string().starts_with(ownProcess)) return std::nullopt;
  const std::string number = link.filename().string();
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoi(number);
}

// Follows the links of `path` one at a time, as open would, until a descriptor link or a
// name that is no link.
std::optional<DescriptorLink> descriptorLinkOf(std::string path) {
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return std::nullopt;
    const fs::path link(path);
    std::error_code ec;
    const fs::path folder =
        fs::canonical(link.has_parent_path() ? link.parent_path() : fs::path("."), ec);
    if (ec) return std::nullopt;
    if (isDescriptorFolder(folder)) return DescriptorLink{path, ownDescriptor(folder, link)};
    char next[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), next, sizeof next);
    if (length < 0) return std::nullopt;
    const fs::path to(std::string(next, static_cast<std::size_t>(length)));
    path = (to.is_absolute() ? to : folder / to).string();
  }
  return std::nullopt;
}

// A descriptor for writing in place: this process's own descriptor is shared as it is
// (appending where the shell opened it with >>); any other file is opened without
// truncating a regular file that may hold more than this output.
int openInPlace(const std::string& path, const std::optional<DescriptorLink>& link,
                const struct stat& existing) {
  if (link && link->own) return fcntl(*link->own, F_DUPFD_CLOEXEC, 0);
  const int append = S_ISREG(existing.st_mode) ? O_APPEND : O_TRUNC;
  return open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | append);
}

// The file systems that cannot make an unnamed file say so with one of these.
bool lacksUnnamedFiles(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

void syncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // the rename is durable too; a failure here loses nothing already written
  close(fd);
}

}  // namespace

bool identityOf(const std::string& path, struct stat& identity) {
  return stat(path.c_str(), &identity) == 0;
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

OutputFile::OutputFile(const std::string& path, Temporary temporary) : name_(path), target_(path) {
  struct stat existing {};
  const bool exists = identityOf(path, existing);
  const auto link = descriptorLinkOf(path);
  if (link || (exists && !S_ISREG(existing.st_mode))) {
    fd_ = openInPlace(path, link, existing);
    if (fd_ < 0) refuse(path, errno);
    return;
  }
  // A file the user may not write is refused, as >> would refuse it, although the folder
  // would let a new file take its place.
  if (exists && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) refuse(path, errno);
  // Through a symbolic link, the file it names is replaced and the link stays.
  std::error_code ec;
  if (exists && fs::is_symlink(path, ec)) target_ = fs::canonical(path, ec).string();
  if (ec) target_ = path;
  folder_ = fs::path(target_).parent_path().string();
  if (folder_.empty()) folder_ = ".";
  // The output gets the mode the target has, or a new file's.
  openTemporary(temporary, exists ? (existing.st_mode & 07777) : (kNewFileMode & ~currentUmask()));
  replaces_ = true;
}

void OutputFile::openTemporary(Temporary temporary, mode_t mode) {
  if (temporary == Temporary::Unnamed) {
    fd_ = open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    unnamed_ = fd_ >= 0;
  }
  if (fd_ < 0 && (temporary == Temporary::Named || lacksUnnamedFiles(errno))) {
    std::string pattern =
        (fs::path(folder_) / ("." + fs::path(target_).filename().string() + ".XXXXXX")).string();
    fd_ = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ >= 0) temporary_ = pattern;
  }
  if (fd_ < 0)
    throw UsageError(
        formatText(text(BatchText::CannotWriteInFolder),
                   {escapedBytes(name_), escapedBytes(folder_), systemErrorText(errno)}));
  fchmod(fd_, mode);  // the umask and mkstemp's private mode set aside
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) close(fd_);
  if (!temporary_.empty()) unlink(temporary_.c_str());
}

void OutputFile::fail() {
  reason_ = formatText(text(BatchText::CannotWrite), {escapedBytes(name_), systemErrorText(errno)});
}

bool OutputFile::write(std::span<const std::string_view> pieces) {
  std::vector<iovec> left;
  left.reserve(pieces.size());
  for (const std::string_view piece : pieces)
    if (!piece.empty()) left.push_back({const_cast<char*>(piece.data()), piece.size()});
  for (iovec* next = left.data(); next != left.data() + left.size();) {
    const int count =
        static_cast<int>(std::min<std::size_t>(left.data() + left.size() - next, IOV_MAX));
    ssize_t written = ::writev(fd_, next, count);
    if (written < 0) {
      if (errno == EINTR) continue;
      fail();
      return false;
    }
    written_ += written;
    for (; next != left.data() + left.size() && static_cast<std::size_t>(written) >= next->iov_len;
         ++next)
      written -= static_cast<ssize_t>(next->iov_len);
    if (written > 0) {  // part of a piece went out
      next->iov_base = static_cast<char*>(next->iov_base) + written;
      next->iov_len -= static_cast<std::size_t>(written);
    }
  }
  // Only a start: commit's fsync still waits for every byte and reports any failure.
  if (replaces_ && written_ - sentToDisk_ >= kWritebackBytes) {
    sync_file_range(fd_, sentToDisk_, written_ - sentToDisk_, SYNC_FILE_RANGE_WRITE);
    sentToDisk_ = written_;
  }
  return true;
}

// An unnamed file gets a hidden name beside the target, from which the rename moves it: a
// link cannot replace a file itself.
bool OutputFile::linkIntoFolder(std::string& linked) {
  const std::string descriptor = "/proc/self/fd/" + std::to_string(fd_);
  const std::string stem =
      (fs::path(folder_) / ("." + fs::path(target_).filename().string() + ".")).string();
  for (int attempt = 0; attempt < kLinkAttempts; ++attempt) {
    linked = stem + std::to_string(getpid()) + "-" + std::to_string(attempt);
    if (linkat(AT_FDCWD, descriptor.c_str(), AT_FDCWD, linked.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

bool OutputFile::commit() {
  if (replaces_ && fsync(fd_) != 0) {
    fail();
    return false;
  }
  reachMilestone(BatchTimeline::Milestone::Flushed);
  if (unnamed_) {
    if (!linkIntoFolder(temporary_)) {
      temporary_.clear();
      fail();
      return false;
    }
  }
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) {
    fail();
    return false;
  }
  if (!replaces_) return true;
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    fail();
    return false;
  }
  temporary_.clear();
  syncFolder(folder_);
  return true;
}

}  // namespace ovra::cli
