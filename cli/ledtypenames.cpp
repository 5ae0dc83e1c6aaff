/*
 * Maps a typed name onto core::LedTypes through a table of short names paired with list texts.
 * ledTypesNamed matches the name against both columns at once and turns each hit back into the
 * core type with the same text.
 */
#include "cli/ledtypenames.h"

#include "core/typedtext.h"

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

std::vector<const core::LedType*> ledTypesNamed(std::string_view name) {
    // Every type twice: by its short name, then by its list text.
    std::vector<std::string_view> names;
    // Short names fill indexes 0 to 7 and list texts 8 to 15, so index % 8 finds the entry either
    // way: "Standart Mavi 5mm" at 13 gives 5, "mavi".
    for (const LedTypeName& entry : LedTypeNames) names.push_back(entry.shortName);
    for (const LedTypeName& entry : LedTypeNames) names.push_back(entry.listText);
    std::vector<const core::LedType*> types;
    // Looping over core::LedTypes keeps the result in list order, and the break adds a type once
    // even when both of its names match.
    for (const core::LedType& type : core::LedTypes)
        for (const std::size_t index : core::namesMatching(name, names, true))
            if (LedTypeNames[index % LedTypeNames.size()].listText == type.text) {
                types.push_back(&type);
                break;
            }
    return types;
}

}  // namespace cli
