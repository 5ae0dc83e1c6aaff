// parseInteger on arbitrary bytes: it accepts exactly blanks, a sign and
// digits to the end of the text within the 32-bit range, with their value.
#include <cstddef>
#include <cstdint>

#include "core/numbertext.h"
#include "fuzz/oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto got = core::parseInteger(text);
    const auto expected = oracle::readIntegerText(text);
    oracle::require(got.has_value() == expected.has_value(),
                    got ? "parseInteger accepted a text it must refuse" : "parseInteger refused a valid integer", text);
    if (got) oracle::require(*got == *expected, "parseInteger gave the wrong value", text);
    return 0;
}
