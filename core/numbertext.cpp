#include "core/numbertext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace core {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// 10^0 .. 10^31 as the nearest working-precision values (exact up to 10^27).
constexpr std::array<Extended, 32> kPowersOfTen = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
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

// A positive value written as 0.d1 d2 ... dn × 10^exponent.
struct DecimalDigits {
    static constexpr int kExpansion = 18;
    std::array<char, kExpansion> digit{};
    int count = 0;
    int exponent = 0;
};

// The 18-significant-digit expansion of a positive finite value, correctly
// rounded to nearest.
DecimalDigits expand(Extended magnitude) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);  // d.ddddddddddddddddde±x
    DecimalDigits d;
    d.digit[0] = buffer[0];
    for (int i = 1; i < DecimalDigits::kExpansion; ++i) d.digit[static_cast<std::size_t>(i)] = buffer[i + 1];
    d.count = DecimalDigits::kExpansion;
    int exponent = 0;
    std::from_chars(buffer + DecimalDigits::kExpansion + 3, buffer + sizeof buffer, exponent);
    if (buffer[DecimalDigits::kExpansion + 2] == '-') exponent = -exponent;
    d.exponent = exponent + 1;
    return d;
}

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
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

}  // namespace

bool isFilled(std::string_view text) {
    return !(text.empty() || text == "0" || text == "0," || text == ",0" || text == ",");
}

std::optional<Extended> parseReal(std::string_view text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') ++i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    Extended whole = 0;
    bool consumed = false;
    long fractionDigits = 0;
    for (; i < n && isDigit(text[i]); ++i, consumed = true) whole = whole * 10 + (text[i] - '0');
    if (i < n && text[i] == ',') {
        consumed = true;
        for (++i; i < n && isDigit(text[i]); ++i, ++fractionDigits) whole = whole * 10 + (text[i] - '0');
    }
    if (!consumed) return std::nullopt;

    long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        // Stops at 500: any digit still left over makes the text fail below.
        for (; i < n && isDigit(text[i]) && exponent < 500; ++i) exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent) exponent = -exponent;
    }

    while (i < n && text[i] == ' ') ++i;
    if (i != n) return std::nullopt;

    Extended value = scaleByPowerOfTen(whole, exponent - fractionDigits);
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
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
    if (!std::isfinite(value)) return nonFiniteText(value);
    if (value == 0) return "0";

    std::string out;
    // Whole numbers of up to 15 digits are their own digits; every count,
    // maximum and ohm value the ticks write takes this path.
    if (std::fabs(value) < 1e15L && value == std::trunc(value)) {
        appendInteger(out, static_cast<long long>(value));
        return out;
    }

    DecimalDigits d = expand(std::fabs(value));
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
    if (!std::isfinite(value)) return nonFiniteText(value);
    if (value == 0) return kZero;

    DecimalDigits d = expand(std::fabs(value));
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
