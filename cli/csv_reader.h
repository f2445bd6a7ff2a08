#pragma once
// Reads CSV one record at a time with libcsv, from a file block by block or from bytes
// already in memory (a chunk of a batch file cut at a record boundary), holding no more than
// one block and the record it completes, so memory stays flat however long the file. A line
// without quotes is split at its delimiters directly, as libcsv would split it. Lines are
// counted as an editor counts them, so that a fault can be shown where it is.

#include <csv.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ovra::cli {

// A file that is not well-formed CSV, or that cannot be read. `what()` is a short English
// description for logs; a reader's message is built from the fault and where it is.
class CsvError : public std::runtime_error {
 public:
  enum class Fault {
    QuoteInField,    // a quote inside a field that does not start with one
    TextAfterQuote,  // more text after the closing quote of a field
    UnclosedQuote,   // a quoted field still open at the end of the file
    FieldTooLong,    // a field past kMaxFieldBytes, most often an unclosed quote
    ReadFailed,      // the file could not be read on; `reason` says why
    RecordTooLong,   // a record past kMaxRecordBytes
  };

  CsvError(Fault fault, std::uint64_t record, std::uint64_t line, std::uint64_t column,
           std::string reason = {});

  Fault fault;
  std::uint64_t record;  // the malformed record, from 1 (the first is a file's header)
  std::uint64_t line;    // where the fault is, from 1; for an unclosed quote or a field or
                         // record too long, the line the record starts on
  std::uint64_t column;  // byte in that line, from 1; 0 where only the line is known
  std::string reason;    // the system's reason for a read failure
};

// Where a reader stands in its file: the next byte, and the line it is on. A line ends
// after a line feed, or after a carriage return that no line feed follows.
struct CsvPosition {
  std::uint64_t byte = 0;            // from 0
  std::uint64_t line = 1;            // from 1
  std::uint64_t lineStart = 0;       // the first byte of that line
  bool afterCarriageReturn = false;  // the byte before ended a line; a line feed now is its
                                     // CR LF's
};

class CsvReader {
 public:
  static constexpr std::size_t kMaxFieldBytes = 1 << 20;   // longer fields are refused
  static constexpr std::size_t kMaxRecordBytes = 8 << 20;  // and longer records

  // Reads from `in` (not owned), fields separated by `delimiter`. Quotes are strict: a
  // quote inside an unquoted field, or an unclosed quoted field, is an error.
  CsvReader(std::FILE* in, char delimiter);
  // Reads the records in `bytes`, which begin at `start` of a file, between two records.
  // `endsFile`: they run to the end of the file, else to the end of a record.
  CsvReader(std::string_view bytes, char delimiter, CsvPosition start, bool endsFile);
  ~CsvReader();
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  // The next record's fields; false at the end of the input. Blank lines are skipped. The
  // strings `fields` held are reused for a later record, so a steady stream of records
  // allocates nothing. Raises CsvError once the records before the fault are read.
  bool next(std::vector<std::string>& fields);
  // Fields of the record `next` returned last.
  std::size_t fieldCount() const { return lastFieldCount_; }
  // The line the record `next` returned last starts on, from 1.
  std::uint64_t recordLine() const { return lastRecordLine_; }
  std::uint64_t bytesRead() const { return position_.byte; }

  // The bytes read from the file but not parsed yet, and where they begin: after `next` has
  // returned a record, the records after it start there, and the file goes on after them.
  std::string_view unparsed() const { return pending_; }
  CsvPosition position() const {
    CsvPosition at = position_;
    at.afterCarriageReturn = carriageReturnEnded_;
    return at;
  }

 private:
  struct Record {
    std::vector<std::string> fields;
    std::size_t count = 0;
    std::uint64_t line = 0;
  };

  static void onField(void* text, std::size_t length, void* self);
  static void onRecordEnd(int terminator, void* self);
  void fill();
  bool readBlock();
  std::size_t nextPiece();
  void parsePiece(std::string_view piece, bool breaksLine);
  bool isPlainLine(std::string_view piece) const;
  void readPlainLine(std::string_view piece);
  void fail(std::uint64_t errorByte, const char* text, std::size_t at);
  void finish();
  void recycle(std::vector<std::string> fields);

  static constexpr std::size_t kKeptFieldBytes = 256;

  std::FILE* in_ = nullptr;  // none when reading bytes in memory
  char delimiter_;
  bool endsFile_ = true;
  csv_parser parser_{};
  std::vector<char> block_;
  std::string_view pending_;              // read, not parsed yet
  const char* carriageReturn_ = nullptr;  // the next CR in `pending_`, its end, or unknown
  Record current_;
  std::deque<Record> ready_;
  // Fields handed back by `next`, reused for later records.
  std::vector<std::vector<std::string>> spare_;
  bool finished_ = false;
  bool atEnd_ = false;             // nothing more to read than `pending_`
  std::optional<CsvError> error_;  // raised once the records before it are read
  CsvPosition position_;
  std::uint64_t records_ = 0;
  bool betweenRecords_ = true;        // the last record is complete, the next not begun
  bool carriageReturnEnded_ = false;  // the last piece ended on a CR, perhaps of a CR LF
  std::uint64_t recordBytes_ = 0;     // of the record begun
  std::size_t lastFieldCount_ = 0;
  std::uint64_t lastRecordLine_ = 0;
};

}  // namespace ovra::cli
