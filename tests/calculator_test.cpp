/*
 * Tests the calculator's two ticks over one CalculatorFields value. checkTick works out the
 * largest LED count the supply allows, writes the warning text uyari, may lower the count, and
 * switches Timer1Enabled. calculationTick fills the nine result fields from the same inputs.
 * Fields come from knownValues (current, LED voltage, count, supply) or from ledType (type name,
 * count, supply), and the flags bsSkinCheckRadioBox1/2 pick which inputs are read. Tests call
 * checkTick before calculationTick and compare texts written with a decimal comma and a dot
 * between thousands.
 */
#include "core/calculator.h"
#include "core/x87precision.h"
#include "tests/fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using core::CalculatorFields;
using namespace std::string_literals;

// The texts these tests expect. The check tick writes the first when a needed input is empty, the
// second when one LED already takes the whole supply, and the third on a failure. Every calculated
// result also writes the tolerance text into ToEdit.
constexpr const char* kPleaseFill = "Lütfen gerekli Boşlukları Doldurunuz...";
constexpr const char* kNoResistor = "Dirence Gerek Yok";
constexpr const char* kInvalid = "Lütfen Geçerli Değerler Giriniz...";
constexpr const char* kTolerance = "J = ± % 5  Tolerans";

// The warning checkTick writes once the maximum is known; for example, 12 V over 2 V LEDs gives
// maximumText("6").
std::string maximumText(const std::string& n) { return "Maksimum " + n + " Adet Led Seri Bağlanabilir.."; }

using testfields::knownValues;
using testfields::ledType;

// The nine result fields.
constexpr std::array<std::string CalculatorFields::*, 9> kResults = {
    &CalculatorFields::OEdit, &CalculatorFields::KEdit,  &CalculatorFields::MEdit,
    &CalculatorFields::GEdit, &CalculatorFields::MeEdit, &CalculatorFields::MiEdit,
    &CalculatorFields::Nedit, &CalculatorFields::PEdit,  &CalculatorFields::ToEdit};

// Marks every result with "old". After a tick, resultsEmpty then shows the tick cleared them, and
// an OEdit still holding "old" shows it left them alone.
void fillResults(CalculatorFields& f) {
    for (auto result : kResults) f.*result = "old";
}

// True only when all nine results are empty.
bool resultsEmpty(const CalculatorFields& f) {
    return std::all_of(kResults.begin(), kResults.end(), [&](auto result) { return (f.*result).empty(); });
}

// True only when none of the nine is empty. A half-written set satisfies neither this nor
// resultsEmpty.
bool resultsWritten(const CalculatorFields& f) {
    return std::none_of(kResults.begin(), kResults.end(), [&](auto result) { return (f.*result).empty(); });
}

// rows[i] is compared with LedTypes[i], so the table must keep these eight rows in this order.
// findLedType must return the address of that very table entry.
TEST(LedTypes, TableRowsInListOrder) {
    const struct {
        const char* text;
        double voltage, current;
        const char* bitmap;
    } rows[] = {
        {"Standart Kırmızı 5mm", 1.7, 0.03, "KIRMIZI"}, {"Standart Amber 5mm", 3.2, 0.03, "AMBER"},
        {"Standart Turuncu 5mm", 1.7, 0.03, "TURUNCU"}, {"Standart Sarı 5mm", 2.1, 0.03, "SARI"},
        {"Standart Yeşil 5mm", 2.2, 0.025, "YESIL"},    {"Standart Mavi 5mm", 3.2, 0.03, "MAVİ"},
        {"Standart Beyaz 5mm", 3.2, 0.03, "BEYAZ"},     {"Parlak Kırmızı 5mm", 2.0, 0.03, "KIRMIZI2"},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const core::LedType& t = core::LedTypes[i];
        EXPECT_EQ(t.text, rows[i].text);
        EXPECT_EQ(t.voltage, rows[i].voltage) << rows[i].text;
        EXPECT_EQ(t.current, rows[i].current) << rows[i].text;
        EXPECT_EQ(t.bitmap, rows[i].bitmap);
        EXPECT_EQ(core::findLedType(rows[i].text), &t);
    }
}

