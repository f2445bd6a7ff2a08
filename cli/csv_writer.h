#pragma once
// Writes CSV records, quoting (with libcsv) only the fields that need it.

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ovra::cli {

class CsvWriter {
 public:
  // Writes to `out`, fields separated by `delimiter`, records ended by "\n".
  CsvWriter(std::ostream& out, char delimiter);

  void write(const std::vector<std::string_view>& fields);

 private:
  bool needsQuotes(std::string_view field) const;

  std::ostream& out_;
  char delimiter_;
  std::array<bool, 256> special_{};  // the delimiter, a quote and the line breaks
  std::string line_;                 // the record being written, reused: one write per record
};

}  // namespace ovra::cli
