#include "cli/csv_writer.h"

#include <csv.h>

namespace ovra::cli {

// Quotes keep a field whole that holds the delimiter, a quote or a line break, and keep the
// blanks at its ends that a reader would trim.
bool CsvWriter::needsQuotes(std::string_view field) const {
  if (field.empty()) return false;
  if (field.front() == ' ' || field.back() == ' ' || field.front() == '\t' || field.back() == '\t')
    return true;
  for (const char c : field)
    if (c == delimiter_ || c == '"' || c == '\r' || c == '\n') return true;
  return false;
}

void CsvWriter::write(const std::vector<std::string_view>& fields) {
  bool first = true;
  for (const std::string_view field : fields) {
    if (!first) out_.put(delimiter_);
    first = false;
    if (!needsQuotes(field)) {
      out_ << field;
      continue;
    }
    quoted_.resize(2 * field.size() + 2);  // every character a quote, plus the two around
    const std::size_t length =
        csv_write(quoted_.data(), quoted_.size(), field.data(), field.size());
    out_.write(quoted_.data(), static_cast<std::streamsize>(length));
  }
  out_.put('\n');
}

}  // namespace ovra::cli
