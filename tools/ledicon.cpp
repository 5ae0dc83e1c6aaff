// Draws the program icon: a torch seen from the front at an angle, its lens
// lit yellow.
//
//   ledicon <output folder>
//
// writes ledcalc-<N>.png for N = 16, 24, 32, 48, 64, 128 and 256 (32-bit
// colour with alpha), the sizes a Linux desktop looks for in the hicolor
// theme, and ledcalc.ico for the Windows build. The .ico holds 16 to 48 px
// twice, in 256 colours and in 32-bit colour with alpha, and 256 px once, as
// PNG, the form Windows reads at that size (a bitmap would be 64 times the
// 32 px one for no gain).
//
// Each size is drawn on its own from the same vector shapes rather than
// scaled down from the largest, so the small sizes stay sharp. Nothing
// depends on fonts, the clock or the machine: the same Qt gives the same
// files.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int kIcoBitmapSizes[] = {16, 24, 32, 48};
constexpr int kIcoPngSize = 256;

// The drawing is laid out on a 48 x 48 grid. The torch's axis runs from the
// tail at the lower left to the head at the upper right, pointing towards
// the viewer, so the round lens shows as an ellipse.
constexpr qreal kGrid = 48.0;
const QPointF kHead(29.5, 18.0);  // centre of the lens
constexpr qreal kAxisAngle = -45.0;

constexpr qreal kBodyRadius = 6.0;    // half the width of the barrel
constexpr qreal kBodyBack = -27.0;    // tail end, along the axis
constexpr qreal kFlareStart = -15.0;  // where the barrel widens into the head
constexpr qreal kBezelRadius = 14.0;  // half the width of the head's rim
constexpr qreal kBezelDepth = 7.0;    // the rim's ellipse, foreshortened
constexpr qreal kLensRadius = 11.5;
constexpr qreal kLensDepth = 5.6;

// A metal surface seen across the barrel: dark edges, a bright streak.
QLinearGradient metal(qreal halfWidth) {
    QLinearGradient g(0, -halfWidth, 0, halfWidth);
    g.setColorAt(0.0, QColor(40, 44, 52));
    g.setColorAt(0.28, QColor(150, 158, 170));
    g.setColorAt(0.45, QColor(95, 102, 114));
    g.setColorAt(1.0, QColor(28, 30, 36));
    return g;
}

