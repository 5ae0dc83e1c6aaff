// The program's own font setup, as it is made before the application
// object: taken only with faces Qt will register under the program's
// family, and never over a setup named for the run; once in force, the
// machine's fonts are gone and the faces' rendering rules apply.
#include "ui/fonts.h"

#include <QFile>
#include <QTest>

#include <fontconfig/fontconfig.h>

namespace {

int systemFontCount(FcConfig* config) {
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    return fonts ? fonts->nfont : 0;
}

}  // namespace

class FontSetupTest : public QObject {
    Q_OBJECT

private:
    FcConfig* machine = nullptr;  // the machine's setup, as fontconfig loads it

private Q_SLOTS:
    void initTestCase() {
        qunsetenv("FONTCONFIG_FILE");
        qunsetenv("FONTCONFIG_PATH");
        machine = FcConfigGetCurrent();
        QVERIFY(systemFontCount(machine) > 0);
        QCOMPARE(ui::embeddedFaces().size(), 2);
    }

    // Faces Qt would not register as Ledcalc Sans: the window would then
    // have no font at all, so the machine's setup stays.
    void keepsTheMachineSetupWithoutItsFaces_data() {
        QTest::addColumn<QList<QByteArray>>("faces");
        const QList<QByteArray> embedded = ui::embeddedFaces();
        QTest::newRow("no face") << QList<QByteArray>{};
        QTest::newRow("a missing face") << QList<QByteArray>{embedded[0], QByteArray()};
        QTest::newRow("not a font") << QList<QByteArray>{embedded[0], QByteArray(4096, 'x')};
        QTest::newRow("a cut face") << QList<QByteArray>{embedded[0].left(embedded[0].size() / 2), embedded[1]};
        QFile other(QStringLiteral(LEDCALC_DEJAVU_FONT_DIR "/DejaVuSans.ttf"));
        QVERIFY2(other.open(QIODevice::ReadOnly), qPrintable(other.fileName()));
        QTest::newRow("another family") << QList<QByteArray>{embedded[0], other.readAll()};
    }
    void keepsTheMachineSetupWithoutItsFaces() {
        QFETCH(QList<QByteArray>, faces);
        QVERIFY(!ui::useOwnFontSetup(faces));
        QCOMPARE(FcConfigGetCurrent(), machine);
    }

    // A setup named in the environment is the one the run asked for.
    void keepsASetupNamedForTheRun_data() {
        QTest::addColumn<QByteArray>("variable");
        QTest::newRow("FONTCONFIG_FILE") << QByteArray("FONTCONFIG_FILE");
        QTest::newRow("FONTCONFIG_PATH") << QByteArray("FONTCONFIG_PATH");
    }
    void keepsASetupNamedForTheRun() {
        QFETCH(QByteArray, variable);
        qputenv(variable.constData(), "fonts.conf");
        const bool own = ui::useOwnFontSetup();
        qunsetenv(variable.constData());
        QVERIFY(!own);
        QCOMPARE(FcConfigGetCurrent(), machine);
    }

    // Last: the embedded faces make the program's own setup current, with
    // no font of the machine and the rendering rules of Debian's default
    // setup (the tool tips' text is hinted as before).
    void ownSetupWithTheEmbeddedFaces() {
        QVERIFY(ui::useOwnFontSetup());
        FcConfig* own = FcConfigGetCurrent();
        QVERIFY(own != machine);
        QCOMPARE(systemFontCount(own), 0);

        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Ledcalc Sans:pixelsize=12"));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcBool antialias = FcFalse;
        int hintStyle = -1, lcdFilter = -1;
        QCOMPARE(FcPatternGetBool(pattern, FC_ANTIALIAS, 0, &antialias), FcResultMatch);
        QCOMPARE(FcPatternGetInteger(pattern, FC_HINT_STYLE, 0, &hintStyle), FcResultMatch);
        QCOMPARE(FcPatternGetInteger(pattern, FC_LCD_FILTER, 0, &lcdFilter), FcResultMatch);
        FcPatternDestroy(pattern);
        QVERIFY(antialias);
        QCOMPARE(hintStyle, FC_HINT_SLIGHT);
        QCOMPARE(lcdFilter, FC_LCD_DEFAULT);
    }
};

QTEST_APPLESS_MAIN(FontSetupTest)
#include "font_setup_test.moc"
