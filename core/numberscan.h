// Inside the core only: the grammar of a number text, read once for both
// ways of taking its value (parse real in working precision, the exact
// figures as a fraction), so that the two never disagree on what is a
// number.
#pragma once

#include <cstddef>
#include <string_view>

namespace core::internal {

// A number text taken apart: blanks, an optional sign, digits with at most
// one decimal comma (at least one of either), an optional exponent,
// blanks. The exponent's digits are read until it reaches 500; a digit
// left over after that makes the text no number.
struct NumberParts {
    bool negative = false;
    long fractionDigits = 0;
    long exponent = 0;
};

// Scans `text`, handing every digit of the number before and after the
// comma, in order, to `digit` (a value 0 ... 9) as it goes: the callers
// build their value in the same pass. False for a text that is no number;
// `digit` may have been called by then.
template <class DigitSink>
bool scanNumber(std::string_view text, NumberParts& parts, DigitSink&& digit) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) parts.negative = text[i++] == '-';

    bool consumed = false;
    for (; i < n && isDigit(text[i]); ++i, consumed = true) digit(text[i] - '0');
    if (i < n && text[i] == ',') {
        consumed = true;
        for (++i; i < n && isDigit(text[i]); ++i, ++parts.fractionDigits) digit(text[i] - '0');
    }
    if (!consumed) return false;

    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        // Stops at 500: any digit still left over makes the text fail below.
        for (; i < n && isDigit(text[i]) && parts.exponent < 500; ++i)
            parts.exponent = parts.exponent * 10 + (text[i] - '0');
        if (negativeExponent) parts.exponent = -parts.exponent;
    }

    while (i < n && text[i] == ' ') ++i;
    return i == n;
}

}  // namespace core::internal
