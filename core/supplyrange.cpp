/*
 * Reads the supply-range and current-limit fields into doubles, or into a Turkish refusal, and
 * finds supply presets by key. Each text is parsed exactly and checked as a rational, and only
 * then converted to a double, so the checks never see rounding.
 */
#include "core/supplyrange.h"

#include "core/exact.h"
#include "core/exactfigures.h"
#include "core/exactworstcase.h"

#include <cmath>

namespace core {

// A linear search over the preset table; an unknown key gives null.
const SupplyPreset* supplyPresetNamed(std::string_view key) {
    for (const SupplyPreset& preset : SupplyPresets)
        if (preset.key == key) return &preset;
    return nullptr;
}

SupplyRangeReading readSupplyRange(std::string_view lowest, std::string_view highest) {
    const auto low = exact::parse(lowest);
    const auto high = exact::parse(highest);
    // Parsing alone is not enough, because a text without any digit can still parse.
    const auto isNumber = [](std::string_view text) {
        return text.find_first_of("0123456789") != std::string_view::npos;
    };
    if (!low || !high || !isNumber(lowest) || !isNumber(highest))
        return {std::nullopt, "Besleme aralığı: en düşük ve en yüksek gerilimi volt olarak giriniz."};
    // Written as not-greater-than-zero, so zero and negatives are both refused.
    if (!(*low > 0)) return {std::nullopt, "Besleme aralığının en düşük gerilimi 0 V'tan büyük olmalı."};
    if (*low > *high)
        return {std::nullopt, "Besleme aralığında en düşük gerilim (" + exact::voltsText(*low, 15) +
                                  ") en yüksekten (" + exact::voltsText(*high, 15) + ") büyük olamaz."};
    const double lowestVolts = exact::toDouble(*low), highestVolts = exact::toDouble(*high);
    // Only the highest voltage needs this check: the lowest is at most the highest, so a finite
    // highest implies a finite lowest.
    if (!std::isfinite(highestVolts)) return {std::nullopt, "Besleme aralığının en yüksek gerilimi çok büyük."};
    return {SupplyRange{lowestVolts, highestVolts}, {}};
}

std::string supplyRangeText(const SupplyRange& range) {
    return exact::voltageRangeText(exact::decimalOf(range.lowest), exact::decimalOf(range.highest));
}

CurrentLimitReading readCurrentLimit(std::string_view text) {
    // A blank or tab-only text means no limit and carries no refusal.
    if (text.find_first_not_of(" \t") == std::string_view::npos) return {std::nullopt, {}};
    const auto value = exact::parse(text);
    if (!value || !(*value > 0) || text.find_first_of("0123456789") == std::string_view::npos)
        return {std::nullopt, "Akım sınırı 0'dan büyük bir sayı olmalı (mA)."};
    const double milliamperes = exact::toDouble(*value);
    if (!std::isfinite(milliamperes)) return {std::nullopt, "Akım sınırı çok büyük."};
    return {milliamperes, {}};
}

}  // namespace core
