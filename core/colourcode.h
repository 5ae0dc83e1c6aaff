// The colour code printed on resistors (IEC 60062): the bands of a
// standard value, their Turkish names and the colours to paint them.
#pragma once

#include "core/eseries.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace core {

enum class BandColour : std::uint8_t {
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Violet,
    Grey,
    White,
    Gold,
    Silver
};

// A band's name as a Turkish reader looks for it ("turuncu") and a colour
// to paint it with, 0 ... 255 a channel.
struct BandLook {
    std::string_view name;
    std::uint8_t red, green, blue;
};
const BandLook& bandLook(BandColour colour);

// The bands from the end the code starts at: the significant figures
// (two for E6 to E24, three for E48 to E192), the multiplier (silver ×0,01
// and gold ×0,1, then black ×1 up to white ×10^9) and the tolerance (E12
// silver ±10 %, E24 gold ±5 %, E48 red ±2 %, E96 brown ±1 %, E192 green
// ±0,5 %). E6's ±20 % has no band, so its code has three bands, E12 and
// E24 four, E48 to E192 five.
struct ColourCode {
    std::array<BandColour, 5> band;
    std::size_t count;
    std::span<const BandColour> bands() const { return {band.data(), count}; }
};

// The code of a value of the series from 1 Ω to 10 MΩ; none for anything
// that is not one of its values.
std::optional<ColourCode> colourCode(const ResistorSeries& series, double ohms);

// What a code says: the value (the same double as the series gives) and
// the tolerance as a fraction, ±20 % without a tolerance band. None for a
// code that is not three, four or five bands of figures, a multiplier and
// a tolerance.
struct ColourCodeValue {
    double ohms;
    double tolerance;
};
std::optional<ColourCodeValue> valueOfColourCode(std::span<const BandColour> bands);

// The bands' names in order, with commas: "turuncu, siyah, kahverengi, altın".
std::string bandNamesText(std::span<const BandColour> bands);

}  // namespace core
