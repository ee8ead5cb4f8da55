/*
 * Paints the demo game's button faces, small state pictures and program icon into new images built
 * by canvas. Each face function turns the Face into a FaceStyle, paints the shared panel with
 * drawPanel, then draws a caption or symbol in the area inside it, moved right and down by the
 * style's shift while pressed. Each image depends only on the arguments.
 */
#include "art_buttons.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>

#include "art_common.h"

namespace vh::demo::art {
namespace {

struct FaceStyle {
    QColor top, bottom, border, edge, ink;
    int shift;  // the content moves this far right and down while pressed
};

// Disabled, and any value outside the four cases, reaches the last return, whose top and bottom
// are equal, so the panel is flat and the ink dim.
FaceStyle styleOf(Face face) {
    switch (face) {
        case Face::Normal:
            return {{46, 53, 71}, {26, 30, 41}, {96, 105, 129}, {66, 74, 96}, ink::kText, 0};
        case Face::Hover:
            return {{62, 71, 97}, {36, 42, 58}, {236, 74, 64}, {92, 102, 130}, ink::kBright, 0};
        case Face::Pressed:
            return {{12, 14, 19}, {24, 28, 38}, {176, 48, 42}, {6, 7, 10}, {214, 216, 222}, 1};
        case Face::Disabled:
            break;
    }
    return {{17, 19, 25}, {17, 19, 25}, {40, 45, 58}, {17, 19, 25}, ink::kDim, 0};
}

// The panel of a face: a vertical gradient, a one-pixel border and an inner top edge (a
// highlight, or a shadow while pressed).
void drawPanel(QPainter& p, QSize size, const FaceStyle& s) {
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, s.top);
    g.setColorAt(1, s.bottom);
    p.fillRect(QRect(QPoint(0, 0), size), g);
    p.setPen(s.edge);
    p.drawLine(1, 1, size.width() - 2, 1);
    p.setPen(s.border);
    p.setBrush(Qt::NoBrush);
    // The callers turn antialiasing on only after drawPanel, so this one-pixel pen outlines
    // exactly the outermost pixels of the image, and the edge line drawn before lies one pixel
    // inside it.
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
}

// The largest solid triangle that fits the box, built from pixel rows so that it stays crisp
// at ten pixels: rows grow by one pixel on each side.
void drawTriangle(QPainter& p, const QRect& box, Symbol dir, const QColor& colour) {
    const bool vertical = dir == Symbol::Up || dir == Symbol::Down;
    const int across = vertical ? box.width() : box.height();
    const int along = vertical ? box.height() : box.width();
    // The base is 2 for an even span and 1 for an odd one, so each row keeps whole-pixel margins.
    // For a 10 by 10 box pointing up: base 2, rows min(10, 5) = 5, start 2, widths 2, 4, 6, 8, 10
    // at offsets 4, 3, 2, 1, 0 on rows 2 to 6.
    const int base = across % 2 == 0 ? 2 : 1;
    const int rows = std::min(along, (across - base) / 2 + 1);
    const int start = (along - rows) / 2;
    for (int i = 0; i < rows; ++i) {
        const int width = base + 2 * i;
        const int offset = (across - width) / 2;
        // Row i counts from the apex.
        const int at = dir == Symbol::Up || dir == Symbol::Left ? start + i : start + rows - 1 - i;
        const QRect row = vertical ? QRect(box.left() + offset, box.top() + at, width, 1)
                                   : QRect(box.left() + at, box.top() + offset, 1, width);
        p.fillRect(row, colour);
    }
}

// The roof spans 8% to 92% of the width down to 48% of the height. The walls, 22% to 78% across,
// start at 44% and overlap the roof. The door is an 18% strip of the hole colour over the lower
// 60% of the walls.
void drawHome(QPainter& p, const QRectF& box, const QColor& colour, const QColor& hole) {
    smooth(p);
    const double cx = box.center().x();
    const double w = box.width();
    const double h = box.height();
    QPainterPath roof;
    roof.moveTo(box.left() + w * 0.08, box.top() + h * 0.48);
    roof.lineTo(cx, box.top());
    roof.lineTo(box.right() - w * 0.08, box.top() + h * 0.48);
    roof.closeSubpath();
    p.fillPath(roof, colour);
    const QRectF body(box.left() + w * 0.22, box.top() + h * 0.44, w * 0.56, h * 0.56);
    p.fillRect(body, colour);
    p.fillRect(
        QRectF(cx - w * 0.09, body.top() + body.height() * 0.4, w * 0.18, body.height() * 0.6),
        hole);
}

}  // namespace

