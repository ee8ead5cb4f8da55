#include "art_screens.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "art_common.h"

namespace vh::demo::art {
namespace {

// --- Shared pieces ---------------------------------------------------------------------------

QImage backdrop() {
    QImage image = canvas(kScreenSize, ink::kBase);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 600);
    g.setColorAt(0, QColor(18, 22, 31));
    g.setColorAt(1, ink::kNight);
    p.fillRect(image.rect(), g);
    // Fine horizontal lines, as on a tactical display.
    for (int y = 0; y < 600; y += 3) {
        p.fillRect(QRect(0, y, 800, 1), QColor(0, 0, 0, 38));
    }
    QRadialGradient vignette(QPointF(400, 300), 560);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(image.rect(), vignette);
    return image;
}

// The band across the top: the game's name and the screen's.
void titleBand(QPainter& p, int height, const QString& screen) {
    p.fillRect(QRect(0, 0, 800, height), QColor(5, 6, 9));
    p.fillRect(QRect(0, height, 800, 1), ink::kRed);
    p.fillRect(QRect(0, height + 1, 800, 1), QColor(60, 10, 10));
    smooth(p);
    QFont name = uiFont(20);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    p.setFont(name);
    p.setPen(ink::kText);
    const int baseline = (height + QFontMetrics(name).capHeight()) / 2;
    p.drawText(QPoint(18, baseline), QStringLiteral("VORNHOLD"));
    const int after = 18 + QFontMetrics(name).horizontalAdvance(QStringLiteral("VORNHOLD")) + 10;
    p.fillRect(QRect(after, baseline - 13, 2, 14), ink::kRed);
    QFont sub = uiFont(12);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(sub);
    p.setPen(ink::kSteel);
    p.drawText(QPoint(after + 12, baseline), screen);
}

// The band across the bottom that holds the command buttons.
void buttonBand(QPainter& p, int top) {
    QLinearGradient g(0, top, 0, 600);
    g.setColorAt(0, QColor(10, 12, 17));
    g.setColorAt(1, QColor(4, 5, 7));
    p.fillRect(QRect(0, top, 800, 600 - top), g);
    p.fillRect(QRect(0, top, 800, 1), ink::kRed);
}

QFont headingFont() {
    QFont f = uiFont(10);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    return f;
}

// A panel: its outline filled and bordered, a red tick at its top left, and its heading set into
// the top border.
void panel(QPainter& p, const QPainterPath& outline, const QString& heading, int headingAt = 20) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillPath(outline, ink::kPanel);
    p.setPen(QPen(ink::kLine, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    const QRectF box = outline.boundingRect();
    const int left = static_cast<int>(box.left());
    const int top = static_cast<int>(box.top());
    p.fillRect(QRect(left, top - 1, 14, 3), ink::kRed);
    if (heading.isEmpty()) {
        return;
    }
    const QFont f = headingFont();
    const QFontMetrics m(f);
    const QRect gap(left + headingAt, top - 6, m.horizontalAdvance(heading) + 8, 12);
    p.fillRect(gap, QColor(16, 19, 27));
    smooth(p);
    p.setFont(f);
    p.setPen(ink::kSteel.lighter(115));
    p.drawText(QPoint(gap.left() + 4, top + m.capHeight() / 2), heading);
}

void panel(QPainter& p, const QRect& r, const QString& heading, int headingAt = 20) {
    QPainterPath path;
    path.addRect(r);
    panel(p, path, heading, headingAt);
}

// A recessed frame just around a control's place: dark inside, shadow above, light below.
void well(QPainter& p, const QRect& control, int margin = 2) {
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect r = control.adjusted(-margin, -margin, margin, margin);
    p.fillRect(r, ink::kWell);
    p.setPen(QColor(3, 4, 6));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(46, 53, 70));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// A small caption painted beside a control that has no label of its own.
void caption(QPainter& p, QPoint baseline, const QString& text, Qt::Alignment align = Qt::AlignLeft,
             const QColor& colour = ink::kSteel) {
    smooth(p);
    const QFont f = uiFont(9);
    const int w = QFontMetrics(f).horizontalAdvance(text);
    const int x = align == Qt::AlignRight     ? baseline.x() - w
                  : align == Qt::AlignHCenter ? baseline.x() - w / 2
                                              : baseline.x();
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QPoint(x, baseline.y()), text);
}

// Faint stripes behind every other row of a paged list, so the eye follows a row across.
void rowStripes(QPainter& p, int left, int right, int firstTop, int step, int rows) {
    for (int r = 0; r < rows; r += 2) {
        p.fillRect(QRect(left, firstTop + r * step, right - left + 1, step), QColor(28, 33, 46));
    }
}

void footer(QPainter& p, const QString& text) {
    caption(p, QPoint(782, 592), text, Qt::AlignRight, ink::kDim);
}

}  // namespace

// --- Main window -----------------------------------------------------------------------------

