#include "cli/ledtypenames.h"

namespace cli {

const std::array<LedTypeName, 8> LedTypeNames = {{
    {"kirmizi", "Standart Kırmızı 5mm"},
    {"amber", "Standart Amber 5mm"},
    {"turuncu", "Standart Turuncu 5mm"},
    {"sari", "Standart Sarı 5mm"},
    {"yesil", "Standart Yeşil 5mm"},
    {"mavi", "Standart Mavi 5mm"},
    {"beyaz", "Standart Beyaz 5mm"},
    {"parlak-kirmizi", "Parlak Kırmızı 5mm"},
}};

const core::LedType* ledTypeNamed(std::string_view name) {
    for (const LedTypeName& entry : LedTypeNames)
        if (entry.shortName == name) return core::findLedType(entry.listText);
    return core::findLedType(name);
}

}  // namespace cli
