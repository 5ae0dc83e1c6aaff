/*
 * Converts resistor values to colour bands and back, and names the bands for display. colourCode
 * scales the value by each multiplier from silver to white until the rounded figures have the
 * series' digit count. It keeps them only if decimalValue rebuilds the very same double and the
 * figures are in the series' decade. valueOfColourCode reads the figures and multiplier back
 * through decimalValue too, and both directions share one tolerance table.
 */
#include "core/colourcode.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// Indexed by BandColour's value, so the entries follow the enum's order: black to white, then gold
// and silver.
constexpr std::array<BandLook, 12> kLooks = {{
    {"siyah", 0, 0, 0},
    {"kahverengi", 140, 70, 20},
    {"kırmızı", 220, 20, 20},
    {"turuncu", 255, 130, 0},
    {"sarı", 255, 220, 0},
    {"yeşil", 0, 150, 60},
    {"mavi", 20, 80, 220},
    {"mor", 140, 50, 180},
    {"gri", 128, 128, 128},
    {"beyaz", 255, 255, 255},
    {"altın", 207, 165, 50},
    {"gümüş", 200, 200, 205},
}};

// The multipliers from silver (10^-2) to white (10^9).
constexpr int kSmallestExponent = -2, kLargestExponent = 9;

// Exponents 0 to 9 map straight onto black to white, whose enumerators are 0 to 9; exponentOf
// undoes this.
BandColour multiplierBand(int exponent) {
    if (exponent == -2) return BandColour::Silver;
    if (exponent == -1) return BandColour::Gold;
    return BandColour(exponent);
}

int exponentOf(BandColour band) {
    if (band == BandColour::Silver) return -2;
    if (band == BandColour::Gold) return -1;
    return int(band);
}

// The tolerance bands the series use, with their tolerance.
struct ToleranceBand {
    double tolerance;
    BandColour band;
};
constexpr std::array<ToleranceBand, 5> kToleranceBands = {{
    {0.1, BandColour::Silver},
    {0.05, BandColour::Gold},
    {0.02, BandColour::Red},
    {0.01, BandColour::Brown},
    {0.005, BandColour::Green},
}};
// Relies on the ten figure colours being the first ten enumerators.
bool isDigit(BandColour band) { return band <= BandColour::White; }

}  // namespace

const BandLook& bandLook(BandColour colour) { return kLooks[std::size_t(colour)]; }

std::optional<ColourCode> colourCode(const ResistorSeries& series, double ohms) {
    if (!(ohms >= kSmallestStandardOhms) || ohms > kLargestStandardOhms) return std::nullopt;
    // The figures and the multiplier that give the value exactly.
    const long long smallestFigures = series.digits == 2 ? 10 : 100;
    for (int exponent = kSmallestExponent; exponent <= kLargestExponent; ++exponent) {
        const double f =
            exponent >= 0 ? ohms / PowersOfTen[std::size_t(exponent)] : ohms * PowersOfTen[std::size_t(-exponent)];
        const long long figures = std::llround(f);
        // Each step divides by ten, so only one exponent leaves the right number of figures: E24
        // with 330 Ω passes at exponent 1 with figures 33.
        if (figures < smallestFigures || figures >= 10 * smallestFigures) continue;
        // Rejects values that only round to standard figures: 331 Ω gives figures 33 at exponent
        // 1, but 33 × 10 is not 331.
        if (decimalValue(figures, exponent) != ohms) return std::nullopt;
        if (std::find(series.decade.begin(), series.decade.end(), int(figures)) == series.decade.end())
            return std::nullopt;
        ColourCode code{};
        for (long long rest = figures, i = series.digits - 1; i >= 0; --i, rest /= 10)
            code.band[std::size_t(i)] = BandColour(rest % 10);
        code.count = std::size_t(series.digits);
        code.band[code.count++] = multiplierBand(exponent);
        // E6's 0.2 is not in the table, so its code ends after the multiplier.
        for (const ToleranceBand& t : kToleranceBands)
            if (t.tolerance == series.tolerance) code.band[code.count++] = t.band;
        return code;
    }
    return std::nullopt;
}

std::optional<ColourCodeValue> valueOfColourCode(std::span<const BandColour> bands) {
    if (bands.size() < 3 || bands.size() > 5) return std::nullopt;
    // Three bands: two figures and the multiplier; four: two figures, the
    // multiplier, the tolerance; five: three figures, then the same.
    const std::size_t figureCount = bands.size() == 5 ? 3 : 2;
    long long figures = 0;
    for (std::size_t i = 0; i < figureCount; ++i) {
        if (!isDigit(bands[i])) return std::nullopt;
        figures = 10 * figures + int(bands[i]);
    }
    // Any colour is taken as the multiplier, with gold and silver giving exponents -1 and -2.
    const int exponent = exponentOf(bands[figureCount]);
    // No tolerance band: E6's ±20 %.
    double tolerance = E6.tolerance;
    if (bands.size() > 3) {
        const auto band = std::find_if(kToleranceBands.begin(), kToleranceBands.end(),
                                       [&](const ToleranceBand& t) { return t.band == bands.back(); });
        // Orange, black, brown, gold reads as 30 × 10 = 300 Ω at 0.05. A last band with no
        // tolerance, such as black, gives none.
        if (band == kToleranceBands.end()) return std::nullopt;
        tolerance = band->tolerance;
    }
    return ColourCodeValue{decimalValue(figures, exponent), tolerance};
}

std::string bandNamesText(std::span<const BandColour> bands) {
    std::string text;
    for (const BandColour band : bands) {
        if (!text.empty()) text += ", ";
        text += bandLook(band).name;
    }
    return text;
}

}  // namespace core
