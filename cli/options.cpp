#include "cli/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

#include "cli/ledtypenames.h"
#include "cli/windowtexts.h"
#include "core/fieldinput.h"
#include "core/figuretext.h"
#include "core/numbertext.h"
#include "core/supplyrange.h"
#include "core/typedtext.h"

namespace cli {

// The parser's option names as it matches them: which take a value, which
// is --supply, and whether "/name:value" is an option too (on Windows).
struct OptionGrammar {
    struct Entry {
        std::vector<std::string> shortNames, longNames;  // without their dashes
        bool takesValue;
        bool supply;
    };
    std::vector<Entry> options;
    bool windowsStyle = false;

    const Entry* named(std::string_view name, bool shortName, bool longName) const {
        for (const Entry& entry : options) {
            const auto has = [&](const std::vector<std::string>& names) {
                return std::find(names.begin(), names.end(), name) != names.end();
            };
            if ((shortName && has(entry.shortNames)) || (longName && has(entry.longNames))) return &entry;
        }
        return nullptr;
    }
};

namespace {

// What the parser does with one argument, where it is an option.
struct Reading {
    bool endsOptions = false;   // "--": every argument after it is no option
    bool valueFollows = false;  // the option's value is the next argument, whatever it says
    bool supply = false;        // the option is --supply
    std::string_view value;     // the value within the argument ("--supply=12", "-s12"), if any
    std::size_t flags = 0;      // the length of the flags before -s in "-js12", which the parser reads alone
};

// Any character but these begins an option's name, as the parser has it.
bool beginsName(char c) { return c != '-' && c != '!' && c != ' ' && c != '\n'; }

// As the parser reads an argument: "--name[=value]", "-n[value]" (a flag's
// letter followed by more, "-js12", reads as the flag and then "-s12"),
// "/name[:value]" where it takes those; a digit that names no option is a
// number, no option; an option's value, when not within the argument, is
// the next argument, whatever it is.
Reading readArgument(const OptionGrammar& grammar, std::string_view arg) {
    const auto option = [&](const OptionGrammar::Entry* entry, std::string_view value, std::size_t flags) {
        Reading reading;
        if (!entry || !entry->takesValue) return reading;  // a flag's value is the parser's to refuse
        reading.supply = entry->supply;
        reading.flags = flags;
        // An empty value after "=" is none: the next argument is.
        if (value.empty())
            reading.valueFollows = true;
        else
            reading.value = arg.substr(arg.size() - value.size());  // every value ends the argument
        return reading;
    };
    std::string after;  // "-" and what follows a flag's letter, read next
    std::string_view token = arg;
    for (;;) {
        if (token == "--") {
            Reading reading;
            reading.endsOptions = true;
            return reading;
        }
        const std::size_t flags = arg.size() + 1 - token.size();
        if (token.size() > 2 && token.substr(0, 2) == "--" && beginsName(token[2])) {
            const std::size_t equals = token.find('=');
            const std::string_view name = token.substr(2, equals == std::string_view::npos ? equals : equals - 2);
            const std::string_view value = equals == std::string_view::npos ? "" : token.substr(equals + 1);
            return option(grammar.named(name, false, true), value, token == arg ? 0 : flags);
        }
        if (token.size() > 1 && token[0] == '-' && beginsName(token[1])) {
            const OptionGrammar::Entry* entry = grammar.named(token.substr(1, 1), true, false);
            const std::string_view rest = token.substr(2);
            if (!entry || entry->takesValue || rest.empty()) return option(entry, rest, token == arg ? 0 : flags);
            std::string next = "-" + std::string(rest);  // `rest` may lie in `after` itself
            after = std::move(next);
            token = after;
            continue;
        }
        if (grammar.windowsStyle && token.size() > 1 && token[0] == '/' && beginsName(token[1])) {
            const std::size_t colon = token.find(':');
            const std::string_view name = token.substr(1, colon == std::string_view::npos ? colon : colon - 1);
            const std::string_view value = colon == std::string_view::npos ? "" : token.substr(colon + 1);
            return option(grammar.named(name, true, true), value, 0);
        }
        return {};
    }
}

// Walks the arguments as the parser reads them: each supply's value to
// `supply`, every other argument (or the flags before -s in "-js12") to
// `rest`, in their order. A -s at the end, without its value, stays for
// the parser to name.
template <typename Supply, typename Rest>
void walkArguments(const OptionGrammar& grammar, int argc, const char* const* argv, Supply supply, Rest rest) {
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const Reading reading = options ? readArgument(grammar, arg) : Reading{};
        if (reading.endsOptions) options = false;
        const bool valueFollows = reading.valueFollows && i + 1 < argc;
        if (reading.supply && (valueFollows || !reading.value.empty())) {
            if (reading.flags > 0) rest(arg.substr(0, reading.flags));
            supply(valueFollows ? std::string_view(argv[++i]) : reading.value);
            continue;
        }
        rest(arg);
        if (valueFollows) rest(std::string_view(argv[++i]));
    }
}

}  // namespace

