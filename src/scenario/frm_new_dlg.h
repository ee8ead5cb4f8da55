// The new-scenario dialog: the name dialog that New on the main window opens. Its OK checks the
// name against the scenario files and puts the main window into create mode.
#pragma once

#include "ui/name_dialog.h"

namespace vh {

class FrmNewDlg : public ui::NameDialog {
    Q_OBJECT
  public:
    explicit FrmNewDlg(ui::WindowRegistry& forms);

    void picOK_Click() override;
};

// True when a scenario file of that name exists: a "*.kmv" file whose name less its last four
// characters, upper-cased, equals the name. A missing Scenarios folder holds none.
bool scenarioNameTaken(const Model& model, std::string_view name);

}  // namespace vh
