// The colour code both ways: colourCode on values of a series, their
// neighbours, decimals and arbitrary doubles, and valueOfColourCode on
// arbitrary bands.
//
// Input (FuzzedDataProvider): a series, how to pick the value (a value of
// the series, a few doubles beside one, a decimal of up to four figures,
// a value of another series, any double), then up to six bands.
//
// The references are built apart from the core: a series' values are the
// decade figures × 10^n as the C library reads "figures e n", the band
// colours and their meanings come from the colour table of the code.
// A code exists exactly for the values of the series from 1 Ω to 10 MΩ; its
// bands are the value's figures, the multiplier and the series' tolerance
// band, and they read back to the same double; bands read as the reference
// reads them, and a readable code of a series value is the code that value
// gets.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/colourcode.h"
#include "core/eseries.h"
#include "fuzz/oracle.h"

namespace {

using core::BandColour;
using oracle::require;

// The colours in the order of their figure, black 0 to white 9, then gold
// and silver, with the names a Turkish reader looks for.
constexpr std::array<const char*, 12> kNames = {"siyah", "kahverengi", "kırmızı", "turuncu", "sarı",  "yeşil",
                                                "mavi",  "mor",        "gri",     "beyaz",   "altın", "gümüş"};
constexpr int kGold = 10, kSilver = 11;

// The power of ten a multiplier band stands for.
int multiplierExponent(int colour) { return colour == kGold ? -1 : colour == kSilver ? -2 : colour; }

// The tolerance a tolerance band stands for; none for a colour that is no
// tolerance band of the series.
std::optional<double> toleranceOfBand(int colour) {
    switch (colour) {
        case kSilver:
            return 0.1;
        case kGold:
            return 0.05;
        case 2:
            return 0.02;  // red
        case 1:
            return 0.01;  // brown
        case 5:
            return 0.005;  // green
        default:
            return std::nullopt;
    }
}

struct SeriesBands {
    const char* name;
    int figures;        // significant figures of a value
    int toleranceBand;  // -1: none (E6's ±20 %)
    double tolerance;
};
constexpr std::array<SeriesBands, 6> kSeriesBands = {{
    {"E6", 2, -1, 0.2},
    {"E12", 2, kSilver, 0.1},
    {"E24", 2, kGold, 0.05},
    {"E48", 3, 2, 0.02},
    {"E96", 3, 1, 0.01},
    {"E192", 3, 5, 0.005},
}};

const SeriesBands& bandsOf(const core::ResistorSeries& series) {
    for (const SeriesBands& s : kSeriesBands)
        if (series.name == s.name) return s;
    oracle::fail("a series without a row in the colour table", series.name);
}

double decimal(long long figures, int exponent) {
    const std::string text = std::to_string(figures) + "e" + std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr);
}

struct Figures {
    int figures;
    int exponent;
};

// Every value of a series from 1 Ω to 10 MΩ, with its figures.
const std::map<double, Figures>& valuesOf(const core::ResistorSeries& series) {
    static std::map<const core::ResistorSeries*, std::map<double, Figures>> cache;
    auto& values = cache[&series];
    if (values.empty())
        for (int exponent = -2; exponent <= 7; ++exponent)
            for (const int f : series.decade) {
                const double v = decimal(f, exponent);
                if (v >= 1 && v <= 1e7) values.emplace(v, Figures{f, exponent});
            }
    return values;
}

std::string describe(const core::ResistorSeries& series, double ohms) {
    char text[64];
    std::snprintf(text, sizeof text, " %.17g", ohms);
    return std::string(series.name) + text;
}

std::string describe(const std::vector<int>& bands) {
    std::string text = "bands";
    for (const int b : bands) text += " " + std::to_string(b);
    return text;
}

std::string namesOf(std::span<const BandColour> bands) {
    std::string text;
    for (const BandColour b : bands) text += (text.empty() ? "" : ", ") + std::string(kNames[std::size_t(b)]);
    return text;
}

