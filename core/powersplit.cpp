/*
 * Works out, in exact rationals, how a circuit's supply power divides between the LEDs and the
 * resistor for a chosen resistance.
 */
#include "core/powersplit.h"

#include "core/exactpoint.h"

namespace core::exact {

core::PowerSplit PowerSplit::approximate() const {
    // Each exact figure is rounded once to its nearest double.
    return {point.approximate(), toDouble(ledPower), toDouble(supplyPower), toDouble(ledShare)};
}

PowerSplit powerSplit(const Circuit& circuit, const Rational& ohms) {
    const OperatingPoint point = operatingPoint(circuit, ohms);
    const Rational leds = circuit.ledsVoltage();
    return {point, leds * point.current, circuit.supply * point.current, leds / circuit.supply};
}

}  // namespace core::exact
