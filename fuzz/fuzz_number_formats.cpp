// The two number formats fed with every value parseReal yields, at working
// precision and stored as a double: the text has the format's shape, no
// more significant digits than the format keeps, the value's sign, and
// reads back within half a unit of its last kept digit.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <regex>

#include "core/numbertext.h"
#include "fuzz/host_value.h"
#include "fuzz/oracle.h"

namespace {

using oracle::require;

// Digits from the first non-zero to the last non-zero one, before any 'E'.
std::size_t significantDigits(const std::string& text) {
    // Only the part before any 'E' is scanned (find gives npos when there is none, keeping the
    // whole text), so exponent digits never count; e.g. "1,0250E-7" gives the digits "10250" and
    // then 4 significant ones.
    std::string digits;
    for (char c : text.substr(0, text.find('E')))
        if (oracle::isDigit(c)) digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    // A text with no non-zero digit has no significant digits.
    if (first == std::string::npos) return 0;
    return digits.find_last_not_of('0') + 1 - first;
}

// Called only on a text that matched a scientific pattern, so the 'E' is present and the exponent
// starts right after it.
long scientificExponent(const std::string& text) { return std::strtol(text.c_str() + text.find('E') + 1, nullptr, 10); }

bool hasNonZeroDigit(const std::string& text) { return text.find_first_of("123456789") != std::string::npos; }

void checkGeneral(core::Extended value, const std::string& where) {
    static const std::regex plain("-?(0|[1-9][0-9]*)(,[0-9]*[1-9])?");
    static const std::regex scientific("-?[1-9](,[0-9]*[1-9])?E-?[1-9][0-9]*");
    const std::string text = core::generalNumberText(value);
    const long double v = fuzzhost::hostValue(value);
    const std::string context = where + " -> " + text;

    // Whole values below 10^15 must be exactly their plain digits; mapping v == 0 to 0 prints a
    // negative zero as "0", not "-0".
    if (v == std::trunc(v) && std::fabs(v) < 1e15L) {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.0Lf", v == 0 ? 0.0L : v);
        require(text == digits, "general text of a whole number is not its plain digits", context);
        return;
    }
    // The scientific shape is tried first; the plain shape is the fallback, and which one matched
    // picks the checks below.
    const bool isScientific = std::regex_match(text, scientific);
    require(isScientific || std::regex_match(text, plain), "general text has the wrong shape", context);
    require(significantDigits(text) <= 15, "general text keeps more than 15 significant digits", context);
    require((text[0] == '-') == (v < 0), "general text has the wrong sign", context);
    if (isScientific) {
        const long n = scientificExponent(text);
        // E form is allowed only outside the plain range: an exponent of 15 or more, or of -5 or
        // less.
        require(n >= 15 || n <= -5, "general text uses an exponent inside the plain range", context);
    } else {
        const std::size_t start = text[0] == '-' ? 1 : 0;
        const std::size_t comma = text.find(',');
        const std::string whole = text.substr(start, comma - start);
        require(whole.size() <= 15, "general text writes more than 15 integer digits", context);
        // Below one, at most three zeros may follow the comma: "0,0001" has comma at 1 and first
        // non-zero at 5, so 5 - 1 - 1 = 3 passes.
        if (whole == "0" && comma != std::string::npos)
            require(text.find_first_not_of('0', comma + 1) - comma - 1 <= 3,
                    "general text writes more than three leading fraction zeros", context);
    }
    const long double back = oracle::readWrittenNumber(text);
    // Half a unit of the 15th significant digit is 5e-15 of the magnitude; the extra 0.01e-15 and
    // two smallest subnormals give room for long double rounding.
    require(std::fabs(back - v) <= 5.01e-15L * std::fabs(v) + 2 * LDBL_TRUE_MIN,
            "general text is not the value rounded to 15 digits", context);
}

void checkGrouped(core::Extended value, const std::string& where) {
    // Fixed form groups the integer digits by points and always writes exactly ten decimals; its E
    // form has only positive exponents.
    static const std::regex fixed("-?(0|[1-9][0-9]{0,2}(\\.[0-9]{3})*),[0-9]{10}");
    static const std::regex scientific("-?[1-9](,[0-9]*[1-9])?E[1-9][0-9]*");
    const std::string text = core::groupedFixedText(value);
    const long double v = fuzzhost::hostValue(value);
    const std::string context = where + " -> " + text;
    const long double magnitude = std::fabs(v);

    const bool isScientific = std::regex_match(text, scientific);
    require(isScientific || std::regex_match(text, fixed), "grouped text has the wrong shape", context);
    require(significantDigits(text) <= 10, "grouped text keeps more than 10 significant digits", context);
    // When every kept digit is zero the value counts as zero and must carry no minus sign.
    if (hasNonZeroDigit(text))
        require((text[0] == '-') == (v < 0), "grouped text has the wrong sign", context);
    else
        require(text[0] != '-', "grouped text signs a value that counts as zero", context);
    if (magnitude >= 1e10L) require(isScientific, "grouped text of 10^10 or more is not in E form", context);
    // Between 9999999999 and 10^10 neither check applies, so either shape passes there.
    if (magnitude < 9999999999.0L) require(!isScientific, "grouped text below 10^10 is in E form", context);
    if (isScientific) require(scientificExponent(text) >= 10, "grouped text uses E for a small value", context);

    // Half a unit of the last kept digit: ten significant digits, but never
    // finer than ten decimals.
    const long double unit = std::max(1e-9L * magnitude, 1e-10L);
    const long double back = oracle::readWrittenNumber(text);
    // The unit is a billionth of the magnitude but never below 1e-10; e.g. magnitude 0.001 gives
    // max(1e-12, 1e-10) = 1e-10, a tolerance of about 5e-11.
    require(std::fabs(back - v) <= 0.5000001L * unit + 1e-17L * magnitude + 2 * LDBL_TRUE_MIN,
            "grouped text is not the value rounded to its kept digits", context);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Only texts parseReal accepts are checked; any other input ends the run at once.
    const auto value = core::parseReal(text);
    if (!value) return 0;
    const std::string where(text);
    checkGeneral(*value, where);
    checkGrouped(*value, where);

    // The ticks format values stored as doubles.
    const double stored = static_cast<double>(*value);
    // Both formats are checked a second time on the value as a double, and only when that double
    // is finite.
    if (std::isfinite(stored)) {
        checkGeneral(stored, where + " (as double)");
        checkGrouped(stored, where + " (as double)");
    }
    return 0;
}
