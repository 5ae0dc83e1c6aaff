#include "core/numbertext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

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

// The parts of an x87 extended value: a 64-bit significand with an explicit
// integer bit and a 15-bit biased exponent, read from its bytes.
// Working on these with integer operations avoids switching the x87
// rounding mode (std::trunc, conversions to integers), which on some
// machines costs more than everything else in a tick.
struct ExtendedBits {
    std::uint64_t significand;
    int biasedExponent;
};

ExtendedBits bitsOf(Extended value) {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8, sizeof signAndExponent);
    return {significand, signAndExponent & 0x7fff};
}

// The magnitude of a whole number below 2^63, or nullopt when the value has
// a fraction or is larger.
std::optional<std::uint64_t> wholeMagnitude(Extended value) {
    const ExtendedBits bits = bitsOf(value);
    if (bits.significand == 0) return 0;
    const int e = bits.biasedExponent - 16383;  // value = significand × 2^(e - 63)
    if (e < 0 || e > 62 || (bits.significand >> 63) == 0) return std::nullopt;
    if (bits.significand << (e + 1) != 0) return std::nullopt;  // fraction bits
    return bits.significand >> (63 - e);
}

// A positive value written as 0.d1 d2 ... dn × 10^exponent.
struct DecimalDigits {
    static constexpr int kExpansion = 18;
    std::array<char, kExpansion> digit{};
    int count = 0;
    int exponent = 0;
};

__extension__ typedef unsigned __int128 Uint128;

// Exact 18-digit expansion from the bits of the value, for the range the
// calculator's results live in (2^-57 up to about 2^124); false elsewhere.
// The x87 format keeps a 64-bit significand with an explicit integer bit,
// so the value is m × 2^e with both read straight from its bytes.
bool expandExactly(Extended magnitude, DecimalDigits& d) {
    constexpr int kDigits = DecimalDigits::kExpansion;
    const ExtendedBits bits = bitsOf(magnitude);
    const std::uint64_t m = bits.significand;
    if (bits.biasedExponent == 0 || (m >> 63) == 0) return false;  // zero, subnormal or not normalised
    const int e = bits.biasedExponent - 16383 - 63;
    if (e > 60 || e < -120) return false;

    const int k = e < 0 ? -e : 0;  // bits of fraction
    const Uint128 whole = e >= 0 ? static_cast<Uint128>(m) << e : static_cast<Uint128>(m) >> k;
    const Uint128 mask = k ? (static_cast<Uint128>(1) << k) - 1 : 0;
    Uint128 fraction = k ? static_cast<Uint128>(m) & mask : 0;

    // The integer part's digits: at most 38, split at 10^19.
    char digits[48];
    int n = 0;
    if (whole != 0) {
        constexpr std::uint64_t kTen19 = 10000000000000000000ULL;
        if (whole >> 64 == 0) {
            n = static_cast<int>(std::to_chars(digits, digits + 20, static_cast<std::uint64_t>(whole)).ptr - digits);
        } else {
            const auto high = static_cast<std::uint64_t>(whole / kTen19);
            const auto low = static_cast<std::uint64_t>(whole % kTen19);
            n = static_cast<int>(std::to_chars(digits, digits + 20, high).ptr - digits);
            char lowDigits[20];
            const int lowCount = static_cast<int>(std::to_chars(lowDigits, lowDigits + 20, low).ptr - lowDigits);
            std::memset(digits + n, '0', static_cast<std::size_t>(19 - lowCount));
            std::memcpy(digits + n + 19 - lowCount, lowDigits, static_cast<std::size_t>(lowCount));
            n += 19;
        }
    }

    int exponent = n;
    bool roundUp = false;
    if (n > kDigits) {
        // Rounded on the integer digits beyond the 18th, half to even.
        int firstNonZero = kDigits + 1;
        while (firstNonZero < n && digits[firstNonZero] == '0') ++firstNonZero;
        const bool beyondHalf = firstNonZero < n || fraction != 0;
        roundUp = digits[kDigits] > '5' || (digits[kDigits] == '5' && (beyondHalf || (digits[kDigits - 1] - '0') % 2));
    } else {
        // Fraction digits until 18 significant ones; leading zeros count
        // only in the exponent.
        while (n < kDigits) {
            fraction *= 10;
            const char digit = static_cast<char>('0' + static_cast<int>(fraction >> k));
            fraction &= mask;
            if (n == 0 && digit == '0') {
                --exponent;
                continue;
            }
            digits[n++] = digit;
        }
        if (k > 0) {
            const Uint128 half = static_cast<Uint128>(1) << (k - 1);
            roundUp = fraction > half || (fraction == half && (digits[kDigits - 1] - '0') % 2);
        }
    }

    if (roundUp) {
        int i = kDigits - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i < 0) {
            digits[0] = '1';
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    std::memcpy(d.digit.data(), digits, kDigits);
    d.count = kDigits;
    d.exponent = exponent;
    return true;
}

// The 18-significant-digit expansion of a positive finite value, correctly
// rounded to nearest.
DecimalDigits expand(Extended magnitude) {
    DecimalDigits d;
    if (expandExactly(magnitude, d)) return d;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);  // d.ddddddddddddddddde±x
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
    if (std::fabs(value) < 1e15L) {
        if (const auto whole = wholeMagnitude(value)) {
            if (value < 0) out += '-';
            appendInteger(out, static_cast<long long>(*whole));
            return out;
        }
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
