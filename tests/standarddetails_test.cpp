#include "core/standarddetails.h"
#include "core/mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::CalculatorFields;

// The fields after a calculation tick on known values.
CalculatorFields knownValues(std::string mA, std::string ledVolts, std::string count, std::string supply) {
    CalculatorFields f = core::fieldsWith(core::Mode::KnownValues, {mA, ledVolts, {}, count, supply});
    core::calculationTick(f);
    return f;
}

CalculatorFields ledType(std::string type, std::string count, std::string supply) {
    CalculatorFields f = core::fieldsWith(core::Mode::LedType, {{}, {}, type, count, supply});
    core::calculationTick(f);
    return f;
}

// Every text of one value, in the order the tab shows them.
std::vector<std::string> texts(const core::StandardValueDetails& d) {
    return {d.ohmsText,   d.bandsText,    d.currentText,     d.powerText,
            d.ratingText, d.ledPowerText, d.supplyPowerText, d.shareText};
}

TEST(StandardDetails, NineVoltsOneLed) {
    const CalculatorFields f = knownValues("20", "2", "1", "9");
    ASSERT_EQ(f.OEdit, "350");
    const auto d = core::standardDetails(f, core::E24);
    EXPECT_EQ(d.inputsText, "Girilen LED: 2 V, 20 mA; 1 LED seri, 9 V kaynak");
    ASSERT_TRUE(d.above && d.below);
    EXPECT_EQ(texts(*d.above), (std::vector<std::string>{"360 Ω", "turuncu, mavi, kahverengi, altın", "19,4 mA",
                                                         "0,14 W", "½ W", "0,039 W", "0,18 W", "%22"}));
    EXPECT_FALSE(d.above->aboveAskedCurrent);
    EXPECT_EQ(texts(*d.below), (std::vector<std::string>{"330 Ω", "turuncu, turuncu, kahverengi, altın", "21,2 mA",
                                                         "0,15 W", "½ W", "0,042 W", "0,19 W", "%22"}));
    EXPECT_TRUE(d.below->aboveAskedCurrent);  // more current than asked
    EXPECT_EQ(d.currentNote, "Alttaki değer istenenden (20 mA) fazla akım verir.");
    EXPECT_EQ(d.safetyNote, "");
    // The figures behind the texts.
    EXPECT_DOUBLE_EQ(d.above->split.point.current, 7.0 / 360);
    EXPECT_DOUBLE_EQ(d.above->split.ledPower, 2 * 7.0 / 360);
    EXPECT_DOUBLE_EQ(d.above->split.supplyPower, 9 * 7.0 / 360);
    EXPECT_DOUBLE_EQ(d.above->split.ledShare, 2.0 / 9);
}

TEST(StandardDetails, TypicalUseInEverySeries) {
    const CalculatorFields f = knownValues("20", "2", "3", "12");
    ASSERT_EQ(f.OEdit, "300");
    const struct {
        const core::ResistorSeries* series;
        const char *above, *aboveBands, *below, *belowBands, *belowCurrent;
    } rows[] = {
        {&core::E6, "330 Ω", "turuncu, turuncu, kahverengi", "220 Ω", "kırmızı, kırmızı, kahverengi", "27,3 mA"},
        {&core::E12, "330 Ω", "turuncu, turuncu, kahverengi, gümüş", "270 Ω", "kırmızı, mor, kahverengi, gümüş",
         "22,2 mA"},
        {&core::E24, "300 Ω", "turuncu, siyah, kahverengi, altın", "270 Ω", "kırmızı, mor, kahverengi, altın",
         "22,2 mA"},
        {&core::E48, "301 Ω", "turuncu, siyah, kahverengi, siyah, kırmızı", "287 Ω",
         "kırmızı, gri, mor, siyah, kırmızı", "20,9 mA"},
        {&core::E96, "301 Ω", "turuncu, siyah, kahverengi, siyah, kahverengi", "294 Ω",
         "kırmızı, beyaz, sarı, siyah, kahverengi", "20,4 mA"},
        {&core::E192, "301 Ω", "turuncu, siyah, kahverengi, siyah, yeşil", "298 Ω", "kırmızı, beyaz, gri, siyah, yeşil",
         "20,1 mA"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.series->name);
        const auto d = core::standardDetails(f, *r.series);
        ASSERT_TRUE(d.above && d.below);
        EXPECT_EQ(d.above->ohmsText, r.above);
        EXPECT_EQ(d.above->bandsText, r.aboveBands);
        EXPECT_EQ(d.below->ohmsText, r.below);
        EXPECT_EQ(d.below->bandsText, r.belowBands);
        EXPECT_EQ(d.below->currentText, r.belowCurrent);
        EXPECT_TRUE(d.below->aboveAskedCurrent);
        EXPECT_FALSE(d.above->aboveAskedCurrent);
        EXPECT_EQ(d.above->shareText, "%50");
    }
}

