#include "ui/control_array.h"

namespace vh::ui {

void copyWidgetLook(QWidget& to, const QWidget& from) {
    twips::place(to, twips::box(from));
    to.setFont(from.font());
    to.setPalette(from.palette());
    to.setAutoFillBackground(from.autoFillBackground());
    to.setToolTip(from.toolTip());
    to.setEnabled(from.isEnabledTo(from.parentWidget()));
    to.setFocusPolicy(from.focusPolicy());
    to.setMouseTracking(from.hasMouseTracking());
    to.setCursor(from.cursor());
}

}  // namespace vh::ui
