#include "cli/csv_writer.h"

#include <csv.h>

namespace ovra::cli {

CsvWriter::CsvWriter(std::ostream& out, char delimiter) : out_(out), delimiter_(delimiter) {
  for (const char c : {delimiter, '"', '\r', '\n'}) special_[static_cast<unsigned char>(c)] = true;
}

// Quotes keep a field whole that holds the delimiter, a quote or a line break, and keep the
// blanks at its ends that a reader would trim.
bool CsvWriter::needsQuotes(std::string_view field) const {
  if (field.empty()) return false;
  if (field.front() == ' ' || field.back() == ' ' || field.front() == '\t' || field.back() == '\t')
    return true;
  for (const char c : field)
    if (special_[static_cast<unsigned char>(c)]) return true;
  return false;
}

void CsvWriter::write(const std::vector<std::string_view>& fields) {
  line_.clear();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string_view field = fields[i];
    if (i > 0) line_ += delimiter_;
    if (!needsQuotes(field)) {
      line_ += field;
      continue;
    }
    const std::size_t start = line_.size();
    line_.resize(start + 2 * field.size() + 2);  // every character a quote, plus the two around
    const std::size_t length =
        csv_write(line_.data() + start, line_.size() - start, field.data(), field.size());
    line_.resize(start + length);
  }
  line_ += '\n';
  out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
}

}  // namespace ovra::cli