void drawTorch(QPainter& p, int size) {
    const qreal px = kGrid / size;  // one device pixel in grid units
    const QPen outline(QColor(20, 20, 24), px * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / kGrid, size / kGrid);
    p.translate(kHead);
    p.rotate(kAxisAngle);
    // From here on x runs along the axis (0 at the lens, negative towards
    // the tail) and y across it.

    // Light thrown forward from the lens, drawn first so the torch covers
    // its inner part.
    if (size >= 24) {
        QRadialGradient glow(QPointF(2.0, 0), kBezelRadius + 4.0);
        glow.setColorAt(0.0, QColor(255, 240, 120, 150));
        glow.setColorAt(0.6, QColor(255, 220, 60, 60));
        glow.setColorAt(1.0, QColor(255, 210, 40, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(2.0, 0), kBezelDepth + 4.0, kBezelRadius + 4.0);
    }

    // Barrel with its rounded tail cap.
    {
        QPainterPath barrel;
        barrel.moveTo(kFlareStart, -kBodyRadius);
        barrel.lineTo(kBodyBack, -kBodyRadius);
        const qreal capDepth = kBodyRadius * kBezelDepth / kBezelRadius;
        barrel.arcTo(QRectF(kBodyBack - capDepth, -kBodyRadius, 2 * capDepth, 2 * kBodyRadius), 90, 180);
        barrel.lineTo(kFlareStart, kBodyRadius);
        barrel.closeSubpath();
        p.setPen(outline);
        p.setBrush(metal(kBodyRadius));
        p.drawPath(barrel);
    }

    // Grip rings on the barrel, only where there are pixels enough for them.
    if (size >= 32) {
        p.setPen(QPen(QColor(20, 20, 24, 170), px * 0.8));
        for (qreal x = kBodyBack + 4.0; x < kFlareStart - 5.0; x += 2.5)
            p.drawLine(QPointF(x, -kBodyRadius + 0.6), QPointF(x, kBodyRadius - 0.6));
    }

    // Push button on the barrel's upper side.
    if (size >= 24) {
        p.setPen(QPen(QColor(20, 20, 24), px * 0.7));
        p.setBrush(QColor(200, 40, 30));
        p.drawRoundedRect(QRectF(kFlareStart - 6.0, -kBodyRadius - 1.6, 3.6, 2.2), 0.8, 0.8);
    }

    // Head: the barrel widens into the reflector housing.
    {
        QPainterPath head;
        head.moveTo(kFlareStart, -kBodyRadius);
        head.lineTo(-5.0, -kBezelRadius);
        head.lineTo(0.0, -kBezelRadius);
        head.lineTo(0.0, kBezelRadius);
        head.lineTo(-5.0, kBezelRadius);
        head.lineTo(kFlareStart, kBodyRadius);
        head.closeSubpath();
        p.setPen(outline);
        p.setBrush(metal(kBezelRadius));
        p.drawPath(head);
    }

    // Rim around the lens, the face turned towards the viewer.
    {
        QLinearGradient rim(0, -kBezelRadius, 0, kBezelRadius);
        rim.setColorAt(0.0, QColor(235, 238, 242));
        rim.setColorAt(0.5, QColor(150, 156, 166));
        rim.setColorAt(1.0, QColor(90, 96, 106));
        p.setPen(outline);
        p.setBrush(rim);
        p.drawEllipse(QPointF(0, 0), kBezelDepth, kBezelRadius);
    }

    // The lit lens: pale in the middle, deep yellow at the edge.
    {
        QRadialGradient lens(QPointF(0.6, -1.5), kLensRadius);
        lens.setColorAt(0.0, QColor(255, 255, 200));
        lens.setColorAt(0.3, QColor(255, 240, 90));
        lens.setColorAt(0.8, QColor(255, 212, 0));
        lens.setColorAt(1.0, QColor(238, 168, 0));
        // At 16 px a ring of its own would cover most of the lens.
        if (size >= 24)
            p.setPen(QPen(QColor(150, 100, 0), px * 0.6));
        else
            p.setPen(Qt::NoPen);
        p.setBrush(lens);
        p.drawEllipse(QPointF(0.5, 0), kLensDepth, kLensRadius);
    }
}

QImage render(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    drawTorch(p, size);
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

// --- Windows icon file ------------------------------------------------------
//
// An .ico is a directory followed by one bitmap per entry. Each bitmap is a
// 40-byte information header with twice the height (colour rows, then a
// 1-bit mask), stored bottom-up with rows padded to 4 bytes.

void put16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

QByteArray andMask(const QImage& argb) {
    const int stride = ((argb.width() + 31) / 32) * 4;
    QByteArray mask;
    for (int y = argb.height() - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) < 128) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        mask += row;
    }
    return mask;
}

QByteArray infoHeader(int size, int bits, quint32 imageBytes, quint32 colours) {
    QByteArray h;
    put32(h, 40);
    put32(h, quint32(size));
    put32(h, quint32(size * 2));
    put16(h, 1);
    put16(h, quint16(bits));
    put32(h, 0);
    put32(h, imageBytes);
    put32(h, 0);
    put32(h, 0);
    put32(h, colours);
    put32(h, 0);
    return h;
}

QByteArray bitmap32(const QImage& argb) {
    const QByteArray mask = andMask(argb);
    QByteArray pixels;
    for (int y = argb.height() - 1; y >= 0; --y)
        for (int x = 0; x < argb.width(); ++x) put32(pixels, argb.pixel(x, y));  // BGRA in memory
    return infoHeader(argb.width(), 32, quint32(pixels.size() + mask.size()), 0) + pixels + mask;
}