TEST(StandardDetails, LedTypeModeShowsTheTypesValues) {
    const CalculatorFields f = ledType("Standart Kırmızı 5mm", "3", "12");
    const auto d = core::standardDetails(f, core::E24);
    EXPECT_EQ(d.inputsText, "Standart Kırmızı 5mm: 1,7 V, 30 mA; 3 LED seri, 12 V kaynak");
    ASSERT_TRUE(d.above && d.below);
    EXPECT_EQ(d.above->ohmsText, "240 Ω");  // 6,9 V / 30 mA = 230 Ω
    EXPECT_EQ(d.below->ohmsText, "220 Ω");
    EXPECT_EQ(d.below->currentText, "31,4 mA");
    EXPECT_EQ(d.currentNote, "Alttaki değer istenenden (30 mA) fazla akım verir.");
}

TEST(StandardDetails, EdgesOfTheRange) {
    // 0,5 Ω: 1 Ω above, nothing below.
    auto d = core::standardDetails(knownValues("1000", "2", "1", "2,5"), core::E24);
    ASSERT_TRUE(d.above);
    EXPECT_EQ(d.above->ohmsText, "1 Ω");
    EXPECT_EQ(d.above->ratingText, "½ W");  // 0,25 W twice over
    EXPECT_FALSE(d.below);
    EXPECT_EQ(d.currentNote, "");
    // 11 MΩ: nothing on either side.
    d = core::standardDetails(knownValues("0,001", "2", "1", "13"), core::E24);
    EXPECT_FALSE(d.above);
    EXPECT_FALSE(d.below);
    // A power no rating covers.
    d = core::standardDetails(knownValues("1000", "2", "1", "12"), core::E24);
    ASSERT_TRUE(d.above);
    EXPECT_EQ(d.above->ratingText, "5 W yetmez");
}

// The figures follow the inputs, not the ohm field: a result the
// calculation tick has not written yet (or cleared) changes nothing.
TEST(StandardDetails, FiguresComeFromTheInputsNotTheOhmField) {
    CalculatorFields f = knownValues("20", "2", "3", "24");
    f.OEdit = "300";  // still the result of 12 V
    const auto d = core::standardDetails(f, core::E24);
    EXPECT_EQ(d.inputsText, "Girilen LED: 2 V, 20 mA; 3 LED seri, 24 V kaynak");
    ASSERT_TRUE(d.above);
    EXPECT_EQ(d.above->ohmsText, "910 Ω");
    EXPECT_EQ(d.currentNote, "Alttaki değer istenenden (20 mA) fazla akım verir.");
}

// A current above the one asked for never reads as it: where the value
// below gives exactly what the asked current rounds to (0,778 V over 10 Ω
// is 77,8 mA, 77,7777 mA asked for), the note names the asked one with the
// digits that tell them apart.
TEST(StandardDetails, CurrentAboveTheAskedNeverReadsAsIt) {
    const auto d = core::standardDetails(knownValues("77,7777", "777", "1", "777,778"), core::E6);
    ASSERT_TRUE(d.below);
    EXPECT_EQ(d.below->ohmsText, "10 Ω");
    EXPECT_EQ(d.below->currentText, "77,8 mA");
    EXPECT_EQ(d.currentNote, "Alttaki değer istenenden (77,78 mA) fazla akım verir.");
    // Where the current's own digits tell them apart, the note keeps three.
    const auto typical = core::standardDetails(knownValues("20", "2", "3", "12"), core::E24);
    EXPECT_EQ(typical.currentNote, "Alttaki değer istenenden (20 mA) fazla akım verir.");
}

