/*
 * Drawing helpers for the demo art: font loading and fitting, centred text, filled canvases and
 * antialiasing, and a writer that turns an image into 24-bit BMP bytes. Dice gives numbers from a
 * seed string, the same sequence for the same seed.
 */
#include "art_common.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace vh::demo::art {

bool loadFonts() {
    bool all = true;
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        const QString path =
            QStringLiteral("/usr/share/fonts/truetype/dejavu/") + QString::fromLatin1(file);
        // The font is added before the && so every file is tried even after one fails; the result
        // is true only if both register.
        all = QFontDatabase::addApplicationFont(path) >= 0 && all;
    }
    return all;
}

QFont uiFont(int pixelSize, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont fitFont(const QString& text, QSize box, int maxPixels, bool bold) {
    // Tries sizes from maxPixels down to 7, returning the first whose width and cap height fit the
    // box; otherwise, including when maxPixels is 6 or less, size 6.
    for (int px = maxPixels; px > 6; --px) {
        const QFont f = uiFont(px, bold);
        const QFontMetrics m(f);
        if (m.horizontalAdvance(text) <= box.width() && m.capHeight() <= box.height()) {
            return f;
        }
    }
    return uiFont(6, bold);
}

void drawCentred(QPainter& p, const QRect& r, const QString& text, const QFont& font,
                 const QColor& colour) {
    const QFontMetrics m(font);
    // The +1 rounds a half-pixel remainder to the right. The baseline centres the capitals: a box
    // 20 high with cap height 10 gives top + 15, capitals from 5 to 15.
    const int x = r.left() + (r.width() - m.horizontalAdvance(text) + 1) / 2;
    const int baseline = r.top() + (r.height() + m.capHeight()) / 2;
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QPoint(x, baseline), text);
}

QImage canvas(QSize size, const QColor& fill) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

namespace {

void put16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, unsigned v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

std::string bmpBytes(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<unsigned>(image.width());
    const auto height = static_cast<unsigned>(image.height());
    // Each 24-bit row is padded to a multiple of four bytes: width 5 gives 15 bytes, stride 16.
    // The 54 bytes ahead of the pixels are the 14-byte file header and the 40-byte info header.
    const unsigned stride = (width * 3 + 3) / 4 * 4;
    const unsigned pixelBytes = stride * height;
    std::string out;
    out.reserve(54 + pixelBytes);
    out += "BM";
    put32(out, 54 + pixelBytes);
    put32(out, 0);
    put32(out, 54);  // offset of the pixels
    put32(out, 40);  // BITMAPINFOHEADER
    put32(out, width);
    put32(out, height);  // positive: bottom-up
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);  // BI_RGB
    put32(out, pixelBytes);
    put32(out, 2835);  // 72 dots per inch
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (unsigned x = 0; x < width; ++x) {
            out += static_cast<char>(qBlue(row[x]));
            out += static_cast<char>(qGreen(row[x]));
            out += static_cast<char>(qRed(row[x]));
        }
        out.append(stride - width * 3, '\0');
    }
    return out;
}

Dice::Dice(std::string_view seed) : state_(2166136261u) {
    for (const char c : seed) {
        state_ = (state_ ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    // Xorshift from zero stays zero forever, so the low bit is set to keep the state nonzero.
    state_ |= 1u;
}

std::uint32_t Dice::next() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

int Dice::range(int low, int high) {
    // Both ends are included: range(1, 6) returns 1 plus next() modulo 6.
    return low + static_cast<int>(next() % static_cast<std::uint32_t>(high - low + 1));
}

}  // namespace vh::demo::art
