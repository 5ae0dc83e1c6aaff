#include "core/numbertext.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "core/decimal_expansion.h"
#include "core/extended_fields.h"
#include "core/numberscan.h"

namespace core {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// 10^0 .. 10^31 as the nearest working-precision values. Up to 10^27 the
// powers are exact, so each product of the first loop is exact too; every
// higher one is a single rounding of an exact product.
constexpr std::array<Extended, 32> kPowersOfTen = [] {
    std::array<Extended, 32> powers{};
    Extended power = 1;
    for (std::size_t k = 0; k <= 27; ++k, power *= 10) powers[k] = power;
    for (std::size_t k = 28; k < powers.size(); ++k) powers[k] = powers[27] * powers[k - 27];
    return powers;
}();
constexpr int kMaxSingleStep = 31;

// Scales by 10^k with one multiplication or division while |k| <= 31; longer
// exponents (only from pasted text) go in steps of 10^31, which keeps every
// intermediate finite until the value itself leaves the format.
Extended scaleByPowerOfTen(Extended value, long k) {
    if (k >= 0) {
        for (; k > kMaxSingleStep; k -= kMaxSingleStep) value *= kPowersOfTen[kMaxSingleStep];
        return value * kPowersOfTen[static_cast<std::size_t>(k)];
    }
    for (k = -k; k > kMaxSingleStep; k -= kMaxSingleStep) value /= kPowersOfTen[kMaxSingleStep];
    return value / kPowersOfTen[static_cast<std::size_t>(k)];
}

using internal::DecimalDigits;
using internal::expand;
using internal::fieldsOf;

// Keeps the first `keep` digits (0 or more), rounding half up on the next
// one. A carry out of the first digit leaves "1" one decade higher. Trailing
// zeros are dropped, so count is 0 when everything was rounded away.
void roundHalfUp(DecimalDigits& d, int keep) {
    if (keep < d.count) {
        const bool up = d.digit[static_cast<std::size_t>(keep)] >= '5';
        d.count = keep;
        if (up) {
            int i = keep - 1;
            while (i >= 0 && d.digit[static_cast<std::size_t>(i)] == '9') --i;
            if (i < 0) {
                d.digit[0] = '1';
                d.count = 1;
                ++d.exponent;
            } else {
                ++d.digit[static_cast<std::size_t>(i)];
                d.count = i + 1;
            }
        }
    }
    while (d.count > 0 && d.digit[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
}

void appendInteger(std::string& out, long long value) {
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

// d1[,d2...dk]E[-]n with n = exponent - 1.
void appendScientific(std::string& out, const DecimalDigits& d) {
    out += d.digit[0];
    if (d.count > 1) {
        out += ',';
        out.append(d.digit.data() + 1, static_cast<std::size_t>(d.count - 1));
    }
    out += 'E';
    appendInteger(out, d.exponent - 1);
}

std::string nonFiniteText(Extended value) {
    if (internal::isNaN(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

}  // namespace

bool isFilled(std::string_view text) {
    return !(text.empty() || text == "0" || text == "0," || text == ",0" || text == ",");
}

std::optional<Extended> parseReal(std::string_view text) {
    // The digits on both sides of the comma as one whole number, scaled
    // once by the exponent less the fraction's digits.
    Extended whole = 0;
    internal::NumberParts parts;
    if (!internal::scanNumber(text, parts, [&whole](int digit) { whole = whole * 10 + digit; })) return std::nullopt;
    Extended value = scaleByPowerOfTen(whole, parts.exponent - parts.fractionDigits);
    if (!internal::isFinite(value)) return std::nullopt;
    return parts.negative ? -value : value;
}

std::optional<double> toFiniteDouble(Extended value) {
    // Half a unit of the last place above the largest double; the tie there
    // rounds to the even infinity.
    static_assert(DBL_MAX_EXP - DBL_MANT_DIG - 1 == 970);
    constexpr Extended kLimit = static_cast<Extended>(DBL_MAX) + static_cast<Extended>(0x1p970);
    if (!(internal::magnitude(value) < kLimit)) return std::nullopt;
    return static_cast<double>(value);
}

std::optional<double> parseFiniteDouble(std::string_view text) {
    const auto value = parseReal(text);
    if (!value) return std::nullopt;
    return toFiniteDouble(*value);
}

std::optional<std::int32_t> parseInteger(std::string_view text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') ++i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == n) return std::nullopt;

    constexpr long long kLimit = 2147483648LL;  // magnitude of the most negative value
    long long magnitude = 0;
    for (; i < n; ++i) {
        if (!isDigit(text[i])) return std::nullopt;
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > kLimit) return std::nullopt;
    }
    if (!negative && magnitude == kLimit) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string generalNumberText(Extended value) {
    if (!internal::isFinite(value)) return nonFiniteText(value);
    if (value == 0) return "0";

    std::string out;
    // Whole numbers of up to 15 digits are their own digits; every count,
    // maximum and ohm value the ticks write takes this path.
    if (internal::magnitude(value) < Extended(1e15)) {
        if (const auto whole = internal::wholeMagnitude(fieldsOf(value))) {
            if (value < 0) out += '-';
            appendInteger(out, static_cast<long long>(*whole));
            return out;
        }
    }

    DecimalDigits d = expand(internal::magnitude(value));
    roundHalfUp(d, 15);
    if (value < 0) out += '-';
    const int e = d.exponent;
    if (e > 15 || e < -3) {
        appendScientific(out, d);
    } else if (e >= 1) {
        const int integerDigits = std::min(e, d.count);
        out.append(d.digit.data(), static_cast<std::size_t>(integerDigits));
        out.append(static_cast<std::size_t>(e - integerDigits), '0');
        if (d.count > e) {
            out += ',';
            out.append(d.digit.data() + e, static_cast<std::size_t>(d.count - e));
        }
    } else {
        out += "0,";
        out.append(static_cast<std::size_t>(-e), '0');
        out.append(d.digit.data(), static_cast<std::size_t>(d.count));
    }
    return out;
}

std::string groupedFixedText(Extended value) {
    constexpr int kDecimals = 10;
    static const std::string kZero = "0,0000000000";
    if (!internal::isFinite(value)) return nonFiniteText(value);
    if (value == 0) return kZero;

    DecimalDigits d = expand(internal::magnitude(value));
    const int keep = d.exponent + kDecimals;
    if (keep < 0) return kZero;
    roundHalfUp(d, std::min(kDecimals, keep));
    if (d.count == 0) return kZero;

    std::string out;
    if (value < 0) out += '-';
    const int e = d.exponent;
    if (e > kDecimals) {
        appendScientific(out, d);
        return out;
    }

    auto digitAt = [&d](int i) { return i < d.count ? d.digit[static_cast<std::size_t>(i)] : '0'; };
    if (e <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < e; ++i) {
            if (i > 0 && (e - i) % 3 == 0) out += '.';
            out += digitAt(i);
        }
    }
    out += ',';
    int written = 0;
    for (; written < -e; ++written) out += '0';
    for (int i = std::max(e, 0); written < kDecimals; ++i, ++written) out += digitAt(i);
    return out;
}

std::string TrimTrailingZeros(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::string(text);
    std::size_t end = text.size();
    while (end > comma + 1 && text[end - 1] == '0') --end;
    if (end == comma + 1) end = comma;
    return std::string(text.substr(0, end));
}

}  // namespace core