QImage missionBackground() {
    QImage image = backdrop();
    QPainter p(&image);
    titleBand(p, 48, QStringLiteral("SCENARIO EDITOR"));

    // The map's establishing picture (picEstab 32,96 247x183).
    panel(p, QRect(20, 80, 271, 212), QStringLiteral("LOCATION"));
    well(p, QRect(32, 96, 247, 183));

    // Map chooser, description and loading text.
    panel(p, QRect(295, 80, 273, 262), QStringLiteral("MISSION"));
    well(p, QRect(300, 100, 37, 17), 2);  // the two map arrows
    well(p, QRect(344, 104, 209, 17));    // lblMapName
    well(p, QRect(304, 127, 257, 132));   // txtFullDesc
    well(p, QRect(304, 292, 257, 39));    // txtLoadingText

    // Scenario rows (x 576, 161 wide, y 96 to 287) with their arrows and commands.
    panel(p, QRect(572, 80, 196, 262), QStringLiteral("SCENARIOS"));
    well(p, QRect(576, 96, 161, 191));
    rowStripes(p, 576, 736, 96, 17, 11);
    well(p, QRect(745, 288, 10, 30), 1);  // the two list arrows

    // Counts and objective text.
    panel(p, QRect(70, 356, 172, 122), QStringLiteral("CHARACTERS"));
    for (const int y : {372, 409, 444}) {
        well(p, QRect(200, y, 25, 17));  // count labels
    }
    panel(p, QRect(277, 356, 470, 176), QStringLiteral("OBJECTIVES"));
    well(p, QRect(287, 372, 450, 154));

    buttonBand(p, 534);
    footer(p, QStringLiteral("Vornhold Scenario Editor"));
    return image;
}

// --- Entity screen ---------------------------------------------------------------------------

QImage entitiesBackground() {
    QImage image = backdrop();
    QPainter p(&image);
    titleBand(p, 40, QStringLiteral("ENTITIES"));

    // Character rows: type x 23 (80 wide), name x 106 (124), lock x 231; rows from y 73 in
    // steps of 21. The row arrows (x 250, y 503 and 523) sit in a tab at the panel's corner,
    // which the detail panel steps around; every gap between the two is three pixels.
    QPainterPath rows;
    rows.addRect(QRect(12, 52, 234, 485));
    QPainterPath tab;
    tab.addRect(QRect(240, 497, 24, 40));
    panel(p, rows.united(tab), QStringLiteral("CHARACTERS"));
    rowStripes(p, 16, 244, 73, 21, 22);
    caption(p, QPoint(25, 68), QStringLiteral("TYPE"));
    caption(p, QPoint(108, 68), QStringLiteral("NAME"));

    // Detail panel: health bar with its gradient, portrait, objectives, guns and behaviour.
    QPainterPath detail;
    detail.addRect(QRect(249, 52, 228, 532));
    QPainterPath notch;
    notch.addRect(QRect(240, 494, 28, 47));
    panel(p, detail.subtracted(notch), QStringLiteral("DETAIL"));
    well(p, QRect(265, 58, 20, 207), 2);  // VScroll1 and the gradient beside it
    QLinearGradient health(0, 58, 0, 265);
    health.setColorAt(0, QColor(46, 204, 64));
    health.setColorAt(0.5, QColor(230, 200, 40));
    health.setColorAt(1, QColor(220, 36, 28));
    p.fillRect(QRect(276, 58, 9, 207), health);
    well(p, QRect(268, 285, 35, 17));      // lblHealth
    well(p, QRect(309, 57, 158, 245), 2);  // picCharBig
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(ink::kLine);
    p.drawLine(256, 350, 471, 350);  // objectives above, guns below
    p.drawLine(256, 473, 471, 473);  // behaviour below

    // Picture strip: thumbnails at x 482, y 63, 82 apart; arrows at x 538.
    panel(p, QRect(479, 52, 75, 508), QStringLiteral("CAST"), 16);
    well(p, QRect(482, 63, 52, 492), 1);

    // Cell column: row radios x 575, labels x 596 (131 wide), VNR x 728, TER x 749; rows from
    // y 86 in steps of 31; arrows at x 761; All and None at y 543.
    panel(p, QRect(558, 52, 230, 508), QStringLiteral("START CELLS"));
    rowStripes(p, 562, 780, 86, 31, 14);
    caption(p, QPoint(653, 552), QStringLiteral("ALL"), Qt::AlignRight);
    caption(p, QPoint(706, 552), QStringLiteral("NONE"), Qt::AlignRight);
    well(p, QRect(657, 543, 13, 9), 1);
    well(p, QRect(710, 543, 13, 9), 1);
    well(p, QRect(761, 501, 10, 30), 1);

    footer(p, QStringLiteral("Vornhold Scenario Editor"));
    return image;
}

// --- Campaign list ---------------------------------------------------------------------------

