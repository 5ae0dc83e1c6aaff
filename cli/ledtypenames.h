// Names of the LED types that are easy to type in a terminal: ASCII, lower
// case, no blanks ("mavi" for "Standart Mavi 5mm").
#pragma once

#include <array>
#include <string_view>

#include "core/calculator.h"

namespace cli {

struct LedTypeName {
    std::string_view shortName;  // "parlak-kirmizi"
    std::string_view listText;   // "Parlak Kırmızı 5mm", as in core::LedTypes
};
extern const std::array<LedTypeName, 8> LedTypeNames;  // in list order

// The type named by its list text or its short name; nullptr when none.
const core::LedType* ledTypeNamed(std::string_view name);

}  // namespace cli
