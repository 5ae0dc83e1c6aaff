#include "core/calculator.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/advice.h"
#include "core/extended_fields.h"
#include "core/mode.h"
#include "core/numbertext.h"
#include "core/tickarithmetic.h"
#include "core/warningtexts.h"
#include "core/x87precision.h"

namespace core {

const std::array<LedType, 8> LedTypes = {{
    {"Standart Kırmızı 5mm", 1.7, 0.03, "KIRMIZI"},
    {"Standart Amber 5mm", 3.2, 0.03, "AMBER"},
    {"Standart Turuncu 5mm", 1.7, 0.03, "TURUNCU"},
    {"Standart Sarı 5mm", 2.1, 0.03, "SARI"},
    {"Standart Yeşil 5mm", 2.2, 0.025, "YESIL"},
    {"Standart Mavi 5mm", 3.2, 0.03, "MAVİ"},
    {"Standart Beyaz 5mm", 3.2, 0.03, "BEYAZ"},
    {"Parlak Kırmızı 5mm", 2.0, 0.03, "KIRMIZI2"},
}};

const LedType* findLedType(std::string_view text) {
    for (const LedType& type : LedTypes)
        if (type.text == text) return &type;
    return nullptr;
}

namespace {

// The nine result fields.
constexpr std::array<std::string CalculatorFields::*, 9> kResults = {
    &CalculatorFields::OEdit, &CalculatorFields::KEdit,  &CalculatorFields::MEdit,
    &CalculatorFields::GEdit, &CalculatorFields::MeEdit, &CalculatorFields::MiEdit,
    &CalculatorFields::Nedit, &CalculatorFields::PEdit,  &CalculatorFields::ToEdit};

}  // namespace

namespace internal {

// R = (supply - count × LED voltage) / current: the product and the
// quotient are stored as doubles, the operations run in working precision.
std::optional<double> seriesResistance(const CalculatorFields& f) {
    const auto supply = supplyOf(f);
    const auto count = countOf(f);
    const auto ledVoltage = ledVoltageOf(f);
    const auto current = ledCurrentOf(f);
    if (!supply || !count || !ledVoltage || !current || *current == 0) return std::nullopt;
    const auto ledsVoltage = toFiniteDouble(*ledVoltage * *count);
    if (!ledsVoltage) return std::nullopt;
    return toFiniteDouble((static_cast<Extended>(*supply) - *ledsVoltage) / *current);
}

std::optional<std::int32_t> wholeOhmsOf(double resistance) {
    const double truncated = std::trunc(resistance);
    if (!(truncated >= INT32_MIN && truncated <= INT32_MAX)) return std::nullopt;
    const long long whole = static_cast<long long>(truncated) + (resistance - truncated > 0 ? 1 : 0);
    if (whole > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(whole);
}

}  // namespace internal

namespace {

// What the advice depends on: the mode and its input texts, each ended by
// a byte no text of a field holds.
std::string adviceInputsOf(const CalculatorFields& f) {
    const Mode mode = modeOf(f);
    const InputFields in = inputFieldsOf(mode);
    std::string key(1, mode == Mode::KnownValues ? 'K' : 'T');
    if (mode == Mode::LedType) key.append(f.LEdtip) += '\0';
    for (auto field : {in.supply, in.count, in.ledVoltage, in.milliamperes})
        if (field) key.append(f.*field) += '\0';
    return key;
}

// Writes the nine results of a resistance and the advice for them; false
// when the whole-ohm value falls outside the 32-bit range, and then the
// caller clears what was written. Every unit derives from the text of the
// ohm row.
bool writeResults(double resistance, CalculatorFields& f) {
    const auto whole = internal::wholeOhmsOf(resistance);
    if (!whole) return false;

    f.OEdit = generalNumberText(static_cast<Extended>(*whole));
    const auto ohmsRead = parseReal(f.OEdit);
    const auto ohms = ohmsRead ? toFiniteDouble(*ohmsRead) : std::nullopt;
    if (!ohms) return false;
    const double kilo = static_cast<double>(static_cast<Extended>(*ohms) / 1000);
    const double mega = static_cast<double>(static_cast<Extended>(kilo) / 1000);
    const double giga = static_cast<double>(static_cast<Extended>(mega) / 1000);
    f.KEdit = TrimTrailingZeros(groupedFixedText(kilo));
    f.MEdit = TrimTrailingZeros(groupedFixedText(mega));
    f.GEdit = TrimTrailingZeros(groupedFixedText(giga));
    f.ToEdit = kToleranceNote;
    if (f.OEdit != "0") {
        f.MeEdit = generalNumberText(*ohmsRead * 1000);
        f.MiEdit.assign(f.MeEdit).append("000");
        f.Nedit.assign(f.MiEdit).append("000");
        f.PEdit.assign(f.Nedit).append("000");
    } else {
        f.MeEdit = f.MiEdit = f.Nedit = f.PEdit = "0";
    }
    // The advice starts from the exact resistance the inputs give, not
    // from the whole ohms; it depends on the mode's inputs alone.
    const std::string inputs = adviceInputsOf(f);
    if (inputs != f.adviceInputs) {
        const auto advice = resistorAdvice(f);
        f.advice = advice ? adviceText(*advice, adviceWarnings(f, *advice)) : std::string();
        f.adviceInputs = inputs;
    }
    return true;
}

bool calculate(CalculatorFields& f) {
    if (modeOf(f) == Mode::None) return true;
    if (!inputsFilled(f)) {
        ClearResults(f);
        return true;
    }
    const auto resistance = internal::seriesResistance(f);
    if (!resistance || !writeResults(*resistance, f)) {
        ClearResults(f);
        return false;
    }
    return true;
}

// Runs where the check has already failed, so it must not fail itself:
// only the warning text can need memory, and without it the line is empty.
void rejectValues(CalculatorFields& f) noexcept {
    try {
        f.uyari = kInvalidValues;
    } catch (...) {
        f.uyari.clear();
    }
    f.Timer1Enabled = false;
    ClearResults(f);
}

// The most LEDs the supply can drive in series, and what follows from it.
// The quotient is rounded down in working precision, never via a double.
bool applyMaximum(CalculatorFields& f, double supply, double ledVoltage, std::string& count,
                  const std::string& entered) {
    if (ledVoltage == 0) return false;
    const Extended quotient = static_cast<Extended>(supply) / ledVoltage;
    if (!(quotient >= INT32_MIN && quotient < Extended(2147483648.0))) return false;  // NaN fails too
    // Rounded down from the fields, not with std::floor and its switch of the
    // x87 rounding mode, which on some machines costs more than the rest of
    // the check tick.
    const std::int32_t maximum = internal::roundDownToInt32(internal::fieldsOf(quotient));

    if (maximum == 0) {
        f.uyari = kNoResistor;
        f.Timer1Enabled = false;
        ClearResults(f);
        return true;
    }
    f.Timer1Enabled = true;
    const std::string maximumText = generalNumberText(maximum);
    f.uyari.assign(kMaximumBefore).append(maximumText).append(kMaximumAfter);
    if (!isFilled(count)) return true;
    // The user's own count where the window keeps it, else the field's.
    const std::string& wanted = isFilled(entered) ? entered : count;
    const auto typed = parseReal(wanted);
    if (!typed) return false;
    if (*typed > maximum)
        count = maximumText;
    else if (count != wanted)
        count = wanted;
    return true;
}

// The record of the count the user entered for the mode's count field.
std::string CalculatorFields::*enteredCountOf(Mode mode) {
    return mode == Mode::KnownValues ? &CalculatorFields::LEDsEntered : &CalculatorFields::LedssEntered;
}

bool check(CalculatorFields& f) {
    const Mode mode = modeOf(f);
    if (mode == Mode::None) return true;
    const InputFields in = inputFieldsOf(mode);
    if (!inputsFilled(f)) {
        f.uyari = kPleaseFill;
        // With known values the maximum needs only the two voltages, so it
        // replaces the request for the other fields as soon as those two
        // are there; an LED type waits for its count as well.
        if (mode == Mode::LedType || !isFilled(f.*in.ledVoltage) || !isFilled(f.*in.supply)) return true;
    }
    const auto supply = supplyOf(f);
    const auto ledVoltage = ledVoltageOf(f);
    const auto volts = ledVoltage ? toFiniteDouble(*ledVoltage) : std::nullopt;
    return supply && volts && applyMaximum(f, *supply, *volts, f.*in.count, f.*enteredCountOf(mode));
}

}  // namespace

void ClearResults(CalculatorFields& f) {
    for (auto result : kResults) (f.*result).clear();
    f.advice.clear();
    f.adviceInputs.clear();
}

// Only running out of memory can throw in here; a tick never lets it out.
bool calculationTick(CalculatorFields& f) {
    internal::ensureFullX87Precision();
    try {
        return calculate(f);
    } catch (...) {
        ClearResults(f);
        return false;
    }
}

bool checkTick(CalculatorFields& f) {
    internal::ensureFullX87Precision();
    try {
        if (check(f)) return true;
    } catch (...) {
    }
    rejectValues(f);
    return false;
}

}  // namespace core
