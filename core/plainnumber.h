// A field's number text as a plain number, for output that machines read.
#pragma once

#include <optional>
#include <string_view>

namespace core {

// The value a result or input text shows ("2.147.483,647", "0,3", "300"):
// thousands points dropped, the rest read as parse real does, as the
// double nearest to it. None for a text that is no number (the empty text, the
// tolerance note) or beyond the double range.
std::optional<double> plainNumber(std::string_view fieldText);

}  // namespace core