void Supplies::forEachGiven(const std::function<void(std::string_view)>& visit) const {
    if (grammar_) walkArguments(*grammar_, argc_, argv_, visit, [](std::string_view) {});
}

void Supplies::forEach(const std::function<void(const std::string&)>& visit) const {
    forEachGiven([&](std::string_view given) { visit(core::acceptedFieldText(given, true).value_or(std::string())); });
}

namespace {

constexpr std::string_view kProgram = "ledcalc-cli";

// Every option keeps each of its values as text: the program checks them
// itself, so that every message is Turkish and names the option and the
// text it got.
struct Given {
    Supplies supplies;                      // taken out of the arguments before the parser reads them
    std::vector<std::string> supplyOption;  // the parser's own, never filled
    std::optional<std::string> ledVoltage, current, count, type, series;
    std::optional<std::string> supplyTolerance, ledTolerance, total, perString, battery;
    std::optional<std::string> supplyMin, supplyMax, preset, currentLimit;
    std::vector<std::string> givenTwice;  // options of a single value given more than once
    bool json = false;
    bool csv = false;
};

// The names a refused --type is told to choose from.
std::string typeNamesText() {
    std::string names;
    for (const LedTypeName& entry : LedTypeNames) {
        if (!names.empty()) names += ", ";
        names += entry.shortName;
    }
    return "kısa adlar: " + names + " (ya da listedeki adı, ör. \"Standart Mavi 5mm\")";
}

// The position of the one item whose name `typed` is, in any letter case;
// none when no item has that name.
template <typename Items, typename NameOf>
std::optional<std::size_t> indexNamed(std::string_view typed, const Items& items, NameOf nameOf) {
    std::vector<std::string_view> names;
    for (const auto& item : items) names.push_back(nameOf(item));
    const std::vector<std::size_t> found = core::namesMatching(typed, names, false);
    return found.size() == 1 ? std::optional(found.front()) : std::nullopt;
}

// The whole numbers an option takes, digits only as the window's count
// fields take them; one outside is refused, never capped.
struct WholeRange {
    const char* option;
    std::int32_t least, most;
    const char* unit;  // after the numbers: " mAh", or nothing
};
constexpr WholeRange kTotalRange{"--total", 1, core::kMostLedsInPlan, ""};
constexpr WholeRange kPerStringRange{"--per-string", 1, core::kMostLedsInPlan, ""};
constexpr WholeRange kBatteryRange{"--battery", 1, core::kLargestBatteryCapacity, " mAh"};

// "1 ile 999.999 mAh", as the help and the refusal name a range.
std::string rangeText(const WholeRange& range) {
    return core::countText(range.least) + " ile " + core::countText(range.most) + range.unit;
}

std::string seriesNamesText() {
    std::string names;
    for (const core::ResistorSeries* series : core::AllResistorSeries) {
        if (!names.empty()) names += ", ";
        names += series->name;
    }
    return names;
}

std::string presetNamesText() {
    std::string names;
    for (const core::SupplyPreset& preset : core::SupplyPresets) {
        if (!names.empty()) names += ", ";
        names += preset.key;
    }
    return names;
}

std::string presetListText() {
    std::string list;
    for (const core::SupplyPreset& preset : core::SupplyPresets)
        list.append("  ").append(preset.key).append(16 - preset.key.size(), ' ').append(preset.name) += '\n';
    return list;
}

std::string typeListText() {
    std::string list;
    for (const LedTypeName& entry : LedTypeNames)
        list.append("  ").append(entry.shortName).append(16 - entry.shortName.size(), ' ').append(entry.listText) +=
            '\n';
    return list;
}

// Defines the options into `given`; returns those of a single value, each
// of which may be given once.
std::vector<const CLI::Option*> defineOptions(CLI::App& app, Given& given) {
    app.description(
        "LED'e bağlanacak seri direnci pencereyle aynı hesapla bulur: uyarı satırı, dokuz sonuç ve direnç önerisi.");
    app.option_defaults()->group("Seçenekler");
    app.set_help_flag("-h,--help", "Bu yardımı gösterir");
    // -v as the window program takes it, -V as many command-line tools do.
    app.set_version_flag("-v,-V,--version", std::string(kProgram) + " " + LEDCALC_VERSION, "Sürümü gösterir");
    // For the help and the parser's messages: the supplies themselves are
    // taken out of the arguments before it reads them (walkArguments).
    app.add_option("-s,--supply", given.supplyOption,
                   "Uygulanacak gerilim; birden çok kez verilirse her gerilim için bir satır (tablo)")
        ->allow_extra_args(false)
        ->type_name("VOLT");
    std::vector<const CLI::Option*> singleValued;
    const auto value = [&](const char* names, std::optional<std::string>& into, const char* typeName,
                           const std::string& text) {
        singleValued.push_back(app.add_option(names, into, text)
                                   ->type_name(typeName)
                                   ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast));
    };
    value("-u,--led-voltage", given.ledVoltage, "VOLT", "Ledin çalışma gerilimi");
    value("-i,--current", given.current, "mA", "Ledin akım şiddeti");
    value("-n,--count", given.count, "SAYI", "Seri bağlı led sayısı");
    value("-t,--type", given.type, "AD",
          "LED tipi, listedeki adıyla ya da kısa adıyla (aşağıda), büyük ya da küçük harfle, Türkçe harflerle ya da "
          "onlarsız, adın başı da olur; gerilimi ve akımı tipten gelir");
    value("-e,--series", given.series, "AD",
          "Standart seri (E6, E12, E24, E48, E96, E192; büyük ya da küçük harfle): sonucun altındaki ve üstündeki "
          "değer, renk bantları ve gücün nereye gittiği");
    value("--supply-tolerance", given.supplyTolerance, "%",
          "Beslemenin toleransı, ± yüzde (0 ile 50 arası, varsayılan 5); --series ile gelir");
    value("--led-tolerance", given.ledTolerance, "%",
          "LED gerilimi sapması, ± yüzde (0 ile 50 arası, varsayılan 10); --series ile gelir");
    value("--supply-min", given.supplyMin, "VOLT",
          "Besleme aralığının en düşük gerilimi (--supply-max ile); en kötü durumda --supply-tolerance yerine");
    value("--supply-max", given.supplyMax, "VOLT", "Besleme aralığının en yüksek gerilimi (--supply-min ile)");
    value("--preset", given.preset, "AD",
          "Bilinen bir beslemenin aralığı, kısa adıyla (aşağıda); en kötü durumda --supply-tolerance yerine");
    value("--current-limit", given.currentLimit, "mA",
          "LED akımının hiçbir durumda aşmaması gereken sınır; en kötü durumda aşılırsa uyarı verilir");
    value("--total", given.total, "SAYI",
          "Toplam LED (" + rangeText(kTotalRange) +
              " arası): bu kadar LED için paralel dizi planı, her diziye kendi direnci (--series ya da E24)");
    value("--per-string", given.perString, "SAYI",
          "Dizi başına LED (" + rangeText(kPerStringRange) + " arası, --total ile); verilmezse en az dizili plan");
    value("--battery", given.battery, "mAh",
          "Pil kapasitesi (" + rangeText(kBatteryRange) + " arası, --total ile): pilin kaç saat yettiği");
    app.add_flag("-j,--json", given.json, "Sonuçları JSON olarak yazar (sayılar SI birimlerinde)");
    app.add_flag("--csv", given.csv,
                 "Sonuçları hesap tablosu için CSV olarak yazar: başlık satırı, ondalık nokta, birimler başlıkta");
    app.allow_extras();
    app.footer("LED tipleri:\n" + typeListText() + "\nBesleme aralıkları (--preset):\n" + presetListText() +
               "\n--series verilince (ya da yalnız bir tolerans, besleme aralığı ya da akım sınırı verilince, E24 "
               "ile) standart değerlerin ardından en kötü durum akımları yazılır: besleme ve LED gerilimi "
               "toleransları (ya da besleme aralığı) ile direncin serisindeki toleransı, ardından en kötü durumda "
               "da istenen akımı aşmayan en küçük değer. --supply nominal beslemedir; aralık yalnızca en kötü "
               "durumun köşelerini verir. Dizi planı da aynı en kötü duruma göre yapılır. Birden çok beslemede "
               "tolerans ve dizi planı yalnızca JSON'da yer alır.\n"
               "\nSayılar ondalık virgül ya da nokta alır: 13,8 ve 13.8 aynıdır.\n"
               "JSON'da her sayı SI birimindedir (A, V, W, Ω, saat), yüzdeler kesirdir (%5: 0.05); \"schema\" "
               "biçimin sürümünü verir. CSV'de sayılar ondalık noktayla yazılır, her sütunun birimi başlığındadır.\n"
               "Her besleme kendi satırını kendi sonucuyla alır; hesaplanamayan bir satır ötekileri durdurmaz.\n"
               "Çıkış durumu: 0 her satırda direnç hesaplandı, 1 bir beslemede Dirence Gerek Yok, 2 hatalı komut "
               "satırı (hiçbir şey yazılmaz) ya da hesaplanamayan bir satır, 3 LED'ler bir satırda dirence gerilim "
               "bırakmıyor (0 Ω), 5 bellek yetmedi, " +
               std::to_string(kWriteFailedStatus) +
               " sonuçlar standart çıktıya yazılamadı (çıktı kapalı ya da disk dolu); birkaç satırda önce 2, sonra "
               "3, sonra 1 gelir.\n\n"
               "Örnekler:\n"
               "  ledcalc-cli --supply 12 --led-voltage 2 --current 20 --count 3\n"
               "  ledcalc-cli --supply 5 --type mavi --count 1 --series E96\n"
               "  ledcalc-cli -s 12 -u 2 -i 20 -n 3 --supply-tolerance 10 --led-tolerance 7,5\n"
               "  ledcalc-cli -s 12 -u 3,2 -i 20 -n 3 --preset car\n"
               "  ledcalc-cli -s 3,7 -u 2 -i 20 -n 1 --supply-min 3 --supply-max 4,2 --current-limit 25\n"
               "  ledcalc-cli -s 12 -u 2 -i 20 -n 3 --total 11 --battery 2000\n"
               "  ledcalc-cli -s 3,3 -s 5 -s 12 -s 24 -u 2 -i 20 -n 1 --json");

