#include "ui/twips.h"

#include <QWidget>
#include <cmath>
#include <unordered_map>

namespace vh::twips {
namespace {

// The boxes of the controls placed in twips, each kept until its control is destroyed. A side
// table rather than a dynamic property: a property read looks its name up through every class
// of the control first, and the rows of a screen read and move boxes by the thousand.
using BoxTable = std::unordered_map<const QObject*, Box>;

BoxTable& boxes() {
    static auto* const table = new BoxTable();  // never destroyed: controls may outlive statics
    return *table;
}

void store(QWidget& w, const Box& b) {
    const auto [at, added] = boxes().try_emplace(&w, b);
    if (added) {
        QObject::connect(&w, &QObject::destroyed, [](QObject* gone) { boxes().erase(gone); });
    }
    at->second = b;
    const QRect pixels = pixelRect(b);
    if (w.geometry() != pixels) {  // a control that stands there already is left alone
        w.setGeometry(pixels);
    }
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
    const BoxTable& table = boxes();
    if (const auto at = table.find(&w); at != table.end()) {
        return at->second;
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

int bottom(const QWidget& w) {
    const Box b = box(w);
    return b.top + b.height;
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
