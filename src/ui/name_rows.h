// The name lists of the scenario and campaign windows (rows of labels), their two colours, the
// single entry of edit and create mode, and the move of a window's controls into its background
// picture box.
#pragma once

#include <QColor>
#include <initializer_list>
#include <string_view>

#include "ui/control_array.h"
#include "ui/label.h"
#include "ui/twips.h"

namespace vh::ui {

class PictureBox;

// The background of list rows, and of the clicked row and the single entry.
inline constexpr QRgb RowBackColor = qRgb(61, 54, 86);
inline constexpr QRgb SelRowBackColor = qRgb(70, 45, 23);

// Every row 1..n gets RowBackColor, then the clicked row SelRowBackColor. A row not made yet is
// left alone: it is made in the row colour of its list.
void sHighlightRow(const ControlArray<Label>& list, int index);

// Reduces the list to row 1 (created when the list is empty): shown at Top 2 x Top of the
// template + its Height + 120 and the template's Left, captioned with the name, in the
// background box, SelRowBackColor; the mode label placed in the box, shown, captioned with the
// mode text; then row 1 disabled, so a click on it does nothing.
void sShowSingleEntry(ControlArray<Label>& list, std::string_view name, std::string_view modeText,
                      PictureBox& background, Label& modeLabel);

// Places the control in the container: its Left and Top keep their values, now counted from the
// container's corner, and it stays shown or hidden as it was. Nothing changes when it lies in
// the container already.
void adopt(QWidget& control, QWidget& container);

// Part of a window's load: the art (when a path is given; the name dialogs have none) is loaded
// into the background box, then each control is placed in the box.
void sAdoptControls(PictureBox& background, std::string_view artPath,
                    std::initializer_list<QWidget*> controls);

// Designs a window's background box: at the box, plain black until its art is loaded (a window
// whose art is missing stays usable on black), behind every other control.
void designBackground(PictureBox& background, const twips::Box& box);

}  // namespace vh::ui
