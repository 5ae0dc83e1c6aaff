// acceptedFieldText on arbitrary bytes, for a real field and for a count.
//
// Input: one control byte (bit 0: a real field), then the pasted text.
//
// The reference: blanks (the C library's isspace) cut from both ends, in a
// real field a point read as the comma, then accepted exactly when only
// digits and at most one comma remain (digits alone in a count). What it
// accepts is a text the field grammar reads, to the value the pasted text
// has as a number: the core's parsers take it (a count within 32 bits).
#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/fieldinput.h"
#include "core/numbertext.h"
#include "fuzz/host_value.h"
#include "fuzz/oracle.h"

namespace {

using oracle::require;

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::optional<std::string> reference(std::string_view text, bool realField) {
    std::size_t first = 0, last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    std::string kept(text.substr(first, last - first));
    std::size_t commas = 0;
    for (char& c : kept) {
        if (realField && c == '.') c = ',';
        if (c == ',') {
            ++commas;
        } else if (!oracle::isDigit(c)) {
            return std::nullopt;
        }
    }
    if (commas > (realField ? 1u : 0u)) return std::nullopt;
    return kept;
}

// The digits of a text of digits and at most one comma, as the grammar
// reads them: leading zeros gone, and the power of ten of the last one.
oracle::RealText decimalOf(std::string_view text) {
    oracle::RealText r;
    const std::size_t comma = text.find(',');
    std::string all(text.substr(0, comma));
    if (comma != std::string_view::npos) all += text.substr(comma + 1);
    r.digits = all.substr(std::min(all.find_first_not_of('0'), all.size()));
    r.exponent10 = comma == std::string_view::npos ? 0 : -static_cast<long>(text.size() - comma - 1);
    return r;
}

void checkRealField(const std::string& accepted, std::string_view input) {
    if (accepted.empty()) return;  // an empty field: not filled in, nothing to read
    const auto read = oracle::readRealText(accepted);
    require(read.has_value(), "an accepted real text is outside the field grammar", input);
    const oracle::RealText expected = decimalOf(accepted);
    require(!read->negative && read->digits == expected.digits &&
                (read->digits.empty() || read->exponent10 == expected.exponent10),
            "an accepted real text reads to another value", input);

    // The core's reader takes it, to the value the grammar gives (its
    // rounding is the parse_real target's to check). Only a run of more
    // digits than the working format's range overflows.
    const auto value = core::parseReal(accepted);
    const long order = static_cast<long>(read->digits.size()) + read->exponent10;
    if (!value) {
        require(static_cast<long>(read->digits.size()) > 4932 || order > 4932, "parseReal refused an accepted text",
                input);
        return;
    }
    const long double reference = oracle::referenceMagnitude(*read);
    const long double got = fuzzhost::hostValue(*value);
    require(got >= 0 && std::fabs(got - reference) <= 1e-12L * reference + 4 * LDBL_TRUE_MIN,
            "parseReal read an accepted text to another value", input);
}

void checkCount(const std::string& accepted, std::string_view input) {
    if (accepted.empty()) return;
    const auto read = oracle::readIntegerText(accepted);
    const auto value = core::parseInteger(accepted);
    require(value == read, "parseInteger does not read an accepted count as the grammar does", input);
    const std::size_t first = std::min(accepted.find_first_not_of('0'), accepted.size());
    const bool fits =
        accepted.size() - first < 10 || (accepted.size() - first == 10 && accepted.substr(first) <= "2147483647");
    require(read.has_value() == fits, "an accepted count within 32 bits is not read", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool realField = (data[0] & 1) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto got = core::acceptedFieldText(text, realField);
    const auto expected = reference(text, realField);
    require(got.has_value() == expected.has_value(),
            got ? "the field reader accepted what the key filters refuse" : "the field reader refused a field text",
            text);
    if (!got) return 0;
    require(*got == *expected, "the field reader kept another text", text);
    oracle::requireFaceCharacters(*got, "an accepted text has a character the faces lack", text);
    if (realField)
        checkRealField(*got, text);
    else
        checkCount(*got, text);
    return 0;
}
