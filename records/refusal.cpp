/*
 * The number of args selects the call, so no absent argument is indexed; from three upwards the
 * first three are used.
 */
#include "records/refusal.h"

namespace ovra {

std::string Refusal::message() const {
  switch (args.size()) {
    case 0:
      return std::string(text(reason));
    case 1:
      return formatText(text(reason), {args[0]});
    case 2:
      return formatText(text(reason), {args[0], args[1]});
    default:
      return formatText(text(reason), {args[0], args[1], args[2]});
  }
}

}  // namespace ovra