// Lookup matches the whole text exactly. A different case, a dotless ı swapped for i, a trailing
// space, an empty text and a bare prefix each give nullptr.
TEST(LedTypes, LookupIsExact) {
    for (const char* text :
         {"standart Kırmızı 5mm", "Standart Kirmizi 5mm", "Standart Kırmızı 5mm ", "", "Standart Mavi"})
        EXPECT_EQ(core::findLedType(text), nullptr) << text;
}

// Each row where a value is stored as a double, or kept in working precision,
// decides the last digit: moving any one rounding point changes that row.
struct KnownValuesRow {
    // The four inputs as the user types them, then the expected OEdit, KEdit, MEdit, GEdit, MeEdit
    // and PEdit. The micro and nano fields are derived in the test.
    const char *mA, *ledVolts, *count, *supply;
    const char *ohm, *kilo, *mega, *giga, *milli, *pico;
};

// gtest finds this overload through argument-dependent lookup and uses it to name a failing row by
// its inputs instead of by its raw bytes.
void PrintTo(const KnownValuesRow& r, std::ostream* os) {
    *os << r.mA << " mA, " << r.ledVolts << " V x " << r.count << ", supply " << r.supply;
}

class KnownValuesCalculation : public testing::TestWithParam<KnownValuesRow> {};

TEST_P(KnownValuesCalculation, WritesAllNineResults) {
    const KnownValuesRow& r = GetParam();
    CalculatorFields f = knownValues(r.mA, r.ledVolts, r.count, r.supply);
    ASSERT_TRUE(core::calculationTick(f));
    EXPECT_EQ(f.OEdit, r.ohm);
    EXPECT_EQ(f.KEdit, r.kilo);
    EXPECT_EQ(f.MEdit, r.mega);
    EXPECT_EQ(f.GEdit, r.giga);
    EXPECT_EQ(f.MeEdit, r.milli);
    // MiEdit and Nedit are not listed in the row. Each must equal the field before it with "000"
    // appended, so milli "300000" gives micro "300000000". Only a zero result keeps a bare "0".
    const bool zero = std::string(r.ohm) == "0";
    EXPECT_EQ(f.MiEdit, zero ? "0" : f.MeEdit + "000");
    EXPECT_EQ(f.Nedit, zero ? "0" : f.MiEdit + "000");
    EXPECT_EQ(f.PEdit, r.pico);
    EXPECT_EQ(f.ToEdit, kTolerance);
}

// Worked rows. 12 V minus 3 × 2 V leaves 6 V, and 6 V / 0.02 A = 300 Ω. A count of "00" means no
// LEDs: 12 / 0.02 = 600. Exact arithmetic gives 900 for (6 − 3 × 1,7) / 0.001, yet the row expects
// 901, so the ohms are rounded up from the computed value. A supply below the LEDs gives a
// negative result (−2 V / 0.02 = −100) rather than a failure. The last row reaches 2147483647, the
// largest 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Rows, KnownValuesCalculation,
    testing::Values(
        KnownValuesRow{"20", "2", "3", "12", "300", "0,3", "0,0003", "0,0000003", "300000", "300000000000000"},
        KnownValuesRow{"1", "1,7", "1", "3", "1300", "1,3", "0,0013", "0,0000013", "1300000", "1300000000000000"},
        KnownValuesRow{"1", "1,7", "3", "6", "901", "0,901", "0,000901", "0,000000901", "901000", "901000000000000"},
        KnownValuesRow{"1", "1,7", "3", "13,8", "8700", "8,7", "0,0087", "0,0000087", "8700000", "8700000000000000"},
        KnownValuesRow{"1", "1,7", "4", "13,8", "7001", "7,001", "0,007001", "0,000007001", "7001000",
                       "7001000000000000"},
        KnownValuesRow{"1", "2,1", "7", "15", "301", "0,301", "0,000301", "0,000000301", "301000", "301000000000000"},
        KnownValuesRow{"20", "3,3", "1", "5", "86", "0,086", "0,000086", "0,000000086", "86000", "86000000000000"},
        KnownValuesRow{",5", "2", "1", "5", "6000", "6", "0,006", "0,000006", "6000000", "6000000000000000"},
        KnownValuesRow{"20", "2", "1", "12,", "500", "0,5", "0,0005", "0,0000005", "500000", "500000000000000"},
        KnownValuesRow{"20", "2", "00", "12", "600", "0,6", "0,0006", "0,0000006", "600000", "600000000000000"},
        KnownValuesRow{"20", "2", "1", "2", "0", "0", "0", "0", "0", "0"},
        KnownValuesRow{"20", "2", "7", "12", "-100", "-0,1", "-0,0001", "-0,0000001", "-100000", "-100000000000000"},
        KnownValuesRow{"1000", "2", "1", "3", "1", "0,001", "0,000001", "0,000000001", "1000", "1000000000000"},
        KnownValuesRow{"1500", "00", "1", "2250", "1500", "1,5", "0,0015", "0,0000015", "1500000", "1500000000000000"},
        KnownValuesRow{"1000", "2", "1", "2147483649", "2147483647", "2.147.483,647", "2.147,483647", "2,147483647",
                       "2147483647000", "2147483647000000000000"}));

