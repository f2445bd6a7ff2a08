#pragma once
// Reading a file the user names, which is untrusted: only a regular file is read, so that a
// named pipe or a device never holds the reader waiting.

#include <cstddef>
#include <optional>
#include <string>

#include "records/refusal.h"

namespace ovra::records {

// Up to `maxBytes` of the regular file at `path` into `bytes`, refusing without blocking
// what is not a regular file (a named pipe, a device, a folder); the one way a calculation
// file is read from disk, by `ovra-calc open` and by the window's File > Open alike.
std::optional<Refusal> readRegularFile(const std::string& path, std::size_t maxBytes,
                                       std::string& bytes);

}  // namespace ovra::records
