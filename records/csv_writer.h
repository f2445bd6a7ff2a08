#pragma once
// Writes CSV records, quoting (with libcsv) only the fields that need it.

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ovra::records {

class CsvWriter {
 public:
  // Fields separated by `delimiter`, records ended by "\n".
  explicit CsvWriter(char delimiter);
  // The same, and `write` writes to `out`.
  CsvWriter(std::ostream& out, char delimiter);

  // Appends the record to `line`.
  void append(const std::vector<std::string_view>& fields, std::string& line) const;
  // Writes the record to the stream given at construction, at once.
  void write(const std::vector<std::string_view>& fields);

 private:
  bool needsQuotes(std::string_view field) const;

  std::ostream* out_ = nullptr;
  char delimiter_;
  std::array<bool, 256> special_{};  // the delimiter, a quote and the line breaks
  std::string line_;                 // the record being written, reused: one write per record
};

}  // namespace ovra::records
