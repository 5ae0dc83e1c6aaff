#include "core/numbertext.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/extended_fields.h"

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

using internal::fieldsOf;

// The magnitude of a whole number below 2^63, or nullopt when the value has
// a fraction or is larger.
std::optional<std::uint64_t> wholeMagnitude(Extended value) {
    const internal::ExtendedFields bits = fieldsOf(value);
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

// Stores 18 digits and their exponent, one unit of the last digit higher
// when roundUp; a carry out of the first digit leaves "1" one decade higher.
void storeExpansion(char* digits, int exponent, bool roundUp, DecimalDigits& d) {
    constexpr int kDigits = DecimalDigits::kExpansion;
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
}

#if LEDCALC_HAS_INT128
__extension__ typedef unsigned __int128 Uint128;

// Exact 18-digit expansion from the bits of the value, for the range the
// calculator's results live in (2^-57 up to about 2^124); false elsewhere.
// The x87 format keeps a 64-bit significand with an explicit integer bit,
// so the value is m × 2^e with both read straight from its bytes.
bool expandExactly(Extended magnitude, DecimalDigits& d) {
    constexpr int kDigits = DecimalDigits::kExpansion;
    const internal::ExtendedFields bits = fieldsOf(magnitude);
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

    storeExpansion(digits, exponent, roundUp, d);
    return true;
}

#endif  // LEDCALC_HAS_INT128

// Rounds the decimal digits of a whole number to 18 significant ones, half
// to even, into d; the value is digits × 10^decimalExponent.
void roundDigits(std::string_view digits, int decimalExponent, DecimalDigits& d) {
    constexpr int kDigits = DecimalDigits::kExpansion;
    const int n = static_cast<int>(digits.size());
    char kept[kDigits];
    std::memset(kept, '0', sizeof kept);
    std::memcpy(kept, digits.data(), static_cast<std::size_t>(std::min(n, kDigits)));
    bool roundUp = false;
    if (n > kDigits) {
        const char next = digits[kDigits];
        const bool beyondHalf = digits.find_first_not_of('0', kDigits + 1) != std::string_view::npos;
        roundUp = next > '5' || (next == '5' && (beyondHalf || (kept[kDigits - 1] - '0') % 2));
    }
    storeExpansion(kept, n + decimalExponent, roundUp, d);
}

// Exact 18-digit expansion of significand × 2^binaryExponent (significand
// not zero) for the whole range of the format, with plain big-number
// arithmetic: the value is a whole number when the exponent is not
// negative, and significand × 5^k × 10^-k for an exponent of -k. Up to a
// few milliseconds at the ends of the range, which only pasted text reaches.
[[maybe_unused]] void expandAnyExactly(std::uint64_t significand, int binaryExponent, DecimalDigits& d) {
    std::vector<std::uint32_t> limbs = {static_cast<std::uint32_t>(significand),
                                        static_cast<std::uint32_t>(significand >> 32)};  // lowest first
    auto multiplyBy = [&limbs](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t p = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(p);
            carry = p >> 32;
        }
        if (carry) limbs.push_back(static_cast<std::uint32_t>(carry));
    };
    int decimalExponent = 0;
    if (binaryExponent >= 0) {
        int k = binaryExponent;
        for (; k >= 31; k -= 31) multiplyBy(1U << 31);
        if (k > 0) multiplyBy(1U << k);
    } else {
        constexpr std::uint32_t kFiveTo13 = 1220703125;
        int k = -binaryExponent;
        decimalExponent = binaryExponent;
        for (; k >= 13; k -= 13) multiplyBy(kFiveTo13);
        std::uint32_t rest = 1;
        for (; k > 0; --k) rest *= 5;
        multiplyBy(rest);
    }
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();

    // Nine decimal digits at a time, from the lowest.
    std::vector<std::uint32_t> groups;
    while (!limbs.empty()) {
        std::uint64_t remainder = 0;
        for (std::size_t i = limbs.size(); i-- > 0;) {
            const std::uint64_t current = (remainder << 32) | limbs[i];
            limbs[i] = static_cast<std::uint32_t>(current / 1000000000);
            remainder = current % 1000000000;
        }
        groups.push_back(static_cast<std::uint32_t>(remainder));
        while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
    }
    std::string digits;
    char buffer[16];
    digits.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, groups.back()).ptr);
    for (std::size_t i = groups.size() - 1; i-- > 0;) {
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, groups[i]).ptr;
        digits.append(static_cast<std::size_t>(9 - (end - buffer)), '0');
        digits.append(buffer, end);
    }
    roundDigits(digits, decimalExponent, d);
}

// The 18-significant-digit expansion of a positive finite value, correctly
// rounded to nearest.
DecimalDigits expand(Extended magnitude) {
    DecimalDigits d;
#if LEDCALC_HAS_INT128
    if (expandExactly(magnitude, d)) return d;
#endif
#if LEDCALC_X87_EXTENDED
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);  // d.ddddddddddddddddde±x
    d.digit[0] = buffer[0];
    for (int i = 1; i < DecimalDigits::kExpansion; ++i) d.digit[static_cast<std::size_t>(i)] = buffer[i + 1];
    d.count = DecimalDigits::kExpansion;
    int exponent = 0;
    std::from_chars(buffer + DecimalDigits::kExpansion + 3, buffer + sizeof buffer, exponent);
    if (buffer[DecimalDigits::kExpansion + 2] == '-') exponent = -exponent;
    d.exponent = exponent + 1;
#else
    const internal::ExtendedFields bits = fieldsOf(magnitude);
    expandAnyExactly(bits.significand, std::max(bits.biasedExponent, 1) - 16383 - 63, d);
#endif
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
    if (internal::isNaN(value)) return "NAN";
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
    if (!internal::isFinite(value)) return std::nullopt;
    return negative ? -value : value;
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
        if (const auto whole = wholeMagnitude(value)) {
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
