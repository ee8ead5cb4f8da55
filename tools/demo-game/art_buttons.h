// Button faces, the small state pictures (radios, locks) and the program's icon.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace vh::demo::art {

// The four looks of a picture button: files 1 to 4, or up / flyby / down for the list arrows.
enum class Face { Normal, Hover, Pressed, Disabled };

enum class Symbol { Left, Right, Up, Down, FilledBox, EmptyBox, Home };

// A command button carrying its word.
QImage captionFace(QSize size, const QString& caption, Face face);

// A button carrying a symbol instead of a word.
QImage symbolFace(QSize size, Symbol symbol, Face face);

// Radio or toggle, on (a filled dot) or off (a ring).
QImage radioPicture(QSize size, bool on);

// Row lock: closed padlock (row locked) or open padlock (row open).
QImage lockPicture(QSize size, bool locked);

// The program's icon: the game's red sight over a dark shield, a V in its middle.
QImage programIcon(QSize size);

}  // namespace vh::demo::art