// In this mode voltage and current come from the table. LEDI is set to "1", so the results would
// differ if the tick read it. Worked values: red gives (12 − 5,1) / 0,03 = 230, shown 231;
// yellow-green gives 7,6 / 0,025 = 304; amber gives 1,8 / 0,03 = 60.
TEST(CalculationTick, LedTypeModeUsesTheTableValues) {
    const struct {
        const char* type;
        const char* count;
        const char* supply;
        const char* ohm;
    } rows[] = {
        {"Standart Kırmızı 5mm", "3", "12", "231"},  // exact arithmetic: 230
        {"Standart Yeşil 5mm", "2", "12", "304"},    // the only 25 mA type
        {"Standart Amber 5mm", "1", "5", "60"},
        {"Parlak Kırmızı 5mm", "1", "5", "100"},
    };
    for (const auto& r : rows) {
        CalculatorFields f = ledType(r.type, r.count, r.supply);
        f.LEDI = "1";  // known-values inputs play no part here
        ASSERT_TRUE(core::calculationTick(f)) << r.type;
        EXPECT_EQ(f.OEdit, r.ohm) << r.type;
        EXPECT_EQ(f.ToEdit, kTolerance);
    }
}

#if LEDCALC_X87_EXTENDED && defined(__GNUC__)
// Windows x64 starts a thread with the x87 unit at 53 bits, and a library
// may narrow it later: the ticks still compute at 64 bits. 4,2 V over one
// 1,51 V LED at 1 mA is 2690 Ω at 64 bits, 2691 at 53.
TEST(CalculationTick, FullPrecisionWhateverTheX87ControlWord) {
    // Bits 0x0300 are the x87 precision-control field, and 0x0300 selects 64 bits. The word is
    // read after the tick and restored before any ASSERT. An ASSERT returns early, so a failure
    // would otherwise leave the thread narrowed for later tests.
    const std::uint16_t saved = core::internal::x87ControlWord();
    core::internal::setX87ControlWord(static_cast<std::uint16_t>((saved & ~0x0300) | 0x0200));  // 53 bits
    CalculatorFields f = knownValues("1", "1,51", "1", "4,2");
    const bool calculated = core::calculationTick(f);
    const std::uint16_t after = core::internal::x87ControlWord();
    core::internal::setX87ControlWord(saved);
    ASSERT_TRUE(calculated);
    EXPECT_EQ(f.OEdit, "2690");
    // The tick must leave the unit at 64 bits, whatever it found on entry.
    EXPECT_EQ(after & 0x0300, 0x0300);
}
#endif

// An empty field, or a text such as "0,", "," or a supply of "0", counts as not filled in. The
// tick returns true and clears the results. It leaves uyari, the timer and the count as they were.
TEST(CalculationTick, MissingInputsClearTheResults) {
    CalculatorFields cases[] = {
        knownValues("0,", "2", "1", "12"),      knownValues("20", "2", "", "12"),
        knownValues("20", ",", "3", "12"),      knownValues("20", "2", "3", "0"),
        ledType("Standart Mavi 5mm", "", "12"), ledType("Standart Mavi 5mm", "2", ",0"),
    };
    // Each case starts from "old" results and is compared with its own copy taken before the tick.
    for (CalculatorFields& f : cases) {
        fillResults(f);
        const CalculatorFields before = f;
        EXPECT_TRUE(core::calculationTick(f));
        EXPECT_TRUE(resultsEmpty(f));
        EXPECT_EQ(f.uyari, before.uyari);
        EXPECT_EQ(f.Timer1Enabled, before.Timer1Enabled);
        EXPECT_EQ(f.LEDs, before.LEDs);
    }
}

