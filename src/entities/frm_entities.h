// The entity screen: the characters of the scenario being edited. The main window loads it
// hidden at its own load, fills it when a scenario is read or created, shows it, and saves what
// it holds.
#pragma once

#include "ui/form.h"

namespace vh::ui {
class PictureBox;
class WindowRegistry;
}  // namespace vh::ui

namespace vh {

class FrmEntities : public ui::Form {
    Q_OBJECT
  public:
    explicit FrmEntities(ui::WindowRegistry& forms);

    // The screen's own load: picture strip, ammunition lists, its controls' pictures.
    void Form_Load();

    // What the main window's load does to the screen: the background picture and the 30
    // character rows, each untyped, locked and with both lists disabled.
    void sCreateCharRows();
    // The cell rows, rebuilt from the model's cell groups of the shown map.
    void sRebuildCellRows();
    // The scenario list's rebuild: type selections removed, detail pictures and lists back to
    // their first look. Shows only; writes no slot.
    void sResetForList();
    // After a full read of a scenario: every row from its slot, row 1 open.
    void sShowRead();
    // New on the main window: the rows' name lists and type selections cleared.
    void sClearRowsForNew();
    // An accepted new-scenario name: every row locked but row 1, open as a new hostage;
    // cell group 1 chosen in both start sets.
    void sPrepareNewScenario();

    // Save's calls, each with row 1.
    void picLock_Click(int Index);
    void picVornCell_Click(int Index);
    void picE2Cell_Click(int Index);

    // Mission: the main window shows its recount and enables Save; the screen hides.
    void picFrmMissions_Click();

  protected:
    void closeBox() override;

  private:
    ui::PictureBox* picEntBack = nullptr;
};

}  // namespace vh
