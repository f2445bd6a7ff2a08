#include "cli/comment_sets.h"

#include <algorithm>

namespace ovra::cli {

// The set of the last row first: neighbouring rows often show the same.
const std::string& CommentSets::of(const std::string& messages) {
  if (last_ < count_ && kept_[last_].messages == messages) return kept_[last_].text;
  for (std::size_t i = 0; i < count_; ++i)
    if (kept_[i].messages == messages) {
      last_ = i;
      return kept_[i].text;
    }
  // Not kept: it takes the place of the one kept longest.
  last_ = next_;
  next_ = (next_ + 1) % kKept;
  count_ = std::max(count_, last_ + 1);
  Kept& kept = kept_[last_];
  kept.messages = messages;
  kept.text.clear();
  build_(messages, kept.text);
  return kept.text;
}

}  // namespace ovra::cli
