#pragma once
// Reads a CSV file one record at a time with libcsv, holding no more than one block of the
// file and the records it completes, so memory stays flat however long the file.

#include <csv.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace ovra::cli {

// A file that is not well-formed CSV, or that cannot be read.
class CsvError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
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
  // steady stream of records allocates nothing. Raises CsvError.
  bool next(std::vector<std::string>& fields);
  // Fields of the record `next` returned last, including those beyond kMaxFields.
  std::size_t fieldCount() const { return lastFieldCount_; }
  std::uint64_t bytesRead() const { return bytesRead_; }

 private:
  struct Record {
    std::vector<std::string> fields;
    std::size_t count = 0;
  };

  static void onField(void* text, std::size_t length, void* self);
  static void onRecordEnd(int terminator, void* self);
  void fill();
  void recycle(std::vector<std::string> fields);
  std::string parseError() const;

  static constexpr std::size_t kKeptFieldBytes = 256;

  std::FILE* in_;
  csv_parser parser_{};
  Record current_;
  std::deque<Record> ready_;
  // Fields handed back by `next`, reused for the records of a block: no more of them than
  // one block completes.
  std::vector<std::vector<std::string>> spare_;
  bool finished_ = false;
  std::string error_;  // raised once the records before it are read
  std::uint64_t bytesRead_ = 0;
  std::uint64_t records_ = 0;
  std::size_t lastFieldCount_ = 0;
};

}  // namespace ovra::cli
