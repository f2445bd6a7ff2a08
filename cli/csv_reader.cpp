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

const char* faultName(CsvError::Fault fault) {
  switch (fault) {
    case CsvError::Fault::QuoteInField:
      return "a quote inside an unquoted field";
    case CsvError::Fault::TextAfterQuote:
      return "text after a closing quote";
    case CsvError::Fault::UnclosedQuote:
      return "an unclosed quoted field";
    case CsvError::Fault::FieldTooLong:
      return "a field longer than the limit";
    case CsvError::Fault::ReadFailed:
      return "a read error";
  }
  return "";
}

std::string describe(CsvError::Fault fault, std::uint64_t record, std::uint64_t line,
                     std::uint64_t column, const std::string& reason) {
  std::string text = "record " + std::to_string(record) + ", line " + std::to_string(line);
  if (column > 0) text += ", column " + std::to_string(column);
  text += ": ";
  text += faultName(fault);
  if (!reason.empty()) text += ": " + reason;
  return text;
}

// A line holding nothing but its break: between records libcsv skips it.
bool isBlank(const char* text, std::size_t length) {
  return (length == 1 && (text[0] == '\n' || text[0] == '\r')) ||
         (length == 2 && text[0] == '\r' && text[1] == '\n');
}

// Where the line that starts at `text[at]` ends: after a line feed, or after a carriage
// return that no line feed follows, as files from old Macs end their lines. `cr` is the
// block's next carriage return at or after `at` (`size` when there is none), found again
// only once it is passed, so that a file without one is searched for it once a block.
struct LineEnd {
  std::size_t end;  // one past the break, or `size` when the line goes on in the next block
  bool breaks;
};

std::size_t nextCarriageReturn(const char* text, std::size_t at, std::size_t size) {
  const auto* cr = static_cast<const char*>(std::memchr(text + at, '\r', size - at));
  return cr ? static_cast<std::size_t>(cr - text) : size;
}

LineEnd lineEndIn(const char* text, std::size_t at, std::size_t size, std::size_t& cr) {
  if (cr < at) cr = nextCarriageReturn(text, at, size);
  const auto* feed = static_cast<const char*>(std::memchr(text + at, '\n', size - at));
  const std::size_t limit = feed ? static_cast<std::size_t>(feed - text) : size;
  if (cr < limit && !(feed != nullptr && cr + 1 == limit)) return {cr + 1, true};
  return feed ? LineEnd{limit + 1, true} : LineEnd{size, false};
}

}  // namespace

CsvError::CsvError(Fault fault, std::uint64_t record, std::uint64_t line, std::uint64_t column,
                   std::string reason)
    : std::runtime_error(describe(fault, record, line, column, reason)),
      fault(fault),
      record(record),
      line(line),
      column(column),
      reason(std::move(reason)) {}

CsvReader::CsvReader(std::FILE* in, char delimiter) : in_(in) {
  if (csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) != 0)
    throw std::runtime_error("cannot start the CSV parser");
  csv_set_delim(&parser_, static_cast<unsigned char>(delimiter));
  csv_set_realloc_func(&parser_, limitedRealloc);
  // A field is read as the file holds it, blanks and all: a copied column keeps them, and
  // the calculation's columns trim what they read.
  csv_set_space_func(&parser_, [](unsigned char) { return 0; });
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
  record.line = reader->line_;  // until the next line shows where it starts
  reader->betweenRecords_ = true;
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

// libcsv stops at the byte it cannot take: a quote in an unquoted field, or whatever follows
// a closing quote; a field that cannot grow stops it where the field's record began.
void CsvReader::fail(std::uint64_t errorByte, const char* text, std::size_t at) {
  const std::uint64_t record = records_ + 1;
  if (csv_error(&parser_) == CSV_ENOMEM) {
    error_.emplace(CsvError::Fault::FieldTooLong, record, current_.line, 0);
    return;
  }
  const auto fault =
      text[at] == '"' ? CsvError::Fault::QuoteInField : CsvError::Fault::TextAfterQuote;
  error_.emplace(fault, record, line_, errorByte - lineStart_ + 1);
}

// One line of the file, with its line break when it has one, so that every fault falls on a
// known line.
void CsvReader::parseLine(const char* text, std::size_t length, bool endsLine) {
  if (betweenRecords_ && !isBlank(text, length)) {
    current_.line = line_;
    betweenRecords_ = false;
  }
  const std::uint64_t start = bytesRead_;
  const std::size_t parsed = csv_parse(&parser_, text, length, onField, onRecordEnd, this);
  if (parsed != length) {
    fail(start + parsed, text, parsed);
    return;
  }
  bytesRead_ += length;
  if (endsLine) {
    ++line_;
    lineStart_ = bytesRead_;
  }
}

void CsvReader::finish() {
  if (csv_fini(&parser_, onField, onRecordEnd, this) != 0)
    error_.emplace(CsvError::Fault::UnclosedQuote, records_ + 1, current_.line, 0);
}

// Parses blocks until a record is complete or the input ends. A malformed record ends the
// input; the records completed before it are still delivered.
void CsvReader::fill() {
  std::array<char, kBlockBytes> block;
  while (ready_.empty() && !finished_) {
    const std::size_t got = std::fread(block.data(), 1, block.size(), in_);
    if (got < block.size() && std::ferror(in_)) {
      error_.emplace(CsvError::Fault::ReadFailed, records_ + 1, line_, 0, std::strerror(errno));
      finished_ = true;
      return;
    }
    std::size_t at = 0;
    if (carriageReturnEnded_ && got > 0 && block[0] == '\n') {
      parseLine(block.data(), 1, false);  // the line feed of a CR LF the last block cut
      lineStart_ = bytesRead_;
      at = 1;
    }
    carriageReturnEnded_ = false;
    std::size_t cr = nextCarriageReturn(block.data(), at, got);
    while (at < got && !error_) {
      const LineEnd line = lineEndIn(block.data(), at, got, cr);
      carriageReturnEnded_ = line.breaks && block[line.end - 1] == '\r';
      parseLine(block.data() + at, line.end - at, line.breaks);
      at = line.end;
    }
    const bool atEnd = got == 0 || std::feof(in_);
    if (atEnd && !error_) finish();
    finished_ = atEnd || error_.has_value();
  }
}

bool CsvReader::next(std::vector<std::string>& fields) {
  fill();
  if (ready_.empty()) {
    if (error_) throw *error_;
    return false;
  }
  Record& record = ready_.front();
  fields.swap(record.fields);
  recycle(std::move(record.fields));
  lastFieldCount_ = record.count;
  lastRecordLine_ = record.line;
  ready_.pop_front();
  return true;
}

}  // namespace ovra::cli
