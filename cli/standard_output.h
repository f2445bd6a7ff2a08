#pragma once
// Standard output as a stream that remembers why a write failed (a full disk, a closed pipe),
// so that every command can end with that reason instead of exit status 0 and lost output.

#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace ovra::cli {

class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd);
  ~DescriptorBuffer() override;

  // Flushes and closes the descriptor; false on failure, with reason().
  bool close();
  // The system's reason for the first failed write or close; empty while none failed.
  const std::string& reason() const { return reason_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  bool writeAll(const char* text, std::size_t count);
  bool flushBuffer();

  int fd_;
  std::vector<char> buffer_;
  std::string reason_;
};

// Why writing to `out` failed: its DescriptorBuffer's reason, or the system's last one.
std::string writeFailure(const std::ostream& out);

}  // namespace ovra::cli