namespace {

// A faint drawing of a campaign: entries joined by their routes.
void campaignGraph(QPainter& p, const QRect& area) {
    smooth(p);
    Dice dice("campaign graph");
    std::vector<QPointF> nodes;
    for (int i = 0; i < 9; ++i) {
        nodes.emplace_back(
            area.left() + area.width() * (i % 3 * 0.38 + 0.06 + dice.range(0, 8) / 100.0),
            area.top() + area.height() * (i / 3 * 0.36 + 0.1 + dice.range(0, 8) / 100.0));
    }
    p.setPen(QPen(QColor(44, 52, 70), 1.2));
    for (int i = 0; i + 1 < 9; ++i) {
        p.drawLine(nodes[i], nodes[i + 1]);
    }
    p.drawLine(nodes[0], nodes[4]);
    p.drawLine(nodes[4], nodes[8]);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        p.setBrush(i == 0 ? ink::kRed : QColor(30, 36, 50));
        p.setPen(QPen(QColor(70, 80, 104), 1));
        p.drawEllipse(nodes[i], 5, 5);
    }
}

}  // namespace

QImage campaignListBackground() {
    QImage image = backdrop();
    QPainter p(&image);
    titleBand(p, 48, QStringLiteral("CAMPAIGNS"));

    // Campaign rows: x 284, 161 wide, from y 97 in steps of 18; arrows x 453; Edit, Delete
    // and Cancel at y 279.
    panel(p, QRect(264, 78, 212, 226), QStringLiteral("CAMPAIGNS"));
    well(p, QRect(284, 96, 161, 164));
    rowStripes(p, 285, 443, 97, 18, 9);
    well(p, QRect(453, 263, 10, 30), 1);

    // The first entry: media box, start map and scenario lists, Next.
    panel(p, QRect(166, 324, 384, 80), QStringLiteral("FIRST ENTRY"));
    well(p, QRect(282, 338, 169, 21));
    well(p, QRect(283, 368, 169, 21));
    well(p, QRect(180, 356, 185, 19));  // the media box lies over the map list's lower edge
    caption(p, QPoint(181, 350), QStringLiteral("MEDIA"));
    caption(p, QPoint(458, 352), QStringLiteral("MAP"));
    caption(p, QPoint(458, 382), QStringLiteral("SCENARIO"));
    caption(p, QPoint(526, 390), QStringLiteral("NEXT"), Qt::AlignHCenter);

    campaignGraph(p, QRect(520, 96, 240, 190));
    caption(p, QPoint(30, 110), QStringLiteral("Choose a campaign, then EDIT."));
    caption(p, QPoint(30, 126), QStringLiteral("NEW starts a campaign: pick"));
    caption(p, QPoint(30, 142), QStringLiteral("its first map and scenario,"));
    caption(p, QPoint(30, 158), QStringLiteral("then follow NEXT."));

    buttonBand(p, 534);
    footer(p, QStringLiteral("Vornhold Campaign Editor"));
    return image;
}

// --- Campaign entry screen -------------------------------------------------------------------

QImage entryBackground() {
    QImage image = backdrop();
    QPainter p(&image);
    // The campaign's name (a red label at 150,4, 509 x 32) stands in the top band.
    p.fillRect(QRect(0, 0, 800, 38), QColor(5, 6, 9));
    p.fillRect(QRect(0, 38, 800, 1), ink::kRed);
    caption(p, QPoint(16, 24), QStringLiteral("CAMPAIGN"), Qt::AlignLeft, ink::kSteel);

    // The entry: back arrow at 64,60; map and scenario labels at 306,45 and 306,73.
    panel(p, QRect(36, 46, 464, 56), QString());
    well(p, QRect(64, 60, 17, 17), 2);
    caption(p, QPoint(72, 95), QStringLiteral("BACK"), Qt::AlignHCenter);
    well(p, QRect(306, 45, 177, 18));
    well(p, QRect(306, 73, 177, 18));
    caption(p, QPoint(296, 58), QStringLiteral("ENTRY MAP"), Qt::AlignRight);
    caption(p, QPoint(296, 86), QStringLiteral("SCENARIO"), Qt::AlignRight);

    // Outcome rows: frames at x 128 (585 x 81) from y 124 in steps of 82; each row's lock at
    // x 44 and priority list at x 68, 40 below its frame's top; list arrows at x 744.
    panel(p, QRect(30, 108, 738, 429), QStringLiteral("OUTCOMES"), 100);
    for (int row = 0; row < 5; ++row) {
        const int top = 124 + row * 82;
        p.fillRect(QRect(36, top, 86, 81), row % 2 == 0 ? QColor(28, 33, 46) : ink::kPanel);
        well(p, QRect(44, top + 40, 13, 13), 1);
        well(p, QRect(68, top + 40, 41, 21), 1);
    }
    caption(p, QPoint(50, 120), QStringLiteral("ON"), Qt::AlignHCenter);
    caption(p, QPoint(88, 120), QStringLiteral("PRIORITY"), Qt::AlignHCenter);
    well(p, QRect(128, 124, 585, 410), 1);
    well(p, QRect(744, 499, 10, 30), 1);

    // Main (25 x 21 at 580,540) returns to the campaign list.
    buttonBand(p, 538);
    caption(p, QPoint(612, 555), QStringLiteral("MAIN"));
    caption(p, QPoint(612, 568), QStringLiteral("back to the campaign list"), Qt::AlignLeft,
            ink::kDim);
    return image;
}

}  // namespace vh::demo::art
