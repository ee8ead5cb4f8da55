/*
 * Colours and fills the label rows of the name lists. It collapses a list to one disabled entry
 * for edit and create mode, and moves controls into a window's background picture box while
 * keeping their twips box and visibility. sShowSingleEntry and sAdoptControls both place controls
 * through adopt, and designBackground lowers the box so the adopted controls paint over it.
 */
#include "ui/name_rows.h"

#include "ui/active_control.h"
#include "ui/look.h"
#include "ui/picture_box.h"

namespace vh::ui {

void sHighlightRow(const ControlArray<Label>& list, int index) {
    // Index 0 is the template and is skipped; created() skips rows not made yet.
    for (int i = 1; i <= list.ubound(); ++i) {
        if (list.created(i)) {
            setBackColor(list[i], QColor(RowBackColor));
        }
    }
    setBackColor(list[index], QColor(SelRowBackColor));
}

void sShowSingleEntry(ControlArray<Label>& list, std::string_view name, std::string_view modeText,
                      PictureBox& background, Label& modeLabel) {
    if (!list.exists(1)) {
        list.load(1);
    }
    // Counting down from ubound unloads every row above 1 and leaves row 1 in place.
    for (int i = list.ubound(); i >= 2; --i) {
        if (list.exists(i)) {
            list.unload(i);
        }
    }
    const Label& templ = list[0];
    Label& entry = list[1];
    entry.show();
    // Example: a template at Top 300 with Height 250 puts the entry at 2*300 + 250 + 120 = 970.
    twips::move(entry, twips::left(templ), 2 * twips::top(templ) + twips::height(templ) + 120);
    entry.setCaption(name);
    adopt(entry, background);
    setBackColor(entry, QColor(SelRowBackColor));

    adopt(modeLabel, background);
    modeLabel.show();
    modeLabel.setCaption(modeText);

    setEnabled(entry, false);
}

void adopt(QWidget& control, QWidget& container) {
    if (control.parentWidget() == &container) {
        return;
    }
    const bool shown = !control.isHidden();
    const twips::Box box = twips::box(control);
    // The box is read before setParent and placed again after it, and the saved shown flag
    // restores visibility.
    control.setParent(&container);  // this hides it
    twips::place(control, box);
    if (shown) {
        control.show();
    }
}

void sAdoptControls(PictureBox& background, std::string_view artPath,
                    std::initializer_list<QWidget*> controls) {
    if (!artPath.empty()) {
        background.setPicture(artPath);
    }
    for (QWidget* control : controls) {
        adopt(*control, background);
    }
}

void designBackground(PictureBox& background, const twips::Box& box) {
    twips::place(background, box);
    setBackColor(background, Qt::black);
    background.lower();
}

}  // namespace vh::ui
