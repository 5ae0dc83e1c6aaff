// parseReal on arbitrary bytes: it accepts exactly the field grammar, and
// the value it gives is the decimal's value, correctly rounded for the
// texts a user can type (up to 19 significant digits, decimal exponent
// within ±27) and within a few units in the last place for the rest.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/numbertext.h"
#include "fuzz/host_value.h"
#include "fuzz/oracle.h"

namespace {

// Decimal magnitude order of the text's value: it lies in [10^(o-1), 10^o).
long orderOf(const oracle::RealText& r) { return static_cast<long>(r.digits.size()) + r.exponent10; }

// The largest extended value is about 1.19 × 10^4932. The whole number of
// all digits is built before scaling, so a text of more digits than that
// overflows even when its scaled value would fit.
constexpr long kFitsOrder = 4932;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = core::parseReal(text);
    const std::optional<long double> got =
        parsed ? std::optional<long double>(fuzzhost::hostValue(*parsed)) : std::nullopt;
    const auto form = oracle::readRealText(text);

    if (!form) {
        oracle::require(!got, "parseReal accepted a text outside the grammar", text);
        return 0;
    }

    // A text of zero digits (or zeros only) is zero whatever its exponent.
    const long length = static_cast<long>(form->digits.size());
    const long order = length == 0 ? 0 : orderOf(*form);
    if (!got) {
        // Failure is only allowed when the value, or the whole number of its
        // digits, does not fit the working format.
        oracle::require(order > kFitsOrder || length > kFitsOrder, "parseReal refused a number in range", text);
        return 0;
    }
    oracle::require(std::isfinite(*got), "parseReal gave a value that is not finite", text);
    oracle::require(order <= kFitsOrder + 1 && length <= kFitsOrder + 1,
                    "parseReal accepted a value beyond the working range", text);
    oracle::require(std::signbit(*got) == form->negative, "parseReal applied the wrong sign", text);

    const long double expected = oracle::referenceMagnitude(*form);
    const long double magnitude = std::fabs(*got);
    if (form->digits.size() <= 19 && std::labs(form->exponent10) <= 27) {
        oracle::require(magnitude == expected, "parseReal not correctly rounded", text);
        return 0;
    }
    if (!std::isfinite(expected)) return 0;  // rounds past the largest value; either side is fine

    // Beyond 19 digits every digit adds up to two roundings, and every
    // scaling step by up to 10^31 one more, plus the inexact 10^28..10^31.
    const long beyond = length > 19 ? length - 19 : 0;
    const long steps = std::labs(form->exponent10) / 31 + 1;
    const long double ulp = std::ldexp(1.0L, -63);
    const long double relative =
        (2.0L * static_cast<long double>(beyond) + 2.0L * static_cast<long double>(steps) + 2.0L) * ulp;
    const long double absolute = expected < LDBL_MIN * 1e32L ? 4.0L * LDBL_TRUE_MIN : 0.0L;
    oracle::require(std::fabs(magnitude - expected) <= relative * expected + absolute,
                    "parseReal too far from the decimal value", text);
    return 0;
}
