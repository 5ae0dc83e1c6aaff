#include "core/fieldinput.h"
#include "core/plainnumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(AcceptedFieldText, KeepsWhatTheKeyFiltersAdmit) {
    const struct {
        const char* text;
        bool realField;
        std::optional<std::string> accepted;
    } cases[] = {
        {"13,8", true, "13,8"},
        {"13.8", true, "13,8"},  // the point is the decimal comma
        {" 12\t\n", true, "12"},
        {",5", true, ",5"},
        {"", true, ""},
        {"007", false, "007"},
        {"1.000,5", true, std::nullopt},  // two commas once the point is read
        {"1,2,3", true, std::nullopt},
        {"-5", true, std::nullopt},
        {"1e3", true, std::nullopt},
        {"1 2", true, std::nullopt},
        {"12V", true, std::nullopt},
        {"2,5", false, std::nullopt},  // a count takes digits only
        {"2.5", false, std::nullopt},
        {"+3", false, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(core::acceptedFieldText(c.text, c.realField), c.accepted) << c.text;
}

TEST(PlainNumber, ReadsTheTextsTheTicksWrite) {
    EXPECT_EQ(core::plainNumber("300"), 300.0);
    EXPECT_EQ(core::plainNumber("0,3"), 0.3);
    EXPECT_EQ(core::plainNumber("0,0000003"), 3e-7);
    EXPECT_EQ(core::plainNumber("-0,0000001"), -1e-7);
    EXPECT_EQ(core::plainNumber("2.147.483,647"), 2147483.647);
    EXPECT_EQ(core::plainNumber("2147483647000000000000"), 2147483647e12);
    EXPECT_EQ(core::plainNumber("13,8"), 13.8);
    // The nearest double, not the double nearest to the working precision's
    // value: rounded to 64 bits first, this one lands on a tie between two
    // doubles, and the tie goes to the one that is farther from it.
    EXPECT_EQ(core::plainNumber("-1.271,845326"), -1271.845326);
    EXPECT_EQ(core::plainNumber(""), std::nullopt);
    EXPECT_EQ(core::plainNumber("J = ± % 5  Tolerans"), std::nullopt);
}

}  // namespace
