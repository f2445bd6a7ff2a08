#pragma once
// Texts kept once however many rows share them: the rows of a network mostly repeat the same
// few warnings and errors, so a row holds a pointer to its text rather than a copy, and a
// messages box seen before is not split into lines or searched for its error number again.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ovra::python {

class TextPool {
 public:
  struct Error {
    const std::string* text = nullptr;
    std::int32_t number = 0;  // the engine's error number, or 0
  };

  // The kept copy of `text`; null for an empty text.
  const std::string* intern(std::string_view text);
  // A successful run's messages box: its lines without the blank ones, joined by '\n'; null
  // when it has none.
  const std::string* comments(std::string_view messages) {  // inline: the last ones first
    if (lastMessages_ != nullptr && *lastMessages_ == messages) return lastComments_;
    return otherComments(messages);
  }
  // A failed run's messages box: the error's description, as the batch gives it.
  Error error(std::string_view messages);

 private:
  const std::string* otherComments(std::string_view messages);

  std::deque<std::string> texts_;  // a deque never moves what it holds
  std::unordered_map<std::string_view, const std::string*> index_;
  std::unordered_map<const std::string*, const std::string*> comments_;  // messages -> lines
  std::unordered_map<const std::string*, std::int32_t> numbers_;         // description -> number
  // Neighbouring rows often show the same messages: the last ones are compared first.
  const std::string* lastMessages_ = nullptr;
  const std::string* lastComments_ = nullptr;
};

}  // namespace ovra::python
