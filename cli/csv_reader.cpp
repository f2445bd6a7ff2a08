#include "cli/csv_reader.h"

#include <algorithm>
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
    case CsvError::Fault::RecordTooLong:
      return "a record longer than the limit";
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

// A piece holding nothing but its line break: between records libcsv skips it.
bool isBlank(std::string_view piece) { return piece == "\n" || piece == "\r" || piece == "\r\n"; }

}  // namespace

CsvError::CsvError(Fault fault, std::uint64_t record, std::uint64_t line, std::uint64_t column,
                   std::string reason)
    : std::runtime_error(describe(fault, record, line, column, reason)),
      fault(fault),
      record(record),
      line(line),
      column(column),
      reason(std::move(reason)) {}

CsvReader::CsvReader(std::FILE* in, char delimiter)
    : in_(in), delimiter_(delimiter), block_(in ? kBlockBytes : 0) {
  if (csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) != 0)
    throw std::runtime_error("cannot start the CSV parser");
  csv_set_delim(&parser_, static_cast<unsigned char>(delimiter));
  csv_set_realloc_func(&parser_, limitedRealloc);
  // A field is read as the file holds it, blanks and all: a copied column keeps them, and
  // the calculation's columns trim what they read.
  csv_set_space_func(&parser_, [](unsigned char) { return 0; });
}

CsvReader::CsvReader(std::string_view bytes, char delimiter, CsvPosition start, bool endsFile)
    : CsvReader(nullptr, delimiter) {
  endsFile_ = endsFile;
  pending_ = bytes;
  atEnd_ = true;
  position_ = start;
  carriageReturnEnded_ = start.afterCarriageReturn;
}

CsvReader::~CsvReader() { csv_free(&parser_); }

// A reused record overwrites the strings it holds and keeps their buffers.
void CsvReader::onField(void* text, std::size_t length, void* self) {
  Record& record = static_cast<CsvReader*>(self)->current_;
  if (record.count < record.fields.size())
    record.fields[record.count].assign(static_cast<const char*>(text), length);
  else
    record.fields.emplace_back(static_cast<const char*>(text), length);
  ++record.count;
}

void CsvReader::onRecordEnd(int /*terminator*/, void* self) {
  auto* reader = static_cast<CsvReader*>(self);
  ++reader->records_;
  Record& record = reader->current_;
  record.fields.resize(record.count);
  reader->ready_.push_back(std::move(record));
  record = Record{};
  record.line = reader->position_.line;  // until the next line shows where it starts
  reader->betweenRecords_ = true;
  reader->recordBytes_ = 0;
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
  error_.emplace(fault, record, position_.line, errorByte - position_.lineStart + 1);
}

// A piece of a line up to its break (a line feed, a CR LF, or a carriage return alone), or
// to the end of what is read, so that every fault falls on a known line and a piece ends a
// record at most once.
void CsvReader::parsePiece(std::string_view piece, bool breaksLine) {
  if (betweenRecords_ && !isBlank(piece)) {
    current_.line = position_.line;
    betweenRecords_ = false;
  }
  if (!betweenRecords_) recordBytes_ += piece.size();
  const std::size_t parsed =
      csv_parse(&parser_, piece.data(), piece.size(), onField, onRecordEnd, this);
  if (parsed != piece.size()) {
    fail(position_.byte + parsed, piece.data(), parsed);
    return;
  }
  position_.byte += piece.size();
  if (breaksLine) ++position_.line;
  if (breaksLine || piece == "\n") position_.lineStart = position_.byte;
  if (!betweenRecords_ && recordBytes_ > kMaxRecordBytes)
    error_.emplace(CsvError::Fault::RecordTooLong, records_ + 1, current_.line, 0);
}

