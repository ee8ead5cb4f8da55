/*
 * Applies the designs' fonts and colours to widgets. Each colour goes into all three palette
 * groups, so a control looks the same whether it is active, inactive or disabled. A background
 * colour also turns on autoFillBackground, without which the Window role is never painted. Fonts
 * are sized in pixels rather than points.
 */
#include "ui/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QPalette>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/model.h"
#include "ui/bitmap.h"
#include "ui/twips.h"

namespace vh::ui {
namespace {

// Copies the palette, sets the one role in every group and writes it back. Setting a single group
// would leave the other groups with their former colour.
void setRole(QWidget& w, QPalette::ColorRole role, const QColor& colour) {
    QPalette pal = w.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, role, colour);
    }
    w.setPalette(pal);
}

}  // namespace

QFont designFont(double points, bool bold) {
    QFont font;
    font.setFamilies({QString::fromLatin1(kDesignFace), QStringLiteral("DejaVu Sans")});
    // lround rounds the pixel size: 10 points give 13.33, so 13 pixels.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

bool useDesignFont() {
    // The font is set even when the face is missing; its family list then falls back to DejaVu
    // Sans.
    QApplication::setFont(designFont(8.25));
    return QFontDatabase::hasFamily(QString::fromLatin1(kDesignFace));
}

std::string programIconPath(const Model& model) {
    return model.gMissionsArtDir + "Scn_icon.bmp";
}

void setProgramIcon(const Model& model) {
    const std::optional<QPixmap> icon = loadBitmap(programIconPath(model));
    QApplication::setWindowIcon(icon ? QIcon(*icon) : QIcon());
}

void setBackColor(QWidget& w, const QColor& colour) {
    w.setAutoFillBackground(true);
    setRole(w, QPalette::Window, colour);
}

QColor backColor(const QWidget& w) {
    return w.palette().color(QPalette::Active, QPalette::Window);
}

void setForeColor(QWidget& w, const QColor& colour) {
    setRole(w, QPalette::WindowText, colour);
}

QWidget* makeRedLine(QWidget* parent, int x1, int y1, int x2, int y2) {
    auto* line = new QWidget(parent);
    // A side of zero length is widened to one pixel's twips, so a horizontal or vertical line
    // still shows. The box starts at the smaller coordinates, so the two points may come in either
    // order.
    const int width = std::max(std::abs(x2 - x1), twips::kPerPixel);
    const int height = std::max(std::abs(y2 - y1), twips::kPerPixel);
    twips::place(*line, {std::min(x1, x2), std::min(y1, y2), width, height});
    setBackColor(*line, QColor(255, 0, 0));
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

void campaignListLook(QWidget& w) {
    w.setFont(campaignListFont());
    campaignListColours(w);
}

QFont campaignListFont() {
    return designFont(8.25, true);
}

void listColours(QWidget& w) {
    const QColor ground(64, 64, 64);
    const QColor text(192, 192, 192);
    const QColor dimmed(128, 128, 128);
    QPalette pal = w.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto role : {QPalette::Base, QPalette::Button, QPalette::Window}) {
            pal.setColor(group, role, ground);
        }
        for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
            pal.setColor(group, role, group == QPalette::Disabled ? dimmed : text);
        }
    }
    w.setPalette(pal);
}

void campaignListColours(QWidget& w) {
    listColours(w);
    w.setAutoFillBackground(true);
}

}  // namespace vh::ui
