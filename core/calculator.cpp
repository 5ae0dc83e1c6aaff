#include "core/calculator.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/extended_fields.h"
#include "core/numbertext.h"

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

constexpr std::string_view kPleaseFill = "Lütfen gerekli Boşlukları Doldurunuz...";
constexpr std::string_view kNoResistor = "Dirence Gerek Yok";
constexpr std::string_view kMaximumBefore = "Maksimum ";
constexpr std::string_view kMaximumAfter = " Adet Led Seri Bağlanabilir..";
constexpr std::string_view kInvalidValues = "Lütfen Geçerli Değerler Giriniz...";
constexpr std::string_view kTolerance = "J = ± % 5  Tolerans";

// Rounds a working-precision value to a double; nullopt when it would not
// be finite there. Values up to half a unit above the largest double still
// round down to it (the tie rounds to the even infinity).
std::optional<double> storeAsDouble(Extended value) {
    static const Extended kLimit =
        static_cast<Extended>(DBL_MAX) + static_cast<Extended>(std::ldexp(1.0, DBL_MAX_EXP - DBL_MANT_DIG - 1));
    if (!(internal::magnitude(value) < kLimit)) return std::nullopt;
    return static_cast<double>(value);
}

std::optional<double> parseAsDouble(std::string_view text) {
    const auto value = parseReal(text);
    if (!value) return std::nullopt;
    return storeAsDouble(*value);
}

// R = (supply - count × LED voltage) / current; the product and the
// quotient are stored as doubles, the operations run in working precision.
std::optional<double> seriesResistance(double supply, Extended ledsVoltage, double current) {
    if (current == 0) return std::nullopt;
    return storeAsDouble((static_cast<Extended>(supply) - ledsVoltage) / current);
}

std::optional<double> knownValuesResistance(const CalculatorFields& f) {
    const auto supply = parseAsDouble(f.Gerilim);
    const auto count = parseInteger(f.LEDs);
    const auto ledVoltage = parseReal(f.LEDU);  // enters the product unrounded
    const auto milliamperes = parseReal(f.LEDI);
    if (!supply || !count || !ledVoltage || !milliamperes) return std::nullopt;
    const auto ledsVoltage = storeAsDouble(*ledVoltage * *count);
    const auto current = storeAsDouble(*milliamperes / 1000);
    if (!ledsVoltage || !current) return std::nullopt;
    return seriesResistance(*supply, *ledsVoltage, *current);
}

std::optional<double> ledTypeResistance(const CalculatorFields& f) {
    const LedType* type = findLedType(f.LEdtip);
    const double voltage = type ? type->voltage : 0.0;
    const double current = type ? type->current : 0.0;
    const auto supply = parseAsDouble(f.gerilim2);
    const auto count = parseInteger(f.Ledss);
    if (!supply || !count) return std::nullopt;
    const auto ledsVoltage = storeAsDouble(static_cast<Extended>(*count) * voltage);
    if (!ledsVoltage) return std::nullopt;
    return seriesResistance(*supply, *ledsVoltage, current);
}

struct ResultTexts {
    std::string OEdit, KEdit, MEdit, GEdit, MeEdit, MiEdit, Nedit, PEdit;
};

// The nine results of a resistance; nullopt when the whole-ohm value falls
// outside the 32-bit range. Every unit derives from the text of the ohm row.
std::optional<ResultTexts> resultTexts(double resistance) {
    const double truncated = std::trunc(resistance);
    if (!(truncated >= INT32_MIN && truncated <= INT32_MAX)) return std::nullopt;
    const long long whole = static_cast<long long>(truncated) + (resistance - truncated > 0 ? 1 : 0);
    if (whole > INT32_MAX) return std::nullopt;

    ResultTexts r;
    r.OEdit = generalNumberText(static_cast<Extended>(whole));
    const auto ohmsRead = parseReal(r.OEdit);
    const auto ohms = ohmsRead ? storeAsDouble(*ohmsRead) : std::nullopt;
    if (!ohms) return std::nullopt;
    const double kilo = static_cast<double>(static_cast<Extended>(*ohms) / 1000);
    const double mega = static_cast<double>(static_cast<Extended>(kilo) / 1000);
    const double giga = static_cast<double>(static_cast<Extended>(mega) / 1000);
    r.KEdit = TrimTrailingZeros(groupedFixedText(kilo));
    r.MEdit = TrimTrailingZeros(groupedFixedText(mega));
    r.GEdit = TrimTrailingZeros(groupedFixedText(giga));
    if (r.OEdit != "0") {
        r.MeEdit = generalNumberText(*ohmsRead * 1000);
        r.MiEdit = r.MeEdit + "000";
        r.Nedit = r.MiEdit + "000";
        r.PEdit = r.Nedit + "000";
    } else {
        r.MeEdit = r.MiEdit = r.Nedit = r.PEdit = "0";
    }
    return r;
}

