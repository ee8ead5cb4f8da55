/*
 * Handles OK in the new-scenario dialog. A name already used by a scenario file is refused.
 * Otherwise the main window reads its shown map's cell groups and enters create mode on them.
 * Every refusal clears the model's edited scenario name, and a failed group read cancels the
 * dialog.
 */
#include "scenario/frm_new_dlg.h"

#include "data/errors.h"
#include "data/fsys.h"
#include "data/model.h"
#include "data/text.h"
#include "data/ui_texts.h"
#include "scenario/frm_kmv.h"
#include "ui/messages.h"
#include "ui/window_registry.h"

namespace vh {

FrmNewDlg::FrmNewDlg(ui::WindowRegistry& forms) : NameDialog(forms, ui::kNewScenarioDialog) {}

bool scenarioNameTaken(const Model& model, std::string_view name) {
    std::vector<std::string> files;
    try {
        // Names are compared without their last four characters and upper-cased, so "bank.kmv"
        // takes the name "BANK".
        files = fsys::list(model.gScenariosDir, "*.kmv", fsys::Entries::Files);
    } catch (const FileNotFound&) {
        return false;
    }
    for (const std::string& file : files) {
        if (file.size() >= 4 &&
            text::upper(std::string_view(file).substr(0, file.size() - 4)) == name) {
            return true;
        }
    }
    return false;
}

void FrmNewDlg::picOK_Click() {
    Model& m = model();
    const std::optional<std::string> name = sCheckNewName();
    if (!name) {
        m.gEditScenName.clear();
        return;
    }
    if (scenarioNameTaken(m, *name)) {
        messages().ok(gStrScenExists);
        m.gEditScenName.clear();
        return;
    }
    FrmKMV* main = forms().ifLoaded<FrmKMV>();
    if (main == nullptr) {
        picCancel_Click();
        return;
    }
    std::optional<Table<CellGroup>> groups = main->readMapCellGroups();
    if (!groups) {
        picCancel_Click();  // told; the dialog closes as Cancel would
        return;
    }
    // The groups move into the main window before the dialog closes and re-enables its owner.
    main->sStartNewScenario(*name, std::move(*groups));
    closeAndEnableOwner();
}

}  // namespace vh
