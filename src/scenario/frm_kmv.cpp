#include "scenario/frm_kmv.h"

#include "data/model.h"
#include "ui/messages.h"
#include "ui/widget_text.h"

namespace vh {

FrmKMV::FrmKMV(Model& model) : model_(model) {
    setWindowTitle(ui::toQString(ui::kProgramTitle));
    setFixedSize(800, 600);
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
}

}  // namespace vh
