#pragma once
// A batch's output file, written so that a failure never damages what was there: the rows go
// to a temporary file in the target's folder (unnamed where the file system allows, so that
// not even a SIGKILL leaves it behind), which is flushed to disk and replaces the target only
// once the batch has finished. A target that is not a plain path to a regular file (a pipe, a
// terminal, /dev/null, /dev/stdout or another link to an open descriptor) cannot be replaced
// and is written in place, in order.

#include <sys/stat.h>

#include <span>
#include <string>
#include <string_view>

namespace ovra::cli {

class OutputFile {
 public:
  // How the temporary file is made: unnamed falls back to named where the file system
  // cannot make unnamed files.
  enum class Temporary { Unnamed, Named };

  // Raises UsageError when the output cannot be written: a file the user may not write, a
  // folder that takes no new file, a name that cannot be created.
  explicit OutputFile(const std::string& path, Temporary temporary = Temporary::Unnamed);
  ~OutputFile();  // removes the temporary file unless committed
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // False when the bytes could not all be written; reason() then says why.
  bool write(std::string_view bytes) { return write(std::span(&bytes, 1)); }
  // The pieces one after the other, in as few system calls as they allow.
  bool write(std::span<const std::string_view> pieces);
  // Flushes the file to disk, closes it and puts it in the target's place; false on failure,
  // with reason(), the target then as it was.
  bool commit();

  const std::string& reason() const { return reason_; }
  // True when commit replaces the target; false when the target is written in place.
  bool replacesTarget() const { return replaces_; }
  // The named temporary file being written until commit; empty when there is none (the
  // target written in place, or an unnamed temporary file).
  const std::string& temporaryPath() const { return temporary_; }

 private:
  void openTemporary(Temporary temporary, mode_t mode);
  bool linkIntoFolder(std::string& linked);
  void fail();

  std::string name_;  // as the user gave it, for messages
  std::string target_;
  std::string folder_;
  std::string temporary_;
  int fd_ = -1;
  bool replaces_ = false;
  bool unnamed_ = false;
  off_t written_ = 0, sentToDisk_ = 0;  // bytes written, and those sent on to the disk
  std::string reason_;
};

// The file's device and inode, or false when there is no such file.
bool identityOf(const std::string& path, struct stat& identity);
bool sameFile(const struct stat& a, const struct stat& b);

}  // namespace ovra::cli