// Unlike missing inputs, these return false. The decimal separator is the comma, so "1.5" is no
// number. "2147483650" minus one 2 V LED over 1 A is 2^31 Ω, one past the largest row above.
// "1E-330" underflows the double range.
TEST(CalculationTick, FailuresClearTheResultsAndReportFalse) {
    CalculatorFields cases[] = {
        knownValues("00", "2", "1", "12"),  // zero current
        knownValues("0,0", "2", "1", "12"),
        knownValues("20", "2", "1,5", "12"),          // a count must be a whole number
        knownValues("20", "2", "99999999999", "12"),  // count beyond 32 bits
        knownValues("20", "2", "1", "1.5"),           // pasted text that is no number
        knownValues("20", "2", "1", "1E400"),         // beyond the double range
        knownValues("0,000001", "2", "1", "5000"),    // ohms beyond 32 bits
        knownValues("1000", "2", "1", "2147483650"),
        knownValues("1E-330", "2", "1", "12"),    // current too small for a double
        ledType("Standart mavi 5mm", "2", "12"),  // no such type: zero current
    };
    for (CalculatorFields& f : cases) {
        fillResults(f);
        const CalculatorFields before = f;
        EXPECT_FALSE(core::calculationTick(f)) << f.LEDI << ' ' << f.LEDs << ' ' << f.Gerilim;
        EXPECT_TRUE(resultsEmpty(f));
        EXPECT_EQ(f.uyari, before.uyari);
        EXPECT_EQ(f.Timer1Enabled, before.Timer1Enabled);
    }
}

// With neither mode flag set, both ticks return true and change nothing. The starting warning text
// stays, a count of 10 above the maximum of 6 is not lowered, the "old" results stay and the timer
// stays on.
TEST(Ticks, NeitherModeChangesNothing) {
    CalculatorFields f = knownValues("20", "2", "10", "12");
    f.bsSkinCheckRadioBox1 = false;
    f.Ledss = "9";
    f.gerilim2 = "12";
    fillResults(f);
    for (bool (*tick)(CalculatorFields&) : {core::checkTick, core::calculationTick}) {
        CalculatorFields g = f;
        EXPECT_TRUE(tick(g));
        EXPECT_EQ(g.uyari, "Uyarı :");
        EXPECT_EQ(g.LEDs, "10");
        EXPECT_EQ(g.Ledss, "9");
        EXPECT_EQ(g.OEdit, "old");
        EXPECT_TRUE(g.Timer1Enabled);
    }
}

// The LED-type inputs here would give a different maximum and resistance. The results 6 and 300
// show that the known-values inputs were read.
TEST(Ticks, KnownValuesModeIsTestedFirst) {
    CalculatorFields f = knownValues("20", "2", "3", "12");
    f.bsSkinCheckRadioBox2 = true;  // both checked: the known values win
    f.Ledss = "1";
    f.gerilim2 = "5";
    ASSERT_TRUE(core::checkTick(f));
    EXPECT_EQ(f.uyari, maximumText("6"));
    ASSERT_TRUE(core::calculationTick(f));
    EXPECT_EQ(f.OEdit, "300");
}

