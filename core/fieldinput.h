// Text from outside the window (pasted, dropped, or given on the command
// line) as one of the window's input fields would take it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

// The field text `text` becomes: blanks around it removed and, in a field
// of volts or milliamperes (`realField`), a point taken as the decimal
// comma. None when the key filters would not let the result be typed:
// anything but digits, or more than one comma (none at all in a count).
std::optional<std::string> acceptedFieldText(std::string_view text, bool realField);

}  // namespace core
