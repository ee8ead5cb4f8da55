// The campaign list: the first screen of the campaign editor, opened by the main window's
// Campaign. One row per file of the editor's campaign folder; Edit opens the clicked campaign,
// Delete removes it, New asks for a new one's name (FrmNewCamp); the start map and scenario with
// the media text make the campaign's start record when Next opens the entry screen; Save writes
// both campaign files; Quit goes back to the main window.
//
// The list has no mode variable: browse state, edit mode and create mode are what it shows (the
// mode label, the single row, the enabled buttons).
//
// What the entry screen (FrmCmpgn1) is given, and all it needs of this window:
//   - Next calls FrmCmpgn1::openFirstEntry() once both start lists have a selection. The entry
//     screen checks entry 1 of startMap() and startScenario() first; only when the check passed
//     does it call sStartFirstEntry() (Next's start record and working state), build entry 1 and
//     show itself, and return true. Then this window disables itself: no command of the list acts
//     while the entry screen is open. A failed check returns false and changes nothing.
//   - When the entry screen closes (its Main, or its back button at the first entry) it calls
//     entryScreenClosed(): the list is enabled again, with Save enabled and showing face "1".
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/campaign_tables.h"
#include "data/scenario_scan.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"

namespace vh::ui {
class Combo;
class PagedRowList;
class PictureBox;
class PictureButton;
class TextBox;
class WindowRegistry;
}  // namespace vh::ui

namespace vh {

// Save refuses a start map or scenario chosen on the list that the start record does not hold:
// only Next writes the start, as it opens the first entry with it.
inline constexpr std::string_view kStartNeedsNext =
    "The start map or scenario shown is not the campaign's start yet. Press Next to open the "
    "first entry with it, then save. Nothing has been saved.";

// Edit of a campaign whose start scenario is no longer listed (goneScenariosMessage).
inline constexpr std::string_view kStartScenarioGoneLead =
    "The campaign's start scenario is no longer listed:";
inline constexpr std::string_view kStartScenarioGoneTail =
    "The lists show another start in its place. Choose the start and press Next before saving.";

class FrmCmpgn : public ui::Form {
    Q_OBJECT
  public:
    explicit FrmCmpgn(ui::WindowRegistry& forms);

    // --- Controls
    ui::PictureBox* picBackground;
    ui::ControlArray<ui::Label> lblCampName;  // the campaign rows; element 0 the template
    ui::Label* lblCreating;                   // the mode label
    ui::PictureButton* picScenLstUp;
    ui::PictureButton* picScenLstDown;
    ui::PictureButton* picEdit;
    ui::PictureButton* picDelete;
    ui::PictureButton* picCancel;
    ui::Combo* cmbMapList;
    ui::Combo* cmbScenList;
    ui::TextBox* txtMediaFile;  // refuses the double quote, as the editor's file cannot hold it
    ui::PictureButton* picNext;
    ui::PictureButton* picNew;
    ui::PictureButton* picSave;
    ui::PictureButton* picQuit;
    std::array<QWidget*, 6> Line{};  // Line1 to Line6
    ui::PagedRowList* campaignRows;  // the rows' paging by the two arrows

    // --- Load, lists, selection
    // Folders, pictures, the browse state, the campaign rows, and the start lists from one scan
    // of the Scenarios folder. Run at each load of the window and again after every save.
    void Form_Load();
    // The campaign rows afresh, one per file of the campaign folder; Edit, Delete, Cancel and
    // Save disabled.
    void sLoadCampaigns();
    // The start map list: one scan of the Scenarios folder, then every map of the map list that
    // some scenario file names; its first item selected (which rebuilds the scenario list).
    void sGetMaps();
    // The start scenario list: the scenarios of the selected map, from the load's scan, each file
    // once; its first item selected.
    void sGetScenarios();
    void cmbMapList_Click();
    void lblCampName_Click(int Index);
    void picBackground_MouseMove();

    // --- Commands
    void picEdit_Click();
    void picDelete_Click();
    void picNew_Click();
    void picNext_Click();
    // Save acts when a mouse button pressed on it is released over it; its Click does nothing.
    void picSave_MouseUp(int Button, int Shift, int X, int Y);
    void picSave_Click() {}
    void picCancel_Click();
    void picQuit_Click();

    // --- For the new-campaign dialog: an accepted name puts the list into create mode, with an
    // empty media box.
    void sEnterCreateMode(const std::string& name);

    // --- For the entry screen (see the head of this file)
    std::string startMap() const;
    std::string startScenario() const;
    void sStartFirstEntry();
    void entryScreenClosed();

  protected:
    // The window system's close request is Quit; under a dialog or the entry screen it is
    // refused, as every other command of the list is then.
    void closeBox() override;

  private:
    // Save's steps: the media box into the start record, both files, the erase, the list
    // afresh, gJustSaved. A start shown on the lists that the start record does not hold is
    // refused first. False after a refusal or a failure the user was told of; the files and the
    // screen then stay as they were.
    bool saveCampaign();
    // Next: the entry screen's opening of entry 1; false when it did not open.
    bool openEntryScreen();

    // The Scenarios folder as this load of the list found it: every choice of a map lists from
    // it. The main window, the one writer of scenarios, is closed while the list is open.
    std::vector<ScannedScenario> scan_;
};

}  // namespace vh