    auto formatter = app.get_formatter();
    formatter->label("Usage", "Kullanım");
    formatter->label("OPTIONS", "SEÇENEKLER");
    formatter->column_width(26);
    return singleValued;
}

class Reader {
public:
    explicit Reader(const Given& given) : given_(given) {}

    std::variant<Request, Answer> read() {
        Request request;
        request.json = given_.json;
        request.csv = given_.csv;
        if (given_.json && given_.csv)
            errors_.push_back("--json ile --csv birlikte verilemez: çıktı ya JSON ya CSV olur");
        for (const std::string& option : given_.givenTwice) errors_.push_back(option + " yalnızca bir kez verilebilir");

        if (given_.type) {
            request.mode = core::Mode::LedType;
            if (given_.ledVoltage) errors_.push_back(bothGiven("--led-voltage"));
            if (given_.current) errors_.push_back(bothGiven("--current"));
            const std::vector<const core::LedType*> types = ledTypesNamed(*given_.type);
            if (types.size() == 1) {
                request.type = types.front();
            } else if (types.empty()) {
                errors_.push_back("--type " + inQuotes(*given_.type) + " bilinen bir LED tipi değil; " +
                                  typeNamesText());
            } else {
                std::string which;
                for (const core::LedType* type : types) which.append(which.empty() ? "" : ", ").append(type->text);
                errors_.push_back("--type " + inQuotes(*given_.type) + " birden çok LED tipine uyuyor (" + which +
                                  "); " + typeNamesText());
            }
        } else {
            request.mode = core::Mode::KnownValues;
            request.ledVoltage = field("--led-voltage", given_.ledVoltage, true);
            request.current = field("--current", given_.current, true);
        }
        request.count = field("--count", given_.count, false);
        if (given_.series) {
            if (const auto index = indexNamed(*given_.series, core::AllResistorSeries,
                                              [](const core::ResistorSeries* series) { return series->name; }))
                request.series = core::AllResistorSeries[*index];
            if (!request.series)
                errors_.push_back("--series " + inQuotes(*given_.series) +
                                  " bilinen bir seri değil; seriler: " + seriesNamesText());
        }
        if (given_.supplyTolerance || given_.ledTolerance || given_.supplyMin || given_.supplyMax || given_.preset ||
            given_.currentLimit) {
            if (!request.series) request.series = &core::E24;
            tolerance("--supply-tolerance", core::ToleranceInput::Supply, given_.supplyTolerance,
                      request.tolerances.supplyPercent);
            tolerance("--led-tolerance", core::ToleranceInput::LedVoltage, given_.ledTolerance,
                      request.tolerances.ledVoltagePercent);
            supplyRange(request);
            currentLimit(request.tolerances);
        }
        if (given_.total) {
            core::StringRequest strings;
            strings.totalLeds = wholeNumber(kTotalRange, *given_.total).value_or(0);
            if (given_.perString) {
                strings.ledsPerString = wholeNumber(kPerStringRange, *given_.perString);
                request.perString = *given_.perString;
            }
            if (given_.battery) strings.batteryMilliampereHours = wholeNumber(kBatteryRange, *given_.battery);
            // The plan's strings for the same worst case as the tolerance figures.
            strings.tolerances = request.tolerances;
            request.strings = strings;
        } else {
            for (const auto& [option, value] :
                 {std::pair{"--per-string", &given_.perString}, std::pair{"--battery", &given_.battery}})
                if (*value) errors_.push_back(std::string(option) + " yalnızca --total ile verilebilir");
        }
        if (given_.supplies.empty()) missing_.push_back("--supply");
        given_.supplies.forEachGiven([&](std::string_view supply) { fieldText("--supply", supply, true); });
        request.supplies = given_.supplies;
        if (!missing_.empty()) {
            std::string names;
            for (const std::string& name : missing_) names += (names.empty() ? "" : ", ") + name;
            errors_.push_back("eksik: " + names + ". " + pleaseFillText());
        }
        if (!errors_.empty()) return failure(errors_);
        return request;
    }

