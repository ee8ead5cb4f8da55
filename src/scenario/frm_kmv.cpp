#include "scenario/frm_kmv.h"

#include "data/model.h"

namespace vh {

FrmKMV::FrmKMV(Model& model) : model_(model) {
    setWindowTitle(QStringLiteral("Vornhold Scenario Editor"));
    setFixedSize(800, 600);
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
}

}  // namespace vh
