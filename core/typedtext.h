// Texts people type: names compared the way they are typed (any letter
// case, with or without the Turkish letters' marks), and a typed text as a
// message can show it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Small letters by the Turkish rules: "I" → "ı", "İ" → "i", the other ASCII
// capitals and Ç Ğ Ö Ş Ü Â Î Û to their small letters. Everything else is
// kept as it is, bytes that are no UTF-8 too.
std::string turkishLowerCase(std::string_view text);

// The Turkish small letters without their marks: ç → c, ğ → g, ı → i,
// ö → o, ş → s, ü → u, â → a, î → i, û → u.
std::string withoutMarks(std::string_view text);

// The form two names are compared in: small letters by the Turkish rules,
// without marks, and each run of blanks, "-" and "_" one blank, none at
// the ends: "Standart  KIRMIZI 5mm" and "standart kırmızı 5mm" both become
// "standart kirmizi 5mm".
std::string foldedName(std::string_view text);

// The positions of the names in `names` that `typed` stands for, once both
// are folded: those equal to it, or where none is, those it begins when
// `prefixes` is set. Nothing for a text that folds to nothing.
std::vector<std::size_t> namesMatching(std::string_view typed, const std::vector<std::string_view>& names,
                                       bool prefixes);

// A typed text as a message quotes it: in double quotes, cut after
// `longest` characters with "…", every byte that is no UTF-8 and every
// control character shown as U+FFFD, so that a message is always valid
// UTF-8 of a readable length.
std::string quotedText(std::string_view text, std::size_t longest = 40);

}  // namespace core
