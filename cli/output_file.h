#pragma once
// A batch's output file, written so that a failure never damages what was there: the rows go
// to a temporary file in the target's folder, which replaces the target only once the batch
// has finished. A path that is not a regular file (/dev/null, a pipe, a terminal) cannot be
// replaced and is written in place.

#include <sys/stat.h>
#include <string>
#include <string_view>

namespace ovra::cli {

class OutputFile {
 public:
  // Raises UsageError when the file cannot be created.
  explicit OutputFile(const std::string& path);
  ~OutputFile();  // removes the temporary file unless committed
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // False when the bytes could not all be written; reason() then says why.
  bool write(std::string_view bytes);
  // Closes the file and puts it in the target's place; false on failure, with reason().
  bool commit();

  const std::string& reason() const { return reason_; }
  // The file being written until commit; empty when the target is written in place.
  const std::string& temporaryPath() const { return temporary_; }

 private:
  void fail();

  std::string name_;  // as the user gave it, for messages
  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  std::string reason_;
};

// The file's device and inode, or false when there is no such file.
bool identityOf(const std::string& path, struct stat& identity);
bool sameFile(const struct stat& a, const struct stat& b);

}  // namespace ovra::cli
