/*
 * Opens the CSV a batch reads and turns its first record into the batch's columns, raising
 * UsageError with a message for the user when it cannot. The caller opens the file, gives
 * readColumns a CsvReader on it and keeps that reader for the rows, since the header has then been
 * consumed. The header goes through a fixed order: byte order mark removed, encoding and NULs
 * checked, names interpreted. The wording of malformed records is shared by the header and the
 * rows.
 */
#include "cli/batch_input.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "cli/output_file.h"
#include "cli/text_bytes.h"
#include "cli/usage_error.h"
#include "texts/batch_limit_texts.h"
#include "texts/batch_texts.h"
#include "texts/system_error_texts.h"

namespace ovra::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The length is given because a view made from the literal alone would end at the first NUL. The
// big-endian mark below would then be empty, and every text starts with an empty one.
constexpr std::string_view kUtf32LittleEndianMark{"\xFF\xFE\0\0", 4};
constexpr std::string_view kUtf32BigEndianMark{"\0\0\xFE\xFF", 4};
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

std::string message(BatchText id, std::initializer_list<std::string_view> args = {}) {
  return formatText(text(id), args);
}

// The wide forms spreadsheets save text in, by their mark or, without one, by where the
// NULs of the first name's ASCII letters fall.
enum class Encoding { Utf8, Utf16, Utf32 };

// UTF-32 is tested first because its little-endian mark begins with the two bytes of the UTF-16
// one.
Encoding encodingOf(std::string_view first) {
  if (first.starts_with(kUtf32LittleEndianMark) || first.starts_with(kUtf32BigEndianMark))
    return Encoding::Utf32;
  if (first.starts_with(kUtf16LittleEndianMark) || first.starts_with(kUtf16BigEndianMark))
    return Encoding::Utf16;
  // Too short for the patterns below. A one-letter name in UTF-16 ends here as Utf8, and its NUL
  // is reported by checkHeaderText.
  if (first.size() < 4) return Encoding::Utf8;
  const auto nul = [&](std::size_t i) { return first[i] == '\0'; };
  // The letter i is "i 0 0 0" in little-endian UTF-32 and "0 0 0 i" in big-endian.
  if ((!nul(0) && nul(1) && nul(2) && nul(3)) || (nul(0) && nul(1) && nul(2) && !nul(3)))
    return Encoding::Utf32;
  // The name id is "i 0 d 0" in little-endian UTF-16 and "0 i 0 d" in big-endian.
  if ((!nul(0) && nul(1) && !nul(2) && nul(3)) || (nul(0) && !nul(1) && nul(2) && !nul(3)))
    return Encoding::Utf16;
  return Encoding::Utf8;
}

// A header that is not UTF-8 text would show as garbage in every message; UTF-16 and UTF-32,
// the other forms spreadsheets save, are named, and a NUL is said to be one.
void checkHeaderText(const std::vector<std::string>& header, std::string_view source) {
  if (header.empty()) return;
  // Comes before the search for NULs, which wide text is full of, so that the message names the
  // encoding instead.
  switch (encodingOf(header[0])) {
    case Encoding::Utf32:
      throw UsageError(message(BatchText::Utf32File, {source}));
    case Encoding::Utf16:
      throw UsageError(message(BatchText::Utf16File, {source}));
    case Encoding::Utf8:
      break;
  }
  for (std::size_t i = 0; i < header.size(); ++i)
    if (header[i].find('\0') != std::string::npos)
      throw UsageError(message(BatchText::HeaderNul, {source, std::to_string(i + 1)}));
  for (const std::string& name : header)
    if (!isPlainText(name, false))
      throw UsageError(message(BatchText::HeaderNotUtf8, {source, firstEscapedByte(name)}));
}

// `batch in.csv > in.csv`: the shell empties the file for standard output before the batch
// starts, so what the batch finds empty was not.
bool emptiedForStandardOutput(std::FILE* in) {
  struct stat input {
  }, output{};
  return fstat(fileno(in), &input) == 0 && fstat(STDOUT_FILENO, &output) == 0 &&
         S_ISREG(input.st_mode) && sameFile(input, output);
}

// Compares with the mark still in place, so it must run before readColumns strips it.
bool isByteOrderMarkAlone(const std::vector<std::string>& record) {
  return record.size() == 1 && record[0] == kByteOrderMark;
}

}  // namespace

void InputCloser::operator()(std::FILE* file) const {
  if (file != stdin) std::fclose(file);
}

InputFile openInput(const std::string& path) {
  if (path == "-") return InputFile(stdin);
  std::error_code ec;
  // On Linux fopen opens a folder for reading and only the read fails, so it is caught here. With
  // `ec` the test does not throw; a path it cannot examine goes on to fopen, whose error is
  // reported.
  if (std::filesystem::is_directory(path, ec))
    throw UsageError(
        message(BatchText::CannotRead, {escapedBytes(path), text(BatchText::IsFolder)}));
  InputFile file(std::fopen(path.c_str(), "rb"));
  if (!file)
    throw UsageError(message(BatchText::CannotRead, {escapedBytes(path), systemErrorText(errno)}));
  return file;
}

std::string malformedMessage(const CsvError& error, std::string_view source) {
  // Records count from 1 with the header as the first, so record 3 is row 2.
  const std::string row = std::to_string(error.record - 1);  // the header is row 0
  const std::string line = std::to_string(error.line);
  switch (error.fault) {
    case CsvError::Fault::QuoteInField:
    case CsvError::Fault::TextAfterQuote:
      return message(BatchText::MalformedAt, {source, row, line, std::to_string(error.column),
                                              text(error.fault == CsvError::Fault::QuoteInField
                                                       ? BatchText::QuoteInField
                                                       : BatchText::TextAfterQuote)});
    case CsvError::Fault::UnclosedQuote:
      return message(BatchText::MalformedFrom, {source, row, line, text(BatchText::UnclosedQuote)});
    case CsvError::Fault::FieldTooLong:
      return message(
          BatchText::MalformedFrom,
          {source, row, line,
           message(BatchText::FieldTooLong, {std::to_string(CsvReader::kMaxFieldBytes)})});
    case CsvError::Fault::RecordTooLong:
      return message(BatchText::MalformedFrom,
                     {source, row, line,
                      formatText(text(BatchLimitText::RecordTooLong),
                                 {std::to_string(CsvReader::kMaxRecordBytes)})});
    case CsvError::Fault::ReadFailed:
      return message(BatchText::ReadFailed, {source, error.reason});
  }
  return error.what();
}

BatchColumns readColumns(CsvReader& reader, std::FILE* in, std::string_view source,
                         const KeptColumns& keep) {
  std::vector<std::string> header;
  // A malformed header leaves as UsageError like the other refusals, so callers need not catch
  // CsvError.
  try {
    if (!reader.next(header))
      throw UsageError(message(
          emptiedForStandardOutput(in) ? BatchText::EmptiedByRedirection : BatchText::EmptyFile,
          {source}));
    // A mark on a line of its own, before blank lines or none: the header, if any, follows.
    if (isByteOrderMarkAlone(header) && !reader.next(header))
      throw UsageError(message(BatchText::OnlyByteOrderMark, {source}));
  } catch (const CsvError& error) {
    throw UsageError(malformedMessage(error, source));
  }
  // Left in place, the mark would be part of the first name, and "function" behind it would not be
  // recognised.
  if (!header.empty() && header[0].starts_with(kByteOrderMark))
    header[0].erase(0, kByteOrderMark.size());
  checkHeaderText(header, source);
  return BatchColumns(std::move(header), source, keep);
}

}  // namespace ovra::cli