// Plays a session from default fields. With everything empty, the check asks for input and keeps
// the timer running. Once filled in, it shows the maximum and the resistance. A later count of 10
// is cut to 6 on the next check.
TEST(Ticks, TypicalUse) {
    CalculatorFields f;
    f.bsSkinCheckRadioBox1 = true;
    ASSERT_TRUE(core::checkTick(f));
    EXPECT_EQ(f.uyari, kPleaseFill);
    EXPECT_TRUE(f.Timer1Enabled);

    f.LEDI = "20";
    f.LEDU = "2";
    f.Gerilim = "12";
    f.LEDs = "3";
    ASSERT_TRUE(core::checkTick(f));
    EXPECT_EQ(f.uyari, maximumText("6"));
    ASSERT_TRUE(core::calculationTick(f));
    EXPECT_EQ(f.OEdit, "300");
    EXPECT_EQ(f.KEdit, "0,3");

    f.LEDs = "10";
    ASSERT_TRUE(core::checkTick(f));
    EXPECT_EQ(f.LEDs, "6");
}

// The maximum is rounded down from the working-precision quotient of the
// two doubles, which lands just below the whole number in the first four.
TEST(CheckTick, MaximumFromTheUnroundedQuotient) {
    const struct {
        const char* supply;
        const char* ledVolts;
        const char* maximum;
    } rows[] = {
        {"16", "3,2", "4"}, {"11", "2,2", "4"},  {"21", "2,1", "9"},  {"10,2", "1,7", "5"},
        {"12", "2", "6"},   {"6,4", "3,2", "2"}, {"1,7", "1,7", "1"}, {"2147483647", "1", "2147483647"},
        {"-5", "2", "-3"},  // rounded down, not towards zero (only pasted text gets a sign in)
    };
    // The count is left empty, so only the quotient decides the text. An empty count does not stop
    // the maximum from being shown.
    for (const auto& r : rows) {
        CalculatorFields f = knownValues("20", r.ledVolts, "", r.supply);
        ASSERT_TRUE(core::checkTick(f)) << r.supply;
        EXPECT_EQ(f.uyari, maximumText(r.maximum)) << r.supply << " / " << r.ledVolts;
    }
}

// Only a count above the maximum of 6 is replaced, and it is replaced with the maximum's digits. A
// count at or below 6 keeps its text exactly, so "06" stays "06". "006,5" reads as 6.5, which is
// above 6, so it becomes "6".
TEST(CheckTick, LowersOnlyACountAboveTheMaximum) {
    const struct {
        const char* typed;
        const char* after;
    } rows[] = {
        {"10", "6"}, {"7", "6"}, {"6", "6"}, {"3", "3"}, {"0", "0"}, {"", ""}, {"006,5", "6"}, {"06", "06"},
    };
    for (const auto& r : rows) {
        CalculatorFields f = knownValues("20", "2", r.typed, "12");
        ASSERT_TRUE(core::checkTick(f));
        EXPECT_EQ(f.LEDs, r.after) << r.typed;
        EXPECT_TRUE(f.Timer1Enabled);
        EXPECT_EQ(f.uyari, maximumText("6"));
    }
}

