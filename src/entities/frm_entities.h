// The entity screen: the characters of the scenario being edited. The main window loads it
// hidden at its own load, fills it when a scenario is read or created, shows it, and saves what
// it holds.
//
// Left, 30 character rows (type, name, lock); exactly one row is open at a time and its slot is
// the current slot gCurCharIdx. Centre, the detail panel of that slot: portrait, side, name,
// health, objective, guns and ammunition, eight behaviour toggles. Right, the picture strip of
// character thumbnails and the cell rows of the current map with their three start radios.
//
// Code that shows data (the load, the rows, the panel, the reset, the fill after a read) runs no
// user handler; each user action makes at most one new character.
#pragma once

#include <QPixmap>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/model.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/on_demand.h"

namespace vh::ui {
class BitmapControl;
class Combo;
class Image;
class SharedItems;
class Label;
class PagedRowList;
class PictureBox;
class PictureButton;
class ScrollBar;
class WindowRegistry;
}  // namespace vh::ui

namespace vh {

class FrmEntities : public ui::Form {
    Q_OBJECT
    // The screen is loaded hidden at the main window's start-up and may not be shown for long:
    // its controls are made when it is first shown or one of them is asked for. Until then,
    // what it is asked to show waits in pendingShows_.
    ui::ControlsOnDemand controls_{[this] { makeControls(); }};

  public:
    explicit FrmEntities(ui::WindowRegistry& forms);

    // The screen's own load: picture strip, ammunition lists, its controls' pictures.
    void Form_Load();

    // What the main window's load does to the screen: the background picture and the 30
    // character rows, each untyped, locked and with both lists disabled.
    void sCreateCharRows();
    // The cell rows, rebuilt from the model's cell groups of the shown map (every radio off).
    void sRebuildCellRows();
    // The scenario list's rebuild: type selections and name lists removed, detail pictures and
    // lists back to their first look, every cell radio off with its flag. Writes no slot.
    void sResetForList();
    // After a full read of a scenario: every row from its slot, row 1 open showing slot 1 as
    // read. Without characters every row stays untyped and locked.
    void sShowRead();
    // New on the main window: the rows' name lists and type selections cleared, row 1 "Hostage".
    void sClearRowsForNew();
    // An accepted new-scenario name, after the cell rows are rebuilt and the slots cleared: every
    // row locked but row 1, open as a new hostage; cell group 1 chosen in both start sets.
    void sPrepareNewScenario();

    // --- Character rows
    void picLock_Click(int Index);
    void cmbchartype_Click(int Index);
    void cmbCharName_Click(int Index);
    // Makes slot Index a new character of the name that row Index shows, with its side's
    // defaults, and shows it.
    void sNewChar(int Index);

    // --- Detail panel: shows the slot (the current one)
    void sLoadArray(int unlocked);

    // --- Attributes
    void picBtn1_Click();
    void picBtn2_Click();
    void picBtn3_Click();
    void cmbGuns_Click();
    void cmbSecGuns_Click();
    void cmbPriAmmo_Click();
    void cmbSecAmmo_Click();
    void VScroll1_Change();
    void picCS_Click();
    void picGuard_Click();
    void picStay_Click();
    void picWander_Click();
    void picFlee_Click();
    void picHunt_Click();
    void picAttack_Click();
    void picDraw_Click();
    // Flips a 0/1 flag with its picture; any other value changes nothing.
    void sRadioFlags(int& flag, ui::Image& btnName);

    // Mission: the main window shows its recount and enables Save; the screen hides.
    void picFrmMissions_Click();

    // --- Start cells
    void picCell_Click(int Index);
    void picAll_Click();
    void picNone_Click();
    void picVornCell_Click(int Index);
    void picE2Cell_Click(int Index);
    void sRebuildStartLists();

    // --- Picture strip
    void picCharSmall_Click(int Index);
    void picCharSmall_MouseMove(int Index);
    void picEntBack_MouseMove();

    // --- Controls
    ui::OnDemand<ui::PictureBox> picEntBack{controls_};

    ui::ControlArray<ui::Combo> cmbCharType{controls_};
    ui::ControlArray<ui::Combo> cmbCharName{controls_};
    ui::ControlArray<ui::Image> picLock{controls_};
    ui::OnDemand<ui::PictureButton> picCmbUp{controls_};
    ui::OnDemand<ui::PictureButton> picCmbDown{controls_};

