#pragma once
// Emscripten 3.1.6 ships a libc++ older than the C++20 the number text uses: without
// std::bit_cast and without std::from_chars and std::to_chars for floating point. The wasm
// build includes this header in every file to supply them, the character conversions
// through the C library, which converts exactly and reads and writes the C locale only (the
// one locale a WebAssembly module has). They report what the standard functions report for
// the number text's own well-formed digits.

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>
#include <version>

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
#endif

#if !defined(__cpp_lib_to_chars)
// A value past the double range, or one that rounds to zero, is out of range and leaves
// `value` untouched; a subnormal is a value.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  const string digits(first, last);  // strtod wants a terminated string
  char* end = nullptr;
  errno = 0;
  const double result = strtod(digits.c_str(), &end);
  const char* stop = first + (end - digits.c_str());
  if (end == digits.c_str()) return {first, errc::invalid_argument};
  if (errno == ERANGE && (isinf(result) || result == 0.0)) return {stop, errc::result_out_of_range};
  value = result;
  return {stop, errc()};
}

}  // namespace std

namespace ovra::compat {

// Where to_chars stopped. The number text takes the written digits as string_view{first,
// end}, the iterator-pair constructor this string_view lacks; the end also converts to the
// length written, which the (pointer, length) constructor takes instead.
struct CharsEnd {
  char* end;
  std::size_t length;
  operator char*() const { return end; }
  operator std::size_t() const { return length; }
};

struct ToCharsResult {
  CharsEnd ptr;
  std::errc ec;
};

}  // namespace ovra::compat

namespace std {

// With a precision, to_chars writes what printf writes for %.*e, %.*f and %.*g.
inline ovra::compat::ToCharsResult to_chars(char* first, char* last, double value,
                                            chars_format format, int precision) {
  const char* pattern = format == chars_format::scientific ? "%.*e"
                        : format == chars_format::fixed    ? "%.*f"
                                                           : "%.*g";
  char text[400];
  const int length = snprintf(text, sizeof text, pattern, precision, value);
  if (length < 0 || length >= static_cast<int>(sizeof text) || length > last - first)
    return {{last, 0}, errc::value_too_large};
  memcpy(first, text, static_cast<size_t>(length));
  return {{first + length, static_cast<size_t>(length)}, errc()};
}

// Without a precision, the fewest significant digits that read back as `value`, written as
// %g writes them. The standard's shortest form chooses between fixed and scientific by
// length instead; the page runs nothing that writes this form (it types texts), so only
// the digits need to round-trip here.
inline ovra::compat::ToCharsResult to_chars(char* first, char* last, double value) {
  for (int precision = 1; precision < 17; ++precision) {
    char text[40];
    snprintf(text, sizeof text, "%.*g", precision, value);
    if (strtod(text, nullptr) == value)
      return to_chars(first, last, value, chars_format::general, precision);
  }
  return to_chars(first, last, value, chars_format::general, 17);
}
#endif

}  // namespace std
