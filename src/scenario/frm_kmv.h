// The main window: the scenario screen that starts the program. The user picks a map and one of
// its scenarios, previews it, edits, creates, deletes and saves scenarios, and goes on to the
// entity screen and the campaign editor from here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/model.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/text_box.h"

namespace vh::ui {
class Image;
class PagedRowList;
class PictureBox;
class PictureButton;
class WindowRegistry;
}  // namespace vh::ui

namespace vh {

struct ScenarioRead;

class FrmKMV : public ui::Form {
    Q_OBJECT
  public:
    explicit FrmKMV(ui::WindowRegistry& forms);

    // The window's state; each has its own enabled buttons and text boxes.
    enum class Mode {
        Browse,   // the shown map's list, nothing selected
        Preview,  // a row clicked: its texts shown, Edit and Delete enabled
        Edit,     // a scenario file opened for editing
        Create,   // a new scenario named, not yet saved
    };
    Mode mode() const { return mode_; }

    // The start-up of the editor: the first values, the window's and the entity screen's faces
    // and rows, the data files, then the first map with its list, picture and cell groups. It
    // runs whole again on every new main window.
    void Form_Load();

    // --- Maps, scenario list, preview
    // Builds the list of the scenario files that name the shown map and puts both windows into
    // browse state.
    void sLoadScenLst(const std::string& vName);
    // Shows the map's establishing picture, else missionmod.bmp, else none.
    void sLoadEstab(const std::string& vName);
    void lblMapName_Change();
    void picMapNameL_Click();
    void picMapNameR_Click();
    void lblScenName_Click(int Index);

    // --- Commands
    void picEdit_MouseUp();
    void picEdit_Click();
    void picDelete_MouseDown();
    void picCancel_MouseDown();
    void picEntities_Click();
    void picNew_Click();
    // True when the scenario was written (or Save does not apply).
    bool picSave_Click();
    void picQuit_Click();
    void picCampaign_Click();

    // The entity screen's Mission: in edit or create mode the objectives are recounted from the
    // characters and shown, and Save is enabled; in any other mode nothing happens.
    void sShowMission();

    // The new-scenario dialog's accepted name: create mode for the name, on the cell groups read
    // for the shown map.
    void sStartNewScenario(const std::string& name, Table<CellGroup> groups);

    // The shown map's cell groups, read without changing anything; nothing after telling the
    // user that the file is missing, unreadable or holds no group.
    std::optional<Table<CellGroup>> readMapCellGroups();

    // The real file of a list row (its caption is only the listed name).
    const std::string& rowFile(int Index) const;

    // --- Controls
    ui::PictureBox* picBackground;
    ui::PictureButton* picEntities;
    ui::PictureButton* picNew;
    ui::PictureButton* picSave;
    ui::PictureButton* picQuit;
    ui::PictureButton* picEdit;
    ui::PictureButton* picDelete;
    ui::PictureButton* picCancel;
    ui::PictureButton* picCampaign;
    ui::PictureButton* picScenLstUp;
    ui::PictureButton* picScenLstDown;
    ui::PictureButton* picMapNameL;
    ui::PictureButton* picMapNameR;
    ui::MultiLineTextBox* txtFullDesc;
    ui::MultiLineTextBox* txtLoadingText;
    ui::MultiLineTextBox* txtObjStrings;
    ui::Label* lblLoadingText;
    ui::Label* lblMapName;
    ui::Label* lblCreating;
    ui::Label* lblSuspects;
    ui::Label* lblHostages;
    ui::Label* lblCivilians;
    ui::Label* lblSuspectCnt;
    ui::Label* lblHostageCnt;
    ui::Label* lblCivilianCnt;
    ui::Image* picEstab;
    ui::ControlArray<ui::Label> lblScenName;
    ui::PagedRowList* scenList;

    // The 1-based index in gMapNames of the shown map.
    int MapIdx = 1;

  protected:
    // The close box is Quit; it does nothing while the window is disabled under the dialog.
    void closeBox() override;

  private:
    void designControls();
    void readDataFiles();
    // Makes the next row of the scenario list under the last one made, shown as the list shows a
    // row made now.
    void buildScenRow();
    // Mode texts, buttons and text boxes of a state that the list build does not set.
    void enterBrowse();
    void showCounts(const std::string& suspects, const std::string& hostages,
                    const std::string& civilians, const std::string& objectives);
    // Whether the mission texts read fit in their boxes; false after telling the user which does
    // not.
    bool textsFit(const ScenarioRead& read);
    // Unloads the entity screen and this window.
    void closeWindows();

    Mode mode_ = Mode::Browse;
    std::vector<std::string> rowFiles_;  // element k: the file of row k; element 0 unused
    std::vector<std::string> rowNames_;  // element k: the caption of row k, until it is made
};

}  // namespace vh
