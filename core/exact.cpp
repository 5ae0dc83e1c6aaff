#include "core/exact.h"

#include "core/numberscan.h"

#include <array>
#include <charconv>
#include <cmath>

namespace core::exact {

namespace {

// 10^k as a whole number; the first powers are made once, the rest
// (only from pasted exponents) when asked for.
Integer tenTo(unsigned k) {
    static const std::array<Integer, 64> kPowers = [] {
        std::array<Integer, 64> powers;
        powers[0] = 1;
        for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
        return powers;
    }();
    if (k < kPowers.size()) return kPowers[k];
    return boost::multiprecision::pow(Integer(10), k);
}

// p / q >= 10^k for p, q > 0.
bool atLeastTenTo(const Integer& p, const Integer& q, int k) {
    return k >= 0 ? p >= q * tenTo(unsigned(k)) : p * tenTo(unsigned(-k)) >= q;
}

}  // namespace

std::optional<Rational> parse(std::string_view text) {
    // The digits on both sides of the comma as one whole number; leading
    // zeros go, as a text that starts with 0 would be read as octal.
    std::string digits;
    internal::NumberParts parts;
    const auto keep = [&digits](int digit) {
        if (digit != 0 || !digits.empty()) digits += char('0' + digit);
    };
    if (!internal::scanNumber(text, parts, keep)) return std::nullopt;
    Integer whole = digits.empty() ? Integer(0) : Integer(digits);
    if (parts.negative) whole = -whole;
    const long scale = parts.exponent - parts.fractionDigits;
    if (scale >= 0) return Rational(whole * tenTo(unsigned(scale)));
    return Rational(whole, tenTo(unsigned(-scale)));
}

Rational decimalOf(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    for (char& c : text)
        if (c == '.') c = ',';
    return parse(text).value_or(Rational(0));
}

Rational powerOfTen(int exponent) {
    return exponent >= 0 ? Rational(tenTo(unsigned(exponent))) : Rational(Integer(1), tenTo(unsigned(-exponent)));
}

double toDouble(const Rational& value) {
    using boost::multiprecision::msb;
    if (value == 0) return 0;
    const bool negative = value < 0;
    Integer p = boost::multiprecision::numerator(value);
    if (negative) p = -p;
    Integer q = boost::multiprecision::denominator(value);
    // A quotient of 55 or 56 bits, and whether anything is left over.
    const long shift = 55 - (long(msb(p)) - long(msb(q)));
    if (shift >= 0)
        p <<= shift;
    else
        q <<= -shift;
    Integer quotient, remainder;
    boost::multiprecision::divide_qr(p, q, quotient, remainder);
    const long top = long(msb(quotient));
    // A double keeps 53 bits, fewer below 2^-1022.
    const long valueExponent = top - shift;
    long keep = 53;
    if (valueExponent < -1022) keep -= -1022 - valueExponent;
    // Below half the smallest subnormal nothing is kept; from half of it up
    // (keep 0) the rounding below decides between zero and that subnormal.
    if (keep < 0) return negative ? -0.0 : 0.0;
    const long drop = top + 1 - keep;
    Integer kept = quotient >> drop;
    const Integer dropped = quotient - (kept << drop);
    const Integer half = Integer(1) << (drop - 1);
    if (dropped > half || (dropped == half && (remainder != 0 || (kept & 1) != 0))) ++kept;
    const double magnitude = std::ldexp(kept.convert_to<double>(), int(drop - shift));
    return negative ? -magnitude : magnitude;
}

SignificantDigits significantDigits(const Rational& value, int digits) {
    const Integer& p = boost::multiprecision::numerator(value);
    const Integer& q = boost::multiprecision::denominator(value);
    // The power of ten of the first digit: estimated from the bit lengths,
    // then settled exactly.
    const long bits = long(boost::multiprecision::msb(p)) - long(boost::multiprecision::msb(q));
    int exponent = int(std::floor(double(bits) * 0.30102999566398120));
    while (atLeastTenTo(p, q, exponent + 1)) ++exponent;
    while (!atLeastTenTo(p, q, exponent)) --exponent;
    // floor(value × 10^shift + 1/2) = floor((2p × 10^shift + q) / 2q).
    const int shift = digits - 1 - exponent;
    Integer numerator = 2 * p, denominator = 2 * q;
    if (shift >= 0)
        numerator *= tenTo(unsigned(shift));
    else
        denominator *= tenTo(unsigned(-shift));
    Integer rounded = (numerator + denominator / 2) / denominator;
    if (rounded == tenTo(unsigned(digits))) {  // 9,996 -> 10,0
        rounded = tenTo(unsigned(digits - 1));
        ++exponent;
    }
    return {rounded.str(), exponent};
}

}  // namespace core::exact
