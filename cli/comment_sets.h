#pragma once
// The text a batch writes for the comments of a run. A batch shows only a few sets of
// warnings, each over and over: each set's text is built once and kept for the rows that show
// it again, so that a row copies its comments instead of splitting and joining them.

#include <array>
#include <string>
#include <string_view>

namespace ovra::cli {

class CommentSets {
 public:
  // Writes the text for `messages` into `text`, which it finds empty.
  using Build = void (*)(std::string_view messages, std::string& text);

  explicit CommentSets(Build build) : build_(build) {}

  // The text for the message lines of a run; the same text as build gives, kept or not.
  const std::string& of(const std::string& messages);

 private:
  struct Kept {
    std::string messages, text;
  };
  static constexpr std::size_t kKept = 16;

  Build build_;
  std::array<Kept, kKept> kept_;
  std::size_t count_ = 0, last_ = 0, next_ = 0;
};

}  // namespace ovra::cli
