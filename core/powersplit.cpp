#include "core/powersplit.h"

namespace core {

PowerSplit powerSplit(double ohms, const Circuit& circuit) {
    const OperatingPoint point = operatingPoint(ohms, circuit.supply, circuit.ledVoltage, circuit.count);
    const double ledVoltage = static_cast<double>(circuit.count) * circuit.ledVoltage;
    return {point, ledVoltage * point.current, circuit.supply * point.current, ledVoltage / circuit.supply};
}

}  // namespace core
