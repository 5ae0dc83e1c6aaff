#include "core/plainnumber.h"

#include "core/exact.h"
#include "core/numbertext.h"

#include <cmath>
#include <string>

namespace core {

std::optional<double> plainNumber(std::string_view fieldText, int powerOfTen) {
    std::string ungrouped;
    for (char c : fieldText)
        if (c != '.') ungrouped.push_back(c);
    // The double is rounded once, from the decimal's exact value: rounded
    // from the working precision, a value can land on a tie between two
    // doubles and go to the one farther from the decimal (1.271,845326 would
    // read as 1271.8453260000001).
    const auto value = exact::parse(ungrouped);
    if (!value) return std::nullopt;
    if (*value == 0) {  // "-0" keeps its sign, as parse real reads it
        const auto zero = parseReal(ungrouped);
        return zero ? static_cast<double>(*zero) : 0.0;
    }
    const double d = exact::toDouble(powerOfTen == 0 ? *value : *value * exact::powerOfTen(powerOfTen));
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

double scaledDecimal(double value, int powerOfTen) {
    return exact::toDouble(exact::decimalOf(value) * exact::powerOfTen(powerOfTen));
}

}  // namespace core
