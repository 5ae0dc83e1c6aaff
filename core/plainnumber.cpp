#include "core/plainnumber.h"

#include "core/exact.h"
#include "core/numbertext.h"

#include <cmath>
#include <string>

namespace core {

std::optional<double> plainNumber(std::string_view fieldText) {
    std::string ungrouped;
    for (char c : fieldText)
        if (c != '.') ungrouped.push_back(c);
    const auto value = parseReal(ungrouped);
    if (!value) return std::nullopt;
    // Rounded from the working precision, a value can land on a tie between
    // two doubles and go to the one farther from the decimal (1.271,845326
    // would read as 1271.8453260000001), so the double is rounded once,
    // from the decimal's exact value. Zero keeps parse real's sign.
    const auto exactValue = exact::parse(ungrouped);
    const double d = exactValue && *exactValue != 0 ? exact::toDouble(*exactValue) : static_cast<double>(*value);
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

}  // namespace core
