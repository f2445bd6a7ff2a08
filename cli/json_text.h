#pragma once
// JSON written straight into a line of text: the batch writes a million objects of the same
// few members, where building a document first would cost more than the calculation.

#include <cstdint>
#include <string>
#include <string_view>

namespace ovra::cli::json {

// Writes into the end of a string through a cursor. Room is made ahead, `step` bytes at a
// time (never less than a piece needs), so that a piece costs one check and one copy; the
// room left over is cut off when the writer goes. Nothing else may use the string meanwhile.
class Writer {
 public:
  explicit Writer(std::string& out, std::size_t step = 0) : out_(out), step_(step) {
    at_ = end_ = out.data() + out.size();
  }
  ~Writer() { out_.resize(static_cast<std::size_t>(at_ - out_.data())); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // Bytes copied as they are: keys and other pieces built before.
  void raw(std::string_view piece) {
    room(piece.size());
    piece.copy(at_, piece.size());
    at_ += piece.size();
  }
  void raw(char c) {
    room(1);
    *at_++ = c;
  }
  // `text` as a JSON string, quotes included. Bytes that are not UTF-8 text are shown as \xNN
  // first, so that the line is always valid JSON.
  void string(std::string_view text);
  // The shortest text that reads back as the same double, a whole number with ".0"; null for
  // a NaN or an infinity.
  void number(double value);
  // The number `text` reads as, written as number() writes that double, straight from the
  // text where it is a plain decimal of at most 15 significant digits (such a text is the
  // shortest that reads back as its double); false, with nothing written, for other texts.
  bool decimal(std::string_view text);
  // A whole number, such as a row number.
  void integer(std::uint64_t value);

 private:
  void room(std::size_t bytes) {
    if (static_cast<std::size_t>(end_ - at_) < bytes) grow(bytes);
  }
  void grow(std::size_t bytes);
  void escapedString(std::string_view text);

  std::string& out_;
  std::size_t step_;
  char* at_;
  char* end_;
};

// The same for a piece or two: each call makes the room it needs and no more.
void appendString(std::string& out, std::string_view text);
void appendNumber(std::string& out, double value);
// `"name":`
void appendKey(std::string& out, std::string_view name);
void appendInteger(std::string& out, std::uint64_t value);

}  // namespace ovra::cli::json
