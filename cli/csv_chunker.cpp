#include "cli/csv_chunker.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ovra::cli {
namespace {

// The last carriage return or line feed in [from, to), or null.
const char* lastBreak(const char* from, const char* to) {
  const auto size = static_cast<std::size_t>(to - from);
  const auto* lineFeed = static_cast<const char*>(memrchr(from, '\n', size));
  const auto* carriageReturn = static_cast<const char*>(memrchr(from, '\r', size));
  return std::max(lineFeed, carriageReturn);
}

}  // namespace

CsvChunker::CsvChunker(std::FILE* in, std::string_view unparsed, CsvPosition start)
    : in_(in), carry_(unparsed), carryStart_(start), bytesRead_(start.byte + unparsed.size()) {
  scan();
}

void CsvChunker::readMore() {
  const std::size_t had = carry_.size();
  carry_.resize(had + kChunkBytes);
  const std::size_t got = std::fread(carry_.data() + had, 1, kChunkBytes, in_);
  carry_.resize(had + got);
  bytesRead_ += got;
  if (got < kChunkBytes && std::ferror(in_)) readError_ = std::strerror(errno);
  atEnd_ = got == 0 || std::feof(in_) || readError_;
  scan();
}

// Follows the quotes through the bytes not scanned yet, noting the last line break outside
// a quoted field.
void CsvChunker::scan() {
  const char* const data = carry_.data();
  const char* const end = data + carry_.size();
  const char* at = data + scanned_;
  while (at < end) {
    const auto* quote =
        static_cast<const char*>(std::memchr(at, '"', static_cast<std::size_t>(end - at)));
    if (!inQuotes_) {
      if (const char* lineBreak = lastBreak(at, quote ? quote : end))
        lastBoundary_ = static_cast<std::size_t>(lineBreak - data) + 1;
    }
    if (!quote) break;
    inQuotes_ = !inQuotes_;
    at = quote + 1;
  }
  scanned_ = carry_.size();
}

// Lines end after a line feed, or after a carriage return that no line feed follows; a chunk
// never ends between the two.
void CsvChunker::cut(std::size_t bytes, CsvChunk& chunk) {
  chunk.bytes.assign(carry_, 0, bytes);
  chunk.start = carryStart_;
  const char* const data = chunk.bytes.data();
  const char* const end = data + bytes;
  auto lines = static_cast<std::uint64_t>(std::count(data, end, '\n'));
  for (const char* cr = data;
       (cr = static_cast<const char*>(std::memchr(cr, '\r', static_cast<std::size_t>(end - cr))));
       ++cr)
    if (cr + 1 == end || cr[1] != '\n') ++lines;
  if (chunk.start.afterCarriageReturn && bytes > 0 && data[0] == '\n') --lines;  // its CR LF's
  carryStart_.byte += bytes;
  carryStart_.line += lines;
  if (const char* lineBreak = lastBreak(data, end))
    carryStart_.lineStart = chunk.start.byte + static_cast<std::uint64_t>(lineBreak - data) + 1;
  carryStart_.afterCarriageReturn = bytes > 0 && end[-1] == '\r';
  carry_.erase(0, bytes);
  scanned_ = carry_.size();
  lastBoundary_ = 0;  // the cut was at the last one, or took everything
}

bool CsvChunker::next(CsvChunk& chunk) {
  // A carriage return at the end may be the first half of a CR LF.
  const auto needsMore = [&] {
    return lastBoundary_ == 0 || carry_.size() < kChunkBytes ||
           (lastBoundary_ == carry_.size() && carry_.back() == '\r');
  };
  while (!atEnd_ && needsMore() && carry_.size() <= CsvReader::kMaxRecordBytes) readMore();
  if (readError_) {  // the records read whole go on; the failure is told after them
    if (lastBoundary_ == 0) return false;
    chunk.endsFile = false;
    cut(lastBoundary_, chunk);
    return true;
  }
  if (carry_.empty()) return false;
  // At the end of the file the rest is one chunk; before it, a chunk without a boundary is
  // a record too long for any chunk.
  const bool rest = lastBoundary_ == 0 || (atEnd_ && lastBoundary_ == carry_.size());
  chunk.endsFile = rest && atEnd_;
  cut(rest ? carry_.size() : lastBoundary_, chunk);
  return true;
}

}  // namespace ovra::cli
