/*
 * Draws the character thumbnails and portraits and the floor-plan establishing pictures, each at a
 * fixed size. Both character pictures share drawFigure, which lays out a head-and-shoulders figure
 * in fractions of a box. Its colours come from the side (lookOf), its clothes and headgear from
 * the class string sGetCharClass returns. thumbnail and portrait place that figure on a gradient
 * backdrop and add text bands and a frame. establishing insets an outline, splits it into rooms
 * with drawRooms, then adds an entry marker, a north arrow and a name band. Every random choice
 * comes from a Dice seeded with the skin or map name, so the same input always draws the same
 * picture.
 */
#include "art_pictures.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

#include "art_common.h"
#include "data/catalogue.h"

namespace vh::demo::art {
namespace {

// Reads the bytes as Latin-1, one character per byte, so no input can fail to convert.
QString q(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// --- Characters ------------------------------------------------------------------------------

struct SideLook {
    QColor accent, cloth, backTop, backBottom;
    QString word;
};

// Neither, and any value the switch does not list, falls through to the grey squad look.
SideLook lookOf(Side side) {
    switch (side) {
        case Side::Suspect:
            return {
                ink::kSuspect, {132, 34, 32}, {66, 18, 18}, {16, 6, 8}, QStringLiteral("SUSPECT")};
        case Side::Hostage:
            return {
                ink::kHostage, {44, 88, 160}, {16, 34, 66}, {6, 10, 20}, QStringLiteral("HOSTAGE")};
        case Side::Neither:
            break;
    }
    return {ink::kNeither, {88, 96, 110}, {40, 44, 52}, {12, 14, 18}, QStringLiteral("SQUAD")};
}

// Five skins and six hair colours, matching dice.range(0, 4) and dice.range(0, 5) in drawFigure;
// changing a table's length needs the matching range changed too.
const QColor kSkins[] = {
    {236, 202, 172}, {216, 172, 132}, {184, 134, 96}, {140, 96, 66}, {104, 70, 48}};
const QColor kHair[] = {{28, 22, 20},    {86, 56, 30}, {150, 112, 58},
                        {196, 186, 164}, {64, 40, 30}, {120, 36, 24}};

// The figure in a box: head and shoulders, with the headgear and clothes of its class.
void drawFigure(QPainter& p, const QRectF& a, const Character& c) {
    // Skin is drawn first and hair second from the same seed, so reordering these range calls
    // changes the colours of every figure.
    Dice dice(c.skin);
    const SideLook look = lookOf(sideOf(c.skin));
    const std::string cls = sGetCharClass(c.skin);
    const QColor skin = kSkins[dice.range(0, 4)];
    const QColor hair = kHair[dice.range(0, 5)];
    const double W = a.width();
    const double H = a.height();
    // at and box turn fractions into pixels. Example: in the thumbnail box (3, 12, 46, 54),
    // at(0.5, 1.0) is (3 + 23, 12 + 54) = (26, 66), exactly where the key band starts.
    const auto at = [&](double x, double y) { return QPointF(a.left() + x * W, a.top() + y * H); };
    const auto box = [&](double x, double y, double w, double h) {
        return QRectF(a.left() + x * W, a.top() + y * H, w * W, h * H);
    };
    // Paints back to front: long hair, torso, neck, collar, head, eyes, headgear. Each later layer
    // covers the one before.
    smooth(p);
    p.setPen(Qt::NoPen);

    // Long hair falls behind the head and shoulders.
    if (cls == "BF") {
        // Painted before the torso and head, so only the hair beside and below the face stays
        // visible.
        p.setBrush(hair);
        p.drawRoundedRect(box(0.26, 0.12, 0.48, 0.58), 0.2 * W, 0.2 * W);
    }

    // Shoulders and torso.
    QPainterPath torso;
    torso.moveTo(at(0.02, 1.0));
    torso.cubicTo(at(0.02, 0.80), at(0.16, 0.70), at(0.38, 0.67));
    torso.lineTo(at(0.62, 0.67));
    torso.cubicTo(at(0.84, 0.70), at(0.98, 0.80), at(0.98, 1.0));
    torso.closeSubpath();
    // Runs from just above the shoulder line at 0.66 down to the bottom, so the cloth is lighter
    // at the shoulders.
    QLinearGradient cloth(at(0, 0.66), at(0, 1.0));
    cloth.setColorAt(0, look.cloth.lighter(125));
    cloth.setColorAt(1, look.cloth.darker(160));
    p.fillPath(torso, cloth);

    // Neck.
    p.setBrush(skin.darker(118));
    // The neck reaches 0.69, past the shoulder line at 0.67, so no gap shows. The head painted
    // later covers its top.
    p.drawRect(box(0.42, 0.50, 0.16, 0.19));

    // Collar and front by class.
    const QColor shirt(226, 228, 232);
    // TA and MH get a shirt V and a tie; FH, PR and VO get their own fronts; every other class
    // gets a jacket zip.
    if (cls == "TA" || cls == "MH") {
        QPainterPath v;
        v.moveTo(at(0.38, 0.67));
        v.lineTo(at(0.50, 0.86));
        v.lineTo(at(0.62, 0.67));
        v.closeSubpath();
        p.fillPath(v, shirt);
        QPainterPath tie;
        tie.moveTo(at(0.47, 0.70));
        tie.lineTo(at(0.53, 0.70));
        tie.lineTo(at(0.55, 0.92));
        tie.lineTo(at(0.50, 0.98));
        tie.lineTo(at(0.45, 0.92));
        tie.closeSubpath();
        p.fillPath(tie, cls == "TA" ? QColor(210, 170, 60) : QColor(40, 40, 48));
    } else if (cls == "FH") {
        p.setBrush(QColor(236, 200, 90));
        p.drawEllipse(box(0.37, 0.64, 0.26, 0.08));
    } else if (cls == "PR" || cls == "VO") {
        // Epaulettes or the straps of a vest.
        p.setBrush(cls == "PR" ? QColor(222, 186, 80) : QColor(30, 34, 40));
        p.drawRect(box(0.12, 0.76, 0.16, 0.05));
        p.drawRect(box(0.72, 0.76, 0.16, 0.05));
        if (cls == "VO") {
            p.drawRect(box(0.30, 0.70, 0.08, 0.30));
            p.drawRect(box(0.62, 0.70, 0.08, 0.30));
        } else {
            p.setBrush(QColor(236, 200, 90));
            p.drawEllipse(box(0.62, 0.80, 0.07, 0.05));
        }
    } else {
        p.setBrush(look.cloth.darker(190));
        p.drawRect(box(0.44, 0.68, 0.12, 0.32));  // the zip of a jacket
    }

    // Head.
    const QRectF head = box(0.31, 0.14, 0.38, 0.42);
    // The gradient's centre sits up and left of the head's centre by 15% of its size, so the face
    // looks lit from the top left.
    QRadialGradient face(head.center() - QPointF(head.width() * 0.15, head.height() * 0.15),
                         head.width() * 0.8);
    face.setColorAt(0, skin.lighter(110));
    face.setColorAt(1, skin.darker(125));
    p.setBrush(face);
    p.drawEllipse(head);

    // Eyes (and the glasses of a clerk).
    p.setBrush(QColor(24, 20, 20));
    // At least 0.8 pixels: the thumbnail's 46-pixel box gives 46 × 0.022 ≈ 1.01, and the
    // portrait's 150 gives 3.3.
    const double eyeR = std::max(0.8, W * 0.022);
    p.drawEllipse(at(0.43, 0.36), eyeR, eyeR);
    p.drawEllipse(at(0.57, 0.36), eyeR, eyeR);
    if (cls == "MH") {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(30, 30, 34), std::max(0.8, W * 0.018)));
        p.drawRoundedRect(box(0.375, 0.325, 0.105, 0.07), 1, 1);
        p.drawRoundedRect(box(0.52, 0.325, 0.105, 0.07), 1, 1);
        p.drawLine(at(0.48, 0.355), at(0.52, 0.355));
        p.setPen(Qt::NoPen);
    }
    p.setBrush(skin.darker(150));
    // The mouth is at least one pixel tall. For the thumbnail, H = 54 gives 1/54 ≈ 0.0185, one
    // pixel. For the portrait, H = 168 makes 0.01 win, about 1.7 pixels.
    p.drawRect(box(0.46, 0.47, 0.08, std::max(0.01, 1.0 / H)));  // mouth