    static Answer failure(const std::vector<std::string>& messages) {
        std::string err;
        for (const std::string& message : messages) err.append(kProgram).append(": ").append(message) += '\n';
        err.append("Yardım için: ").append(kProgram).append(" --help\n");
        return {2, "", err};
    }

private:
    static std::string bothGiven(const char* option) {
        return std::string("--type ile ") + option + " birlikte verilemez: tipin gerilimi ve akımı tabloda bellidir";
    }

    // The text the window's field would hold, or the empty text after an
    // error has been noted.
    std::string fieldText(const char* option, std::string_view given, bool realField) {
        const auto accepted = core::acceptedFieldText(given, realField);
        if (!accepted) {
            errors_.push_back(std::string(option) + " " + inQuotes(given) + " geçerli bir sayı değil (" +
                              (realField ? "rakamlar ve bir ondalık virgül ya da nokta" : "yalnızca rakamlar") + "). " +
                              invalidValuesText());
            return {};
        }
        if (!core::isFilled(*accepted)) {
            errors_.push_back(std::string(option) + " " + inQuotes(given) + " boş sayılır. " + pleaseFillText());
            return {};
        }
        return *accepted;
    }

    // A tolerance as the details window reads its field; the core's
    // message when it refuses the value, which is never clamped.
    void tolerance(const char* option, core::ToleranceInput input, const std::optional<std::string>& given,
                   double& percent) {
        if (!given) return;
        const core::ToleranceReading reading = core::readTolerance(input, realText(*given));
        if (reading.percent)
            percent = *reading.percent;
        else
            errors_.push_back(std::string(option) + " " + inQuotes(*given) + ": " + reading.refusal);
    }

