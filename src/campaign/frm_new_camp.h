// The new-campaign dialog: the name dialog over the campaign list. An accepted name that no
// campaign holds yet gets its empty editor's file, and the list goes into create mode.
#pragma once

#include "ui/name_dialog.h"

namespace vh {

class FrmNewCamp : public ui::NameDialog {
    Q_OBJECT
  public:
    explicit FrmNewCamp(ui::WindowRegistry& forms);

    // The name rule, the existence test (gStrCampExists), the empty file <NAME>.txt, fresh
    // campaign tables, the list in create mode, then the dialog closes. A refused name, or a
    // file that cannot be made, leaves the dialog open with its text and creates nothing.
    void picOK_Click() override;
};

}  // namespace vh
