/*
 * Collects stream output in a 64 KiB buffer and sends it to a file descriptor with the system's
 * write. Overflow, sync, long texts, close and destruction empty the buffer through flushBuffer,
 * which hands the bytes to writeAll. The first failure's text stays in reason_, and from then on
 * writeAll refuses further bytes, so writeFailure can still report the original cause.
 */
#include "cli/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "texts/system_error_texts.h"

namespace ovra::cli {
namespace {

constexpr std::size_t kBufferBytes = 1 << 16;
constexpr std::streamsize kLongText = 1 << 13;  // written at once rather than copied in

}  // namespace

DescriptorBuffer::DescriptorBuffer(int fd) : fd_(fd), buffer_(kBufferBytes) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorBuffer::~DescriptorBuffer() { flushBuffer(); }

bool DescriptorBuffer::writeAll(const char* text, std::size_t count) {
  if (!reason_.empty()) return false;  // the output is lost already; say why once
  while (count > 0) {
    // write may take only part of the bytes, so the loop advances by what was taken; a call
    // interrupted by a signal is repeated.
    const ssize_t written = ::write(fd_, text, count);
    if (written < 0) {
      if (errno == EINTR) continue;
      reason_ = systemErrorText(errno);
      return false;
    }
    text += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

bool DescriptorBuffer::flushBuffer() {
  const auto pending = static_cast<std::size_t>(pptr() - pbase());
  // Reset before writing: bytes whose write fails are dropped, not tried again.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return pending == 0 || writeAll(buffer_.data(), pending);
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  if (!flushBuffer()) return traits_type::eof();
  // An eof argument asks only for the flush, and not_eof turns it into a result that doesn't read
  // as failure.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

// Long texts (a batch's chunks of rows) go out at once instead of through the buffer.
std::streamsize DescriptorBuffer::xsputn(const char* text, std::streamsize count) {
  if (count < kLongText && count < epptr() - pptr()) {
    std::memcpy(pptr(), text, static_cast<std::size_t>(count));
    pbump(static_cast<int>(count));
    return count;
  }
  // Buffered bytes go first, to keep the order of the output.
  if (!flushBuffer() || !writeAll(text, static_cast<std::size_t>(count))) return 0;
  return count;
}

int DescriptorBuffer::sync() { return flushBuffer() ? 0 : -1; }

bool DescriptorBuffer::close() {
  const bool flushed = flushBuffer();
  if (::close(fd_) != 0 && reason_.empty()) reason_ = systemErrorText(errno);
  fd_ = -1;
  return flushed && reason_.empty();
}

std::string writeFailure(const std::ostream& out) {
  const auto* buffer = dynamic_cast<const DescriptorBuffer*>(out.rdbuf());
  if (buffer != nullptr && !buffer->reason().empty()) return buffer->reason();
  return errno != 0 ? systemErrorText(errno) : "?";
}

}  // namespace ovra::cli