    // The supply's range, typed or a preset's, in place of its tolerance
    // at the corners; the two ways and the tolerance exclude each other.
    void supplyRange(Request& request) {
        const bool typed = given_.supplyMin || given_.supplyMax;
        if (given_.preset && typed)
            errors_.push_back(
                "--preset ile --supply-min ve --supply-max birlikte verilemez: aralığı besleme türü verir");
        const char* rangeOption = given_.preset ? "--preset" : given_.supplyMin ? "--supply-min" : "--supply-max";
        if ((given_.preset || typed) && given_.supplyTolerance)
            errors_.push_back(std::string(rangeOption) +
                              " ile --supply-tolerance birlikte verilemez: besleme aralığı toleransın yerini alır");
        if (given_.preset) {
            if (const auto index = indexNamed(*given_.preset, core::SupplyPresets,
                                              [](const core::SupplyPreset& preset) { return preset.key; }))
                request.preset = &core::SupplyPresets[*index];
            if (request.preset)
                request.tolerances.supplyRange = request.preset->range;
            else
                errors_.push_back("--preset " + inQuotes(*given_.preset) +
                                  " bilinen bir besleme değil; besleme türleri: " + presetNamesText());
            return;
        }
        if (!typed) return;
        if (!given_.supplyMin || !given_.supplyMax) {
            errors_.push_back(std::string(given_.supplyMin ? "--supply-min" : "--supply-max") + " yalnızca " +
                              (given_.supplyMin ? "--supply-max" : "--supply-min") +
                              " ile verilebilir: besleme aralığının iki ucu birlikte verilir");
            return;
        }
        const core::SupplyRangeReading reading =
            core::readSupplyRange(realText(*given_.supplyMin), realText(*given_.supplyMax));
        if (reading.range)
            request.tolerances.supplyRange = reading.range;
        else
            errors_.push_back("--supply-min " + inQuotes(*given_.supplyMin) + ", --supply-max " +
                              inQuotes(*given_.supplyMax) + ": " + reading.refusal);
    }

