#include "core/plainnumber.h"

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
    const double d = static_cast<double>(*value);
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

}  // namespace core
