#pragma once
// A request the calculator cannot take as given: an unknown name, a value that is not a
// number, a selection or an input the window does not offer. Exit status 2 on the command
// line; the row's error in a batch.

#include <stdexcept>
#include <string>

namespace ovra::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitCalcError = 1;  // the calculation reported an error
inline constexpr int kExitUsage = 2;      // the request or the input file was refused

class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace ovra::cli
