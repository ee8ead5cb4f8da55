#include "ui/look.h"

#include <QPalette>
#include <QStringList>
#include <QWidget>
#include <cmath>

namespace vh::ui {
namespace {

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
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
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

}  // namespace vh::ui