    // Hair and headgear.
    const auto cap = [&](const QColor& colour, double bottom) {
        QPainterPath clip;
        clip.addEllipse(head.adjusted(-1, -1, 1, 1));
        QPainterPath band;
        band.addRect(QRectF(head.left() - 2, head.top() - 2, head.width() + 4,
                            a.top() + bottom * H - head.top() + 2));
        p.fillPath(clip.intersected(band), colour);
    };
    // Drawn after the face so it covers the crown; the final branch gives every unlisted class the
    // helmet.
    if (cls == "BG") {  // knitted cap
        cap(QColor(34, 36, 40), 0.27);
        p.setBrush(QColor(56, 58, 64));
        p.drawRect(box(0.30, 0.24, 0.40, 0.045));
    } else if (cls == "BF") {
        cap(hair, 0.24);
    } else if (cls == "TA") {  // hat with a brim and a band
        p.setBrush(QColor(28, 28, 32));
        p.drawEllipse(box(0.20, 0.17, 0.60, 0.08));
        p.drawRoundedRect(box(0.32, 0.03, 0.36, 0.17), 0.04 * W, 0.04 * W);
        p.setBrush(look.accent);
        p.drawRect(box(0.32, 0.15, 0.36, 0.03));
    } else if (cls == "MH") {
        cap(hair, 0.22);
    } else if (cls == "FH") {  // hair with a bun on top
        p.setBrush(hair);
        p.drawEllipse(box(0.41, 0.04, 0.18, 0.12));
        cap(hair, 0.25);
    } else if (cls == "PR") {  // peaked cap with a badge
        cap(QColor(26, 40, 72), 0.25);
        p.setBrush(QColor(18, 22, 30));
        p.drawRect(box(0.30, 0.235, 0.42, 0.035));
        p.setBrush(QColor(230, 196, 90));
        p.drawEllipse(box(0.46, 0.15, 0.08, 0.055));
    } else {  // squad helmet
        cap(QColor(70, 76, 60), 0.30);
        p.setBrush(QColor(30, 32, 28));
        p.drawRect(box(0.29, 0.28, 0.42, 0.03));
    }
}

void drawFrame(QPainter& p, QSize size, const QColor& colour) {
    // Turns antialiasing off for this and any later drawing on the painter. The rectangle is one
    // pixel smaller than the size, so the one-pixel outline lands on the outermost pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(colour);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
}

QImage backdrop(QSize size, const SideLook& look) {
    // The fill is fully covered by the gradient below.
    QImage image = canvas(size, look.backBottom);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, look.backTop);
    g.setColorAt(1, look.backBottom);
    p.fillRect(image.rect(), g);
    return image;
}

}  // namespace

