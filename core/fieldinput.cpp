/*
 * Trims blanks from outside text and keeps it only if it is digits with at most one comma, a point
 * counting as that comma in a real field; a count field takes digits alone.
 */
#include "core/fieldinput.h"

namespace core {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

std::optional<std::string> acceptedFieldText(std::string_view text, bool realField) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    std::string accepted;
    bool comma = false;
    for (char c : text) {
        if (realField && c == '.') c = ',';
        if (c == ',') {
            // A comma in a count field, or a second comma in a real field, rejects the whole text:
            // "1,2.3" fails here.
            if (!realField || comma) return std::nullopt;
            comma = true;
        } else if (c < '0' || c > '9') {
            return std::nullopt;
        }
        accepted.push_back(c);
    }
    return accepted;
}

}  // namespace core
