#include "cli/windowtexts.h"

#include "core/calculator.h"

namespace cli {

namespace {

std::string warningAfterCheck(const char* ledVoltage) {
    core::CalculatorFields f;
    f.bsSkinCheckRadioBox1 = true;
    f.LEDU = ledVoltage;
    f.Gerilim = "1";
    core::checkTick(f);
    return f.uyari;
}

}  // namespace

const std::string& pleaseFillText() {
    static const std::string text = warningAfterCheck("");  // a voltage not given
    return text;
}

const std::string& invalidValuesText() {
    static const std::string text = warningAfterCheck("00");  // a voltage of zero
    return text;
}

}  // namespace cli
