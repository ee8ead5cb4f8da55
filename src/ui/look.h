// Fonts and colours as the window designs give them.
#pragma once

#include <QColor>
#include <QFont>

#include <string>

class QWidget;

namespace vh {
class Model;
}

namespace vh::ui {

// The face of the designs' captions and lists. The designs' MS Sans Serif is a bitmap face
// without a free copy; Liberation Sans (package fonts-liberation2) has Arial's widths, which at
// the designs' sizes come within a few pixels of MS Sans Serif's bold and never past them, so
// every caption keeps to its box. Where it is missing, DejaVu Sans, which is wider.
inline constexpr const char* kDesignFace = "Liberation Sans";

// A design font of the given point size at the designs' 96 dots per inch (8.25 points are 11
// pixels, 9.75 points 13), whatever the screen's resolution: the twips layout is fixed in pixels.
QFont designFont(double points, bool bold = false);

// Makes the design font of 8.25 points the program's font, which every control without a font
// of its own takes (text boxes, message boxes). True when the design's face is there.
bool useDesignFont();

// The program's icon: ScenShell\Missions\Scn_icon.bmp of the game folder, every window's icon
// from now on. A missing or unreadable file is no error: the windows then have none.
std::string programIconPath(const Model& model);
void setProgramIcon(const Model& model);

// Paints the control's background in the colour (opaque), in every state: a disabled row stays
// as readable as an enabled one.
void setBackColor(QWidget& w, const QColor& colour);
QColor backColor(const QWidget& w);

// The text colour, also in the disabled state.
void setForeColor(QWidget& w, const QColor& colour);

// The red lines of the campaign screens' designs, from one point to another (twips), one pixel
// wide; they take no mouse input.
QWidget* makeRedLine(QWidget* parent, int x1, int y1, int x2, int y2);

// The colours of the designs' lists: light grey RGB(192,192,192) on dark grey RGB(64,64,64), the
// text dimmed to RGB(128,128,128) while the list is disabled. An open list takes them too.
void listColours(QWidget& w);

// The dark look of the campaign screens' lists and media boxes: bold 8.25, the lists' colours,
// the ground filled.
void campaignListLook(QWidget& w);
// Its font alone, and its colours alone. A window of many lists gives its own font to them
// all: a font set on a list itself makes the toolkit build the list's drop-down at once.
QFont campaignListFont();
void campaignListColours(QWidget& w);

}  // namespace vh::ui