// The window records the count the user entered; the check tick shows the
// lower of it and the maximum at every tick, so a count lowered while the
// supply was half typed comes back when the supply is complete. Each row is
// a sequence of steps: the supply as it stands, the count the user enters
// at that step (if any), and the count shown after the tick.
TEST(CheckTick, TheEnteredCountComesBackWhenTheMaximumRises) {
    // One step of the user's editing.
    struct Step {
        const char* supply;
        const char* entered;  // nullptr: the user leaves the count alone
        const char* shown;
    };
    const struct {
        const char* name;
        bool ledType;
        std::vector<Step> steps;
    } rows[] = {
        {"10 LEDs, supply typed digit by digit", false, {{"", "10", "10"}, {"2", nullptr, "1"}, {"24", nullptr, "10"}}},
        {"10 LEDs, then 12 V, then 24 V", false, {{"12", "10", "6"}, {"24", nullptr, "10"}}},
        {"4 typed after a lowering", false, {{"12", "10", "6"}, {"12", "4", "4"}, {"24", nullptr, "4"}}},
        {"supply edited with Backspace", false, {{"24", "10", "10"}, {"2", nullptr, "1"}, {"24", nullptr, "10"}}},
        {"as typed when it fits", false, {{"2", "06", "1"}, {"24", nullptr, "06"}}},
        {"no resistor needed keeps the count",
         false,
         {{"24", "10", "10"}, {"1", nullptr, "10"}, {"24", nullptr, "10"}}},
        {"LED type, Ledss above gerilim2", true, {{"", "10", "10"}, {"2", nullptr, "1"}, {"24", nullptr, "10"}}},
    };
    // The loop drives either mode through references: Ledss, LedssEntered and gerilim2 in LED-type
    // mode, otherwise LEDs, LEDsEntered and Gerilim.
    for (const auto& r : rows) {
        CalculatorFields f = r.ledType ? ledType("Standart Kırmızı 5mm", "", "") : knownValues("20", "2", "", "");
        std::string& count = r.ledType ? f.Ledss : f.LEDs;
        std::string& entered = r.ledType ? f.LedssEntered : f.LEDsEntered;
        std::string& supply = r.ledType ? f.gerilim2 : f.Gerilim;
        for (const Step& step : r.steps) {
            supply = step.supply;
            // The user's entry goes into both the shown count and its record.
            if (step.entered) count = entered = step.entered;
            const std::string record = entered;
            // In the first row, supply "2" allows one LED, so 10 is shown as 1. At "24" the
            // maximum is 12, and the recorded 10 returns.
            ASSERT_TRUE(core::checkTick(f)) << r.name;
            EXPECT_EQ(count, step.shown) << r.name << ", supply " << step.supply;
            EXPECT_EQ(entered, record) << r.name << ": the tick never writes the record";
        }
    }
    // Without a record (a tick as before it existed) a lowered count stays.
    CalculatorFields f = knownValues("20", "2", "10", "2");
    // Supply 2 V allows one LED, so the count of 10 drops to 1. With no record to restore from, 24
    // V leaves it at 1.
    ASSERT_TRUE(core::checkTick(f));
    EXPECT_EQ(f.LEDs, "1");
    f.Gerilim = "24";
    ASSERT_TRUE(core::checkTick(f));
    EXPECT_EQ(f.LEDs, "1");
}

// Supplies of 1,5, 00 and 1,99 V are all below one 2 V LED. The check stops the calculation timer
// and clears the results, but keeps the count the user entered.
TEST(CheckTick, NoResistorNeededSwitchesTheCalculationOff) {
    for (const char* supply : {"1,5", "00", "1,99"}) {
        CalculatorFields f = knownValues("20", "2", "3", supply);
        fillResults(f);
        ASSERT_TRUE(core::checkTick(f));
        EXPECT_EQ(f.uyari, kNoResistor);
        EXPECT_FALSE(f.Timer1Enabled);
        EXPECT_TRUE(resultsEmpty(f));
        EXPECT_EQ(f.LEDs, "3");
    }
    // A supply of exactly 2 V fits one LED with 0 V left, and that is enough to switch the timer
    // back on.
    CalculatorFields f = knownValues("20", "2", "3", "2");
    f.Timer1Enabled = false;
    ASSERT_TRUE(core::checkTick(f));
    EXPECT_TRUE(f.Timer1Enabled);  // back on once one LED fits
}

// A missing supply or LED voltage leaves no maximum to compute. The check asks for input and
// touches neither the timer nor the results, whichever state the timer was in.
TEST(CheckTick, MissingSupplyOrLedVoltageKeepsTheCalculationState) {
    for (bool enabled : {true, false}) {
        for (CalculatorFields f : {knownValues("20", "2", "3", ""), knownValues("20", "0,", "3", "12")}) {
            f.Timer1Enabled = enabled;
            fillResults(f);
            ASSERT_TRUE(core::checkTick(f));
            EXPECT_EQ(f.uyari, kPleaseFill);
            EXPECT_EQ(f.Timer1Enabled, enabled);
            EXPECT_EQ(f.OEdit, "old");
        }
    }
    // Only the current or the count missing: the same tick goes on to the maximum.
    CalculatorFields f = knownValues("", "2", "", "12");
    f.Timer1Enabled = false;
    ASSERT_TRUE(core::checkTick(f));
    EXPECT_EQ(f.uyari, maximumText("6"));
    EXPECT_TRUE(f.Timer1Enabled);
}

