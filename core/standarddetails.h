// What the details window's first tab shows for the main window's fields
// and a chosen series: the standard values just above and just below the
// result, each with its colour code and where the supply's power goes,
// the inputs these figures come from, and the notes that go with them.
// Every text is made here; the window only shows them.
#pragma once

#include "core/calculator.h"
#include "core/colourcode.h"
#include "core/eseries.h"
#include "core/powersplit.h"
#include "core/resistance.h"
#include "core/safety.h"

#include <optional>
#include <string>

namespace core {

// One standard value with its figures and their texts. The figures are
// exact; the numbers here are their nearest doubles.
struct StandardValueDetails {
    double ohms;
    ColourCode code;
    PowerSplit split;
    // More current than asked for: the typed current (known values) or the
    // LED type's.
    bool aboveAskedCurrent;

    std::string ohmsText;         // "270 Ω"
    std::string bandsText;        // "kırmızı, mor, kahverengi, altın"
    std::string currentText;      // "22,2 mA"; a current above the one asked for that
                                  // rounds to its text gets the digits that tell them
                                  // apart: "20,04 mA" beside 20 mA
    std::string powerText;        // the resistor's: "0,13 W"
    std::string ratingText;       // "¼ W", or "5 W yetmez"
    std::string ledPowerText;     // "0,13 W"
    std::string supplyPowerText;  // "0,27 W"
    std::string shareText;        // the LEDs' share of it: "%50"
};

struct StandardDetails {
    // What the main window shows for the fields; figures only for a resistor.
    ResultOutcome outcome = ResultOutcome::NoMode;
    // Why there are no figures, in Turkish (outcomeText, or that the
    // resistance lies beyond the series); empty when there are.
    std::string noResult;
    // The inputs of the mode in force, as the figures use them:
    // "Girilen LED: 2 V, 20 mA; 3 LED seri, 12 V kaynak" or, in LED-type
    // mode, "Standart Kırmızı 5mm: 1,7 V, 30 mA; 3 LED seri, 12 V kaynak".
    std::string inputsText;
    // The values at or above and below the exact resistance the inputs
    // give; none when there is no result or the resistance lies beyond the
    // series' range (no value above 10 MΩ, none below 1 Ω).
    std::optional<StandardValueDetails> above, below;
    // Says so when a value gives more current than asked for, naming the
    // one asked for with the digits that tell it from that value's; else
    // empty.
    std::string currentNote;
    // A warning for a supply above 60 V; else empty.
    std::string safetyNote;
};

StandardDetails standardDetails(const CalculatorFields& f, const ResistorSeries& series);

}  // namespace core