// Where the main window has no result, no figures, and a word of why.
TEST(StandardDetails, WithoutAResultTheReason) {
    const struct {
        CalculatorFields f;
        core::ResultOutcome outcome;
        const char* inputs;
    } rows[] = {
        {knownValues("", "2", "3", "12"), core::ResultOutcome::MissingInputs, "Ana penceredeki girdiler eksik."},
        {knownValues("20", "2", "6", "12"), core::ResultOutcome::NoVoltageLeft,
         "Girilen LED: 2 V, 20 mA; 6 LED seri, 12 V kaynak"},
        // The check tick lowers 9 to the maximum, 6, as the window does.
        {knownValues("20", "2", "9", "12"), core::ResultOutcome::NoVoltageLeft,
         "Girilen LED: 2 V, 20 mA; 6 LED seri, 12 V kaynak"},
        {knownValues("00", "2", "3", "12"), core::ResultOutcome::ZeroCurrent,
         "Girilen LED: 2 V, 0 mA; 3 LED seri, 12 V kaynak"},
        {knownValues("20", "2", "3", "1"), core::ResultOutcome::NoLedDriven,
         "Girilen LED: 2 V, 20 mA; 3 LED seri, 1 V kaynak"},
        {knownValues("0,0000001", "1", "1", "3"), core::ResultOutcome::BeyondRange,
         "Girilen LED: 1 V, 0,0000001 mA; 1 LED seri, 3 V kaynak"},
        {knownValues("20", "00", "3", "12"), core::ResultOutcome::InvalidValues,
         "Girilen LED: 0 V, 20 mA; 3 LED seri, 12 V kaynak"},
    };
    for (const auto& r : rows) {
        const auto d = core::standardDetails(r.f, core::E24);
        SCOPED_TRACE(d.inputsText);
        EXPECT_EQ(d.outcome, r.outcome);
        EXPECT_EQ(d.noResult, core::outcomeText(r.outcome));
        EXPECT_NE(d.noResult, "");
        EXPECT_FALSE(d.above);
        EXPECT_FALSE(d.below);
        EXPECT_EQ(d.inputsText, r.inputs);
    }
}

// The keys cannot type a sign, but the fields come from elsewhere too: a
// signed value gets no result, and the inputs line names it with its sign
// rather than failing to write it (the count, as the check tick leaves it,
// aside).
TEST(StandardDetails, SignedInputsNamedWithTheirSign) {
    const struct {
        CalculatorFields f;
        const char *led, *supply;
    } rows[] = {
        {knownValues("20", "-2", "3", "12"), "Girilen LED: -2 V, 20 mA; ", " LED seri, 12 V kaynak"},
        {knownValues("-20", "2", "3", "12"), "Girilen LED: 2 V, -20 mA; ", " LED seri, 12 V kaynak"},
        {knownValues("20", "2", "3", "-12,5"), "Girilen LED: 2 V, 20 mA; ", " LED seri, -12,5 V kaynak"},
    };
    for (const auto& r : rows) {
        const auto d = core::standardDetails(r.f, core::E24);
        EXPECT_TRUE(d.inputsText.starts_with(r.led)) << d.inputsText;
        EXPECT_TRUE(d.inputsText.ends_with(r.supply)) << d.inputsText;
        EXPECT_NE(d.outcome, core::ResultOutcome::Resistor);
        EXPECT_FALSE(d.above);
    }
}

TEST(StandardDetails, SafetyNoteAbove60Volts) {
    for (const auto& [supply, warned] : {std::pair{"60", false}, {"60,1", true}, {"230", true}, {"12", false}}) {
        const auto d = core::standardDetails(knownValues("20", "2", "3", supply), core::E24);
        EXPECT_EQ(!d.safetyNote.empty(), warned) << supply;
    }
    const auto d = core::standardDetails(knownValues("20", "2", "1", "230"), core::E24);
    EXPECT_EQ(d.safetyNote,
              "Dikkat: 60 V üzerindeki gerilim dokunmaya karşı güvenli değildir; böyle bir kaynakta seri direnç "
              "tehlikelidir ve çok güç yakar.");
    ASSERT_TRUE(d.above);
    EXPECT_EQ(d.above->shareText, "%0,87");  // 2 V of 230 V
}

}  // namespace
