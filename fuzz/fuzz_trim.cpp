// TrimTrailingZeros on arbitrary bytes: it only ever cuts zeros after the
// first comma, and that comma once nothing follows it, and it cuts all of
// them.
#include <cstddef>
#include <cstdint>

#include "core/numbertext.h"
#include "fuzz/oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string out = core::TrimTrailingZeros(text);
    // Only the first comma matters; later commas count as ordinary characters, and zeros may be
    // cut only after the first one.
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        oracle::require(out == text, "a text without comma was changed", text);
        return 0;
    }
    oracle::require(text.substr(0, out.size()) == out, "the result is not a prefix of the text", text);
    oracle::require(out.size() >= comma, "cut into the text before the first comma", text);

    const std::string_view removed = text.substr(out.size());
    // When the output ends right at the comma, the comma was cut too and is skipped before
    // checking the rest. Example: "3,00" gives "3", cuts ",00", leaving "00" to check.
    const std::string_view removedZeros = out.size() == comma ? removed.substr(1) : removed;
    oracle::require(removedZeros.find_first_not_of('0') == std::string_view::npos, "cut something other than zeros",
                    text);
    // A kept comma needs a non-zero character after it.
    if (out.size() > comma) {
        oracle::require(out.size() > comma + 1, "left the comma with nothing after it", text);
        oracle::require(out.back() != '0', "left a trailing zero after the comma", text);
    }
    // Trimming must be idempotent: a second pass finds nothing left to cut.
    oracle::require(core::TrimTrailingZeros(out) == out, "trimming twice changed the text again", text);
    return 0;
}
