#include "core/plainnumber.h"

#include "core/exact.h"

#include <cmath>
#include <string>

namespace core {

std::optional<double> plainNumber(std::string_view fieldText, int powerOfTen) {
    std::string ungrouped;
    for (char c : fieldText)
        if (c != '.') ungrouped.push_back(c);
    const auto value = exact::parse(ungrouped);
    if (!value) return std::nullopt;
    const double d = exact::toDouble(powerOfTen == 0 ? *value : *value * exact::powerOfTen(powerOfTen));
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

double scaledDecimal(double value, int powerOfTen) {
    return exact::toDouble(exact::decimalOf(value) * exact::powerOfTen(powerOfTen));
}

}  // namespace core
