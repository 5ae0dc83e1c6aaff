// The pictures the window finds among the program's resources, loaded by
// their resource names the way the window loads them.

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QString>
#include <QtTest>

#include "core/calculator.h"

namespace {

constexpr int kWidth = 45;
constexpr int kHeight = 146;
constexpr int kBackgroundPixels = 4173;

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);

// A point inside the lens clear of the chip holder and of the red dot, and
// one on the chip holder.
constexpr QPoint kLensPoint(12, 15);
constexpr QPoint kHolderPoint(12, 40);

QImage preview(const QString& name) { return QImage(QStringLiteral(":/led/") + name); }

QSet<QPoint> whitePixels(const QImage& img) {
    QSet<QPoint> white;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == kWhite) white.insert(QPoint(x, y));
    return white;
}

}  // namespace

class ResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void preview_data();
    void preview();
    void previewsShareOneOutline();
    void redDotOnlyOnBrightRed();
    void everyLedTypeHasItsPicture();
    void icon_data();
    void icon();
    void windowsIcon();
};

void ResourcesTest::preview_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRgb>("lens");
    QTest::addColumn<QRgb>("holder");

    QTest::newRow("KIRMIZI") << "KIRMIZI" << qRgb(255, 0, 0) << qRgb(204, 0, 0);
    QTest::newRow("KIRMIZI2") << "KIRMIZI2" << qRgb(235, 235, 235) << qRgb(187, 187, 187);
    QTest::newRow("AMBER") << "AMBER" << qRgb(252, 165, 35) << qRgb(245, 149, 3);
    QTest::newRow("TURUNCU") << "TURUNCU" << qRgb(255, 128, 64) << qRgb(255, 104, 32);
    QTest::newRow("SARI") << "SARI" << qRgb(255, 255, 0) << qRgb(242, 242, 0);
    QTest::newRow("YESIL") << "YESIL" << qRgb(0, 255, 0) << qRgb(0, 128, 0);
    QTest::newRow("MAVİ") << QStringLiteral("MAV\u0130") << qRgb(0, 128, 255) << qRgb(0, 107, 215);
    QTest::newRow("BEYAZ") << "BEYAZ" << qRgb(235, 235, 235) << qRgb(187, 187, 187);
}

void ResourcesTest::preview() {
    QFETCH(QString, name);
    QFETCH(QRgb, lens);
    QFETCH(QRgb, holder);

    const QImage img = ::preview(name);
    QVERIFY2(!img.isNull(), qPrintable(name));
    QCOMPARE(img.size(), QSize(kWidth, kHeight));
    QVERIFY(!img.hasAlphaChannel());

    // The window leaves out the colour of the bottom-left pixel: that must
    // be the white background and nothing of the LED.
    QCOMPARE(img.pixel(0, kHeight - 1), kWhite);
    QCOMPARE(whitePixels(img).size(), kBackgroundPixels);

    QCOMPARE(img.pixel(kLensPoint), lens);
    QCOMPARE(img.pixel(kHolderPoint), holder);

    // Nothing above the lens or right of the flange.
    for (int x = 0; x < kWidth; ++x) QCOMPARE(img.pixel(x, 0), kWhite);
    for (int y = 0; y < kHeight; ++y) QCOMPARE(img.pixel(kWidth - 1, y), kWhite);

    // Flange: columns 2 to 40, black along its top edge.
    for (int x = 2; x <= 40; ++x) QCOMPARE(img.pixel(x, 47), kBlack);
    QCOMPARE(img.pixel(1, 52), kWhite);
    QCOMPARE(img.pixel(41, 52), kWhite);

    // Leads, 3 px wide, the right one shorter.
    struct Lead {
        int left, bottom;
    };
    for (const Lead lead : {Lead{11, 142}, Lead{28, 131}}) {
        for (int y = 59; y <= lead.bottom; ++y) {
            QCOMPARE(img.pixel(lead.left - 1, y), kWhite);
            for (int x = lead.left; x < lead.left + 3; ++x) QCOMPARE(img.pixel(x, y), kBlack);
            QCOMPARE(img.pixel(lead.left + 3, y), kWhite);
        }
        for (int x = lead.left; x < lead.left + 3; ++x) QCOMPARE(img.pixel(x, lead.bottom + 1), kWhite);
    }

    // Every colour of the LED is one of its own: lens, chip holder, the
    // outline's greys and black, and the red dot where there is one.
    const QSet<QRgb> allowed{kWhite, kBlack, qRgb(136, 136, 136), qRgb(119, 119, 119), lens, holder, kRed};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            QVERIFY2(allowed.contains(img.pixel(x, y)),
                     qPrintable(
                         QStringLiteral("stray colour %1 at %2,%3").arg(QColor(img.pixel(x, y)).name()).arg(x).arg(y)));
}

// The outline is the same in all eight pictures: they differ only in the
// colours of the lens.
void ResourcesTest::previewsShareOneOutline() {
    const QSet<QPoint> reference = whitePixels(::preview("KIRMIZI"));
    QCOMPARE(reference.size(), kBackgroundPixels);
    for (const char* name : {"KIRMIZI2", "AMBER", "TURUNCU", "SARI", "YESIL", "MAV\u0130", "BEYAZ"})
        QVERIFY2(whitePixels(::preview(QString::fromUtf8(name))) == reference, name);
}

