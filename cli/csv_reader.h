#pragma once
// Reads a CSV file one record at a time with libcsv, holding no more than one block of the
// file and the records it completes, so memory stays flat however long the file. Lines are
// counted as an editor counts them, so that a fault can be shown where it is.

#include <csv.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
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
  };

  CsvError(Fault fault, std::uint64_t record, std::uint64_t line, std::uint64_t column,
           std::string reason = {});

  Fault fault;
  std::uint64_t record;  // the malformed record, from 1 (the first is a file's header)
  std::uint64_t line;    // where the fault is, from 1; for an unclosed quote or a field too
                         // long, the line the record starts on
  std::uint64_t column;  // byte in that line, from 1; 0 where only the line is known
  std::string reason;    // the system's reason for a read failure
};

class CsvReader {
 public:
  static constexpr std::size_t kMaxFieldBytes = 1 << 20;  // longer fields are refused
  static constexpr std::size_t kMaxFields = 256;          // further fields are only counted

  // Reads from `in` (not owned), fields separated by `delimiter`. Quotes are strict: a
  // quote inside an unquoted field, or an unclosed quoted field, is an error.
  CsvReader(std::FILE* in, char delimiter);
  ~CsvReader();
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  // The next record's fields (at most kMaxFields); false at the end of the input. Blank
  // lines are skipped. The strings `fields` held are reused for a later record, so a
  // steady stream of records allocates nothing. Raises CsvError once the records before
  // the fault are read.
  bool next(std::vector<std::string>& fields);
  // Fields of the record `next` returned last, including those beyond kMaxFields.
  std::size_t fieldCount() const { return lastFieldCount_; }
  // The line the record `next` returned last starts on, from 1.
  std::uint64_t recordLine() const { return lastRecordLine_; }
  std::uint64_t bytesRead() const { return bytesRead_; }

 private:
  struct Record {
    std::vector<std::string> fields;
    std::size_t count = 0;
    std::uint64_t line = 0;
  };

  static void onField(void* text, std::size_t length, void* self);
  static void onRecordEnd(int terminator, void* self);
  void fill();
  void parseLine(const char* text, std::size_t length, bool endsLine);
  void fail(std::uint64_t errorByte, const char* text, std::size_t at);
  void finish();
  void recycle(std::vector<std::string> fields);

  static constexpr std::size_t kKeptFieldBytes = 256;

  std::FILE* in_;
  csv_parser parser_{};
  Record current_;
  std::deque<Record> ready_;
  // Fields handed back by `next`, reused for the records of a block: no more of them than
  // one block completes.
  std::vector<std::vector<std::string>> spare_;
  bool finished_ = false;
  std::optional<CsvError> error_;  // raised once the records before it are read
  std::uint64_t bytesRead_ = 0;
  std::uint64_t records_ = 0;
  std::uint64_t line_ = 1;            // the line being parsed
  std::uint64_t lineStart_ = 0;       // its first byte in the file
  bool betweenRecords_ = true;        // the last record is complete, the next not begun
  bool carriageReturnEnded_ = false;  // the last block ended on a CR, perhaps of a CR LF
  std::size_t lastFieldCount_ = 0;
  std::uint64_t lastRecordLine_ = 0;
};

}  // namespace ovra::cli
