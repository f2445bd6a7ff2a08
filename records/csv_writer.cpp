#include "records/csv_writer.h"

#include <csv.h>

#include <cstdint>
#include <cstring>

namespace ovra::records {

CsvWriter::CsvWriter(char delimiter) : delimiter_(delimiter) {
  for (const char c : {delimiter, '"', '\r', '\n'}) special_[static_cast<unsigned char>(c)] = true;
}

CsvWriter::CsvWriter(std::ostream& out, char delimiter) : CsvWriter(delimiter) { out_ = &out; }

namespace {

// Sixteen bytes compared at once (the compilers' vector extension: SSE2 on x86-64, SIMD128
// in WebAssembly, plain code elsewhere).
typedef unsigned char Bytes __attribute__((vector_size(16)));
constexpr std::size_t kBytes = sizeof(Bytes);

Bytes filled(char c) {
  Bytes bytes;
  for (std::size_t i = 0; i < kBytes; ++i) bytes[i] = static_cast<unsigned char>(c);
  return bytes;
}

// True when a lane of the comparisons' result is set.
template <class Lanes>
bool anyLaneSet(const Lanes& lanes) {
  static_assert(sizeof lanes == 16);
  std::uint64_t halves[2];
  std::memcpy(halves, &lanes, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// Quotes keep a field whole that holds the delimiter, a quote or a line break, and keep the
// blanks at its ends that a reader would trim. Comments make up most of a row's bytes, so
// they are looked at sixteen bytes at a time.
bool CsvWriter::needsQuotes(std::string_view field) const {
  if (field.empty()) return false;
  if (isBlank(field.front()) || isBlank(field.back())) return true;
  const char* at = field.data();
  const char* const end = at + field.size();
  if (static_cast<std::size_t>(end - at) >= kBytes) {
    const Bytes delimiter = filled(delimiter_), quote = filled('"'), newline = filled('\n'),
                carriageReturn = filled('\r');
    const auto holdsSpecial = [&](const char* block) {
      Bytes bytes;
      std::memcpy(&bytes, block, kBytes);
      return anyLaneSet((bytes == delimiter) | (bytes == quote) | (bytes == newline) |
                        (bytes == carriageReturn));
    };
    for (; static_cast<std::size_t>(end - at) >= kBytes; at += kBytes)
      if (holdsSpecial(at)) return true;
    // The last bytes as the sixteen that end the field, some looked at twice.
    return at != end && holdsSpecial(end - kBytes);
  }
  for (; at != end; ++at)
    if (special_[static_cast<unsigned char>(*at)]) return true;
  return false;
}

void CsvWriter::append(const std::vector<std::string_view>& fields, std::string& line) const {
  // Most records need no quotes: they are laid out in one piece.
  std::size_t bytes = fields.size();  // the delimiters and the line feed
  bool plain = true;
  for (const std::string_view field : fields) {
    bytes += field.size();
    if (!field.empty() && needsQuotes(field)) {  // most result columns are empty
      plain = false;
      break;
    }
  }
  if (plain) {
    const std::size_t start = line.size();
    line.resize(start + bytes);
    char* at = line.data() + start;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) *at++ = delimiter_;
      if (fields[i].empty()) continue;
      std::memcpy(at, fields[i].data(), fields[i].size());
      at += fields[i].size();
    }
    *at = '\n';
    return;
  }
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
