#include "ui/twips.h"

#include <QVariant>
#include <QWidget>
#include <cmath>

namespace vh::twips {
namespace {

constexpr const char* kProperty = "vhTwips";

// The box is kept as a QRect of twips (left, top, width, height) in a property of the control.
void store(QWidget& w, const Box& b) {
    w.setProperty(kProperty, QRect(b.left, b.top, b.width, b.height));
    w.setGeometry(pixelRect(b));
}

}  // namespace

int toPixels(int twips) {
    return static_cast<int>(std::lround(twips / static_cast<double>(kPerPixel)));
}

QRect pixelRect(const Box& b) {
    const int x = toPixels(b.left);
    const int y = toPixels(b.top);
    return {x, y, toPixels(b.left + b.width) - x, toPixels(b.top + b.height) - y};
}

Box box(const QWidget& w) {
    const QVariant v = w.property(kProperty);
    if (v.isValid()) {
        const QRect r = v.toRect();
        return {r.x(), r.y(), r.width(), r.height()};
    }
    const QRect g = w.geometry();
    return {g.x() * kPerPixel, g.y() * kPerPixel, g.width() * kPerPixel, g.height() * kPerPixel};
}

int left(const QWidget& w) {
    return box(w).left;
}
int top(const QWidget& w) {
    return box(w).top;
}
int width(const QWidget& w) {
    return box(w).width;
}
int height(const QWidget& w) {
    return box(w).height;
}

void place(QWidget& w, const Box& b) {
    store(w, b);
}

void move(QWidget& w, int left, int top) {
    const Box b = box(w);
    store(w, {left, top, b.width, b.height});
}

void setLeft(QWidget& w, int left) {
    move(w, left, top(w));
}

void setTop(QWidget& w, int top) {
    move(w, left(w), top);
}

void resize(QWidget& w, int width, int height) {
    const Box b = box(w);
    store(w, {b.left, b.top, width, height});
}

void fitToPixels(QWidget& w, QSize pixels) {
    resize(w, pixels.width() * kPerPixel, pixels.height() * kPerPixel);
}

void fixWindowSize(QWidget& window, int width, int height) {
    window.setFixedSize(toPixels(width), toPixels(height));
}

}  // namespace vh::twips
