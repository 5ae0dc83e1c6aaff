// A supply that is not one voltage: a car's 12 V system runs at 14,4 V
// while the engine charges it, a Li-ion cell goes from 4,2 V down to 3 V.
// The worst case then takes the supply's lowest and highest voltage in
// place of the nominal supply ± its tolerance.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Volts, each the decimal it was read from (the shortest text of the
// double); lowest above 0 and at most highest.
struct SupplyRange {
    double lowest;
    double highest;

    bool operator==(const SupplyRange&) const = default;
};

// The supplies whose range is well established (see the README for where
// each comes from).
struct SupplyPreset {
    std::string_view key;   // for the command line: "car"
    std::string_view name;  // for the window: "Otomobil 12 V (12–14,4 V)"
    SupplyRange range;
};
inline constexpr std::array<SupplyPreset, 4> SupplyPresets = {{
    {"usb", "USB 5 V (4,75–5,25 V)", {4.75, 5.25}},
    {"li-ion", "Li-ion hücre (3–4,2 V)", {3.0, 4.2}},
    {"car", "Otomobil 12 V (12–14,4 V)", {12.0, 14.4}},
    {"truck", "Kamyon 24 V (24–28,8 V)", {24.0, 28.8}},
}};

// The preset of that key; none for another text.
const SupplyPreset* supplyPresetNamed(std::string_view key);

// The range of two typed voltages, or why they are refused, in Turkish.
struct SupplyRangeReading {
    std::optional<SupplyRange> range;
    std::string refusal;
};
SupplyRangeReading readSupplyRange(std::string_view lowest, std::string_view highest);

// The range as the figures name it: "12–14,4 V".
std::string supplyRangeText(const SupplyRange& range);

// A limit for the current, in mA: a driver pin's 8 or 20 mA, an LED's
// absolute maximum. An empty text is no limit; else a number above 0, or
// why it is refused.
struct CurrentLimitReading {
    std::optional<double> milliamperes;
    std::string refusal;  // empty when accepted (also for no limit)
};
CurrentLimitReading readCurrentLimit(std::string_view text);

}  // namespace core