bool calculate(CalculatorFields& f) {
    std::optional<double> resistance;
    if (f.bsSkinCheckRadioBox1) {
        if (!isFilled(f.LEDI) || !isFilled(f.LEDU) || !isFilled(f.LEDs) || !isFilled(f.Gerilim)) {
            ClearResults(f);
            return true;
        }
        resistance = knownValuesResistance(f);
    } else if (f.bsSkinCheckRadioBox2) {
        if (!isFilled(f.Ledss) || !isFilled(f.gerilim2)) {
            ClearResults(f);
            return true;
        }
        resistance = ledTypeResistance(f);
    } else {
        return true;
    }

    auto results = resistance ? resultTexts(*resistance) : std::nullopt;
    if (!results) {
        ClearResults(f);
        return false;
    }
    f.OEdit = std::move(results->OEdit);
    f.KEdit = std::move(results->KEdit);
    f.MEdit = std::move(results->MEdit);
    f.GEdit = std::move(results->GEdit);
    f.ToEdit = kTolerance;
    f.MeEdit = std::move(results->MeEdit);
    f.MiEdit = std::move(results->MiEdit);
    f.Nedit = std::move(results->Nedit);
    f.PEdit = std::move(results->PEdit);
    return true;
}

// Rounds a value in [-2^31, 2^31) down to a whole number, from the fields
// of its x87 format (64-bit significand with an explicit integer bit). This
// avoids std::floor's switch of the x87 rounding mode, which on some
// machines costs more than the rest of the check tick.
std::int32_t roundDownToInt32(Extended value) {
    const internal::ExtendedFields bits = internal::fieldsOf(value);
    if (bits.significand == 0) return 0;
    const int e = bits.biasedExponent - 16383;  // value = significand × 2^(e - 63)
    if (e < 0) return bits.negative ? -1 : 0;   // 0 < |value| < 1
    const auto whole = static_cast<long long>(bits.significand >> (63 - e));
    const bool fraction = (bits.significand << (e + 1)) != 0;
    return static_cast<std::int32_t>(bits.negative ? -whole - (fraction ? 1 : 0) : whole);
}

void rejectValues(CalculatorFields& f) {
    f.uyari = kInvalidValues;
    f.Timer1Enabled = false;
    ClearResults(f);
}

// The most LEDs the supply can drive in series, and what follows from it.
// The quotient is rounded down in working precision, never via a double.
bool applyMaximum(CalculatorFields& f, double supply, double ledVoltage, std::string& count) {
    if (ledVoltage == 0) return false;
    const Extended quotient = static_cast<Extended>(supply) / ledVoltage;
    if (!(quotient >= INT32_MIN && quotient < Extended(2147483648.0))) return false;  // NaN fails too
    const std::int32_t maximum = roundDownToInt32(quotient);

    if (maximum == 0) {
        f.uyari = kNoResistor;
        f.Timer1Enabled = false;
        ClearResults(f);
        return true;
    }
    f.Timer1Enabled = true;
    const std::string maximumText = generalNumberText(maximum);
    f.uyari.assign(kMaximumBefore).append(maximumText).append(kMaximumAfter);
    if (isFilled(count)) {
        const auto typed = parseReal(count);
        if (!typed) return false;
        if (*typed > maximum) count = maximumText;
    }
    return true;
}

bool check(CalculatorFields& f) {
    if (f.bsSkinCheckRadioBox1) {
        if (!isFilled(f.LEDI) || !isFilled(f.LEDU) || !isFilled(f.LEDs) || !isFilled(f.Gerilim))
            f.uyari = kPleaseFill;
        if (!isFilled(f.LEDU) || !isFilled(f.Gerilim)) return true;
        const auto supply = parseAsDouble(f.Gerilim);
        const auto ledVoltage = parseAsDouble(f.LEDU);
        return supply && ledVoltage && applyMaximum(f, *supply, *ledVoltage, f.LEDs);
    }
    if (f.bsSkinCheckRadioBox2) {
        if (!isFilled(f.Ledss) || !isFilled(f.gerilim2)) {
            f.uyari = kPleaseFill;
            return true;
        }
        const LedType* type = findLedType(f.LEdtip);
        const auto supply = parseAsDouble(f.gerilim2);
        return type && supply && applyMaximum(f, *supply, type->voltage, f.Ledss);
    }
    return true;
}

}  // namespace

void ClearResults(CalculatorFields& f) {
    f.MEdit.clear();
    f.GEdit.clear();
    f.KEdit.clear();
    f.OEdit.clear();
    f.PEdit.clear();
    f.Nedit.clear();
    f.MiEdit.clear();
    f.MeEdit.clear();
    f.ToEdit.clear();
}

// Only running out of memory can throw in here; a tick never lets it out.
bool calculationTick(CalculatorFields& f) {
    try {
        return calculate(f);
    } catch (...) {
        ClearResults(f);
        return false;
    }
}

bool checkTick(CalculatorFields& f) {
    try {
        if (check(f)) return true;
    } catch (...) {
    }
    rejectValues(f);
    return false;
}

}  // namespace core
