// What every picture of the demo game shares: the palette, the fonts (DejaVu Sans) and the
// small drawing helpers. All pictures are drawn at their on-screen size.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <cstdint>
#include <string_view>

namespace vh::demo::art {

// A dark, cool base with the game's red as the one accent; text in the light grey the windows
// use for their own labels.
namespace ink {
inline const QColor kNight{8, 10, 14};       // the deepest background
inline const QColor kBase{14, 17, 24};       // window background
inline const QColor kPanel{22, 26, 36};      // panels behind groups of controls
inline const QColor kWell{10, 12, 17};       // recessed frames around lists and text boxes
inline const QColor kLine{58, 66, 87};       // panel borders
inline const QColor kSteel{112, 122, 146};   // secondary text, symbols
inline const QColor kText{192, 192, 192};    // captions
inline const QColor kBright{240, 242, 246};  // hovered captions
inline const QColor kDim{72, 78, 94};        // disabled captions
inline const QColor kRed{200, 40, 36};       // accent
inline const QColor kDeepRed{64, 0, 0};      // the dialogs' frame colour
inline const QColor kRow{61, 54, 86};        // the windows' row colour
inline const QColor kSuspect{196, 52, 44};
inline const QColor kHostage{58, 118, 206};
inline const QColor kNeither{128, 134, 146};
}  // namespace ink

// Registers the DejaVu Sans faces from the system's font folder (so that every machine draws
// with the same font); returns false when they are missing and the family falls back.
bool loadFonts();

QFont uiFont(int pixelSize, bool bold = true);

// The largest font up to maxPixels in which the text fits the box.
QFont fitFont(const QString& text, QSize box, int maxPixels, bool bold = true);

// Draws the text centred in the rectangle; capitals sit in the optical middle.
void drawCentred(QPainter& p, const QRect& r, const QString& text, const QFont& font,
                 const QColor& colour);

// A painter with antialiasing on, over an image filled with one colour.
QImage canvas(QSize size, const QColor& fill);
void smooth(QPainter& p);

// The bytes of a Windows bitmap: 24 bits per pixel, uncompressed, bottom-up.
std::string bmpBytes(const QImage& image);

// A small fixed generator, so that a picture looks the same on every machine and every run.
class Dice {
  public:
    explicit Dice(std::string_view seed);
    std::uint32_t next();
    int range(int low, int high);  // low..high inclusive

  private:
    std::uint32_t state_;
};

}  // namespace vh::demo::art
