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
//
// The code lies in four files by concern: design (the controls and the load), rows (with what the
// main window asks), panel (the detail panel and the attributes), cells and strip.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/model.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/twips.h"

namespace vh::ui {
class Combo;
class Image;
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
    // The behaviour toggles, each a row of kToggles.
    void picCS_Click() { toggle(&FrmEntities::picCS); }
    void picGuard_Click() { toggle(&FrmEntities::picGuard); }
    void picStay_Click() { toggle(&FrmEntities::picStay); }
    void picWander_Click() { toggle(&FrmEntities::picWander); }
    void picFlee_Click() { toggle(&FrmEntities::picFlee); }
    void picHunt_Click() { toggle(&FrmEntities::picHunt); }
    void picAttack_Click() { toggle(&FrmEntities::picAttack); }
    void picDraw_Click() { toggle(&FrmEntities::picDraw); }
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
    ui::PictureBox* picEntBack = nullptr;

    ui::ControlArray<ui::Combo> cmbCharType;
    ui::ControlArray<ui::Combo> cmbCharName;
    ui::ControlArray<ui::Image> picLock;
    ui::PictureButton* picCmbUp = nullptr;
    ui::PictureButton* picCmbDown = nullptr;

    ui::ScrollBar* VScroll1 = nullptr;
    ui::Label* lblHealthStr = nullptr;
    ui::Label* lblHealth = nullptr;
    ui::Image* picCharBig = nullptr;
    ui::Label* lblSelCharType = nullptr;
    ui::Label* lblName = nullptr;
    ui::Label* lblCharObj1 = nullptr;
    ui::Label* lblCharObj2 = nullptr;
    ui::Label* lblCharObj3 = nullptr;
    ui::Image* picBtn1 = nullptr;
    ui::Image* picBtn2 = nullptr;
    ui::Image* picBtn3 = nullptr;
    ui::Label* lblPriGun = nullptr;
    ui::Label* lblPriAmmo = nullptr;
    ui::Label* lblSecGun = nullptr;
    ui::Label* lblSecAmmo = nullptr;
    ui::Combo* cmbGuns = nullptr;
    ui::Combo* cmbPriAmmo = nullptr;
    ui::Combo* cmbSecGuns = nullptr;
    ui::Combo* cmbSecAmmo = nullptr;
    ui::Label* lblCS = nullptr;
    ui::Label* lblDraw = nullptr;
    ui::Label* lblBehavior = nullptr;
    ui::Label* lblFlee = nullptr;
    ui::Label* lblStay = nullptr;
    ui::Label* lblGuard = nullptr;
    ui::Label* lblWander = nullptr;
    ui::Label* lblHunt = nullptr;
    ui::Label* lblAttack = nullptr;
    ui::Image* picCS = nullptr;
    ui::Image* picDraw = nullptr;
    ui::Image* picFlee = nullptr;
    ui::Image* picStay = nullptr;
    ui::Image* picGuard = nullptr;
    ui::Image* picWander = nullptr;
    ui::Image* picHunt = nullptr;
    ui::Image* picAttack = nullptr;

    ui::ControlArray<ui::Image> picCharSmall;
    ui::PictureButton* picCharsUp = nullptr;
    ui::PictureButton* picCharsDown = nullptr;
    ui::Label* lblPicType = nullptr;
    ui::Label* lblPicName = nullptr;

    ui::Label* Label1 = nullptr;
    ui::Label* Label2 = nullptr;
    ui::Label* Label3 = nullptr;
    ui::ControlArray<ui::Label> lblCell;
    ui::ControlArray<ui::Image> picCell;
    ui::ControlArray<ui::Image> picVornCell;
    ui::ControlArray<ui::Image> picE2Cell;
    ui::PictureButton* picCellUp = nullptr;
    ui::PictureButton* picCellDown = nullptr;
    ui::PictureButton* picAll = nullptr;
    ui::PictureButton* picNone = nullptr;

    ui::PictureButton* picFrmMissions = nullptr;

    ui::PagedRowList* charRows = nullptr;
    ui::PagedRowList* charPictures = nullptr;
    ui::PagedRowList* cellRows = nullptr;

    // Shown, the screen has its picture strip listed and the cell rows in view made.
    void setVisible(bool visible) override;

  protected:
    void closeBox() override;

  private:
    // The items of a row's type list.
    static constexpr int kTypeSuspect = 0;
    static constexpr int kTypeHostage = 1;
    static constexpr int kTypeNone = 2;
    // The type item of a class's side; -1 for a class of neither side.
    static int sideType(std::string_view cls);
    // The health bar's bounds.
    static constexpr int kHealthLow = 21;
    static constexpr int kHealthHigh = 100;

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
    // row's list holds that name alone, and so does an untyped row's when its slot holds a
    // character of neither side.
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
    // The health as a bar value: digits only (any length), clamped to the bar's bounds.
    static std::optional<int> healthValue(std::string_view health);
    // The bar and lblHealth show the health; digits only are clamped to 21..100 and returned,
    // other text is shown as it is and nothing is returned.
    std::optional<std::string> showHealth(const std::string& health);
    // Each gun and ammunition list shows the item of the slot's value, or none.
    void showGunLists(std::size_t slot);
    // The eight behaviour toggles, in the panel's order from the top: each a caption over its
    // radio, the slot's flag the radio shows, and the model's state that its click sets.
    struct BehaviourToggle {
        ui::Label* FrmEntities::*label;
        ui::Image* FrmEntities::*pic;
        void (FrmEntities::*click)();
        std::string_view caption;
        twips::Box labelBox;
        twips::Box picBox;
        bool behaviour;  // one of the start behaviours, captioned in grey
        int CharacterSlot::*flag;
        int Model::*state;
    };
    static const std::array<BehaviourToggle, 8> kToggles;
    // A behaviour toggle's click: flips the current slot's flag and the model's toggle state.
    void toggle(ui::Image* FrmEntities::*pic);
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

    // The gun lists filled with the model's gun descriptions.
    void syncGunLists();
    // The gun lists filled, each showing its first gun (none when empty).
    void resetGunLists();
};

}  // namespace vh
