// Names of the LED types that are easy to type in a terminal: ASCII, lower
// case, no blanks ("mavi" for "Standart Mavi 5mm").
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/calculator.h"

namespace cli {

struct LedTypeName {
    std::string_view shortName;  // "parlak-kirmizi"
    std::string_view listText;   // "Parlak Kırmızı 5mm", as in core::LedTypes
};
extern const std::array<LedTypeName, 8> LedTypeNames;  // in list order

// The types `name` stands for, in list order: by short name or list text,
// in any letter case and with or without the Turkish letters' marks
// ("KIRMIZI", "Kırmızı" and "kirmizi" are the red one), or by the
// beginning of such a name. One type for a known name, several for the
// beginning of more than one, none for an unknown one.
std::vector<const core::LedType*> ledTypesNamed(std::string_view name);

}  // namespace cli