QImage thumbnail(const Character& c) {
    const SideLook look = lookOf(sideOf(c.skin));
    QImage image = backdrop(kThumbnailSize, look);
    QPainter p(&image);
    // The figure box ends at y 66, where the key band begins, so the band cuts the torso off
    // cleanly.
    drawFigure(p, QRectF(3, 12, 46, 54), c);
    p.fillRect(QRect(0, 66, 52, 16), QColor(8, 9, 12));
    p.fillRect(QRect(0, 66, 52, 1), look.accent);
    smooth(p);
    // The key is shrunk to fit 48 × 9, at most 10 pixels.
    drawCentred(p, QRect(0, 67, 52, 15), q(c.key), fitFont(q(c.key), {48, 9}, 10), ink::kText);
    const QString cls = q(sGetCharClass(c.skin));
    p.setFont(uiFont(8));
    p.setPen(look.accent.lighter(130));
    p.drawText(QPoint(4, 10), cls);
    // Drawn last so it lies over the figure's and the band's edges.
    drawFrame(p, kThumbnailSize, look.accent.darker(150));
    return image;
}

QImage portrait(const Character& c) {
    const SideLook look = lookOf(sideOf(c.skin));
    QImage image = backdrop(kPortraitSize, look);
    QPainter p(&image);
    // The figure box reaches y 190, below the band at 186, so the band hides the torso's lowest
    // rows.
    drawFigure(p, QRectF(4, 22, 150, 168), c);
    smooth(p);
    // Side and class across the top.
    QFont word = uiFont(11);
    word.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(word);
    p.setPen(look.accent.lighter(125));
    p.drawText(QPoint(8, 17), look.word);
    const QString cls = q(sGetCharClass(c.skin));
    p.setFont(uiFont(11));
    // Right-aligned with an 8-pixel margin. It is measured and drawn in the same unspaced font, so
    // the text ends exactly at x 150.
    p.drawText(QPoint(158 - 8 - QFontMetrics(uiFont(11)).horizontalAdvance(cls), 17), cls);
    // Name and key across the bottom.
    p.fillRect(QRect(0, 186, 158, 59), QColor(8, 9, 12));
    p.fillRect(QRect(0, 186, 158, 2), look.accent);
    const QString name = q(c.name);
    drawCentred(p, QRect(0, 192, 158, 22), name, fitFont(name, {146, 12}, 15), ink::kBright);
    // Key and skin on one line, shrunk to fit 146 × 8, at most 10 pixels, in the regular weight.
    const QString key = q(c.key) + QStringLiteral("  /  ") + q(c.skin);
    drawCentred(p, QRect(0, 216, 158, 18), key, fitFont(key, {146, 8}, 10, false), ink::kSteel);
    drawFrame(p, kPortraitSize, look.accent.darker(140));
    return image;
}

