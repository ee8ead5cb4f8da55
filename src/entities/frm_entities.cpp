#include "entities/frm_entities.h"

#include "ui/messages.h"
#include "ui/name_rows.h"
#include "ui/picture_box.h"
#include "ui/twips.h"
#include "ui/widget_text.h"

namespace vh {

FrmEntities::FrmEntities(ui::WindowRegistry& forms) : Form(forms) {
    setWindowTitle(ui::toQString(ui::kProgramTitle));
    twips::fixWindowSize(*this, 12015, 9015);
    picEntBack = new ui::PictureBox(this);
    ui::designBackground(*picEntBack, {0, 0, 12000, 9000});
    setBackground(*picEntBack);
}

void FrmEntities::Form_Load() {}

void FrmEntities::sCreateCharRows() {}

void FrmEntities::sRebuildCellRows() {}

void FrmEntities::sResetForList() {}

void FrmEntities::sShowRead() {}

void FrmEntities::sClearRowsForNew() {}

void FrmEntities::sPrepareNewScenario() {}

void FrmEntities::picLock_Click(int /*Index*/) {}

void FrmEntities::picVornCell_Click(int /*Index*/) {}

void FrmEntities::picE2Cell_Click(int /*Index*/) {}

void FrmEntities::picFrmMissions_Click() {
    hide();
}

void FrmEntities::closeBox() {
    picFrmMissions_Click();
}

}  // namespace vh
