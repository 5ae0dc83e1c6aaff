// The texts the two ticks write: the tolerance note of the results and the
// three kinds of warning line. Named here once, for the ticks and for
// whatever shows or checks the same words (the command line, the fuzzers).
#pragma once

#include <string_view>

namespace core {

inline constexpr std::string_view kToleranceNote = "J = ± % 5  Tolerans";
inline constexpr std::string_view kPleaseFill = "Lütfen gerekli Boşlukları Doldurunuz...";
inline constexpr std::string_view kNoResistor = "Dirence Gerek Yok";
inline constexpr std::string_view kInvalidValues = "Lütfen Geçerli Değerler Giriniz...";
// "Maksimum 6 Adet Led Seri Bağlanabilir..": the count between the two.
inline constexpr std::string_view kMaximumBefore = "Maksimum ";
inline constexpr std::string_view kMaximumAfter = " Adet Led Seri Bağlanabilir..";

}  // namespace core
