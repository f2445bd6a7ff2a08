#include "records/csv_writer.h"

#include <csv.h>

namespace ovra::records {

CsvWriter::CsvWriter(char delimiter) : delimiter_(delimiter) {
  for (const char c : {delimiter, '"', '\r', '\n'}) special_[static_cast<unsigned char>(c)] = true;
}

CsvWriter::CsvWriter(std::ostream& out, char delimiter) : CsvWriter(delimiter) { out_ = &out; }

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

void CsvWriter::append(const std::vector<std::string_view>& fields, std::string& line) const {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string_view field = fields[i];
    if (i > 0) line += delimiter_;
    if (!needsQuotes(field)) {
      line += field;
      continue;
    }
    const std::size_t start = line.size();
    line.resize(start + 2 * field.size() + 2);  // every character a quote, plus the two around
    const std::size_t length =
        csv_write(line.data() + start, line.size() - start, field.data(), field.size());
    line.resize(start + length);
  }
  line += '\n';
}

void CsvWriter::write(const std::vector<std::string_view>& fields) {
  line_.clear();
  append(fields, line_);
  if (out_ != nullptr) out_->write(line_.data(), static_cast<std::streamsize>(line_.size()));
}

}  // namespace ovra::records
