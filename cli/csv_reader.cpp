#include "cli/csv_reader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace ovra::cli {
namespace {

constexpr std::size_t kBlockBytes = 1 << 16;

// libcsv grows its field buffer with this; refusing to grow past the limit bounds the memory
// a single runaway field (an unclosed quote, say) can take.
void* limitedRealloc(void* block, std::size_t bytes) {
  if (bytes > CsvReader::kMaxFieldBytes + 1) return nullptr;
  return std::realloc(block, bytes);
}

}  // namespace

CsvReader::CsvReader(std::FILE* in, char delimiter) : in_(in) {
  if (csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) != 0)
    throw CsvError("cannot start the CSV parser");
  csv_set_delim(&parser_, static_cast<unsigned char>(delimiter));
  csv_set_realloc_func(&parser_, limitedRealloc);
}

CsvReader::~CsvReader() { csv_free(&parser_); }

// A reused record overwrites the strings it holds and keeps their buffers.
void CsvReader::onField(void* text, std::size_t length, void* self) {
  Record& record = static_cast<CsvReader*>(self)->current_;
  if (record.count < record.fields.size())
    record.fields[record.count].assign(static_cast<const char*>(text), length);
  else if (record.count < kMaxFields)
    record.fields.emplace_back(static_cast<const char*>(text), length);
  ++record.count;
}

void CsvReader::onRecordEnd(int /*terminator*/, void* self) {
  auto* reader = static_cast<CsvReader*>(self);
  ++reader->records_;
  Record& record = reader->current_;
  record.fields.resize(std::min(record.count, kMaxFields));
  reader->ready_.push_back(std::move(record));
  record = Record{};
  if (!reader->spare_.empty()) {
    record.fields = std::move(reader->spare_.back());
    reader->spare_.pop_back();
  }
}

// Buffers that grew for a long field are let go, so what is kept stays small.
void CsvReader::recycle(std::vector<std::string> fields) {
  for (std::string& field : fields)
    if (field.capacity() > kKeptFieldBytes) std::string().swap(field);
  spare_.push_back(std::move(fields));
}

std::string CsvReader::parseError() const {
  const int code = csv_error(const_cast<csv_parser*>(&parser_));
  const std::string where = "record " + std::to_string(records_ + 1);
  if (code == CSV_ENOMEM)
    return where + ": a field longer than " + std::to_string(kMaxFieldBytes) + " bytes";
  return where + ": " + csv_strerror(code);
}

// Parses blocks until a record is complete or the input ends. A malformed record ends the
// input; the records completed before it are still delivered.
void CsvReader::fill() {
  std::array<char, kBlockBytes> block;
  while (ready_.empty() && !finished_) {
    const std::size_t got = std::fread(block.data(), 1, block.size(), in_);
    if (got < block.size() && std::ferror(in_)) {
      error_ = std::strerror(errno);
      finished_ = true;
      return;
    }
    bytesRead_ += got;
    const bool atEnd = got == 0 || std::feof(in_);
    if (csv_parse(&parser_, block.data(), got, onField, onRecordEnd, this) != got ||
        (atEnd && csv_fini(&parser_, onField, onRecordEnd, this) != 0))
      error_ = parseError();
    finished_ = atEnd || !error_.empty();
  }
}

bool CsvReader::next(std::vector<std::string>& fields) {
  fill();
  if (ready_.empty()) {
    if (!error_.empty()) throw CsvError(error_);
    return false;
  }
  fields.swap(ready_.front().fields);
  recycle(std::move(ready_.front().fields));
  lastFieldCount_ = ready_.front().count;
  ready_.pop_front();
  return true;
}

}  // namespace ovra::cli
