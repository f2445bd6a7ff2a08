#pragma once
// The reasons the system gives for a file that cannot be opened, read or written, in the
// display language: the C library's own texts follow its message locale, which a machine
// often lacks, so the reasons a calculator's user meets are named texts here.

#include <string>

#include "texts/named_text.h"

namespace ovra {

enum class SystemErrorText {
  NoSuchFile,          // ENOENT
  PermissionDenied,    // EACCES
  NotPermitted,        // EPERM
  IsAFolder,           // EISDIR
  NotAFolder,          // ENOTDIR
  DiskFull,            // ENOSPC
  QuotaExceeded,       // EDQUOT
  ReadOnlyFileSystem,  // EROFS
  AlreadyExists,       // EEXIST
  FileTooLarge,        // EFBIG
  NameTooLong,         // ENAMETOOLONG
  TooManyLinks,        // ELOOP
  InputOutput,         // EIO
  Count
};

const NamedText& namedText(SystemErrorText id);
std::span<const NamedText> systemErrorTexts();

// The reason for the error number `errorNumber` (an errno value) in the display language; the
// C library's text for the numbers without a named text.
std::string systemErrorText(int errorNumber);

}  // namespace ovra