    ui::OnDemand<ui::ScrollBar> VScroll1{controls_};
    ui::OnDemand<ui::Label> lblHealthStr{controls_};
    ui::OnDemand<ui::Label> lblHealth{controls_};
    ui::OnDemand<ui::Image> picCharBig{controls_};
    ui::OnDemand<ui::Label> lblSelCharType{controls_};
    ui::OnDemand<ui::Label> lblName{controls_};
    ui::OnDemand<ui::Label> lblCharObj1{controls_};
    ui::OnDemand<ui::Label> lblCharObj2{controls_};
    ui::OnDemand<ui::Label> lblCharObj3{controls_};
    ui::OnDemand<ui::Image> picBtn1{controls_};
    ui::OnDemand<ui::Image> picBtn2{controls_};
    ui::OnDemand<ui::Image> picBtn3{controls_};
    ui::OnDemand<ui::Label> lblPriGun{controls_};
    ui::OnDemand<ui::Label> lblPriAmmo{controls_};
    ui::OnDemand<ui::Label> lblSecGun{controls_};
    ui::OnDemand<ui::Label> lblSecAmmo{controls_};
    ui::OnDemand<ui::Combo> cmbGuns{controls_};
    ui::OnDemand<ui::Combo> cmbPriAmmo{controls_};
    ui::OnDemand<ui::Combo> cmbSecGuns{controls_};
    ui::OnDemand<ui::Combo> cmbSecAmmo{controls_};
    ui::OnDemand<ui::Label> lblCS{controls_};
    ui::OnDemand<ui::Label> lblDraw{controls_};
    ui::OnDemand<ui::Label> lblBehavior{controls_};
    ui::OnDemand<ui::Label> lblFlee{controls_};
    ui::OnDemand<ui::Label> lblStay{controls_};
    ui::OnDemand<ui::Label> lblGuard{controls_};
    ui::OnDemand<ui::Label> lblWander{controls_};
    ui::OnDemand<ui::Label> lblHunt{controls_};
    ui::OnDemand<ui::Label> lblAttack{controls_};
    ui::OnDemand<ui::Image> picCS{controls_};
    ui::OnDemand<ui::Image> picDraw{controls_};
    ui::OnDemand<ui::Image> picFlee{controls_};
    ui::OnDemand<ui::Image> picStay{controls_};
    ui::OnDemand<ui::Image> picGuard{controls_};
    ui::OnDemand<ui::Image> picWander{controls_};
    ui::OnDemand<ui::Image> picHunt{controls_};
    ui::OnDemand<ui::Image> picAttack{controls_};

    ui::ControlArray<ui::Image> picCharSmall{controls_};
    ui::OnDemand<ui::PictureButton> picCharsUp{controls_};
    ui::OnDemand<ui::PictureButton> picCharsDown{controls_};
    ui::OnDemand<ui::Label> lblPicType{controls_};
    ui::OnDemand<ui::Label> lblPicName{controls_};

    ui::OnDemand<ui::Label> Label1{controls_};
    ui::OnDemand<ui::Label> Label2{controls_};
    ui::OnDemand<ui::Label> Label3{controls_};
    ui::ControlArray<ui::Label> lblCell{controls_};
    ui::ControlArray<ui::Image> picCell{controls_};
    ui::ControlArray<ui::Image> picVornCell{controls_};
    ui::ControlArray<ui::Image> picE2Cell{controls_};
    ui::OnDemand<ui::PictureButton> picCellUp{controls_};
    ui::OnDemand<ui::PictureButton> picCellDown{controls_};
    ui::OnDemand<ui::PictureButton> picAll{controls_};
    ui::OnDemand<ui::PictureButton> picNone{controls_};

    ui::OnDemand<ui::PictureButton> picFrmMissions{controls_};

    ui::OnDemand<ui::PagedRowList> charRows{controls_};
    ui::OnDemand<ui::PagedRowList> charPictures{controls_};
    ui::OnDemand<ui::PagedRowList> cellRows{controls_};

    // Shown, the screen has all its character rows.
    void setVisible(bool visible) override;

  protected:
    void closeBox() override;

  private:
    // Makes every control of the screen, then shows on them what the screen was asked to show
    // before (pendingShows_).
    void makeControls();
    void designRows();
    void designPanel();
    void designStripAndCells();

