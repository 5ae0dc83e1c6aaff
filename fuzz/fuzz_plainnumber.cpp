// plainNumber on arbitrary texts and on the texts the program writes.
//
// Input (FuzzedDataProvider): what to read: a text of the remaining bytes;
// a double written as the general and the grouped format write it; or a
// whole-ohm result written as the nine result rows write it (grouped
// decimals for kΩ, MΩ, GΩ, zeros appended for mΩ ... pΩ).
//
// Whatever the text: plainNumber gives a value exactly when the text, its
// thousands points dropped, is in the field grammar and its value lies in
// the double range, and that value is the double nearest to the text's
// decimal as the C library rounds it, with the text's sign. A written text
// also reads back to the value it was written from, to within the digits
// it keeps.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/numbertext.h"
#include "core/plainnumber.h"
#include "fuzz/oracle.h"

namespace {

using oracle::require;

// The spacing of the doubles at `value`'s magnitude (that of the
// subnormals below the normal range).
long double doubleSpacing(long double value) {
    const long double m = std::fabs(value);
    if (m < DBL_MIN) return std::ldexp(1.0L, -1074);
    return std::ldexp(1.0L, std::ilogb(m) - 52);
}

// The double nearest to the decimal the grammar reads, with its sign, as
// the C library rounds it.
double nearestDouble(const oracle::RealText& r) {
    const std::string text =
        (r.negative ? "-" : "") + (r.digits.empty() ? "0" : r.digits) + "e" + std::to_string(r.exponent10);
    return std::strtod(text.c_str(), nullptr);
}

// Reads `text` and compares with the reference; gives the value read.
std::optional<double> checkText(const std::string& text, const std::string& where) {
    const auto got = core::plainNumber(text);
    std::string ungrouped;
    for (const char c : text)
        if (c != '.') ungrouped += c;
    const auto form = oracle::readRealText(ungrouped);
    if (!form) {
        require(!got, "plainNumber read a text outside the field grammar", where);
        return std::nullopt;
    }
    const double nearest = nearestDouble(*form);
    if (!got) {
        // Parse real refuses a run of more digits than the working format's
        // range, whatever the value.
        const long length = static_cast<long>(form->digits.size());
        const bool beyondExtended = length > 4932 || (length > 0 && length + form->exponent10 > 4932);
        require(beyondExtended || !std::isfinite(nearest), "plainNumber refused a number in the double range", where);
        return std::nullopt;
    }
    require(std::isfinite(nearest), "plainNumber gave a value beyond the double range", where);
    require(*got == nearest && std::signbit(*got) == form->negative, "plainNumber is not the nearest double", where);
    // The C library's reading of the text as the program writes it.
    const long double written = oracle::readWrittenNumber(text);
    require(std::fabs(std::fabs(written) - std::fabs(static_cast<long double>(nearest))) <=
                0.5L * doubleSpacing(nearest) + std::ldexp(std::fabs(written), -63) + LDBL_TRUE_MIN,
            "the text's written reading is not the decimal", where);
    return got;
}

void checkWritten(FuzzedDataProvider& in) {
    const std::uint64_t bits = in.ConsumeIntegral<std::uint64_t>();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    if (!std::isfinite(v)) return;
    char number[40];
    std::snprintf(number, sizeof number, "%a", v);

    // The general format keeps 15 significant digits.
    const std::string general = core::generalNumberText(v);
    oracle::requireFaceCharacters(general, "a general number text has a character the faces lack", number);
    const auto g = checkText(general, std::string(number) + " -> " + general);
    // Rounded to its digits, a value next to the largest double can be
    // written beyond it, and then reads as no double (checkText allows
    // that only beyond the range).
    if (g)
        require(std::fabs(*g - v) <= 5.01e-15 * std::fabs(v) + doubleSpacing(v), "a general text read back too far",
                std::string(number) + " -> " + general);

    // The grouped format keeps ten significant digits, but never finer than
    // ten decimals.
    const std::string grouped = core::groupedFixedText(v);
    oracle::requireFaceCharacters(grouped, "a grouped number text has a character the faces lack", number);
    const auto r = checkText(grouped, std::string(number) + " -> " + grouped);
    const long double unit = std::max(1e-9L * std::fabs(v), 1e-10L);
    if (r)
        require(std::fabs(*r - v) <= 0.5000001L * unit + doubleSpacing(v), "a grouped text read back too far",
                std::string(number) + " -> " + grouped);
}

void checkResultRows(FuzzedDataProvider& in) {
    const std::int32_t ohms = in.ConsumeIntegral<std::int32_t>();
    const std::string o = std::to_string(ohms);
    const std::string zeros = ohms == 0 ? "" : "000";
    const std::string rows[] = {o,
                                oracle::shiftedDecimal(o, 3),
                                oracle::shiftedDecimal(o, 6),
                                oracle::shiftedDecimal(o, 9),
                                o + zeros,
                                o + zeros + zeros,
                                o + zeros + zeros + zeros,
                                o + zeros + zeros + zeros + zeros};
    constexpr int kPowers[] = {0, -3, -6, -9, 3, 6, 9, 12};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto got = checkText(rows[i], rows[i]);
        require(got.has_value(), "plainNumber refused a result row", rows[i]);
        // The double nearest to ohms × 10^power, as the C library reads it.
        const std::string exact = o + "e" + std::to_string(kPowers[i]);
        require(*got == std::strtod(exact.c_str(), nullptr), "a result row is not read as the nearest double", rows[i]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0: {
            const std::string text = in.ConsumeRemainingBytesAsString();
            checkText(text, text);
            break;
        }
        case 1:
            checkWritten(in);
            break;
        default:
            checkResultRows(in);
            break;
    }
    return 0;
}
