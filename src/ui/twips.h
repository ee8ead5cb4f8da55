// Geometry in twips, 15 to the pixel. Each control keeps its Left, Top, Width and Height in
// twips as the truth; its pixel geometry is derived on every write and never read back (260
// twips are 17.33 pixels, so a round trip through pixels would drift). Pixels come from the
// rounded edges, not from each field rounded alone: boxes that touch in twips touch in pixels,
// with no seam and no overlap.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace vh::twips {

inline constexpr int kPerPixel = 15;

// The nearest pixel; halves round away from zero.
int toPixels(int twips);

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Box&) const = default;
};

// The pixels of a box: x = the rounded left edge, width = the rounded right edge - x; the same
// for y and height.
QRect pixelRect(const Box& b);

// The control's box; a control never placed in twips answers from its pixels.
Box box(const QWidget& w);
int left(const QWidget& w);
int top(const QWidget& w);
int width(const QWidget& w);
int height(const QWidget& w);
// Top plus height: where a row under the control stands.
int bottom(const QWidget& w);

void place(QWidget& w, const Box& b);
void move(QWidget& w, int left, int top);
void setLeft(QWidget& w, int left);
void setTop(QWidget& w, int top);
void resize(QWidget& w, int width, int height);
// Sizes a control that sizes itself (to its bitmap): its twips size is the pixel size x 15.
void fitToPixels(QWidget& w, QSize pixels);

// A window of fixed size, given in twips.
void fixWindowSize(QWidget& window, int width, int height);

}  // namespace vh::twips