// Most lines of a batch are a whole record without quotes: a line feed ends them, and they
// hold no quote and no carriage return. Such a line is split at its delimiters directly,
// giving the fields libcsv gives, line by line as it would; a long one is left to libcsv,
// which knows where its fields reach their limit.
bool CsvReader::isPlainLine(std::string_view piece) const {
  return betweenRecords_ && piece.size() > 1 && piece.size() <= kBlockBytes &&
         piece.back() == '\n' && std::memchr(piece.data(), '"', piece.size()) == nullptr &&
         std::memchr(piece.data(), '\r', piece.size()) == nullptr;
}

void CsvReader::readPlainLine(std::string_view piece) {
  current_.line = position_.line;
  betweenRecords_ = false;
  const std::string_view line = piece.substr(0, piece.size() - 1);
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(line.find(delimiter_, start), line.size());
    onField(const_cast<char*>(line.data() + start), end - start, this);
    if (end == line.size()) break;
    start = end + 1;
  }
  onRecordEnd('\n', this);
  position_.byte += piece.size();
  ++position_.line;
  position_.lineStart = position_.byte;
}

// The length of the next piece of `pending_`. A carriage return at the end of what is read
// ends its line; when a line feed then begins the next block, that is its CR LF's.
std::size_t CsvReader::nextPiece() {
  const char* const start = pending_.data();
  const char* const end = start + pending_.size();
  if (carriageReturnEnded_ && *start == '\n') return 1;
  if (carriageReturn_ == nullptr || carriageReturn_ < start) {
    carriageReturn_ = static_cast<const char*>(std::memchr(start, '\r', pending_.size()));
    if (carriageReturn_ == nullptr) carriageReturn_ = end;
  }
  const auto* lineFeed = static_cast<const char*>(
      std::memchr(start, '\n', static_cast<std::size_t>(carriageReturn_ - start)));
  if (lineFeed) return static_cast<std::size_t>(lineFeed - start) + 1;
  if (carriageReturn_ == end) return pending_.size();
  const bool crLf = carriageReturn_ + 1 < end && carriageReturn_[1] == '\n';
  return static_cast<std::size_t>(carriageReturn_ - start) + (crLf ? 2 : 1);
}

void CsvReader::finish() {
  if (csv_fini(&parser_, onField, onRecordEnd, this) != 0)
    error_.emplace(CsvError::Fault::UnclosedQuote, records_ + 1, current_.line, 0);
}

// The next block of the file into `pending_`; false once reading has failed.
bool CsvReader::readBlock() {
  const std::size_t got = std::fread(block_.data(), 1, block_.size(), in_);
  if (got < block_.size() && std::ferror(in_)) {
    error_.emplace(CsvError::Fault::ReadFailed, records_ + 1, position_.line, 0,
                   std::strerror(errno));
    return false;
  }
  pending_ = std::string_view(block_.data(), got);
  carriageReturn_ = nullptr;
  atEnd_ = got == 0 || std::feof(in_);
  return true;
}

// Parses pieces until a record is complete or the input ends. A malformed record ends the
// input; the records completed before it are still delivered.
void CsvReader::fill() {
  while (ready_.empty() && !finished_) {
    if (pending_.empty() && !atEnd_ && !readBlock()) {
      finished_ = true;
      return;
    }
    while (!pending_.empty() && ready_.empty() && !error_) {
      const std::size_t length = nextPiece();
      const std::string_view piece = pending_.substr(0, length);
      const bool lineFeedOfCrLf = carriageReturnEnded_ && piece == "\n";
      const bool breaksLine = !lineFeedOfCrLf && (piece.back() == '\n' || piece.back() == '\r');
      if (isPlainLine(piece))
        readPlainLine(piece);
      else
        parsePiece(piece, breaksLine);
      if (error_) break;
      carriageReturnEnded_ = piece.back() == '\r';
      pending_.remove_prefix(length);
    }
    if (error_) {
      finished_ = true;
    } else if (pending_.empty() && atEnd_) {
      if (endsFile_)
        finish();
      else if (!betweenRecords_)  // cut before its end: the record is longer than a chunk
        error_.emplace(CsvError::Fault::RecordTooLong, records_ + 1, current_.line, 0);
      finished_ = true;
    }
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