QImage captionFace(QSize size, const QString& caption, Face face) {
    const FaceStyle s = styleOf(face);
    QImage image = canvas(size, s.bottom);
    QPainter p(&image);
    drawPanel(p, size, s);
    // Three pixels are left on each side across and five down; fitFont shrinks from 13 pixels
    // until the caption fits.
    const QSize room(size.width() - 6, size.height() - 5);
    QFont font = fitFont(caption, room, 13);
    if (font.pixelSize() >= 11) {
        // Large captions get a little air between their letters.
        QFont spaced = font;
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
        if (QFontMetrics(spaced).horizontalAdvance(caption) <= room.width()) {
            font = spaced;
        }
    }
    // Antialiasing starts only after the panel, so only the text is smoothed.
    smooth(p);
    drawCentred(p, QRect(QPoint(s.shift, s.shift), size), caption, font, s.ink);
    return image;
}

QImage symbolFace(QSize size, Symbol symbol, Face face) {
    const FaceStyle s = styleOf(face);
    QImage image = canvas(size, s.bottom);
    QPainter p(&image);
    drawPanel(p, size, s);
    // The area lies inside the border and the edge line, two rows down from the top and one pixel
    // in elsewhere, and moves with the press shift.
    const QRect inner =
        QRect(QPoint(0, 0), size).adjusted(1, 2, -1, -1).translated(s.shift, s.shift);
    switch (symbol) {
        case Symbol::Left:
        case Symbol::Right:
        case Symbol::Up:
        case Symbol::Down: {
            // A margin of three pixels on the map arrows, one on the list arrows.
            const int margin = size.width() >= 16 ? 2 : 1;
            drawTriangle(p, inner.adjusted(margin, margin, -margin, -margin), symbol, s.ink);
            break;
        }
        case Symbol::FilledBox:
        case Symbol::EmptyBox: {
            // A square two pixels smaller than the area's shorter side, centred: a 12 by 10 area
            // gives side 8, placed 2 in and 1 down.
            const int side = std::min(inner.width(), inner.height()) - 2;
            const QRect box(inner.left() + (inner.width() - side) / 2,
                            inner.top() + (inner.height() - side) / 2, side, side);
            if (symbol == Symbol::FilledBox) {
                p.fillRect(box, s.ink);
            } else {
                p.setPen(s.ink);
                // An aliased one-pixel pen draws a rectangle's right and bottom edges one pixel
                // outside it, so shrinking by one keeps the outline side by side pixels.
                p.drawRect(box.adjusted(0, 0, -1, -1));
            }
            break;
        }
        case Symbol::Home:
            drawHome(p, QRectF(inner).adjusted(4, 2, -4, -3), s.ink, s.bottom);
            break;
    }
    return image;
}

QImage radioPicture(QSize size, bool on) {
    QImage image = canvas(size, ink::kPanel);
    QPainter p(&image);
    smooth(p);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    // Half the shorter side less 0.6 keeps the one-pixel pen, centred on the circle, inside the
    // image.
    const double r = std::min(size.width(), size.height()) / 2.0 - 0.6;
    p.setPen(QPen(on ? ink::kText : ink::kSteel, 1.0));
    p.setBrush(on ? QColor(30, 10, 10) : ink::kWell);
    p.drawEllipse(centre, r, r);
    if (on) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 84, 70));
        p.drawEllipse(centre, r * 0.58, r * 0.58);
    }
    return image;
}