    // The open row, or 0 when every row is locked.
    int openRow() const;
    // The names of the type's side (0 suspect, 1 hostage); none for other types.
    const Table<std::string>* sideNames(int type) const;
    // Row r's name list refilled with the names of the type's side; other types leave it
    // empty. Selects nothing; answers the index of the last item that is `name` (-1: none).
    int fillNames(int row, int type, std::string_view name = {});
    // Row r's name list by its type, showing the slot's name (the last equal item); a locked
    // row's list holds that name alone.
    void showRowName(int row, bool wholeList);
    // Selects name item `item` (clamped to the last name) of the row and makes the new
    // character; with no names the slot is freed as "None" frees it.
    void newCharFromItem(int row, int item);
    // Locks every row but `open`, which shows the open lock.
    void lockAllBut(int open);
    void showLock(int row, bool locked);

    void showRadio(ui::Image& radio, bool on);
    // Shows a flag on its toggle: 1 on, 0 off, any other value keeps the picture.
    void showFlag(ui::Image& toggle, int flag);
    // The bar and lblHealth show the health; digits only are clamped to 21..100 and returned,
    // other text is shown as it is and nothing is returned.
    std::optional<std::string> showHealth(const std::string& health);
    // Each gun and ammunition list shows the item of the slot's value, or none.
    void showGunLists(std::size_t slot);
    // A behaviour toggle's click: flips the current slot's flag and the model's toggle state.
    void toggle(int CharacterSlot::*flag, int& state, ui::Image& pic);
    void objectiveClick(ui::Image& on, ui::Image& off1, ui::Image& off2, std::string_view suspect,
                        std::string_view hostage);
    void setCellSelections(int flag);

    // Makes the next character row, under its predecessor, as a new row: untyped, locked.
    void buildCharRow();
    // Lists the picture strip's thumbnails and makes those in view.
    void listStrip();
    bool stripListed_ = false;
    // Makes the next thumbnail of the strip, under its predecessor.
    void buildThumb();
    // Makes the next cell row, under its predecessor, showing its group.
    void buildCellRow();
    // Lays cell row g under its predecessor and shows its group: caption, radios by the flags.
    void layCellRow(int g, bool created);
    // The caption of cell row g, made or not.
    const std::string& cellRowName(int g) const;

    // Shows the picture of a screen file that many controls show (locks, radios), decoded once.
    bool showArt(ui::BitmapControl& control, const std::string& path);
    std::map<std::string, QPixmap> art_;

    // The radio pictures' paths, made again when the art folder changes.
    const std::string& radioPath(bool on);
    std::string radioDir_;
    std::string radioOn_;
    std::string radioOff_;
    // What the steps that may come before the controls are made show on them: the screen's
    // load, the character rows' creation, the list build's reset, the cell rows' rebuild. What
    // such a step does to the model is done at once; what it shows is shown now when the
    // controls are made, else when they are, in the order the steps came.
    enum class Step { Load, CharRows, ListReset, CellRows };
    struct PendingShow {
        Step step;
        std::function<void()> show;
    };
    void showWhenMade(Step step, std::function<void()> show);
    std::vector<PendingShow> pendingShows_;
    // The load's part on the controls; the gun lists are filled with the items given (none:
    // left as they are).
    void showLoad(const std::optional<std::vector<std::string>>& priGuns,
                  const std::optional<std::vector<std::string>>& secGuns);

    // The descriptions of the guns as a gun list holds them; false when they are so already.
    static bool takeGunItems(const Table<GunEntry>& guns, std::vector<std::string>& items);
    static void fillGunList(ui::Combo& list, const std::vector<std::string>& items);
    // The gun lists hold the model's gun descriptions (refilled when the tables changed).
    void syncGunLists();
    // The gun lists filled, each showing its first gun (none when empty); left to do by a
    // reset of the hidden screen until it is shown or shows a slot.
    void resetGunLists();
    bool gunListsToReset_ = false;
    // The descriptions the two gun lists hold, as syncGunLists filled them.
    std::vector<std::string> priGunItems_;
    std::vector<std::string> secGunItems_;
    // A side's names (up to the first empty one) as one list that the open row's name list
    // shows: made again only when the side's names changed, not at every fill.
    struct SideItems {
        std::vector<std::string> names;
        ui::SharedItems* items = nullptr;
    };
    const SideItems& sideItems(int type, const Table<std::string>& side);
    SideItems sideItems_[2];
};

}  // namespace vh
