#pragma once
// The known batch column a header name most likely means: an engineer's header is often a
// column name with a unit ("diameter_mm", "diameter (mm)"), a caption of the window in any of
// its languages ("Slope J (mm/m)") or the symbol of a quantity ("DN", "kb").

#include <string>
#include <string_view>

namespace ovra::cli {

// `text` lower-cased in ASCII.
std::string lowerCase(std::string_view text);

// The known column name nearest to `name`: a function, formula or mode column, or an input.
std::string_view nearestColumnName(std::string_view name);

}  // namespace ovra::cli