void checkCode(const core::ResistorSeries& series, double ohms) {
    const std::string where = describe(series, ohms);
    const auto code = core::colourCode(series, ohms);
    const auto& values = valuesOf(series);
    // A NaN compares with nothing, and a map would take it for its first key.
    const auto value = std::isnan(ohms) ? values.end() : values.find(ohms);
    if (value == values.end()) {
        require(!code, "a code for a value that is not of the series", where);
        return;
    }
    require(code.has_value(), "no code for a value of the series", where);

    const SeriesBands& s = bandsOf(series);
    std::vector<int> expected;
    for (const char c : std::to_string(value->second.figures)) expected.push_back(c - '0');
    const int e = value->second.exponent;
    expected.push_back(e == -1 ? kGold : e == -2 ? kSilver : e);
    if (s.toleranceBand >= 0) expected.push_back(s.toleranceBand);
    std::vector<int> got;
    for (const BandColour b : code->bands()) got.push_back(int(b));
    require(got == expected, "the bands are not the figures, the multiplier and the tolerance",
            where + " -> " + describe(got));

    const auto back = core::valueOfColourCode(code->bands());
    require(back && back->ohms == ohms && back->tolerance == s.tolerance, "a code does not read back to its value",
            where);
    const std::string names = core::bandNamesText(code->bands());
    require(names == namesOf(code->bands()), "the band names are not the colours' names", where + " -> " + names);
    oracle::requireFaceCharacters(names, "a band name has a character the faces lack", where);
}

void checkReading(const std::vector<int>& colours) {
    const std::string where = describe(colours);
    std::vector<BandColour> bands;
    for (const int c : colours) bands.push_back(BandColour(c));
    const auto got = core::valueOfColourCode(bands);

    // Three bands: two figures and the multiplier; four: the tolerance
    // after them; five: three figures, the multiplier, the tolerance.
    const std::size_t n = colours.size();
    const std::size_t figureCount = n == 5 ? 3 : 2;
    bool readable = n >= 3 && n <= 5;
    long long figures = 0;
    for (std::size_t i = 0; readable && i < figureCount; ++i) {
        readable = colours[i] <= 9;
        figures = figures * 10 + colours[i];
    }
    const std::optional<double> tolerance = n == 3     ? std::optional(0.2)
                                            : readable ? toleranceOfBand(colours.back())
                                                       : std::nullopt;
    readable = readable && tolerance;
    if (!readable) {
        require(!got, "bands that are no code were read", where);
        return;
    }
    require(got.has_value(), "a code was not read", where);
    const double ohms = decimal(figures, multiplierExponent(colours[figureCount]));
    require(got->ohms == ohms, "a code read to another value", where);
    require(got->tolerance == *tolerance, "a code read to another tolerance", where);

    // A code of a series' value, written with the series' bands, is the one
    // colourCode gives that value.
    for (const core::ResistorSeries* series : core::AllResistorSeries) {
        const SeriesBands& s = bandsOf(*series);
        const bool bandsFit =
            std::size_t(s.figures) == figureCount && (n == 3 ? s.toleranceBand < 0 : s.toleranceBand == colours.back());
        if (!bandsFit || colours[0] == 0 || !valuesOf(*series).contains(ohms)) continue;
        const auto code = core::colourCode(*series, ohms);
        require(code && std::vector<BandColour>(code->bands().begin(), code->bands().end()) == bands,
                "the code of a series value is not the one that reads as it", where);
    }
}

double pickValue(FuzzedDataProvider& in, const core::ResistorSeries& series) {
    const auto valueOfSeries = [&](const core::ResistorSeries& s) {
        const auto& values = valuesOf(s);
        auto it = values.begin();
        std::advance(it, in.ConsumeIntegralInRange<std::size_t>(0, values.size() - 1));
        return it->first;
    };
    switch (in.ConsumeIntegralInRange(0, 4)) {
        case 0:
            return valueOfSeries(series);
        case 1: {
            double v = valueOfSeries(series);
            const bool up = in.ConsumeBool();
            for (int steps = in.ConsumeIntegralInRange(1, 3); steps > 0; --steps)
                v = std::nextafter(v, up ? INFINITY : -INFINITY);
            return v;
        }
        case 2:
            return decimal(in.ConsumeIntegralInRange(0, 9999), in.ConsumeIntegralInRange(-4, 8));
        case 3:
            return valueOfSeries(*core::AllResistorSeries[in.ConsumeIntegralInRange<std::size_t>(0, 5)]);
        default: {
            const std::uint64_t bits = in.ConsumeIntegral<std::uint64_t>();
            double v;
            std::memcpy(&v, &bits, sizeof v);
            return v;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The colour table and the core's agree name for name.
    static const bool namesAgree = [] {
        for (std::size_t c = 0; c < kNames.size(); ++c)
            require(core::bandLook(BandColour(c)).name == kNames[c], "a colour has another name", kNames[c]);
        return true;
    }();
    (void)namesAgree;

    FuzzedDataProvider in(data, size);
    const core::ResistorSeries& series = *core::AllResistorSeries[in.ConsumeIntegralInRange<std::size_t>(0, 5)];
    checkCode(series, pickValue(in, series));

    std::vector<int> colours(in.ConsumeIntegralInRange<std::size_t>(0, 6));
    for (int& c : colours) c = in.ConsumeIntegralInRange(0, 11);
    checkReading(colours);
    return 0;
}
