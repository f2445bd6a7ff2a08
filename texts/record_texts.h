#pragma once
// Texts of keeping and sharing a calculation: the File, Edit and Help entries, the file and
// PDF dialogs, the report's headings, the About box, and why a calculation file is refused
// or could not be saved.

#include "texts/named_text.h"

namespace ovra {

enum class RecordText {
  // Menu entries; "&" marks the access key within its menu.
  Open,
  Save,
  SaveAs,
  RecentFiles,
  NoRecentFiles,
  Print,
  ExportPdf,
  CopyResults,
  UserGuide,
  About,
  // Dialogs.
  CalculationFilter,
  PdfFilter,
  OpenTitle,
  SaveTitle,
  ExportPdfTitle,
  Untitled,
  OpenFailed,  // {1} file name; the reason follows on its own line
  SaveFailed,  // {1} file name, {2} the system's reason
  NotAFile,    // the reason when the name is taken by a folder or a device
  PdfFailed,   // {1} file name, {2} the system's reason
  PrintFailed,
  AboutTitle,    // {1} program name
  AboutVersion,  // {1} version
  AboutPurpose,
  AboutLicence,    // {1} licence name
  AboutLibraries,  // {1} list of libraries with versions
  UserGuideTitle,
  // The report and the copied table.
  ReportDate,  // {1} date and time
  ReportFile,  // {1} file name
  Messages,
  Quantity,
  Value,
  Unit,
  // Why a calculation file is refused.
  Unreadable,  // {1} the system's reason
  Empty,
  TooLarge,  // {1} limit in kB
  NotJson,   // {1} byte position
  Truncated,
  TooDeep,        // {1} levels
  StringTooLong,  // {1} bytes
  NotCalculationFile,
  NewerVersion,         // {1} the file's version, {2} the newest this program reads
  Damaged,              // {1} entry name
  UnknownChoice,        // {1} entry name, {2} its value
  SelectionNotOffered,  // {1} function, {2} formula, {3} mode
  ValueNotNumber,       // {1} value name
  ValueOutOfRange,      // {1} value name
  NotWholeNumber,       // {1} value name, {2} lowest, {3} highest
  UnknownField,         // {1} value name
  FieldNotShown,        // {1} value name
  MissingValue,         // {1} value name
  // Why a calculation cannot be saved.
  NotSavable,  // {1} the box's caption
  // The report's footer.
  ReportPage,  // {1} this page, {2} the pages
  // The report's optional details of the calculation, and the dialog that edits them.
  ReportProject,
  ReportReach,
  ReportEngineer,
  ReportRevision,
  ReportDetailsMenu,
  ReportDetailsTitle,
  // More reasons a calculation file is refused.
  NulByte,      // {1} byte position
  RepeatedKey,  // {1} entry name
  // Why a calculation cannot be saved: a sewer type a file cannot keep.
  SewerTypeNotSavable,  // {1} the box's caption, {2} its value
  // Names the file gives that the program does not know, with the nearest one it does.
  UnknownKey,            // {1} entry name, {2} the nearest known entry
  UnknownChoiceNearest,  // {1} entry name, {2} its value, {3} the nearest known value
  Count
};

const NamedText& namedText(RecordText id);
std::span<const NamedText> recordTexts();

}  // namespace ovra
