/*
 * Creates a new campaign from the name dialog: the name rule first, then the taken test, the empty
 * file, fresh tables and the list's create mode, in that order.
 */
#include "campaign/frm_new_camp.h"

#include "campaign/frm_cmpgn.h"
#include "data/campaign_files.h"
#include "data/campaign_tables.h"
#include "data/fsys.h"
#include "data/model.h"
#include "data/ui_texts.h"
#include "ui/messages.h"
#include "ui/window_registry.h"

namespace vh {

FrmNewCamp::FrmNewCamp(ui::WindowRegistry& forms) : NameDialog(forms, ui::kNewCampaignDialog) {}

void FrmNewCamp::picOK_Click() {
    const std::optional<std::string> name = sCheckNewName();
    if (!name) {
        return;
    }
    Model& m = model();
    m.gCampaign.gCampaignsDir = m.gDataDir + "Campaigns\\";
    if (campaignNameTaken(m, *name)) {
        messages().ok(gStrCampExists);
        return;
    }
    // The file is written before the tables are reset, so a file that cannot be made stops the
    // steps after it.
    fsys::replaceFile(campaignTextPath(m, *name), "");
    freshCampaignTables(m);
    forms().get<FrmCmpgn>().sEnterCreateMode(*name);
    closeAndEnableOwner();
}

}  // namespace vh