// Blue at 3,2 V gives 16 / 3,2, which rounds down to 4 as in the rows above, so the count of 5 is
// cut to 4. Red gives 12 / 1,7 ≈ 7,06, hence 7. Amber's 3,2 V is above the 3,1 V supply, so no
// resistor is needed.
TEST(CheckTick, LedTypeMode) {
    CalculatorFields blue = ledType("Standart Mavi 5mm", "5", "16");
    ASSERT_TRUE(core::checkTick(blue));
    EXPECT_EQ(blue.uyari, maximumText("4"));
    EXPECT_EQ(blue.Ledss, "4");

    CalculatorFields red = ledType("Standart Kırmızı 5mm", "1", "12");
    ASSERT_TRUE(core::checkTick(red));
    EXPECT_EQ(red.uyari, maximumText("7"));

    CalculatorFields amber = ledType("Standart Amber 5mm", "1", "3,1");
    fillResults(amber);
    ASSERT_TRUE(core::checkTick(amber));
    EXPECT_EQ(amber.uyari, kNoResistor);
    EXPECT_FALSE(amber.Timer1Enabled);
    EXPECT_TRUE(resultsEmpty(amber));

    // In LED-type mode an empty count asks for input and leaves the timer off. In known-values
    // mode the same gap still shows the maximum and turns the timer on.
    CalculatorFields noCount = ledType("Standart Kırmızı 5mm", "", "12");
    noCount.Timer1Enabled = false;
    ASSERT_TRUE(core::checkTick(noCount));
    EXPECT_EQ(noCount.uyari, kPleaseFill);
    EXPECT_FALSE(noCount.Timer1Enabled);
}

// Each failure returns false, shows the invalid-values text, stops the timer and clears the
// results. The count, whether LEDs or Ledss, keeps its text. 2147483648 / 1 is 2^31, past the
// 32-bit range. "Mavi" alone is no table entry.
TEST(CheckTick, FailuresAskForValidValues) {
    CalculatorFields cases[] = {
        knownValues("20", "00", "3", "12"),         // zero LED voltage
        knownValues("20", "0,0", "3", "0,0"),       // zero by zero
        knownValues("20", "2", "3", "12.5"),        // pasted text that is no number
        knownValues("20", "2", "1.0", "12"),        // bad count, read only after the maximum
        knownValues("20", "1", "3", "2147483648"),  // quotient of 2^31
        knownValues("20", "2", "3", "1E400"),
        ledType("Standart Mavi 5mm", "x", "12"),
        ledType("Mavi", "2", "12"),  // no such type
    };
    for (CalculatorFields& f : cases) {
        fillResults(f);
        const std::string count = f.LEDs, typeCount = f.Ledss;
        EXPECT_FALSE(core::checkTick(f)) << f.LEDU << ' ' << f.LEDs << ' ' << f.Gerilim;
        EXPECT_EQ(f.uyari, kInvalid);
        EXPECT_FALSE(f.Timer1Enabled);
        EXPECT_TRUE(resultsEmpty(f));
        EXPECT_EQ(f.LEDs, count);
        EXPECT_EQ(f.Ledss, typeCount);
    }
}

// Thirteen texts, tried in every pair and in each of three modes (known values, LED type,
// neither), give 507 runs of both ticks. They include embedded NULs, bytes outside ASCII, 10000
// digits, huge and tiny exponents, and 5000 commas. An exception escaping a tick fails the test,
// and every run must leave the results all empty or all written.
TEST(Ticks, AnyBytesNeverThrowOrLeaveHalfResults) {
    const std::string junk[] = {
        "",       "\0\0"s, "\xff\xfe", std::string(10000, '7'), "-", "+,E", "1,5E3", "٣", " 12 ",
        "9E4999", "-5",    "1e-4000",  std::string(5000, ',')};
    for (const auto& a : junk) {
        for (const auto& b : junk) {
            for (int mode = 0; mode < 3; ++mode) {
                CalculatorFields f = knownValues(a, b, a, b);
                f.bsSkinCheckRadioBox1 = mode == 0;
                f.bsSkinCheckRadioBox2 = mode == 1;
                f.Ledss = a;
                f.gerilim2 = b;
                core::checkTick(f);
                core::calculationTick(f);
                EXPECT_TRUE(resultsEmpty(f) || resultsWritten(f)) << "mode " << mode;
            }
        }
    }
}

}  // namespace
