#include "ui/control_array.h"

namespace vh::ui {

void copyWidgetLook(QWidget& to, const QWidget& from) {
    twips::place(to, twips::box(from));
    // Fonts are set only while a window is designed and an element stays in its template's
    // container, so a font that the element already inherits is the template's for good. Setting
    // it again costs a full font change (a list builds its popup for it).
    if (to.font() != from.font()) {
        to.setFont(from.font());
    }
    // A palette that is already the same, and set the same way, is left alone.
    if (to.testAttribute(Qt::WA_SetPalette) != from.testAttribute(Qt::WA_SetPalette) ||
        to.palette() != from.palette()) {
        to.setPalette(from.palette());
    }
    to.setAutoFillBackground(from.autoFillBackground());
    to.setToolTip(from.toolTip());
    to.setEnabled(from.isEnabledTo(from.parentWidget()));
    to.setFocusPolicy(from.focusPolicy());
    to.setMouseTracking(from.hasMouseTracking());
    to.setCursor(from.cursor());
}

}  // namespace vh::ui
