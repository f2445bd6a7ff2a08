#pragma once
// A batch's input: the file, its header, and what the user reads when either is not what a
// batch can run.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "cli/batch_columns.h"
#include "cli/csv_reader.h"

namespace ovra::cli {

struct InputCloser {
  void operator()(std::FILE* file) const;  // leaves standard input open
};
using InputFile = std::unique_ptr<std::FILE, InputCloser>;

// The file at `path`, or standard input for "-"; raises UsageError when it cannot be read.
InputFile openInput(const std::string& path);

// The message for a malformed record of the file named `source`.
std::string malformedMessage(const CsvError& error, std::string_view source);

// The columns of the header `reader` reads from `in`; raises UsageError for an empty file, a
// header that is not UTF-8 text, or columns BatchColumns refuses.
BatchColumns readColumns(CsvReader& reader, std::FILE* in, std::string_view source,
                         const KeptColumns& keep);

}  // namespace ovra::cli