// --- Establishing pictures -------------------------------------------------------------------

namespace {

const QColor kPlanBack(12, 26, 44);
const QColor kPlanGrid(20, 40, 64);
const QColor kPlanWall(164, 204, 244);
const QColor kPlanInner(104, 148, 198);

// Lines every 8 pixels from the rectangle's edge. Those at coordinates divisible by 40 are
// brighter; with the grid starting at 0 that is every fifth line.
void drawGrid(QPainter& p, const QRect& r) {
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int x = r.left(); x <= r.right(); x += 8) {
        p.setPen(x % 40 == 0 ? kPlanGrid.lighter(140) : kPlanGrid);
        p.drawLine(x, r.top(), x, r.bottom());
    }
    for (int y = r.top(); y <= r.bottom(); y += 8) {
        p.setPen(y % 40 == 0 ? kPlanGrid.lighter(140) : kPlanGrid);
        p.drawLine(r.left(), y, r.right(), y);
    }
}

// Splits the building into rooms, one per cell group up to twelve, always cutting the larger
// room across its longer side, with a door in every inner wall.
void drawRooms(QPainter& p, const QRect& outline, int rooms, Dice& dice) {
    std::vector<QRect> cells{outline};
    while (static_cast<int>(cells.size()) < rooms) {
        auto largest =
            std::max_element(cells.begin(), cells.end(), [](const QRect& a, const QRect& b) {
                return a.width() * a.height() < b.width() * b.height();
            });
        const QRect r = *largest;
        cells.erase(largest);
        if (r.width() >= r.height()) {
            const int cut = r.left() + r.width() * dice.range(35, 65) / 100;
            cells.emplace_back(QPoint(r.left(), r.top()), QPoint(cut, r.bottom()));
            cells.emplace_back(QPoint(cut, r.top()), QPoint(r.right(), r.bottom()));
            // max(4, …) keeps the upper bound above the lower one for cells shorter than 14
            // pixels.
            const int door = r.top() + dice.range(3, std::max(4, r.height() - 10));
            p.setPen(QPen(kPlanInner, 1));
            p.drawLine(cut, r.top(), cut, door);
            p.drawLine(cut, door + 7, cut, r.bottom());
        } else {
            const int cut = r.top() + r.height() * dice.range(35, 65) / 100;
            cells.emplace_back(QPoint(r.left(), r.top()), QPoint(r.right(), cut));
            cells.emplace_back(QPoint(r.left(), cut), QPoint(r.right(), r.bottom()));
            const int door = r.left() + dice.range(3, std::max(4, r.width() - 10));
            p.setPen(QPen(kPlanInner, 1));
            p.drawLine(r.left(), cut, door, cut);
            p.drawLine(door + 7, cut, r.right(), cut);
        }
    }
    // A piece of cover in some rooms.
    for (const QRect& r : cells) {
        // Only cells wider than 24 and taller than 18 qualify, and then two of the three rolls
        // place cover. The size check runs first, so small cells use no roll. The placement ranges
        // keep a cover piece of at most 10 × 7 inside its cell.
        if (r.width() > 24 && r.height() > 18 && dice.range(0, 2) > 0) {
            const QRect item(r.left() + dice.range(5, r.width() - 16),
                             r.top() + dice.range(5, r.height() - 12), dice.range(6, 10),
                             dice.range(4, 7));
            p.fillRect(item, QColor(44, 78, 118));
        }
    }
}

}  // namespace

