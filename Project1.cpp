// Project1: the program entry. Answers --help and --version on the
// terminal without opening a window; otherwise brings up the window LED,
// runs the event loop until it is closed and ends with exit status 0.
#include "Unit1.h"
#include "core/typedtext.h"
#include "ui/fonts.h"
#include "ui/instanceslot.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

// The exit status when the command line asks for an answer instead of the
// window (or is wrong), none when the window is to open. It runs before
// any application object exists, so it works on a machine without a display.
std::optional<int> answerCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const QCommandLineOption help({"h", "help"}, QStringLiteral("Bu yardımı gösterir"));
    // -v, and -V as ledcalc-cli takes it too: either program answers the other's.
    const QCommandLineOption version({"v", "V", "version"}, QStringLiteral("Sürümü gösterir"));
    parser.addOption(help);
    parser.addOption(version);
    const bool parsed = parser.parse(arguments);
    const QString program = QStringLiteral("ledcalc");
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        // The argument as ledcalc-cli quotes one: cut to a readable length.
        const auto quoted = [](const QString& text) {
            return QString::fromStdString(core::quotedText(text.toStdString()));
        };
        const QString error =
            parsed ? QStringLiteral("fazladan argüman %1").arg(quoted(parser.positionalArguments().first()))
                   : QStringLiteral("bilinmeyen seçenek %1").arg(quoted(parser.unknownOptionNames().value(0)));
        print(stderr, program + QStringLiteral(": ") + error + QStringLiteral("\nYardım için: ledcalc --help\n"));
        return 2;
    }
    if (parser.isSet(help)) {
        print(stdout, QStringLiteral("Kullanım: ledcalc [SEÇENEKLER]\n"
                                     "LED'e bağlanacak seri direnci hesaplayan pencereyi açar.\n\n"
                                     "Seçenekler:\n"
                                     "  -h, --help         Bu yardımı gösterir\n"
                                     "  -v, -V, --version  Sürümü gösterir\n\n"
                                     "Pencerede:\n"
                                     "  Ohm sonucunun ipucu hangi direncin alınacağını önerir: E24 ve E12 serisinden\n"
                                     "  sonuca eşit ya da büyük en küçük değer, verdiği akım ve yetecek güç.\n"
                                     "  F2 ayrıntılar penceresini açar (Esc kapatır), üç sekmesiyle: E6'dan E192'ye\n"
                                     "  standart değerler, renk bantları ve güç; Tolerans: en kötü durum akımları;\n"
                                     "  LED Dizisi: paralel dizi planı, devre çizimi ve pil süresi.\n\n"
                                     "Aynı hesap uçbirimde ve betiklerde: ledcalc-cli --help\n"
                                     "  (--supply, --led-voltage, --current, --count, --type, --series, toleranslar,\n"
                                     "  --preset, --current-limit, --total, --per-string, --battery; metin, --json,\n"
                                     "  --csv)\n"));
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, program + QStringLiteral(" " LEDCALC_VERSION "\n"));
        return 0;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto status = answerCommandLine(argc, argv)) return *status;

    // Past the options the window reads nothing more: Qt sees the program
    // name only.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication Application(qtArgc, qtArgv);

    // The window's faces come with the program, whatever fonts the machine has.
    ui::registerFonts();

    // The window has a taskbar button of its own: a Qt top-level window
    // without an owner is an application window and gets one, and no
    // hidden application window stands in front of it.
    // A second copy of the program opens its windows off the first's.
    const ui::InstanceSlot instance;
    LED = new TLED;  // creates every component, then runs FormCreate
    LED->placeAsInstance(instance.index());
    LED->setAttribute(Qt::WA_DeleteOnClose);
    LED->show();
    Application.exec();  // ends when the window is closed (last window)
    return 0;
}
