// ledcalc-cli as a script runs it: exact output and exit status for a table
// of command lines, JSON read back, and the same texts as the window's
// ticks on random inputs.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "core/advice.h"
#include "core/calculator.h"
#include "core/eseries.h"
#include "core/numbertext.h"
#include "core/resistance.h"
#include "core/standarddetails.h"
#include "run_program.h"

namespace {

using clitest::runCli;

// Ends every refusal of the command line itself: missing, malformed, unknown or repeated options,
// always after that refusal's own line. The table's rows for values the calculation cannot work
// with, such as a zero current or a string too long for its supply, end without it.
const std::string kHelpHint = "Yardım için: ledcalc-cli --help\n";

// The typical call's results and advice, before any details.
const std::string kTypical =
    "Uyarı :    Maksimum 6 Adet Led Seri Bağlanabilir..\n"
    "GigaOhm :  0,0000003\n"
    "MegaOhm :  0,0003\n"
    "KiloOhm :  0,3\n"
    "Ohm :      300\n"
    "PikoOhm :  300000000000000\n"
    "NanoOhm :  300000000000\n"
    "MikroOhm : 300000000\n"
    "MiliOhm :  300000\n"
    "Tolerans ± J = ± % 5  Tolerans\n"
    "E24 (±%5): 300 Ω → 20 mA, 0,12 W — ¼ W direnç yeterli\n"
    "E12 (±%10): 330 Ω → 18,2 mA, 0,11 W — ¼ W direnç yeterli\n"
    "En kötü durumda da en çok 20 mA: 390 Ω\n";

// One row of the table: the arguments handed to runCli, the exit status it must return, and the
// whole of standard output and standard error. Both streams are compared byte for byte, so a
// changed space or line end fails the row.
struct CommandLine {
    // The label SCOPED_TRACE prints when the row fails; it takes no part in the run.
    const char* what;
    std::vector<std::string> args;
    // Statuses seen in the table: 0 for results, 1 where a row needs no resistor, 2 for a refused
    // command line or a row that cannot be worked out, and 3 where the LEDs leave no voltage for a
    // resistor.
    int status;
    std::string out, err;
};

// Worked: the typical row's 300 Ω is (12 V − 3 × 2 V) / 0,02 A, and its maximum of 6 LEDs is 12 /
// 2. In the three-supply table, the 9 V row lowers 3 LEDs of 3,2 V to 2 and gives (9 − 6,4) / 0,02
// = 130 Ω; the 3 V row lies below one LED's voltage. The 400 V row puts 400 − 2 = 398 V on the
// resistor, and 398 / 0,0005 A = 796 kΩ. A run where one supply fails exits 2 but still prints the
// supplies that worked.
const CommandLine kCommandLines[] = {
    {"typical use",
     {"--supply", "12", "--led-voltage", "2", "--current", "20", "--count", "3"},
     0,
     "Uyarı :    Maksimum 6 Adet Led Seri Bağlanabilir..\n"
     "GigaOhm :  0,0000003\n"
     "MegaOhm :  0,0003\n"
     "KiloOhm :  0,3\n"
     "Ohm :      300\n"
     "PikoOhm :  300000000000000\n"
     "NanoOhm :  300000000000\n"
     "MikroOhm : 300000000\n"
     "MiliOhm :  300000\n"
     "Tolerans ± J = ± % 5  Tolerans\n"
     "E24 (±%5): 300 Ω → 20 mA, 0,12 W — ¼ W direnç yeterli\n"
     "E12 (±%10): 330 Ω → 18,2 mA, 0,11 W — ¼ W direnç yeterli\n"
     "En kötü durumda da en çok 20 mA: 390 Ω\n",
     ""},
    {"short options and the decimal point: 13.8 V is the supply field's 13,8",
     {"-s", "13.8", "-u", "1,7", "-i", "1", "-n", "4"},
     0,
     "Uyarı :    Maksimum 8 Adet Led Seri Bağlanabilir..\n"
     "GigaOhm :  0,000007001\n"
     "MegaOhm :  0,007001\n"
     "KiloOhm :  7,001\n"
     "Ohm :      7001\n"
     "PikoOhm :  7001000000000000\n"
     "NanoOhm :  7001000000000\n"
     "MikroOhm : 7001000000\n"
     "MiliOhm :  7001000\n"
     "Tolerans ± J = ± % 5  Tolerans\n"
     "E24 (±%5): 7,5 kΩ → 0,933 mA, 0,0065 W — ⅛ W direnç yeterli\n"
     "E12 (±%10): 8,2 kΩ → 0,854 mA, 0,006 W — ⅛ W direnç yeterli\n"
     "En kötü durumda da en çok 1 mA: 9,1 kΩ\n",
     ""},
    {"LED type by its list text",
     {"--supply", "5", "--type", "Standart Mavi 5mm", "--count", "1"},
     0,
     "Uyarı :    Maksimum 1 Adet Led Seri Bağlanabilir..\n"
     "GigaOhm :  0,00000006\n"
     "MegaOhm :  0,00006\n"
     "KiloOhm :  0,06\n"
     "Ohm :      60\n"
     "PikoOhm :  60000000000000\n"
     "NanoOhm :  60000000000\n"
     "MikroOhm : 60000000\n"
     "MiliOhm :  60000\n"
     "Tolerans ± J = ± % 5  Tolerans\n"
     "E24 (±%5): 62 Ω → 29 mA, 0,052 W — ⅛ W direnç yeterli\n"
     "E12 (±%10): 68 Ω → 26,5 mA, 0,048 W — ⅛ W direnç yeterli\n"
     "En kötü durumda da en çok 30 mA: 91 Ω\n",
     ""},
    {"LED type by its short name; the count lowered to the maximum first",
     {"-s", "16", "-t", "mavi", "-n", "5"},
     0,
     "Uyarı :    Maksimum 4 Adet Led Seri Bağlanabilir..\n"
     "Seri bağlı led sayısı düşürüldü: 5 → 4\n"
     "GigaOhm :  0,000000107\n"
     "MegaOhm :  0,000107\n"
     "KiloOhm :  0,107\n"
     "Ohm :      107\n"
     "PikoOhm :  107000000000000\n"
     "NanoOhm :  107000000000\n"
     "MikroOhm : 107000000\n"
     "MiliOhm :  107000\n"
     "Tolerans ± J = ± % 5  Tolerans\n"
     "E24 (±%5): 110 Ω → 29,1 mA, 0,093 W — ¼ W direnç yeterli\n"
     "E12 (±%10): 120 Ω → 26,7 mA, 0,085 W — ¼ W direnç yeterli\n"
     "En kötü durumda da en çok 30 mA: 200 Ω\n",
     ""},
    {"no resistor needed", {"-s", "1,5", "-u", "2", "-i", "20", "-n", "1"}, 1, "Uyarı :    Dirence Gerek Yok\n", ""},
    {"three supplies: a table",
     {"-s", "9", "-s", "3", "-s", "12", "-u", "3,2", "-i", "20", "-n", "3"},
     1,
     "Gerilim            Led  Uyarı                                        GigaOhm   MegaOhm  KiloOhm  Ohm          "
     "PikoOhm       NanoOhm   MikroOhm  MiliOhm  Tolerans ±           Öneri\n"
     "      9  2 (3 girildi)  Maksimum 2 Adet Led Seri Bağlanabilir..   0,00000013   0,00013     0,13  130  "
     "130000000000000  130000000000  130000000   130000  J = ± % 5  Tolerans  E24 (±%5): 130 Ω → 20 mA, 0,052 W — ⅛ "
     "W direnç yeterli; E12 (±%10): 150 Ω → 17,3 mA, 0,045 W — ⅛ W direnç yeterli; En kötü durumda da en çok 20 "
     "mA: 200 Ω\n"
     "      3              3  Dirence Gerek Yok\n"
     "     12              3  Maksimum 3 Adet Led Seri Bağlanabilir..  0,000000121  0,000121    0,121  121  "
     "121000000000000  121000000000  121000000   121000  J = ± % 5  Tolerans  E24 (±%5): 120 Ω → 20 mA, 0,048 W — ⅛ "
     "W direnç yeterli; E12 (±%10): 120 Ω → 20 mA, 0,048 W — ⅛ W direnç yeterli; En kötü durumda da en çok 20 mA: "
     "220 Ω\n",
     ""},
    {"missing fields",
     {"-s", "12", "-n", "3"},
     2,
     "",
     "ledcalc-cli: eksik: --led-voltage, --current. Lütfen gerekli Boşlukları Doldurunuz...\n" + kHelpHint},
    {"a field the window counts as empty",
     {"-s", "12", "-u", "2", "-i", "0,", "-n", "3"},
     2,
     "",
     "ledcalc-cli: --current \"0,\" boş sayılır. Lütfen gerekli Boşlukları Doldurunuz...\n" + kHelpHint},
    {"bad number",
     {"-s", "12V", "-u", "2", "-i", "20", "-n", "3"},
     2,
     "",
     "ledcalc-cli: --supply \"12V\" geçerli bir sayı değil (rakamlar ve bir ondalık virgül ya da nokta). Lütfen "
     "Geçerli Değerler Giriniz...\n" +
         kHelpHint},
    {"a count takes digits only",
     {"-s", "12", "-u", "2", "-i", "20", "-n", "2,5"},
     2,
     "",
     "ledcalc-cli: --count \"2,5\" geçerli bir sayı değil (yalnızca rakamlar). Lütfen Geçerli Değerler Giriniz...\n" +
         kHelpHint},
    {"a bad supply among several prints no table",
     {"-s", "9", "-s", "1.2.3", "-u", "2", "-i", "20", "-n", "1"},
     2,
     "",
     "ledcalc-cli: --supply \"1.2.3\" geçerli bir sayı değil (rakamlar ve bir ondalık virgül ya da nokta). Lütfen "
     "Geçerli Değerler Giriniz...\n" +
         kHelpHint},
    {"unknown type",
     {"-s", "12", "-t", "mor", "-n", "1"},
     2,
     "",
     "ledcalc-cli: --type \"mor\" bilinen bir LED tipi değil; kısa adlar: kirmizi, amber, turuncu, sari, yesil, mavi, "
     "beyaz, parlak-kirmizi (ya da listedeki adı, ör. \"Standart Mavi 5mm\")\n" +
         kHelpHint},
    {"the beginning of several types' names",
     {"-s", "12", "-t", "Standart", "-n", "1"},
     2,
     "",
     "ledcalc-cli: --type \"Standart\" birden çok LED tipine uyuyor (Standart Kırmızı 5mm, Standart Amber 5mm, "
     "Standart Turuncu 5mm, Standart Sarı 5mm, Standart Yeşil 5mm, Standart Mavi 5mm, Standart Beyaz 5mm); kısa "
     "adlar: kirmizi, amber, turuncu, sari, yesil, mavi, beyaz, parlak-kirmizi (ya da listedeki adı, ör. "
     "\"Standart Mavi 5mm\")\n" +
         kHelpHint},
    {"a type brings its own voltage",
     {"-s", "12", "-t", "mavi", "-u", "2", "-n", "1"},
     2,
     "",
     "ledcalc-cli: --type ile --led-voltage birlikte verilemez: tipin gerilimi ve akımı tabloda bellidir\n" +
         kHelpHint},
    {"unknown option and a stray argument",
     {"-s", "12", "--colour", "red", "-u", "2", "-i", "20", "-n", "1"},
     2,
     "",
     "ledcalc-cli: bilinmeyen seçenek \"--colour\"\nledcalc-cli: fazladan argüman \"red\"\n" + kHelpHint},
    {"an option without its value", {"-u", "2", "-s"}, 2, "", "ledcalc-cli: --supply bir değer bekliyor\n" + kHelpHint},
    {"a supply's value is the next argument, whatever it says",
     {"-s", "--json", "-u", "2", "-i", "20", "-n", "1"},
     2,
     "",
     "ledcalc-cli: --supply \"--json\" geçerli bir sayı değil (rakamlar ve bir ondalık virgül ya da nokta). Lütfen "
     "Geçerli Değerler Giriniz...\n" +
         kHelpHint},
    {"-s as another option's value, and after the end of the options",
     {"-n", "-s", "9", "-s", "12", "-u", "2", "-i", "20", "--", "-s", "5"},
     2,
     "",
     "ledcalc-cli: fazladan argüman \"9\"\nledcalc-cli: bilinmeyen seçenek \"-s\"\nledcalc-cli: fazladan argüman "
     "\"5\"\n" +
         kHelpHint},
    {"a single-valued option given twice",
     {"-s", "12", "-u", "2", "-i", "20", "-n", "1", "-n", "2"},
     2,
     "",
     "ledcalc-cli: --count yalnızca bir kez verilebilir\n" + kHelpHint},
    {"a zero current the calculation cannot divide by",
     {"-s", "12", "-u", "2", "-i", "00", "-n", "1"},
     2,
     "",
     "ledcalc-cli: --supply \"12\", --led-voltage \"2\", --current \"00\", --count \"1\": bu değerlerle direnç "
     "hesaplanamıyor. Sonuç yok: LED akımı 0 olamaz.\n"},
    {"a count that takes the whole supply: 0 Ω is no resistor",
     {"-s", "12", "-u", "2", "-i", "20", "-n", "6"},
     3,
     "Uyarı :    Maksimum 6 Adet Led Seri Bağlanabilir..\n"
     "Bu kadar LED ile dirence gerilim kalmıyor: LED'ler kaynağın bütün gerilimini alıyor; LED sayısını azaltın.\n",
     ""},
    {"a resistance beyond the 32-bit whole ohms",
     {"-s", "3", "-u", "1", "-i", "0,0000001", "-n", "1"},
     2,
     "",
     "ledcalc-cli: --supply \"3\", --led-voltage \"1\", --current \"0,0000001\", --count \"1\": bu değerlerle "
     "direnç hesaplanamıyor. Sonuç yok: gereken direnç 2.147.483.647 Ω'un üzerinde.\n"},
    {"a zero LED voltage the check cannot divide by",
     {"-s", "12", "-u", "0,0", "-i", "20", "-n", "1"},
     2,
     "",
     "ledcalc-cli: --supply \"12\", --led-voltage \"0,0\", --current \"20\", --count \"1\": bu değerlerle direnç "
     "hesaplanamıyor. Lütfen Geçerli Değerler Giriniz...\n"},
    {"the standard values below and above in a series",
     {"-s", "9", "-u", "2", "-i", "20", "-n", "1", "--series", "E24"},
     0,
     "Uyarı :    Maksimum 4 Adet Led Seri Bağlanabilir..\n"
     "GigaOhm :  0,00000035\n"
     "MegaOhm :  0,00035\n"
     "KiloOhm :  0,35\n"
     "Ohm :      350\n"
     "PikoOhm :  350000000000000\n"
     "NanoOhm :  350000000000\n"
     "MikroOhm : 350000000\n"
     "MiliOhm :  350000\n"
     "Tolerans ± J = ± % 5  Tolerans\n"
     "E24 (±%5): 360 Ω → 19,4 mA, 0,14 W — ½ W direnç yeterli\n"
     "E12 (±%10): 390 Ω → 17,9 mA, 0,13 W — ½ W direnç yeterli\n"
     "En kötü durumda da en çok 20 mA: 430 Ω\n"
     "Standart Direnç E24 (±%5): Girilen LED: 2 V, 20 mA; 1 LED seri, 9 V kaynak\n"
     "Üstteki değer: 360 Ω (turuncu, mavi, kahverengi, altın) → 19,4 mA, 0,14 W — ½ W; LED'ler 0,039 W, kaynak "
     "0,18 W, LED payı %22\n"
     "Alttaki değer: 330 Ω (turuncu, turuncu, kahverengi, altın) → 21,2 mA, 0,15 W — ½ W; LED'ler 0,042 W, kaynak "
     "0,19 W, LED payı %22\n"
     "Alttaki değer istenenden (20 mA) fazla akım verir.\n"
     "Toleranslar: besleme ±%5, LED gerilimi ±%10; direnç 360 Ω, E24 (±%5)\n"
     "En kötü durum: en düşük akım 16,8 mA, nominal akım 19,4 mA, en yüksek akım 22,4 mA\n"
     "Dirençte en yüksek güç: 0,17 W, anma gücü ½ W\n"
     "En kötü durumda da en çok 20 mA: 430 Ω → 14,1–18,7 mA, en çok 0,14 W — ½ W\n"
     "En yüksek akım, istenen akımın %12 üzerinde.\n",
     ""},
    {"a tolerance alone brings the standard values of E24 and the other tolerance's default",
     {"-s", "12", "-u", "2", "-i", "20", "-n", "3", "--led-tolerance", "10"},
     0,
     kTypical +
         "Standart Direnç E24 (±%5): Girilen LED: 2 V, 20 mA; 3 LED seri, 12 V kaynak\n"
         "Üstteki değer: 300 Ω (turuncu, siyah, kahverengi, altın) → 20 mA, 0,12 W — ¼ W; LED'ler 0,12 W, kaynak "
         "0,24 W, LED payı %50\n"
         "Alttaki değer: 270 Ω (kırmızı, mor, kahverengi, altın) → 22,2 mA, 0,13 W — ½ W; LED'ler 0,13 W, kaynak "
         "0,27 W, LED payı %50\n"
         "Alttaki değer istenenden (20 mA) fazla akım verir.\n"
         "Toleranslar: besleme ±%5, LED gerilimi ±%10; direnç 300 Ω, E24 (±%5)\n"
         "En kötü durum: en düşük akım 15,2 mA, nominal akım 20,0 mA, en yüksek akım 25,3 mA\n"
         "Dirençte en yüksek güç: 0,18 W, anma gücü ½ W\n"
         "En kötü durumda da en çok 20 mA: 390 Ω → 11,7–19,4 mA, en çok 0,14 W — ½ W\n"
         "En yüksek akım, istenen akımın %26 üzerinde.\n",
     ""},
    {"a tolerance beyond 50 % is refused, not clamped",
     {"-s", "12", "-u", "2", "-i", "20", "-n", "3", "--supply-tolerance", "60"},
     2,
     "",
     "ledcalc-cli: --supply-tolerance \"60\": Besleme toleransı %60 olamaz: %0 ile %50 arasında bir değer "
     "giriniz.\n" +
         kHelpHint},
    {"a tolerance that is no number",
     {"-s", "12", "-u", "2", "-i", "20", "-n", "3", "--led-tolerance", "5%"},
     2,
     "",
     "ledcalc-cli: --led-tolerance \"5%\": LED gerilimi sapması bir sayı değil: %0 ile %50 arasında bir değer "
     "giriniz.\n" +
         kHelpHint},
    // 5 LEDs would leave room for a resistor, but 37,9 mA at the greatest
    // corner, beyond the band; the ratings are those of the greatest power.
    {"the string plan for more LEDs than one string takes, for the worst case, with the battery's hours",
     {"-s", "12", "-u", "2", "-i", "20", "-n", "3", "--total", "11", "--battery", "2000"},
     0,
     kTypical + "Dizi planı:\n"
                "11 LED: 3 paralel dizi (bir dizide en çok 4 LED)\n"
                "2 dizi × 4 LED (hesap 200 Ω): E24 200 Ω → 20 mA (12,4–28,4 mA), en çok 0,15 W — ½ W direnç yeterli\n"
                "1 dizi × 3 LED (hesap 300 Ω): E24 300 Ω → 20 mA (15,2–25,3 mA), en çok 0,18 W — ½ W direnç yeterli\n"
                "Beslemeden 60 mA, 0,72 W; LED'lere 0,44 W (%61)\n"
                "2.000 mAh pil: 33,3 saat\n",
     ""},
    {"a string longer than the supply takes is refused",
     {"-s", "12", "-u", "2", "-i", "20", "-n", "3", "--total", "11", "--per-string", "6"},
     2,
     "",
     "ledcalc-cli: --supply \"12\", --per-string \"6\": 6 LED'lik dizi dirence gerilim bırakmıyor (6 × 2 V ≥ 12 V): "
     "bir dizide en çok 5 LED olabilir.\n"},
    {"LEDs per string only with a total",
     {"-s", "12", "-u", "2", "-i", "20", "-n", "3", "--per-string", "2"},
     2,
     "",
     "ledcalc-cli: --per-string yalnızca --total ile verilebilir\n" + kHelpHint},
    {"unknown series",
     {"-s", "9", "-u", "2", "-i", "20", "-n", "1", "-e", "E25"},
     2,
     "",
     "ledcalc-cli: --series \"E25\" bilinen bir seri değil; seriler: E6, E12, E24, E48, E96, E192\n" + kHelpHint},
    {"a supply range whose lowest lies above its highest",
     {"-s", "12", "-u", "2", "-i", "20", "-n", "3", "--supply-min", "14", "--supply-max", "12"},
     2,
     "",
     "ledcalc-cli: --supply-min \"14\", --supply-max \"12\": Besleme aralığında en düşük gerilim (14 V) en yüksekten "
     "(12 V) büyük olamaz.\n" +
         kHelpHint},
    {"one end of a supply range alone",
     {"-s", "12", "-u", "2", "-i", "20", "-n", "3", "--supply-max", "13"},
     2,
     "",
     "ledcalc-cli: --supply-max yalnızca --supply-min ile verilebilir: besleme aralığının iki ucu birlikte verilir\n" +
         kHelpHint},
    {"a preset and the supply's tolerance exclude each other",
     {"-s", "12", "-u", "2", "-i", "20", "-n", "3", "--preset", "car", "--supply-tolerance", "5"},
     2,
     "",
     "ledcalc-cli: --preset ile --supply-tolerance birlikte verilemez: besleme aralığı toleransın yerini alır\n" +
         kHelpHint},
    {"unknown preset",
     {"-s", "12", "-u", "2", "-i", "20", "-n", "3", "--preset", "bus"},
     2,
     "",
     "ledcalc-cli: --preset \"bus\" bilinen bir besleme değil; besleme türleri: usb, li-ion, car, truck\n" + kHelpHint},
    {"a current limit of 0",
     {"-s", "12", "-u", "2", "-i", "20", "-n", "3", "--current-limit", "0"},
     2,
     "",
     "ledcalc-cli: --current-limit \"0\": Akım sınırı 0'dan büyük bir sayı olmalı (mA).\n" + kHelpHint},
    {"400 V: two resistors in series for the element voltage, the worst-case value and the touch-safety note",
     {"-s", "400", "-u", "2", "-i", "0,5", "-n", "1"},
     0,
     "Uyarı :    Maksimum 200 Adet Led Seri Bağlanabilir..\n"
     "GigaOhm :  0,000796\n"
     "MegaOhm :  0,796\n"
     "KiloOhm :  796\n"
     "Ohm :      796000\n"
     "PikoOhm :  796000000000000000\n"
     "NanoOhm :  796000000000000\n"
     "MikroOhm : 796000000000\n"
     "MiliOhm :  796000000\n"
     "Tolerans ± J = ± % 5  Tolerans\n"
     "E24 (±%5): 820 kΩ → 0,485 mA, 0,19 W — ½ W direnç yeterli\n"
     "E12 (±%10): 820 kΩ → 0,485 mA, 0,19 W — ½ W direnç yeterli\n"
     "En kötü durumda da en çok 0,5 mA: 910 kΩ\n"
     "Dirençte 398 V var; ½ W bir direnç en çok 350 V'a dayanır: 2 eş direnci seri bağlayın.\n"
     "Dikkat: 60 V üzerindeki gerilim dokunmaya karşı güvenli değildir; böyle bir kaynakta seri direnç tehlikelidir "
     "ve çok güç yakar.\n",
     ""},
    {"a row that cannot be worked out among several: the others are printed, the row says why",
     {"-s", "3", "-s", "3000", "-s", "1", "-u", "1", "-i", "0,001", "-n", "1"},
     2,
     "Gerilim  Led  Uyarı                                       GigaOhm  MegaOhm  KiloOhm      Ohm              "
     "PikoOhm  "
     "         NanoOhm       MikroOhm     MiliOhm  Tolerans ±           Öneri\n"
     "      3    1  Maksimum 3 Adet Led Seri Bağlanabilir..       0,002        2    2.000  2000000  "
     "2000000000000000000  "
     "2000000000000000  2000000000000  2000000000  J = ± % 5  Tolerans  E24 (±%5): 2 MΩ → 0,001 mA, 0,000002 W — ⅛ W "
     "direnç yeterli; E12 (±%10): 2,2 MΩ → 0,000909 mA, 0,0000018 W — ⅛ W direnç yeterli; En kötü durumda da en çok "
     "0,001 mA: 2,4 MΩ\n"
     "   3000    1  Maksimum 3000 Adet Led Seri Bağlanabilir..                                                         "
     "                                                                    Sonuç yok: gereken direnç 2.147.483.647 Ω'un "
     "üzerinde.\n"
     "      1    1  Maksimum 1 Adet Led Seri Bağlanabilir..           0        0        0        0                    "
     "0 "
     "                0              0           0  J = ± % 5  Tolerans  Bu kadar LED ile dirence gerilim kalmıyor: "
     "LED'ler kaynağın bütün gerilimini alıyor; LED sayısını azaltın.\n",
     "ledcalc-cli: --supply \"3000\", --led-voltage \"1\", --current \"0,001\", --count \"1\": bu değerlerle direnç "
     "hesaplanamıyor. Sonuç yok: gereken direnç 2.147.483.647 Ω'un üzerinde.\n"},
    {"CSV: a heading with the units, the decimal point, the count as given beside the count as checked",
     {"-s", "9", "-s", "1,5", "-s", "13.8", "-u", "3,2", "-i", "20", "-n", "3", "--csv"},
     1,
     "Gerilim (V),Led,Girilen Led,Uyarı,GigaOhm (GΩ),MegaOhm (MΩ),KiloOhm (kΩ),Ohm (Ω),PikoOhm (pΩ),NanoOhm "
     "(nΩ),MikroOhm (µΩ),MiliOhm (mΩ),Tolerans ±,Öneri,Durum\n"
     "9,2,3,Maksimum 2 Adet Led Seri Bağlanabilir..,0.00000013,0.00013,0.13,130,130000000000000,130000000000,"
     "130000000,130000,J = ± % 5  Tolerans,\"E24 (±%5): 130 Ω → 20 mA, 0,052 W — ⅛ W direnç yeterli; E12 (±%10): 150 "
     "Ω → 17,3 mA, 0,045 W — ⅛ W direnç yeterli; En kötü durumda da en çok 20 mA: 200 Ω\",0\n"
     "1.5,3,3,Dirence Gerek Yok,,,,,,,,,,,1\n"
     "13.8,3,3,Maksimum 4 Adet Led Seri Bağlanabilir..,0.000000211,0.000211,0.211,211,211000000000000,211000000000,"
     "211000000,211000,J = ± % 5  Tolerans,\"E24 (±%5): 220 Ω → 19,1 mA, 0,08 W — ¼ W direnç yeterli; E12 (±%10): "
     "220 Ω → 19,1 mA, 0,08 W — ¼ W direnç yeterli; En kötü durumda da en çok 20 mA: 330 Ω\",0\n",
     ""},
    {"JSON or CSV, not both",
     {"-s", "12", "-u", "2", "-i", "20", "-n", "3", "--json", "--csv"},
     2,
     "",
     "ledcalc-cli: --json ile --csv birlikte verilemez: çıktı ya JSON ya CSV olur\n" + kHelpHint},
    {"version", {"--version"}, 0, "ledcalc-cli " LEDCALC_VERSION "\n", ""},
    {"version as the window program takes it", {"-v"}, 0, "ledcalc-cli " LEDCALC_VERSION "\n", ""},
    {"version, short", {"-V"}, 0, "ledcalc-cli " LEDCALC_VERSION "\n", ""},
    {"a value for a flag, in Turkish",
     {"-s", "12", "-u", "2", "-i", "20", "-n", "1", "--json=maybe"},
     2,
     "",
     "ledcalc-cli: --json bir değer almaz (\"maybe\" verildi)\n" + kHelpHint},
    {"a value for a short flag",
     {"-s", "12", "-u", "2", "-i", "20", "-n", "1", "-j=maybe"},
     2,
     "",
     "ledcalc-cli: -j bir değer almaz (\"maybe\" verildi)\n" + kHelpHint},
    {"a very long argument is cut in the message",
     {"-s", std::string(5000, '1') + "V", "-u", "2", "-i", "20", "-n", "1"},
     2,
     "",
     "ledcalc-cli: --supply \"" + std::string(40, '1') +
         "…\" geçerli bir sayı değil (rakamlar ve bir ondalık virgül ya da nokta). Lütfen Geçerli Değerler "
         "Giriniz...\n" +
         kHelpHint},
    {"a very long unknown option",
     {"-s", "12", "--" + std::string(5000, 'x')},
     2,
     "",
     "ledcalc-cli: bilinmeyen seçenek \"--" + std::string(38, 'x') + "…\"\n" + kHelpHint},
    {"bytes that are no UTF-8 are never copied into a message",
     {"-s", "12", "-t", "k\xFFrm\xC4z\xC4\xB1", "-n", "1"},
     2,
     "",
     "ledcalc-cli: --type \"k\uFFFDrm\uFFFDzı\" bilinen bir LED tipi değil; kısa adlar: kirmizi, amber, turuncu, "
     "sari, yesil, mavi, beyaz, parlak-kirmizi (ya da listedeki adı, ör. \"Standart Mavi 5mm\")\n" +
         kHelpHint},
};

// Each row runs in its own process. EXPECT rather than ASSERT lets every mismatching stream of
// every row be reported in one run, and the trace names the row.
TEST(CliCommandLines, ExactOutputAndStatus) {
    for (const CommandLine& c : kCommandLines) {
        SCOPED_TRACE(c.what);
        const auto run = runCli(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

// Help is checked by substrings only, so the wording around the options may change. The list still
// pins every option name, one type line, one preset line with its range, and the documented status
// 74.
TEST(CliCommandLines, HelpNamesEveryOptionAndType) {
    const auto run = runCli({"-h"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    for (const char* text : {"Kullanım: ledcalc-cli",
                             "--supply",
                             "--led-voltage",
                             "--current",
                             "--count",
                             "--type",
                             "--supply-tolerance",
                             "--led-tolerance",
                             "--supply-min",
                             "--supply-max",
                             "--preset",
                             "--current-limit",
                             "--total",
                             "--per-string",
                             "--battery",
                             "--json",
                             "--csv",
                             "--version",
                             "parlak-kirmizi  Parlak Kırmızı 5mm",
                             "car             Otomobil 12 V (12–14,4 V)",
                             "74 sonuçlar standart çıktıya yazılamadı"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
}

// Names as people type them: in any letter case, with or without the
// Turkish letters' marks, the beginning of one name.
TEST(CliNames, TypesSeriesAndPresetsInAnyCase) {
    // typed is what a user writes after -t, and type is the list text the JSON must report.
    // Prefixes such as "ye" and "standart k" are here because each begins exactly one name.
    const struct {
        const char* typed;
        const char* type;
    } types[] = {
        {"kırmızı", "Standart Kırmızı 5mm"},
        {"KIRMIZI", "Standart Kırmızı 5mm"},
        {"Kırmızı", "Standart Kırmızı 5mm"},
        {"Sarı", "Standart Sarı 5mm"},
        {"yeşil", "Standart Yeşil 5mm"},
        {"YEŞİL", "Standart Yeşil 5mm"},
        {"standart mavi 5mm", "Standart Mavi 5mm"},
        {"STANDART BEYAZ 5MM", "Standart Beyaz 5mm"},
        {"parlak kırmızı", "Parlak Kırmızı 5mm"},
        {"Parlak-Kirmizi", "Parlak Kırmızı 5mm"},
        {"ye", "Standart Yeşil 5mm"},
        {"tur", "Standart Turuncu 5mm"},
        {"standart k", "Standart Kırmızı 5mm"},
    };
    // Each type is read back through -j, so the case depends on the JSON's type text rather than
    // on the table's wording. A status other than 0 stops that case and prints the program's own
    // message.
    for (const auto& c : types) {
        SCOPED_TRACE(c.typed);
        const auto run = runCli({"-s", "12", "-t", c.typed, "-n", "1", "-j"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(nlohmann::json::parse(run.out)["type"]["text"], c.type);
    }
    // Both lower case and surrounding spaces are accepted in a series name; the JSON reports the
    // name as "E24".
    for (const char* typed : {"e24", "E24", " e24 "}) {
        const auto run = runCli({"-s", "12", "-u", "2", "-i", "20", "-n", "3", "-e", typed, "-j"});
        ASSERT_EQ(run.status, 0) << typed << run.err;
        EXPECT_EQ(nlohmann::json::parse(run.out)["standard"]["series"], "E24") << typed;
    }
    // The preset key comes back in lower case though "CAR" was typed.
    const auto preset = runCli({"-s", "12", "-u", "2", "-i", "20", "-n", "3", "--preset", "CAR", "-j"});
    ASSERT_EQ(preset.status, 0) << preset.err;
    EXPECT_EQ(nlohmann::json::parse(preset.out)["tolerances"]["supplyRange"]["preset"]["key"], "car");
    // A series is named whole: the beginning of one is another's name.
    const auto prefix = runCli({"-s", "12", "-u", "2", "-i", "20", "-n", "3", "-e", "e1"});
    // "e1" begins both E12 and E192 in the listed series. The refusal is the same as for an
    // unknown name, not the list of candidates given for an LED type.
    EXPECT_EQ(prefix.status, 2);
    EXPECT_EQ(
        prefix.err,
        "ledcalc-cli: --series \"e1\" bilinen bir seri değil; seriler: E6, E12, E24, E48, E96, E192\n" + kHelpHint);
}

// The counts of the string plan within their ranges, refused outside them
// (never capped, never dropped), at both ends.
TEST(CliRanges, CountsOutsideTheirRangesAreRefused) {
    const std::vector<std::string> typical = {"-s", "12", "-u", "2", "-i", "20", "-n", "3"};
    // Bounds are tested on both sides. For the counts, 0 and 1001 are refused while 1 and 1000 are
    // accepted; for the battery, 1 and 999999 mAh are accepted. 4294967297 is 2^32 + 1, which read
    // modulo 2^32 would be the accepted 1.
    const struct {
        std::vector<std::string> args;
        std::string refusal;  // empty: accepted
    } cases[] = {
        {{"--total", "0"}, "--total \"0\": 1 ile 1.000 arasında bir sayı olmalı."},
        {{"--total", "1"}, ""},
        {{"--total", "1000"}, ""},
        {{"--total", "1001"}, "--total \"1001\": 1 ile 1.000 arasında bir sayı olmalı."},
        {{"--total", "11", "--per-string", "0"}, "--per-string \"0\": 1 ile 1.000 arasında bir sayı olmalı."},
        {{"--total", "3", "--per-string", "1000"}, ""},  // more than the total: one string of all
        {{"--total", "11", "--per-string", "1001"}, "--per-string \"1001\": 1 ile 1.000 arasında bir sayı olmalı."},
        {{"--total", "11", "--battery", "0"}, "--battery \"0\": 1 ile 999.999 mAh arasında bir sayı olmalı."},
        {{"--total", "11", "--battery", "1"}, ""},
        {{"--total", "11", "--battery", "999999"}, ""},
        {{"--total", "11", "--battery", "1000000"},
         "--battery \"1000000\": 1 ile 999.999 mAh arasında bir sayı olmalı."},
        // Beyond 32 bits as well, where the value was once capped.
        {{"--total", "11", "--battery", "99999999999999999999999"},
         "--battery \"99999999999999999999999\": 1 ile 999.999 mAh arasında bir sayı olmalı."},
        {{"--total", "4294967297"}, "--total \"4294967297\": 1 ile 1.000 arasında bir sayı olmalı."},
    };
    // Each case's options are appended to the valid typical call, so a refusal can come only from
    // them. Accepted cases must also print the plan's heading, showing the count was used and not
    // dropped. Refused ones must print nothing on standard output.
    for (const auto& c : cases) {
        std::vector<std::string> args = typical;
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(testing::PrintToString(args));
        const auto run = runCli(args);
        if (c.refusal.empty()) {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_NE(run.out.find("Dizi planı:"), std::string::npos);
        } else {
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, "ledcalc-cli: " + c.refusal + "\n" + kHelpHint);
        }
    }
    // The largest battery is printed with the Turkish thousands point, "999.999", not as it was
    // typed.
    const auto battery = runCli({"-s", "12", "-u", "2", "-i", "20", "-n", "3", "--total", "11", "--battery", "999999"});
    EXPECT_NE(battery.out.find("999.999 mAh pil: "), std::string::npos) << battery.out;
}

#ifndef _WIN32
// Output that cannot be written is never taken for output written: a
// message and status 74, for the results, the help and the version alike;
// where nothing was to be written the status stays.
TEST(CliWriteErrors, FullOrClosedOutputHasAStatusOfItsOwn) {
    // manyRows adds supplies 3 through 399, a table of 397 rows, after the shared fields.
    std::vector<std::string> manyRows = {"-u", "2", "-i", "20", "-n", "1"};
    for (int supply = 3; supply < 400; ++supply) manyRows.insert(manyRows.end(), {"-s", std::to_string(supply)});
    // Results as text, as JSON and as a long table, then help and two spellings of the version.
    // Each path that writes must report a failed write.
    const std::vector<std::string> calls[] = {
        {"-s", "12", "-u", "2", "-i", "20", "-n", "3"},
        {"-s", "12", "-u", "2", "-i", "20", "-n", "3", "-j"},
        manyRows,  // more than a buffer's worth: the writes fail before the flush
        {"--help"},
        {"--version"},
        {"-V"},
    };
    // clitest::Output selects how runCli makes standard output fail. Each kind has its own reason
    // text at the end of the message.
    for (const auto& [output, reason] : {std::pair{clitest::Output::Full, "aygıtta yer kalmadı"},
                                         std::pair{clitest::Output::Closed, "standart çıktı kapalı"}}) {
        for (const auto& args : calls) {
            SCOPED_TRACE(testing::PrintToString(args));
            const auto run = runCli(args, output);
            // 74 for every call, whether the failure shows at a write or only at the final flush.
            EXPECT_EQ(run.status, 74);
            EXPECT_EQ(run.err, std::string("ledcalc-cli: standart çıktıya yazılamadı: ") + reason + "\n");
        }
        // A wrong command line writes nothing to standard output.
        const auto wrong = runCli({"-s", "12"}, output);
        // This call is refused before anything is written. The broken output is never touched, and
        // the refusal's status 2 stands.
        EXPECT_EQ(wrong.status, 2);
        EXPECT_EQ(wrong.err,
                  "ledcalc-cli: eksik: --led-voltage, --current, --count. Lütfen gerekli Boşlukları "
                  "Doldurunuz...\n" +
                      kHelpHint);
    }
}
#endif

// Each option of a single value, given twice, is refused in a message that
// names it, whatever else is wrong with the line.
// Every way of writing a supply gives the rows of "-s VOLTS" in the same
// order, also among flags written together with it.
TEST(CliCommandLines, SuppliesInEveryWrittenForm) {
    // The same fields follow every supply form, so the two runs of a case differ only in how the
    // supplies are written.
    const std::vector<std::string> rest = {"-u", "2", "-i", "20", "-n", "3"};
    const auto withRest = [&](std::vector<std::string> args) {
        args.insert(args.end(), rest.begin(), rest.end());
        return args;
    };
    struct Case {
        std::vector<std::string> written, plain;
    };
    // Forms covered: the value after "=", the value attached to -s, the next argument when nothing
    // follows "=", and -s bundled after the flag -j with its value attached or following. plain
    // spells the same request as separate "-s VOLTS" pairs in the same order, so the rows must
    // match.
    const Case cases[] = {
        {{"--supply=9", "-s12", "--supply", "13,8", "-s", "5"}, {"-s", "9", "-s", "12", "-s", "13,8", "-s", "5"}},
        {{"--supply=", "9", "-s", "12"}, {"-s", "9", "-s", "12"}},  // nothing after "=": the next argument
        {{"-s", "9", "-js12"}, {"-s", "9", "-j", "-s", "12"}},
        {{"-js", "12"}, {"-j", "-s", "12"}},
        {{"-j-supply=12", "-s", "4"}, {"-j", "-s", "12", "-s", "4"}},
    };
    for (const Case& c : cases) {
        // The first written argument differs between cases, so it is enough to name the case in
        // the trace.
        SCOPED_TRACE(c.written.front());
        const auto written = runCli(withRest(c.written));
        const auto plain = runCli(withRest(c.plain));
        EXPECT_EQ(written.status, plain.status);
        EXPECT_EQ(written.out, plain.out);
        EXPECT_EQ(written.err, plain.err);
        // Two runs that both print nothing would compare equal; this keeps such a case from
        // passing.
        EXPECT_FALSE(written.out.empty() && written.err.empty());
    }
}

TEST(CliCommandLines, EveryOptionOfASingleValueOnlyOnce) {
    for (const char* option :
         {"--led-voltage", "--current", "--count", "--type", "--series", "--supply-tolerance", "--led-tolerance",
          "--supply-min", "--supply-max", "--preset", "--current-limit", "--total", "--per-string", "--battery"}) {
        SCOPED_TRACE(option);
        // The supply is valid and given once, while each listed option is given twice with "1".
        // The line is wrong in other ways too: fields are missing, and "1" is no type or preset.
        // So the message is searched for, not compared whole.
        const auto run = runCli({"-s", "12", option, "1", option, "1"});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(std::string(option) + " yalnızca bir kez verilebilir\n"), std::string::npos) << run.err;
    }
}

// The output from the tolerance figures on.
std::string fromTolerances(const std::string& out) {
    // Returns an empty string when the marker is missing. A run without the tolerance figures then
    // fails against any expected lines instead of throwing.
    const std::size_t at = out.find("Toleranslar:");
    return at == std::string::npos ? std::string() : out.substr(at);
}

// The worst case over the supply's tolerance, a known supply's range or a
// typed one: the lines of the tolerance figures with the worst-case value,
// and the same in JSON.
TEST(CliWorstCase, WorkedValuesInTextAndJson) {
    // what labels the trace, and lines is the exact tail of the text output. ohms, currents and
    // range are what the JSON must hold. preset is the expected key, and brighterThanBand tells
    // whether the greatest current leaves the band.
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::string lines;
        double ohms;
        const char *currents, *range, *preset;  // no preset: nullptr
        // Car: 120 Ω is (12 − 3 × 3,2) / 0,02. At 14,4 V with LEDs at 2,88 V and 114 Ω, (14,4 −
        // 8,64) / 114 = 50,5 mA, past 1,5 × 20 = 30 mA. With two LEDs, (14,4 − 5,76) / 285 = 30,3
        // mA is past it too. For Li-ion, (4,2 − 1,8) / 86,45 = 27,8 mA stays below.
        bool brighterThanBand;
    } calls[] = {
        {"the supply ±%5 by default",
         {"-s", "12", "-u", "2", "-i", "20", "-n", "3", "-e", "E24"},
         "Toleranslar: besleme ±%5, LED gerilimi ±%10; direnç 300 Ω, E24 (±%5)\n"
         "En kötü durum: en düşük akım 15,2 mA, nominal akım 20,0 mA, en yüksek akım 25,3 mA\n"
         "Dirençte en yüksek güç: 0,18 W, anma gücü ½ W\n"
         "En kötü durumda da en çok 20 mA: 390 Ω → 11,7–19,4 mA, en çok 0,14 W — ½ W\n"
         "En yüksek akım, istenen akımın %26 üzerinde.\n",
         390,
         "11,7–19,4 mA",
         "11,4–12,6 V",
         nullptr,
         false},
        {"a car's 12 V at 14,4 V while charging: the nominal 120 Ω gives 50,5 mA",
         {"-s", "12", "-u", "3,2", "-i", "20", "-n", "3", "--preset", "car"},
         "Toleranslar: besleme aralığı Otomobil 12 V (12–14,4 V), LED gerilimi ±%10; direnç 120 Ω, E24 (±%5)\n"
         "En kötü durum: en düşük akım 11,4 mA, nominal akım 20,0 mA, en yüksek akım 50,5 mA\n"
         "Dirençte en yüksek güç: 0,29 W, anma gücü 1 W\n"
         "En kötü durumda da en çok 20 mA: 330 Ω → 4,16–18,4 mA, en çok 0,11 W — ¼ W\n"
         "En yüksek akım, istenen akımın %153 üzerinde. En yüksek beslemede 50,5 mA: istenen akımın 1,5 katını "
         "aşıyor. 330 Ω ile en düşük beslemede 4,16 mA: LED'ler sönük kalır (dirençte 1,44 V kalıyor).\n",
         330,
         "4,16–18,4 mA",
         "12–14,4 V",
         "car",
         true},
        {"a car, two LEDs",
         {"-s", "12", "-u", "3,2", "-i", "20", "-n", "2", "--preset", "car"},
         "Toleranslar: besleme aralığı Otomobil 12 V (12–14,4 V), LED gerilimi ±%10; direnç 300 Ω, E24 (±%5)\n"
         "En kötü durum: en düşük akım 15,7 mA, nominal akım 18,7 mA, en yüksek akım 30,3 mA\n"
         "Dirençte en yüksek güç: 0,26 W, anma gücü 1 W\n"
         "En kötü durumda da en çok 20 mA: 470 Ω → 10,1–19,4 mA, en çok 0,17 W — ½ W\n"
         "En yüksek akım, istenen akımın %52 üzerinde. En yüksek beslemede 30,3 mA: istenen akımın 1,5 katını "
         "aşıyor.\n",
         470,
         "10,1–19,4 mA",
         "12–14,4 V",
         "car",
         true},
        {"a Li-ion cell from 4,2 V down to 3 V: dim when nearly empty",
         {"-s", "3,7", "-u", "2", "-i", "20", "-n", "1", "--preset", "li-ion"},
         "Toleranslar: besleme aralığı Li-ion hücre (3–4,2 V), LED gerilimi ±%10; direnç 91 Ω, E24 (±%5)\n"
         "En kötü durum: en düşük akım 8,37 mA, nominal akım 18,7 mA, en yüksek akım 27,8 mA\n"
         "Dirençte en yüksek güç: 0,067 W, anma gücü ¼ W\n"
         "En kötü durumda da en çok 20 mA: 130 Ω → 5,86–19,4 mA, en çok 0,047 W — ⅛ W\n"
         "En yüksek akım, istenen akımın %39 üzerinde. En düşük beslemede 8,37 mA: LED'ler sönük kalır (dirençte "
         "0,8 V kalıyor).\n",
         130,
         "5,86–19,4 mA",
         "3–4,2 V",
         "li-ion",
         false},
        {"a typed range, with the decimal point and the comma",
         {"-s", "12", "-u", "2", "-i", "20", "-n", "3", "--supply-min", "11.5", "--supply-max", "12,5"},
         "Toleranslar: besleme aralığı 11,5–12,5 V, LED gerilimi ±%10; direnç 300 Ω, E24 (±%5)\n"
         "En kötü durum: en düşük akım 15,6 mA, nominal akım 20,0 mA, en yüksek akım 24,9 mA\n"
         "Dirençte en yüksek güç: 0,18 W, anma gücü ½ W\n"
         "En kötü durumda da en çok 20 mA: 390 Ω → 12–19,2 mA, en çok 0,14 W — ½ W\n"
         "En yüksek akım, istenen akımın %25 üzerinde.\n",
         390,
         "12–19,2 mA",
         "11,5–12,5 V",
         nullptr,
         false},
    };
    // Default case worked: the supply is 11,4–12,6 V, the LEDs 1,8–2,2 V, and 300 Ω ±5 % is
    // 285–315 Ω. The greatest current is (12,6 − 5,4) / 285 = 25,3 mA and the least (11,4 − 6,6) /
    // 315 = 15,2 mA. For 390 Ω, 7,2 / 370,5 = 19,4 mA.
    for (const auto& c : calls) {
        SCOPED_TRACE(c.what);
        const auto text = runCli(c.args);
        EXPECT_EQ(text.status, 0) << text.err;
        // The text output from "Toleranslar:" to its end must equal lines exactly.
        EXPECT_EQ(fromTolerances(text.out), c.lines);

        std::vector<std::string> args = c.args;
        // The same arguments with --json: the figures must agree between the two forms.
        args.push_back("--json");
        const auto run = runCli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto tolerances = nlohmann::json::parse(run.out)["tolerances"];
        const auto& value = tolerances["worstCaseValue"];
        EXPECT_EQ(value["ohms"]["value"], c.ohms);
        EXPECT_EQ(value["currents"], c.currents);
        // The JSON's worst-case text, followed by a line end, must be one of the text output's
        // lines, so the two forms cannot drift apart.
        EXPECT_NE(c.lines.find(value["text"].get<std::string>() + "\n"), std::string::npos);
        // Every case asks 20 mA, and the worst-case value must keep its greatest current at or
        // below it; 0.02 is that current in amperes.
        EXPECT_LE(value["greatestCurrent"].get<double>(), 0.02);
        const auto& range = tolerances["supplyRange"];
        EXPECT_EQ(range["text"], c.range);
        // A range counts as given with a preset or with --supply-min. --supply-max alone is
        // refused, so checking for --supply-min is enough.
        const bool given = c.preset || std::find(c.args.begin(), c.args.end(), "--supply-min") != c.args.end();
        EXPECT_EQ(range["given"], given);
        // With a range the supply's percent is not used.
        EXPECT_EQ(tolerances["supply"].is_null(), given);
        EXPECT_EQ(range["preset"].is_null(), !c.preset);
        if (c.preset) {
            EXPECT_EQ(range["preset"]["key"], c.preset);
        }
        EXPECT_EQ(tolerances["brighterThanBand"], c.brighterThanBand);
        // No case passes --current-limit, so no limit is recorded and none is exceeded.
        EXPECT_EQ(tolerances["aboveLimit"], false);
        EXPECT_EQ(tolerances["currentLimit"], nullptr);
    }
}

// The string plan for the worst case the command line asks for: the
// longest string within the band, each group's worst case, and the warnings
// of a current limit in the plan as in the tolerance figures.
TEST(CliWorstCase, StringPlansForTheRequestsWorstCase) {
    // 230 LEDs at 4 per string: 56 strings of 4 and 2 of 3 make 224 + 6 = 230 LEDs in 58 strings.
    // That draws 58 × 20 mA = 1160 mA, and 12 V × 1,16 A ≈ 14 W. The LEDs take 230 × 2 V × 20 mA =
    // 9,2 W, which is 66 %.
    const auto plan = runCli({"-s", "12", "-u", "2", "-i", "20", "-n", "1", "--total", "230"});
    ASSERT_EQ(plan.status, 0) << plan.err;
    EXPECT_NE(plan.out.find("Dizi planı:\n"
                            "230 LED: 58 paralel dizi (bir dizide en çok 4 LED)\n"
                            "56 dizi × 4 LED (hesap 200 Ω): E24 200 Ω → 20 mA (12,4–28,4 mA), en çok 0,15 W — ½ W "
                            "direnç yeterli\n"
                            "2 dizi × 3 LED (hesap 300 Ω): E24 300 Ω → 20 mA (15,2–25,3 mA), en çok 0,18 W — ½ W "
                            "direnç yeterli\n"
                            "Beslemeden 1.160 mA, 14 W; LED'lere 9,2 W (%66)\n"),
              std::string::npos)
        << plan.out;

    // A 25 mA limit lies below both groups' greatest currents. 4-LED strings give (12,6 − 4 × 1,8)
    // / 190 = 28,4 mA, and 3-LED strings give (12,6 − 5,4) / 285 = 25,3 mA.
    const std::vector<std::string> limited = {
        "-s", "12", "-u", "2", "-i", "20", "-n", "3", "--total", "11", "--current-limit", "25"};
    const auto text = runCli(limited);
    ASSERT_EQ(text.status, 0) << text.err;
    // Taken from the plan's supply line to the end of the output, so both group warnings must be
    // its last lines.
    const std::string tail = text.out.substr(text.out.find("Beslemeden"));
    EXPECT_EQ(tail,
              "Beslemeden 60 mA, 0,72 W; LED'lere 0,44 W (%61)\n"
              "4 LED'lik dizilerde: En yüksek akım 28,4 mA, 25 mA sınırının üzerinde.\n"
              "3 LED'lik dizilerde: En yüksek akım 25,3 mA, 25 mA sınırının üzerinde.\n");
    // The 3-LED warning also closes the tolerance figures, directly before the plan's heading.
    EXPECT_NE(text.out.find("En yüksek akım 25,3 mA, 25 mA sınırının üzerinde.\nDizi planı:"), std::string::npos)
        << text.out;

    std::vector<std::string> json = limited;
    json.push_back("-j");
    const auto row = nlohmann::json::parse(runCli(json).out);
    // The limit typed as 25 mA is recorded in amperes.
    EXPECT_EQ(row["tolerances"]["currentLimit"], 0.025);
    EXPECT_EQ(row["tolerances"]["aboveLimit"], true);
    const auto& p = row["strings"]["plan"];
    EXPECT_EQ(p["warnings"], nlohmann::json::array({"4 LED'lik dizilerde: En yüksek akım 28,4 mA, 25 mA sınırının "
                                                    "üzerinde.",
                                                    "3 LED'lik dizilerde: En yüksek akım 25,3 mA, 25 mA sınırının "
                                                    "üzerinde."}));
    // withinBand stays true beside a limit warning: the limit is checked on its own, apart from
    // the band.
    EXPECT_EQ(p["groups"][0]["worst"]["withinBand"], true);
    EXPECT_EQ(p["groups"][0]["worst"]["rating"], 0.5);
}

// Above 60 V every output carries the touch-safety note, the text once,
// though the advice, the standard values and the plan each end on it; at
// 60 V none does.
TEST(CliWorstCase, TouchSafetyNoteOnceAbove60Volts) {
    // Only the note's first sentence is searched for, so the count holds however the note
    // continues.
    const std::string note = "Dikkat: 60 V üzerindeki gerilim dokunmaya karşı güvenli değildir";
    const auto count = [&](const std::string& out) {
        int n = 0;
        // Each new search starts one byte past the last match. The note cannot overlap itself, so
        // n is the number of copies.
        for (std::size_t at = out.find(note); at != std::string::npos; at = out.find(note, at + 1)) ++n;
        return n;
    };
    // A high supply with advice, standard values (-e E24) and a plan (--total 3): three sections
    // that could each close with the note.
    const std::vector<std::string> high = {"-s", "400", "-u", "2", "-i", "0,5", "-n", "1", "-e", "E24", "--total", "3"};
    const auto text = runCli(high);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(count(text.out), 1) << text.out;
    // No voltage left for a resistor on 100 V is still 100 V to touch.
    const auto none = runCli({"-s", "100", "-u", "2", "-i", "20", "-n", "50"});
    EXPECT_EQ(none.status, 3);
    EXPECT_EQ(count(none.out), 1) << none.out;

    std::vector<std::string> json = high;
    json.push_back("-j");
    const auto row = nlohmann::json::parse(runCli(json).out);
    // rfind(note, 0) == 0 tests that safetyNote begins with the note.
    EXPECT_EQ(row["safetyNote"].get<std::string>().rfind(note, 0), 0u);
    // In JSON the plan's warnings end with the same note, while the text prints it once.
    EXPECT_EQ(row["strings"]["plan"]["warnings"].back(), row["safetyNote"]);
    // 60 V is the boundary: the note needs more than 60 V. Here safetyNote is null and the plan's
    // warnings are an empty array.
    const auto safe =
        nlohmann::json::parse(runCli({"-s", "60", "-u", "2", "-i", "20", "-n", "1", "--total", "3", "-j"}).out);
    EXPECT_EQ(safe["safetyNote"], nullptr);
    EXPECT_EQ(safe["strings"]["plan"]["warnings"], nlohmann::json::array());
}

#ifndef _WIN32
// Out of memory: the program's own message and status, not an abort. The
// address space is limited to a little more than the program needs to
// start, found by trying, and the command line asks for much more: every
// long argument is copied as it is read.
TEST(CliMemory, RunningOutEndsWithAMessageAndItsStatus) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
#endif
    // A non-empty LEDCALC_TEST_EMULATOR means the program runs under an emulator, whose memory
    // would count against the limit.
    if (!std::string(LEDCALC_TEST_EMULATOR).empty()) GTEST_SKIP() << "the emulator's own memory counts too";
    // Binary search over the address-space limit in KiB. high must let --version exit 0, which is
    // checked here; low is taken as too small to start.
    long low = 1024, high = 256 * 1024;  // KiB: too little to start, and enough
    ASSERT_EQ(clitest::runCliWithMemoryLimit({"--version"}, high).status, 0);
    // Each step keeps that pairing and halves the gap until it is at most 256 KiB. From 1024 and
    // 262144, the first middle is 131584; it becomes high if --version still exits 0 there, and
    // low otherwise.
    while (high - low > 256) {
        const long middle = (low + high) / 2;
        (clitest::runCliWithMemoryLimit({"--version"}, middle).status == 0 ? high : low) = middle;
    }
    // 1,5 MB of stray arguments, which the parser keeps (copied twice over):
    // with memory enough, a plain refusal.
    std::vector<std::string> args(15, std::string(100000, 'x'));
    // Fifteen arguments of 100000 'x' each, 1,5 MB of stray arguments, come before a valid call.
    // Without a limit this is a plain refusal with status 2.
    args.insert(args.end(), {"-s", "12", "-u", "2", "-i", "20", "-n", "1"});
    EXPECT_EQ(runCli(args).status, 2);
    // 4 MiB above the smallest limit that starts the program. The copies of the stray arguments
    // exceed it, and the program must end with status 5 and its message. The failure message names
    // the measured limit.
    const auto run = clitest::runCliWithMemoryLimit(args, high + 4 * 1024);
    EXPECT_EQ(run.status, 5) << "started with " << high << " KiB";
    EXPECT_EQ(run.err, "ledcalc-cli: bellek yetmedi; çıktı yarıda kalmış olabilir.\n");
}
#endif

// The window's ticks on the same inputs, as the window runs them.
core::CalculatorFields windowAfterTicks(core::CalculatorFields f, bool& valid) {
    // checkTick validates the fields. The calculation tick runs only when that succeeds and leaves
    // Timer1Enabled set. valid is false when either tick reports failure, and f is returned as the
    // ticks left it either way.
    valid = core::checkTick(f);
    if (valid && f.Timer1Enabled) valid = core::calculationTick(f);
    return f;
}

// Pairs a JSON result name with the member of CalculatorFields that holds the same text, so one
// loop can compare them all.
struct Result {
    const char* name;
    std::string core::CalculatorFields::*field;
};
// For each of the nine, the JSON key equals the member's name: eight resistance units and ToEdit.
constexpr std::array<Result, 9> kResults = {{{"OEdit", &core::CalculatorFields::OEdit},
                                             {"KEdit", &core::CalculatorFields::KEdit},
                                             {"MEdit", &core::CalculatorFields::MEdit},
                                             {"GEdit", &core::CalculatorFields::GEdit},
                                             {"MeEdit", &core::CalculatorFields::MeEdit},
                                             {"MiEdit", &core::CalculatorFields::MiEdit},
                                             {"Nedit", &core::CalculatorFields::Nedit},
                                             {"PEdit", &core::CalculatorFields::PEdit},
                                             {"ToEdit", &core::CalculatorFields::ToEdit}}};

// Splits the advice on '\n'. A trailing line end adds no empty last line, because the loop stops
// once start reaches the size. "a\nb\n" gives {"a", "b"}, "a\n\nb" keeps its empty middle line,
// and empty advice gives no lines.
std::vector<std::string> adviceLines(const core::CalculatorFields& f) {
    std::vector<std::string> lines;
    const std::string& text = f.advice;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        // When no line end remains, end - start wraps to a huge count and substr takes the rest of
        // the text.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // The window's pointer to its details (F2) is no line of a terminal's.
    if (!lines.empty() && lines.back() == core::kDetailsHint) lines.pop_back();
    return lines;
}

// The standard values of a row against the core's for the same fields.
void expectSameStandardValues(const nlohmann::json& row, const core::CalculatorFields& window,
                              const core::ResistorSeries& series) {
    // Computed from the window's fields after the ticks and from the chosen series. The JSON is
    // checked against the core, not against stored texts.
    const core::StandardDetails d = core::standardDetails(window, series);
    // No resistor, no standard values.
    if (d.outcome != core::ResultOutcome::Resistor) {
        EXPECT_FALSE(row.contains("standard"));
        return;
    }
    const auto& standard = row["standard"];
    EXPECT_EQ(standard["inputs"], d.inputsText);
    // above and below go through the same loop. A side with no standard value must be null in the
    // JSON.
    for (const auto& [key, value] : {std::pair{"above", &d.above}, std::pair{"below", &d.below}}) {
        if (!*value) {
            EXPECT_EQ(standard[key], nullptr);
            continue;
        }
        EXPECT_EQ(standard[key]["ohms"]["text"], (*value)->ohmsText);
        EXPECT_EQ(standard[key]["current"]["text"], (*value)->currentText);
        EXPECT_EQ(standard[key]["rating"]["text"], (*value)->ratingText);
        EXPECT_EQ(standard[key]["ledShare"]["text"], (*value)->shareText);
    }
    EXPECT_EQ(standard["currentNote"], d.currentNote);
}

// One row of --json against the window's fields after the ticks.
void expectSameAsWindow(const nlohmann::json& row, const core::CalculatorFields& window) {
    // Compares the texts the window would show. The numbers beside them are checked by other
    // tests.
    EXPECT_EQ(row["uyari"], window.uyari);
    // bsSkinCheckRadioBox1 selects known-values mode. Otherwise the count lives in Ledss, and the
    // JSON names that input so.
    const bool knownValues = window.bsSkinCheckRadioBox1;
    EXPECT_EQ(row["mode"], knownValues ? "known-values" : "led-type");
    EXPECT_EQ(row["inputs"][knownValues ? "LEDs" : "Ledss"]["text"], knownValues ? window.LEDs : window.Ledss);
    for (const Result& result : kResults) EXPECT_EQ(row["results"][result.name]["text"], window.*result.field);
    EXPECT_EQ(row["advice"], adviceLines(window));
    // Only two outcomes have a fixed JSON name here. For the others, the row must only not claim a
    // resistor, and its why must equal the core's outcomeText.
    const core::ResultOutcome outcome = core::resultOutcome(window);
    if (outcome == core::ResultOutcome::Resistor)
        EXPECT_EQ(row["outcome"], "resistor");
    else if (outcome == core::ResultOutcome::NoLedDriven)
        EXPECT_EQ(row["outcome"], "no-resistor");
    else
        EXPECT_NE(row["outcome"], "resistor");
    EXPECT_EQ(row["why"], core::outcomeText(outcome));
}

TEST(CliJson, ReadsBackAsTheWindowsTextsAndNumbers) {
    // 10 LEDs lowered to the 6 that take the whole supply: no resistor.
    const auto run = runCli({"-s", "12", "-u", "2", "-i", "20", "-n", "10", "--json"});
    // Status 3: ten LEDs of 2 V are lowered to 12 / 2 = 6, which leave no voltage for a resistor.
    ASSERT_EQ(run.status, 3) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["outcome"], "no-voltage-left");
    const auto row = nlohmann::json::parse(run.out);
    // The window's fields as the same command line fills them, with the count typed as 10. After
    // the ticks, the window's own count field is compared with the JSON's LEDs text.
    core::CalculatorFields f;
    f.bsSkinCheckRadioBox1 = true;
    f.LEDI = "20", f.LEDU = "2", f.LEDs = "10", f.Gerilim = "12";
    bool valid;
    expectSameAsWindow(row, windowAfterTicks(f, valid));
    EXPECT_EQ(row["countLowered"], true);
    EXPECT_EQ(row["typedCount"]["text"], "10");
    // The value is the lowered count, while typedCount keeps the 10 that was typed.
    EXPECT_EQ(row["inputs"]["LEDs"]["value"], 6);

    const auto typical = nlohmann::json::parse(runCli({"-s", "12", "-u", "2", "-i", "20", "-n", "3", "-j"}).out);
    // The schema number is asserted so that any change of layout shows here.
    EXPECT_EQ(typical["schema"], 2);
    // Every value in ohms, whatever unit the field's text is in; the
    // current typed in mA in amperes.
    const auto& results = typical["results"];
    // Every unit's value is 300, in ohms; only the texts differ by unit, such as GEdit's
    // "0,0000003".
    for (const char* field : {"GEdit", "MEdit", "KEdit", "OEdit", "PEdit", "Nedit", "MiEdit", "MeEdit"})
        EXPECT_EQ(results[field]["value"], 300) << field;
    EXPECT_EQ(results["GEdit"]["text"], "0,0000003");
    EXPECT_EQ(results["ToEdit"]["label"], "Tolerans ±");
    // The tolerance has a label and a text but no number.
    EXPECT_EQ(results["ToEdit"]["value"], nullptr);
    EXPECT_EQ(typical["inputs"]["LEDI"]["text"], "20");
    // 20 typed in mA becomes 0.02 A.
    EXPECT_EQ(typical["inputs"]["LEDI"]["value"], 0.02);
    EXPECT_EQ(typical["countLowered"], false);
}

TEST(CliJson, StandardValuesWithBandsAndPlainNumbers) {
    // E96 has 1 % tolerance, and 300 Ω lies between its 294 and 301. The 294 below gives (12 − 6)
    // / 294 = 20,4 mA, more than the 20 mA asked, hence aboveAskedCurrent.
    const auto run = runCli({"-s", "12", "-u", "2", "-i", "20", "-n", "3", "-e", "E96", "-j"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto standard = nlohmann::json::parse(run.out)["standard"];
    EXPECT_EQ(standard["series"], "E96");
    EXPECT_EQ(standard["tolerance"]["value"], 0.01);
    EXPECT_EQ(standard["above"]["ohms"]["text"], "301 Ω");
    EXPECT_EQ(standard["above"]["ohms"]["value"], 301);
    // E96 values carry five colour bands, where the table's E24 values carry four.
    EXPECT_EQ(standard["above"]["bands"],
              nlohmann::json::array({"turuncu", "siyah", "kahverengi", "siyah", "kahverengi"}));
    EXPECT_EQ(standard["below"]["ohms"]["value"], 294);
    EXPECT_EQ(standard["below"]["aboveAskedCurrent"], true);
    EXPECT_EQ(standard["above"]["rating"]["value"], 0.25);
    // At 12 V the standard values' safetyNote is an empty string, not null.
    EXPECT_EQ(standard["safetyNote"], "");
}

TEST(CliJson, TolerancesAndStringPlanAsTextsAndPlainNumbers) {
    // The supply tolerance is typed with a decimal point; its text comes back as "±%5,5".
    const auto run = runCli({"-s", "12", "-u", "2", "-i", "20", "-n", "3", "--supply-tolerance", "5.5", "--total", "11",
                             "--per-string", "4", "--battery", "2000", "-j"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto row = nlohmann::json::parse(run.out);
    const auto& tolerances = row["tolerances"];
    EXPECT_EQ(tolerances["supply"]["text"], "±%5,5");
    EXPECT_EQ(tolerances["supply"]["value"], 0.055);
    EXPECT_EQ(tolerances["ledVoltage"]["value"], 0.1);
    EXPECT_EQ(tolerances["resistor"]["value"], 300);
    EXPECT_EQ(tolerances["resistorTolerance"]["text"], "E24 (±%5)");
    EXPECT_EQ(tolerances["nominal"]["text"], "20,0 mA");
    EXPECT_DOUBLE_EQ(tolerances["nominal"]["value"].get<double>(), 0.02);
    EXPECT_EQ(tolerances["mayStayDark"], false);
    EXPECT_EQ(row["standard"]["series"], "E24");

    const auto& strings = row["strings"];
    // The plan's worst case is the request's: the supply ±5,5 %.
    EXPECT_EQ(strings["text"][1],
              "2 dizi × 4 LED (hesap 200 Ω): E24 200 Ω → 20 mA (12,1–28,7 mA), en çok 0,16 W — ½ W direnç yeterli");
    EXPECT_EQ(strings["text"].back(), "2.000 mAh pil: 33,3 saat");
    const auto& plan = strings["plan"];
    EXPECT_EQ(plan["strings"], 3);
    EXPECT_EQ(plan["groups"][1]["ledsPerString"], 3);
    EXPECT_EQ(plan["groups"][1]["ohms"], 300);
    const auto& worst = plan["groups"][0]["worst"];
    EXPECT_DOUBLE_EQ(worst["greatestCurrent"].get<double>(), (12.66 - 7.2) / 190);
    EXPECT_EQ(worst["rating"], 0.5);
    EXPECT_EQ(worst["withinBand"], true);
    EXPECT_EQ(plan["warnings"], nlohmann::json::array());
    // Three strings × 20 mA = 60 mA, and 2000 mAh / 60 mA = 33,3 hours.
    EXPECT_DOUBLE_EQ(plan["supplyCurrent"].get<double>(), 0.06);
    EXPECT_DOUBLE_EQ(plan["batteryHours"].get<double>(), 2000.0 / 60);

    // Strings beyond the largest standard value have no plan; its reason
    // is the text.
    const auto none = nlohmann::json::parse(
        runCli({"-s", "12", "-s", "3", "-u", "2,5", "-i", "0,0001", "-n", "1", "--total", "20", "-j"}).out);
    // Two supplies give an array of two. The 12 V row has a null plan and one line of text as its
    // reason; the 3 V row carries no tolerances at all.
    ASSERT_EQ(none.size(), 2u);
    EXPECT_EQ(none[0]["strings"]["plan"], nullptr);
    EXPECT_EQ(none[0]["strings"]["text"].size(), 1u);
    EXPECT_FALSE(none[1].contains("tolerances"));
}

TEST(CliJson, SeveralSuppliesAreAnArrayInTheirOrder) {
    const auto run = runCli({"-s", "3,3", "-s", "1", "-s", "24", "-t", "parlak-kirmizi", "-n", "1", "--json"});
    // 1 V lies below the red LED's 2,0 V. That row needs no resistor, so the exit status is 1.
    EXPECT_EQ(run.status, 1);
    const auto rows = nlohmann::json::parse(run.out);
    ASSERT_EQ(rows.size(), 3u);
    // In LED-type mode the supply is recorded under gerilim2, the type mode's supply field.
    EXPECT_EQ(rows[0]["inputs"]["gerilim2"]["text"], "3,3");
    EXPECT_EQ(rows[0]["inputs"]["gerilim2"]["value"], 3.3);
    EXPECT_EQ(rows[0]["type"]["text"], "Parlak Kırmızı 5mm");
    EXPECT_EQ(rows[0]["type"]["voltage"], 2.0);
    EXPECT_EQ(rows[0]["type"]["current"], 0.03);
    EXPECT_EQ(rows[1]["outcome"], "no-resistor");
    // A row without a resistor has empty texts and null values.
    EXPECT_EQ(rows[1]["results"]["OEdit"]["text"], "");
    EXPECT_EQ(rows[1]["results"]["OEdit"]["value"], nullptr);
    // (24 − 2) / 0,03 = 733,3 Ω, written as 734.
    EXPECT_EQ(rows[2]["results"]["OEdit"]["text"], "734");
}

// Each row carries its own status and reason; the others are written as
// they would be alone, and the exit status tells that a row failed.
TEST(CliJson, RowsKeepTheirOwnOutcome) {
    // Five LEDs per string: at 5 V, 5 × 2 V ≥ 5 V, and at most 2 fit (4 V < 5 V). The 12 V and 24
    // V supplies take the string.
    const auto run = runCli({"-s", "5", "-s", "12", "-s", "24", "-u", "2", "-i", "20", "-n", "1", "--total", "11",
                             "--per-string", "5", "-j"});
    // The exit status and the message come from the 5 V row; the other rows are still written.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "ledcalc-cli: --supply \"5\", --per-string \"5\": 5 LED'lik dizi dirence gerilim bırakmıyor (5 × 2 V ≥ 5 "
              "V): bir dizide en çok 2 LED olabilir.\n");
    const auto rows = nlohmann::json::parse(run.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["status"], 2);
    // The failed row's reason is the first line of its string text. Its single-LED result, (5 − 2)
    // / 0,02 = 150 Ω, is kept.
    EXPECT_EQ(rows[0]["why"], rows[0]["strings"]["text"][0]);
    EXPECT_EQ(rows[0]["strings"]["plan"], nullptr);
    EXPECT_EQ(rows[0]["results"]["OEdit"]["value"], 150);
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(rows[i]["status"], 0);
        EXPECT_EQ(rows[i]["why"], "");
        EXPECT_EQ(rows[i]["strings"]["plan"]["groups"][0]["ledsPerString"], 5);
    }

    // One supply the ticks cannot work with: its object in JSON, its
    // message on standard error.
    const auto one = runCli({"-s", "12", "-u", "2", "-i", "00", "-n", "1", "-j"});
    EXPECT_EQ(one.status, 2);
    EXPECT_NE(one.err.find("Sonuç yok: LED akımı 0 olamaz."), std::string::npos) << one.err;
    const auto row = nlohmann::json::parse(one.out);
    EXPECT_EQ(row["outcome"], "zero-current");
    EXPECT_EQ(row["status"], 2);
    EXPECT_EQ(row["results"]["OEdit"]["value"], nullptr);
}

// The cells of a CSV line (RFC 4180: quoted where they hold a comma or a
// quote, a quote in them doubled).
std::vector<std::string> csvCells(const std::string& line) {
    // Starts with one empty cell, so every line has at least one and each unquoted comma opens the
    // next. "a," gives {"a", ""}.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Inside quotes, a doubled quote adds one quote and skips its pair; a lone quote only
        // toggles quoting. The four characters """" give one cell holding a single quote.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"')
            cells.back() += line[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

// With the standard values: every line as many cells as the heading, the
// numbers without thousands points, the texts as the table's.
TEST(CliCsv, ReadsBackCellByCell) {
    const auto run = runCli({"-s", "3", "-s", "3000", "-u", "1", "-i", "0,001", "-n", "1", "-e", "E12", "--csv"});
    EXPECT_EQ(run.status, 2);
    std::vector<std::vector<std::string>> lines;
    for (std::size_t start = 0; start < run.out.size();) {
        const std::size_t end = run.out.find('\n', start);
        // Every line, the last one too, must end in '\n'.
        ASSERT_NE(end, std::string::npos) << "every line ends with a line end";
        lines.push_back(csvCells(run.out.substr(start, end - start)));
        start = end + 1;
    }
    ASSERT_EQ(lines.size(), 3u);
    const auto& heading = lines[0];
    // Equal cell counts catch a comma left unquoted inside a text.
    for (const auto& line : lines) EXPECT_EQ(line.size(), heading.size());
    // Looks a cell up by its heading. A missing column yields "(no column)", which fails any
    // comparison instead of indexing out of range.
    const auto at = [&](std::size_t line, const char* column) {
        const auto c = std::find(heading.begin(), heading.end(), column);
        return c == heading.end() ? std::string("(no column)") : lines[line][std::size_t(c - heading.begin())];
    };
    // CSV writes 2000 and 0.002 where the table writes "2.000" and "0,002".
    EXPECT_EQ(at(1, "KiloOhm (kΩ)"), "2000");
    EXPECT_EQ(at(1, "GigaOhm (GΩ)"), "0.002");
    // (3 − 1) / 2,2 MΩ = 0,909 µA, the E12 value above 2 MΩ; the cell must begin with it.
    EXPECT_EQ(at(1, "Üstteki değer").rfind("2,2 MΩ (kırmızı, kırmızı, yeşil, gümüş) → 0,000909 mA", 0), 0u);
    EXPECT_EQ(at(1, "Durum"), "0");
    // The failed row leaves its resistance cells empty, puts its reason in the advice column, and
    // has status 2.
    EXPECT_EQ(at(2, "Ohm (Ω)"), "");
    EXPECT_EQ(at(2, "Öneri"), "Sonuç yok: gereken direnç 2.147.483.647 Ω'un üzerinde.");
    EXPECT_EQ(at(2, "Durum"), "2");
}

// Field texts as a user types them: digits with at most one comma, now and
// then a leading zero or no integer digits.
class Typist {
public:
    // The generator is seeded by the caller, so the same seed gives the same texts.
    explicit Typist(std::uint32_t seed) : random_(seed) {}

    // One draw in ten adds a leading "0", seven in eight add an integer from 0 to largest, and one
    // in three adds a comma with 0 to 3 digits. The text is empty only when all three miss, and
    // then it becomes "7". Texts such as "," or "0," can result; callers filter them with
    // isFilled.
    std::string real(int largest) {
        std::string text = pick(0, 9) == 0 ? "0" : "";
        if (pick(0, 7) != 0) text += std::to_string(pick(0, largest));
        if (pick(0, 2) == 0) {
            text += ',';
            for (int digits = pick(0, 3); digits > 0; --digits) text += static_cast<char>('0' + pick(0, 9));
        }
        return text.empty() ? "7" : text;
    }
    // A count from 1 to 15, with a leading zero one time in ten, e.g. "07"; never empty.
    std::string count() { return (pick(0, 9) == 0 ? "0" : "") + std::to_string(pick(1, 15)); }
    // Inclusive at both ends.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    std::mt19937 random_;
};

TEST(CliDifferential, SameTextsAsTheWindowsTicksOnRandomInputs) {
    // A fresh seed each run, printed in the trace so a failing run can be repeated.
    const std::uint32_t seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    Typist typist(seed);
    int compared = 0;
    for (int call = 0; call < 150; ++call) {
        core::CalculatorFields typed;
        std::vector<std::string> args;
        // Half the calls use known values with -i, -u and -n; the other half use an LED type by
        // its list text.
        if (typist.pick(0, 1) == 0) {
            typed.bsSkinCheckRadioBox1 = true;
            typed.LEDI = typist.real(1000);
            typed.LEDU = typist.real(5);
            typed.LEDs = typist.count();
            args = {"-i", typed.LEDI, "-u", typed.LEDU, "-n", typed.LEDs};
        } else {
            typed.bsSkinCheckRadioBox2 = true;
            // Indexes 0 to 7 of the type list.
            typed.LEdtip = core::LedTypes[static_cast<std::size_t>(typist.pick(0, 7))].text;
            typed.Ledss = typist.count();
            args = {"-t", typed.LEdtip, "-n", typed.Ledss};
        }
        // The CLI refuses what the window counts as empty; the window's own
        // answer to that is the request to fill in the fields.
        if (typed.bsSkinCheckRadioBox1 && !(core::isFilled(typed.LEDI) && core::isFilled(typed.LEDU))) continue;
        std::vector<core::CalculatorFields> windows;
        bool allValid = true;
        // One to four supplies. Each gets its own window run, since the window works one supply at
        // a time.
        for (int supplies = typist.pick(1, 4); supplies > 0; --supplies) {
            core::CalculatorFields f = typed;
            (f.bsSkinCheckRadioBox1 ? f.Gerilim : f.gerilim2) = typist.real(40);
            // A supply that counts as empty is left out of both the command line and the windows,
            // so the two stay aligned row for row.
            if (!core::isFilled(f.bsSkinCheckRadioBox1 ? f.Gerilim : f.gerilim2)) continue;
            args.push_back("-s");
            args.push_back(f.bsSkinCheckRadioBox1 ? f.Gerilim : f.gerilim2);
            bool valid;
            windows.push_back(windowAfterTicks(f, valid));
            allValid = allValid && valid;
        }
        if (windows.empty()) continue;
        // Indexes 0 to 5 of the series list, passed to the program by name.
        const core::ResistorSeries& series = *core::AllResistorSeries[static_cast<std::size_t>(typist.pick(0, 5))];
        args.insert(args.end(), {"--series", std::string(series.name), "--json"});
        const auto run = runCli(args);
        SCOPED_TRACE(testing::PrintToString(args));
        // A row the ticks cannot work with is written with its outcome
        // like the others.
        EXPECT_EQ(run.status == 2, !allValid) << run.err;
        auto json = nlohmann::json::parse(run.out);
        // A single supply prints one object; wrapping it lets the same loop compare every case.
        if (windows.size() == 1) json = nlohmann::json::array({json});
        ASSERT_EQ(json.size(), windows.size());
        for (std::size_t i = 0; i < windows.size(); ++i) {
            expectSameAsWindow(json[i], windows[i]);
            expectSameStandardValues(json[i], windows[i], series);
        }
        compared += static_cast<int>(windows.size());
    }
    // Skipped calls compare nothing. Requiring more than 100 rows from up to 600 keeps the test
    // from passing on skips alone.
    EXPECT_GT(compared, 100);
}

}  // namespace