QImage establishing(const MapDef& map) {
    QImage image = canvas(kEstablishingSize, kPlanBack);
    QPainter p(&image);
    // Seeded by the map's name, so a map keeps the same plan every run.
    Dice dice(map.name);
    drawGrid(p, QRect(0, 0, 247, 150));
    // The outline's left lies in 14 to 24, top in 12 to 18, width in 176 to 196 and height in 106
    // to 118. Even at the largest values it ends by x 220 and y 136, inside the 150-pixel grid
    // above the name band.
    const QRect outline(14 + dice.range(0, 10), 12 + dice.range(0, 6), 196 - dice.range(0, 20),
                        118 - dice.range(0, 12));
    p.fillRect(outline, QColor(16, 34, 56));
    // The group count clamped to 3 to 12 rooms: one group still gets three rooms, twenty get
    // twelve.
    drawRooms(p, outline, std::clamp(static_cast<int>(map.groups.size()), 3, 12), dice);
    p.setPen(QPen(kPlanWall, 2));
    p.setBrush(Qt::NoBrush);
    // Drawn after the rooms so the outer wall covers the ends of the inner walls.
    p.drawRect(outline);
    // The squad's way in: a red marker at a gap in the outer wall.
    const int entry = outline.left() + dice.range(10, outline.width() - 20);
    p.fillRect(QRect(entry, outline.bottom() - 1, 10, 3), kPlanBack);
    smooth(p);
    QPainterPath marker;
    marker.moveTo(entry + 5, outline.bottom() - 5);
    marker.lineTo(entry + 1, outline.bottom() + 4);
    marker.lineTo(entry + 9, outline.bottom() + 4);
    marker.closeSubpath();
    p.fillPath(marker, ink::kRed);
    // North arrow.
    QPainterPath north;
    north.moveTo(232, 14);
    north.lineTo(228, 26);
    north.lineTo(236, 26);
    north.closeSubpath();
    p.fillPath(north, kPlanWall);
    drawCentred(p, QRect(222, 28, 20, 12), QStringLiteral("N"), uiFont(9), kPlanWall);
    // The name band.
    p.fillRect(QRect(0, 150, 247, 33), QColor(6, 10, 18));
    p.fillRect(QRect(0, 150, 247, 1), ink::kRed);
    const QString name = q(map.name).toUpper();
    QFont big = fitFont(name, {150, 14}, 17);
    big.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(big);
    p.setPen(ink::kBright);
    p.drawText(QPoint(10, 172), name);
    // Shows the real group count, even where the room count was clamped.
    const QString groups = QString::number(map.groups.size()) + QStringLiteral(" CELL GROUPS");
    p.setFont(uiFont(9, false));
    p.setPen(ink::kSteel);
    // Right-aligned at x 237, measured in the same font it is drawn in.
    p.drawText(QPoint(237 - QFontMetrics(uiFont(9, false)).horizontalAdvance(groups), 171), groups);
    return image;
}

// Uses no Dice, so this picture never varies.
QImage missionFallback() {
    QImage image = canvas(kEstablishingSize, ink::kBase);
    QPainter p(&image);
    smooth(p);
    // Faint diagonal hatching.
    p.setPen(QPen(QColor(24, 28, 38), 1));
    // Lines rising at 45° from the bottom edge, 9 pixels apart. Starting at x −183 lets the first
    // lines reach the left and lower-left parts of the picture.
    for (int x = -183; x < 247; x += 9) {
        p.drawLine(x, 183, x + 183, 0);
    }
    const QPointF c(123.5, 72);
    p.setBrush(ink::kNight);
    p.setPen(QPen(ink::kSteel, 1.5));
    p.drawEllipse(c, 38, 38);
    p.setPen(QPen(ink::kLine, 1));
    p.drawEllipse(c, 24, 24);
    p.setPen(QPen(ink::kSteel, 1.5));
    // Four ticks from radius 30 to 46, crossing the outer ring at 38.
    for (const QPointF d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
        p.drawLine(c + d * 30, c + d * 46);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink::kRed);
    p.drawEllipse(c, 4, 4);
    QFont word = uiFont(18);
    word.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    p.setFont(word);
    const QString text = QStringLiteral("MISSION");
    drawCentred(p, QRect(0, 124, 247, 26), text, word, ink::kText);
    drawCentred(p, QRect(0, 152, 247, 16), QStringLiteral("no establishing picture"),
                uiFont(9, false), ink::kDim);
    return image;
}

}  // namespace vh::demo::art