// The 256 most used colours, after merging colours that differ only in
// their lowest three bits, each as the mean of the colours merged into it.
QVector<QRgb> palette256(const QImage& rgb) {
    struct Bucket {
        qint64 r = 0, g = 0, b = 0, n = 0;
    };
    std::vector<Bucket> buckets(32768);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            Bucket& k = buckets[((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3)];
            k.r += qRed(c);
            k.g += qGreen(c);
            k.b += qBlue(c);
            ++k.n;
        }
    std::vector<int> order;
    for (int i = 0; i < int(buckets.size()); ++i)
        if (buckets[i].n > 0) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return buckets[a].n > buckets[b].n; });
    if (order.size() > 256) order.resize(256);
    QVector<QRgb> table;
    for (int i : order) {
        const Bucket& k = buckets[i];
        table << qRgb(int(k.r / k.n), int(k.g / k.n), int(k.b / k.n));
    }
    return table;
}

// 256 colours: the picture is reduced to a palette, and pixels that are
// mostly transparent are left to the mask.
QByteArray bitmap8(const QImage& argb) {
    QImage opaque(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            opaque.setPixel(x, y, qAlpha(c) < 128 ? qRgb(0, 0, 0) : qRgb(qRed(c), qGreen(c), qBlue(c)));
        }
    QVector<QRgb> table = palette256(opaque);
    const QImage indexed = opaque.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
    table.resize(256, qRgb(0, 0, 0));

    QByteArray palette;
    for (QRgb c : table) put32(palette, c & 0x00ffffffu);
    const int stride = ((argb.width() + 3) / 4) * 4;
    QByteArray pixels;
    for (int y = argb.height() - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < argb.width(); ++x) row[x] = char(indexed.pixelIndex(x, y));
        pixels += row;
    }
    const QByteArray mask = andMask(argb);
    return infoHeader(argb.width(), 8, quint32(pixels.size() + mask.size()), 256) + palette + pixels + mask;
}

// One directory entry per picture: the 8-bit bitmaps, then the 32-bit ones,
// then the large picture as PNG. A width or height of 256 is written as 0.
struct IcoEntry {
    int size;
    int bits;
    QByteArray data;
};

QByteArray icoFile(const QList<QImage>& bitmaps, const QImage& large, const QByteArray& largePng) {
    QList<IcoEntry> entries;
    for (const QImage& img : bitmaps) entries << IcoEntry{img.width(), 8, bitmap8(img)};
    for (const QImage& img : bitmaps) entries << IcoEntry{img.width(), 32, bitmap32(img)};
    entries << IcoEntry{large.width(), 32, largePng};

    QByteArray out;
    put16(out, 0);
    put16(out, 1);  // icon
    put16(out, quint16(entries.size()));
    quint32 offset = quint32(6 + 16 * entries.size());
    for (const IcoEntry& e : entries) {
        out.append(char(e.size & 0xff));
        out.append(char(e.size & 0xff));
        out.append(char(0));  // colour count: 0 for 256 colours and more
        out.append(char(0));
        put16(out, 1);
        put16(out, quint16(e.bits));
        put32(out, quint32(e.data.size()));
        put32(out, offset);
        offset += quint32(e.data.size());
    }
    for (const IcoEntry& e : entries) out += e.data;
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "ledicon: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ledicon <output folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    QList<QImage> bitmaps;
    QImage large;
    QByteArray largePng;
    for (int size : kSizes) {
        const QImage img = render(size);
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        if (!img.save(&buf, "PNG")) {
            std::fprintf(stderr, "ledicon: cannot encode the %d px picture\n", size);
            return 1;
        }
        if (!writeFile(dir.filePath(QStringLiteral("ledcalc-%1.png").arg(size)), png)) return 1;
        if (std::find(std::begin(kIcoBitmapSizes), std::end(kIcoBitmapSizes), size) != std::end(kIcoBitmapSizes))
            bitmaps << img;
        if (size == kIcoPngSize) {
            large = img;
            largePng = png;
        }
    }
    return writeFile(dir.filePath(QStringLiteral("ledcalc.ico")), icoFile(bitmaps, large, largePng)) ? 0 : 1;
}