    void currentLimit(core::Tolerances& tolerances) {
        if (!given_.currentLimit) return;
        const core::CurrentLimitReading reading = core::readCurrentLimit(realText(*given_.currentLimit));
        if (reading.refusal.empty())
            tolerances.currentLimitMilliamperes = reading.milliamperes;
        else
            errors_.push_back("--current-limit " + inQuotes(*given_.currentLimit) + ": " + reading.refusal);
    }

    // A number as a real field of the window would hold it (the point as
    // the comma), or the text itself for the core to refuse.
    static std::string realText(const std::string& given) {
        return core::acceptedFieldText(given, true).value_or(given);
    }

    // A count of LEDs or milliampere-hours within its range; none after an
    // error has been noted.
    std::optional<std::int32_t> wholeNumber(const WholeRange& range, const std::string& given) {
        const auto accepted = core::acceptedFieldText(given, false);
        if (!accepted || accepted->empty()) {
            errors_.push_back(std::string(range.option) + " " + inQuotes(given) +
                              " geçerli bir sayı değil (yalnızca rakamlar). " + invalidValuesText());
            return std::nullopt;
        }
        // Digits beyond 32 bits are out of range as much as a number within.
        const std::optional<std::int32_t> number = core::parseInteger(*accepted);
        if (number && *number >= range.least && *number <= range.most) return number;
        errors_.push_back(std::string(range.option) + " " + inQuotes(given) + ": " + rangeText(range) +
                          " arasında bir sayı olmalı.");
        return std::nullopt;
    }

    std::string field(const char* option, const std::optional<std::string>& value, bool realField) {
        if (!value) {
            missing_.push_back(option);
            return {};
        }
        return fieldText(option, *value, realField);
    }

    const Given& given_;
    std::vector<std::string> errors_;
    std::vector<std::string> missing_;
};

// The option a message of the parser names: the one whose longest name
// stands in it as a word of its own; none when no option's does.
const CLI::Option* optionNamedIn(std::string_view what, const CLI::App& app) {
    const CLI::Option* named = nullptr;
    std::size_t longest = 0;
    const auto isWordEnd = [&](std::size_t at) {
        return at == what.size() || !(std::isalnum(static_cast<unsigned char>(what[at])) || what[at] == '-');
    };
    for (const CLI::Option* option : app.get_options()) {
        std::vector<std::string> names;
        for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
        for (const std::string& name : option->get_snames()) names.push_back("-" + name);
        for (const std::string& name : names)
            for (std::size_t at = what.find(name); at != std::string_view::npos; at = what.find(name, at + 1))
                if ((at == 0 || what[at - 1] == ' ') && isWordEnd(at + name.size()) && name.size() > longest) {
                    named = option;
                    longest = name.size();
                }
    }
    return named;
}

