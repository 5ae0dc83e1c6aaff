#include "core/typedtext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FoldedName, TurkishCaseAndLettersWithoutMarks) {
    const struct {
        const char* typed;
        const char* folded;
    } cases[] = {
        {"Kırmızı", "kirmizi"},
        {"KIRMIZI", "kirmizi"},  // the capital I is the dotless ı's
        {"kirmizi", "kirmizi"},
        {"İSTANBUL", "istanbul"},  // and İ the dotted i's
        {"ŞÇĞÖÜ şçğöü", "scgou scgou"},
        {"Kâğıt Îslak Ûfuk", "kagit islak ufuk"},
        {"I\xCC\x87", "i"},  // İ typed as I and a combining dot
        {"s\xCC\xA7"
         "ari",
         "sari"},  // ş as s and a combining cedilla
        {"  Standart   Mavi\t5mm ", "standart mavi 5mm"},
        {"parlak-kirmizi", "parlak kirmizi"},
        {"Parlak_Kırmızı", "parlak kirmizi"},
        {"E24", "e24"},
        {"", ""},
        {" - ", ""},
        {"a\xFF"
         "b",
         "a\xFF"
         "b"},  // a byte that is no UTF-8 stays, and matches no name
    };
    for (const auto& c : cases) EXPECT_EQ(core::foldedName(c.typed), c.folded) << c.typed;
    // The two steps apart: lower case keeps the marks, the marks' removal
    // keeps the case.
    EXPECT_EQ(core::turkishLowerCase("IŞIK İĞNE"), "ışık iğne");
    EXPECT_EQ(core::withoutMarks("Işık"), "Isik");
}

TEST(NamesMatching, EqualNamesFirstThenPrefixes) {
    const std::vector<std::string_view> names = {"kirmizi", "sari", "Standart Kırmızı 5mm", "Standart Sarı 5mm",
                                                 "parlak-kirmizi"};
    using Found = std::vector<std::size_t>;
    const struct {
        const char* typed;
        bool prefixes;
        Found found;
    } cases[] = {
        {"KIRMIZI", true, {0}},
        {"Sarı", true, {1}},
        {"standart kirmizi 5MM", true, {2}},
        {"ki", true, {0}},  // a prefix of one name
        {"standart", true, {2, 3}},
        {"parlak kırmızı", true, {4}},
        {"kirmizi", false, {0}},
        {"ki", false, {}},
        {"mor", true, {}},
        {"", true, {}},
        {"  ", true, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(core::namesMatching(c.typed, names, c.prefixes), c.found) << c.typed;
}

TEST(QuotedText, ValidUtf8OfAReadableLength) {
    const std::string forty(40, 'x');
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"12,5", "\"12,5\""},
        {forty, "\"" + forty + "\""},
        {forty + "y", "\"" + forty + "…\""},
        {std::string(5000, 'z'), "\"" + std::string(40, 'z') + "…\""},
        // Characters are counted, not bytes: 41 "ş" are cut after 40.
        {[] {
             std::string s;
             for (int i = 0; i < 41; ++i) s += "ş";
             return s;
         }(),
         [] {
             std::string s = "\"";
             for (int i = 0; i < 40; ++i) s += "ş";
             return s + "…\"";
         }()},
        {"a\xFF"
         "b",
         "\"a\xEF\xBF\xBD"
         "b\""},
        {"\xC3", "\"\xEF\xBF\xBD\""},                                  // a sequence cut short
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // an overlong "/"
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate
        {"a\nb\x1B[2J",
         "\"a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD[2J\""},  // no line break or terminal command
        {"Kırmızı 5mm €", "\"Kırmızı 5mm €\""},
    };
    for (const auto& c : cases) EXPECT_EQ(core::quotedText(c.text), c.quoted) << c.text;
}

}  // namespace
