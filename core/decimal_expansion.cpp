#include "core/decimal_expansion.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/extended_fields.h"

namespace core::internal {
namespace {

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
    const ExtendedFields bits = fieldsOf(magnitude);
    const std::uint64_t m = bits.significand;
    if (bits.biasedExponent() == 0 || (m & kIntegerBit) == 0) return false;  // zero, subnormal or not normalised
    const int e = bits.exponent();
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

}  // namespace

// Exact 18-digit expansion of significand × 2^binaryExponent (significand
// not zero) for the whole range of the format, with plain big-number
// arithmetic: the value is a whole number when the exponent is not
// negative, and significand × 5^k × 10^-k for an exponent of -k. Up to a
// few milliseconds at the ends of the range, which only pasted text reaches.
DecimalDigits expandBigNumber(std::uint64_t significand, int binaryExponent) {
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
    DecimalDigits d;
    d.path = ExpansionPath::BigNumber;
    roundDigits(digits, decimalExponent, d);
    return d;
}

DecimalDigits expand(Extended magnitude) {
    DecimalDigits d;
#if LEDCALC_HAS_INT128
    if (expandExactly(magnitude, d)) {
        d.path = ExpansionPath::Exact;
        return d;
    }
#endif
    // Everything else by big-number arithmetic from the bits, also where
    // the C library could convert a long double: its conversion writes the
    // decimal point of the locale the program runs in (two bytes in some),
    // and the texts must not depend on it.
    const ExtendedFields bits = fieldsOf(magnitude);
    d = expandBigNumber(bits.significand, bits.exponent());
    return d;
}

}  // namespace core::internal
