#pragma once
// What the command line's batch says to its user: refused files and headers, malformed
// records, rows it cannot run, interruptions and the closing summary; also the refusals of a
// request that the single calculation shares with the batch.

#include <span>

#include "texts/named_text.h"

namespace ovra {

enum class BatchText {
  CannotRead,                 // {1} file, {2} reason
  IsFolder,                   // the reason when the input is a folder
  CannotWrite,                // {1} file, {2} reason
  StandardOutput,             // standard output, as {1} of the texts about a file
  StandardInput,              // standard input, likewise
  SameFile,                   // {1} the output
  EmptyFile,                  // {1} file
  Utf16File,                  // {1} file
  HeaderNotUtf8,              // {1} file, {2} the byte
  RowsNotUtf8,                // {1} file, {2} line, {3} the byte
  UnknownColumnTypo,          // {1} file, {2} column, {3} the name it is close to
  RepeatedColumn,             // {1} file, {2} column
  NoFunctionColumn,           // {1} file
  MalformedAt,                // {1} file, {2} row, {3} line, {4} column, {5} the fault
  MalformedFrom,              // {1} file, {2} row, {3} its first line, {4} the fault
  QuoteInField,               // the faults of a malformed record
  TextAfterQuote,             //
  UnclosedQuote,              //
  FieldTooLong,               // {1} bytes
  ReadFailed,                 // {1} file, {2} reason
  StoppedFile,                // {1} the output file
  StoppedStandardOutput,      // {1} rows written
  InterruptedFile,            // {1} the output file
  InterruptedStandardOutput,  //
  Summary,                    // {1} rows, {2} with results, {3} with an error, {4} with warnings,
                              // {5} seconds
  RowWidth,                   // {1} fields of the row, {2} of the header
  NoFunction,                 //
  MissingTarget,              // {1} function, {2} column
  NotSewageType,              // {1} option or column, {2} the text given
  CannotWriteInFolder,        // {1} file, {2} its folder, {3} reason
  KeepHint,                   // {1} column; follows UnknownColumnTypo
  KeptColumnMissing,          // {1} file, {2} the name given, {3} the header's columns
  ResultColumnName,           // {1} file, {2} column
  PassedThrough,              // {1} file, {2} the columns
  Utf32File,                  // {1} file
  HeaderNul,                  // {1} file, {2} the header's column
  OnlyByteOrderMark,          // {1} file
  EmptiedByRedirection,       // {1} file
  Count
};

const NamedText& namedText(BatchText id);
std::span<const NamedText> batchTexts();

}  // namespace ovra
