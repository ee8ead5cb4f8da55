// Fonts and colours as the window designs give them.
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace vh::ui {

// A design font of the given point size at the designs' 96 dots per inch (8.25 points are 11
// pixels, 9.75 points 13), whatever the screen's resolution: the twips layout is fixed in pixels.
// The designs' face first, then free faces of the same kind.
QFont designFont(double points, bool bold = false);

// Paints the control's background in the colour (opaque), in every state: a disabled row stays
// as readable as an enabled one.
void setBackColor(QWidget& w, const QColor& colour);
QColor backColor(const QWidget& w);

// The text colour, also in the disabled state.
void setForeColor(QWidget& w, const QColor& colour);

}  // namespace vh::ui