// KIRMIZI2 carries a red 7 x 7 disc in columns 25-31, rows 13-19, and it is
// the only red in that picture; BEYAZ has the same clear lens without it.
void ResourcesTest::redDotOnlyOnBrightRed() {
    const QImage dotted = ::preview("KIRMIZI2");
    const QRect box(25, 13, 7, 7);
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (dotted.pixel(x, y) == kRed) ++(box.contains(x, y) ? inside : outside);
    QCOMPARE(outside, 0);
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(dotted.pixel(25 + i, 16), kRed);  // the disc spans the box's width
        QCOMPARE(dotted.pixel(28, 13 + i), kRed);  // and its height
    }
    QCOMPARE_NE(dotted.pixel(25, 13), kRed);  // round, not square
    QVERIFY(inside > 30 && inside < 49);

    const QImage plain = ::preview("BEYAZ");
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) QCOMPARE(plain.pixel(x, y), qRgb(235, 235, 235));
}

// The window finds a row's picture by the row's bitmap name, so each name in
// the LED type table must be a resource, the dotted capital I of MAVİ
// included.
void ResourcesTest::everyLedTypeHasItsPicture() {
    for (const core::LedType& type : core::LedTypes) {
        const QString name = QString::fromUtf8(type.bitmap.data(), qsizetype(type.bitmap.size()));
        QVERIFY2(::preview(name).size() == QSize(kWidth, kHeight), qPrintable(name));
    }
}

// The sizes compiled into the program for its window, and the files in
// resources/ that are installed into the hicolor theme.
void ResourcesTest::icon_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48})
        QTest::newRow(qPrintable(QStringLiteral("resource %1").arg(size)))
            << QStringLiteral(":/icon/ledcalc-%1.png").arg(size) << size;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("theme %1").arg(size)))
            << QStringLiteral(LEDCALC_RESOURCE_DIR "/ledcalc-%1.png").arg(size) << size;
}

// The program icon at each size: square, with a transparent surround and a
// lens lit yellow.
void ResourcesTest::icon() {
    QFETCH(QString, path);
    QFETCH(int, size);
    const QImage img(path);
    QVERIFY2(!img.isNull(), qPrintable(path));
    QCOMPARE(img.size(), QSize(size, size));
    QVERIFY(img.hasAlphaChannel());
    QCOMPARE(qAlpha(img.pixel(0, 0)), 0);

    int yellow = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb c = img.pixel(x, y);
            if (qAlpha(c) == 255 && qRed(c) > 220 && qGreen(c) > 180 && qBlue(c) < 120) ++yellow;
        }
    QVERIFY2(yellow * 25 >= size * size, qPrintable(QStringLiteral("%1 yellow pixels").arg(yellow)));
}

// The Windows icon: 16 to 48 px in 256 colours and in 32-bit colour, then
// 256 px as PNG, the layout Windows picks its sizes from. Each picture must
// be the one of its size in resources/, and the directory must describe
// the data it points to (a 256 px entry says 0 for its width and height).
void ResourcesTest::windowsIcon() {
    QFile file(QStringLiteral(LEDCALC_RESOURCE_DIR "/ledcalc.ico"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ico = file.readAll();
    const auto u8 = [&](qsizetype at) { return int(quint8(ico.at(at))); };
    const auto u16 = [&](qsizetype at) { return u8(at) | u8(at + 1) << 8; };
    const auto u32 = [&](qsizetype at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };

    struct Entry {
        int size, bits;
    };
    const QList<Entry> expected{{16, 8}, {24, 8}, {32, 8}, {48, 8}, {16, 32}, {24, 32}, {32, 32}, {48, 32}, {256, 32}};
    QVERIFY(ico.size() > 6 + 16 * expected.size());
    QCOMPARE(u16(0), 0);
    QCOMPARE(u16(2), 1);
    QCOMPARE(u16(4), int(expected.size()));

    quint32 end = quint32(6 + 16 * expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const qsizetype at = 6 + 16 * i;
        const Entry e = expected[i];
        const QString row = QStringLiteral("entry %1 (%2 px, %3 bit)").arg(i).arg(e.size).arg(e.bits);
        QVERIFY2(u8(at) == (e.size & 0xff) && u8(at + 1) == (e.size & 0xff), qPrintable(row));
        QVERIFY2(u16(at + 6) == e.bits, qPrintable(row));
        const quint32 bytes = u32(at + 8), offset = u32(at + 12);
        QVERIFY2(offset == end && offset + bytes <= quint32(ico.size()), qPrintable(row));
        end = offset + bytes;
        const QByteArray data = ico.mid(offset, bytes);
        if (e.size == 256) {
            QVERIFY2(data.startsWith("\x89PNG\r\n\x1a\n"), qPrintable(row));
            QCOMPARE(QImage::fromData(data, "PNG"), QImage(QStringLiteral(LEDCALC_RESOURCE_DIR "/ledcalc-256.png")));
        } else {
            // Bitmap information header: width, twice the height (colour
            // rows and mask), bits per pixel.
            QVERIFY2(u32(offset) == 40 && u32(offset + 4) == quint32(e.size) &&
                         u32(offset + 8) == quint32(2 * e.size) && u16(offset + 14) == e.bits,
                     qPrintable(row));
        }
    }
    QCOMPARE(end, quint32(ico.size()));

    // Read back as Windows would: every 32-bit picture is the PNG of its size.
    QBuffer buffer;
    buffer.setData(ico);
    QImageReader reader(&buffer, "ico");
    QCOMPARE(reader.imageCount(), int(expected.size()));
    for (int i = 0; i < expected.size(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage img = reader.read();
        QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(img.size(), QSize(expected[i].size, expected[i].size));
        if (expected[i].bits == 32) {
            const QImage png(QStringLiteral(LEDCALC_RESOURCE_DIR "/ledcalc-%1.png").arg(expected[i].size));
            QCOMPARE(img.convertToFormat(QImage::Format_ARGB32), png.convertToFormat(QImage::Format_ARGB32));
        }
    }
}

QTEST_GUILESS_MAIN(ResourcesTest)
#include "resources_test.moc"
