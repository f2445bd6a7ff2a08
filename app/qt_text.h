#pragma once
// The program's UTF-8 texts as Qt strings.

#include <QString>
#include <string_view>

namespace ovra {

inline QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace ovra