// The parser's errors in the program's own words: its messages are
// English, so only the kind of error and the option it names are taken
// from it. With every option a text, the kinds that can come are a value
// missing after an option and a value given to a flag ("--json=maybe").
std::string parseErrorText(const CLI::ParseError& error, const CLI::App& app, int argc, const char* const* argv) {
    const std::string what = error.what();
    const CLI::Option* option = optionNamedIn(what, app);
    if (!option) return "komut satırı okunamadı";
    const std::string name = option->get_name();
    const bool flagValue =
        dynamic_cast<const CLI::ConversionError*>(&error) || what.find("flag override") != std::string::npos;
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) && !flagValue) return name + " bir değer bekliyor";
    if (!flagValue) return name + " okunamadı";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        for (const std::string& longName : option->get_lnames())
            if (arg.rfind("--" + longName + "=", 0) == 0)
                return name + " bir değer almaz (" + inQuotes(arg.substr(longName.size() + 3)) + " verildi)";
    }
    return name + " bir değer almaz";
}

// "-j=maybe": the parser reads a short flag's "=maybe" as more short flags
// and leaves "-=maybe" over, a name nobody typed. Said as for "--json=maybe".
std::optional<std::string> flagGivenAValue(std::string_view leftOver, const CLI::App& app, int argc,
                                           const char* const* argv) {
    if (leftOver.rfind("-=", 0) != 0) return std::nullopt;
    const std::string_view value = leftOver.substr(2);
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.size() != value.size() + 3 || arg[0] != '-' || arg[1] == '-' || arg[2] != '=' || arg.substr(3) != value)
            continue;
        for (const CLI::Option* option : app.get_options())
            if (option->get_items_expected_max() == 0 && option->check_sname(std::string(1, arg[1])))
                return std::string(arg.substr(0, 2)) + " bir değer almaz (" + inQuotes(value) + " verildi)";
    }
    return std::nullopt;
}

}  // namespace

std::string inQuotes(std::string_view text) { return core::quotedText(text); }

std::variant<Request, Answer> readCommandLine(int argc, const char* const* argv) {
    CLI::App app{"", std::string(kProgram)};
    Given given;
    const std::vector<const CLI::Option*> singleValued = defineOptions(app, given);
    // The parser keeps every argument it reads, twice over; the supplies,
    // which may be 100,000, are taken out first and read from the
    // arguments themselves whenever they are needed.
    auto grammar = std::make_shared<OptionGrammar>();
    grammar->windowsStyle = app.get_allow_windows_style_options();
    for (const CLI::Option* option : app.get_options())
        grammar->options.push_back({option->get_snames(), option->get_lnames(), option->get_items_expected_max() != 0,
                                    option->check_lname("supply")});
    std::size_t supplies = 0;
    std::vector<std::string> rest;  // for the parser, last first as it takes them
    walkArguments(
        *grammar, argc, argv, [&](std::string_view) { ++supplies; },
        [&](std::string_view arg) { rest.emplace_back(arg); });
    std::reverse(rest.begin(), rest.end());
    given.supplies = Supplies(argc, argv, std::move(grammar), supplies);
    try {
        app.parse(std::move(rest));
    } catch (const CLI::CallForHelp&) {
        return Answer{0, app.help(), ""};
    } catch (const CLI::CallForVersion& e) {
        return Answer{0, std::string(e.what()) + "\n", ""};
    } catch (const CLI::ParseError& e) {
        return Reader::failure({parseErrorText(e, app, argc, argv)});
    }
    for (const CLI::Option* option : singleValued)
        if (option->count() > 1) given.givenTwice.push_back(option->get_name());
    std::vector<std::string> extras;
    for (const std::string& arg : app.remaining()) {
        if (arg == "--") continue;
        if (const auto flag = flagGivenAValue(arg, app, argc, argv)) return Reader::failure({*flag});
        extras.push_back((arg.size() > 1 && arg[0] == '-' ? "bilinmeyen seçenek " : "fazladan argüman ") +
                         inQuotes(arg));
    }
    if (!extras.empty()) return Reader::failure(extras);
    return Reader(given).read();
}

}  // namespace cli