QImage lockPicture(QSize size, bool locked) {
    QImage image = canvas(size, ink::kPanel);
    QPainter p(&image);
    smooth(p);
    const double w = size.width();
    const double h = size.height();
    const QColor body = locked ? QColor(176, 184, 200) : QColor(86, 196, 104);
    const QColor shackle = locked ? QColor(150, 158, 176) : QColor(120, 220, 136);
    const QRectF bodyRect(w * 0.14, h * 0.46, w * 0.72, h * 0.50);
    // The shackle: closed over the body, or swung up and to the right.
    const double sw = w * 0.44;
    // Locked, the shackle is centred over the body. Open, its left leg starts at half the width
    // and is lifted by a tenth of the height, so it ends above the body, while the right leg still
    // runs down to the body top.
    const double left = locked ? (w - sw) / 2 : w * 0.50;
    const double lift = locked ? 0.0 : h * 0.10;
    QPainterPath arc;
    arc.moveTo(left, bodyRect.top() - lift + (locked ? 0.5 : 0.0));
    arc.lineTo(left, h * 0.30 - lift);
    arc.arcTo(QRectF(left, h * 0.06 - lift, sw, sw), 180, -180);
    arc.lineTo(left + sw, bodyRect.top() + 0.5);
    p.setPen(QPen(shackle, std::max(1.2, w / 9.0), Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRoundedRect(bodyRect, 1.2, 1.2);
    p.setBrush(locked ? QColor(40, 12, 12) : QColor(16, 60, 24));
    const double kx = w / 2.0;
    // The keyhole is a 1.5-pixel bar centred across, over the middle 44% of the body's height.
    p.drawRect(QRectF(kx - 0.75, bodyRect.top() + bodyRect.height() * 0.28, 1.5,
                      bodyRect.height() * 0.44));
    return image;
}

QImage programIcon(QSize size) {
    QImage image = canvas(size, ink::kNight);
    QPainter p(&image);
    smooth(p);
    const double w = size.width();
    const double h = size.height();
    // The shield: flat top, sides that run down to a point.
    QPainterPath shield;
    shield.moveTo(w * 0.12, h * 0.08);
    shield.lineTo(w * 0.88, h * 0.08);
    shield.lineTo(w * 0.88, h * 0.50);
    shield.quadTo(w * 0.86, h * 0.80, w * 0.50, h * 0.95);
    shield.quadTo(w * 0.14, h * 0.80, w * 0.12, h * 0.50);
    shield.closeSubpath();
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(46, 53, 71));
    g.setColorAt(1, ink::kPanel);
    p.setPen(QPen(ink::kSteel, std::max(1.0, w / 24.0)));
    p.setBrush(g);
    p.drawPath(shield);
    // The sight: a ring and four ticks, in the game's red.
    const QPointF centre(w * 0.50, h * 0.47);
    const double r = w * 0.25;
    p.setPen(QPen(ink::kRed, std::max(1.4, w / 14.0), Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r, r);
    // Each tick runs from 0.55 to 1.45 radii from the centre, crossing the ring: a 32-pixel icon
    // gives r 8 and ticks from 4.4 to 11.6 pixels out.
    const double in = r * 0.55;
    const double out = r * 1.45;
    p.drawLine(QPointF(centre.x() - out, centre.y()), QPointF(centre.x() - in, centre.y()));
    p.drawLine(QPointF(centre.x() + in, centre.y()), QPointF(centre.x() + out, centre.y()));
    p.drawLine(QPointF(centre.x(), centre.y() - out), QPointF(centre.x(), centre.y() - in));
    p.drawLine(QPointF(centre.x(), centre.y() + in), QPointF(centre.x(), centre.y() + out));
    const QString v = QStringLiteral("V");
    // The V must fit 1.2 by 1.1 radii, starting from half the icon height in pixels, and is
    // centred in the ring's square.
    const QSize room(static_cast<int>(r * 1.2), static_cast<int>(r * 1.1));
    drawCentred(p, QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r).toAlignedRect(), v,
                fitFont(v, room, static_cast<int>(h / 2)), ink::kBright);
    return image;
}

}  // namespace vh::demo::art
