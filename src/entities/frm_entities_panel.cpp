// The entity screen's detail panel (the open slot shown) and its attributes: objective, guns
// and ammunition, health, the behaviour toggles, Mission.
#include "entities/frm_entities.h"

#include <algorithm>

#include "data/catalogue.h"
#include "data/fsys.h"
#include "data/ui_texts.h"
#include "scenario/frm_kmv.h"
#include "ui/combo.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/scroll_bar.h"
#include "ui/window_registry.h"

namespace vh {

// Picks the on or off radio picture from the entities art folder.
void FrmEntities::showRadio(ui::Image& radio, bool on) {
    const std::string path =
        model().gEntitiesArtDir + (on ? "Scn_radio_button1.bmp" : "Scn_radio_button2.bmp");
    if (radio.picturePath() != path) {  // a radio that shows its picture already keeps it
        radio.setPicture(path);
    }
}

// Only flags 0 and 1 change the radio; any other value leaves its picture as it is.
void FrmEntities::showFlag(ui::Image& toggle, int flag) {
    if (flag == 0 || flag == 1) {
        showRadio(toggle, flag == 1);
    }
}

// Accepts only a non-empty string of digits. Leading zeros are dropped before the length check, so
// "0075" gives 75. More than three significant digits give kHealthHigh without overflowing, and
// "000" leaves no digits, gives 0 and is then clamped into range.
std::optional<int> FrmEntities::healthValue(std::string_view health) {
    if (health.empty() ||
        !std::all_of(health.begin(), health.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const std::size_t first = health.find_first_not_of('0');
    const std::string_view digits =
        first == std::string_view::npos ? std::string_view() : health.substr(first);
    if (digits.size() > 3) {
        return kHealthHigh;
    }
    int value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return std::clamp(value, kHealthLow, kHealthHigh);
}

// Text that is not a number is shown as it is and the bar is not moved. A number is shown as its
// clamped value and returned so the caller can store that form.
std::optional<std::string> FrmEntities::showHealth(const std::string& health) {
    const std::optional<int> value = healthValue(health);
    if (!value) {
        lblHealth->setCaption(health);
        return std::nullopt;
    }
    const std::string digits = std::to_string(*value);
    VScroll1->showValue(*value);
    lblHealth->setCaption(digits);
    return digits;
}

// Gun lists show each gun's Desc in table order, so item i is gun i + 1.
void FrmEntities::syncGunLists() {
    const auto descriptions = [](const Table<GunEntry>& guns) {
        std::vector<std::string> items;
        items.reserve(guns.count());
        for (const GunEntry& gun : guns) {
            items.push_back(gun.Desc);
        }
        return items;
    };
    cmbGuns->setItems(descriptions(model().gPriGuns));
    cmbSecGuns->setItems(descriptions(model().gSecGuns));
}

// Refills both gun lists and picks their first item, or none when a list is empty.
void FrmEntities::resetGunLists() {
    syncGunLists();
    for (ui::Combo* list : {cmbGuns, cmbSecGuns}) {
        list->showIndex(list->listCount() > 0 ? 0 : -1);
    }
}

void FrmEntities::showGunLists(std::size_t slotIndex) {
    const Model& m = model();
    const CharacterSlot& slot = m.gSlots[slotIndex];
    const auto show = [](ui::Combo& list, const std::string& value, auto&& entryValue,
                         std::size_t count) {
        int item = -1;
        for (std::size_t k = 1; k <= count; ++k) {
            if (entryValue(k) == value) {
                item = static_cast<int>(k) - 1;
            }
        }
        list.showIndex(item < list.listCount() ? item : -1);
    };
    show(
        *cmbGuns, slot.PriGun, [&](std::size_t k) { return m.gPriGuns[k].Id; }, m.gPriGuns.count());
    show(
        *cmbPriAmmo, slot.PriAmmo, [&](std::size_t k) { return m.gPriAmmoList[k]; },
        m.gPriAmmoList.count());
    show(
        *cmbSecAmmo, slot.SecAmmo, [&](std::size_t k) { return m.gSecAmmoList[k]; },
        m.gSecAmmoList.count());
    show(
        *cmbSecGuns, slot.SecGun, [&](std::size_t k) { return m.gSecGuns[k].Id; },
        m.gSecGuns.count());
}

// Fills the panel from slot unlocked, ignoring a number outside the slot table.
void FrmEntities::sLoadArray(int unlocked) {
    Model& m = model();
    if (unlocked < 1 || static_cast<std::size_t>(unlocked) > m.gSlots.count()) {
        return;
    }
    syncGunLists();
    const auto N = static_cast<std::size_t>(unlocked);
    CharacterSlot& slot = m.gSlots[N];

    // Every group's flag is cleared first so only this slot's start groups are set further down.
    setCellSelections(0);
    const bool suspect = isSuspectClass(slot.Class);
    const bool hostage = isHostageClass(slot.Class);
    // A class of neither side leaves the type and objective captions as they were.
    if (suspect || hostage) {
        lblSelCharType->setCaption(suspect ? gStrSuspect : gStrHostage);
        lblCharObj1->setCaption(suspect ? gStrPrimary : gStrHostage);
        lblCharObj2->setCaption(suspect ? gStrSuspect : gStrCivilian);
        lblCharObj3->setCaption(suspect ? std::string_view() : gStrPrimary);
    }
    lblName->setCaption(slot.Name);
    // A valid health is written back in its clamped form, so "0075" is stored as "75".
    if (const auto health = showHealth(slot.Health)) {
        slot.Health = *health;
    }

    struct ObjectiveShow {
        std::string_view objective;
        int btn1, btn2, btn3;  // 1 on, 0 off, -1 unchanged
        bool btn3Shown;
    };
    static constexpr ObjectiveShow kObjectives[] = {
        {"Arrest", 1, 0, -1, false}, {"Neutralize", 0, 1, -1, false}, {"Rescue", 1, 0, 0, true},
        {"None", 0, 1, 0, true},     {"Primary", 0, 0, 1, true},
    };
    // An objective found in no row leaves all three objective radios as they are.
    for (const ObjectiveShow& o : kObjectives) {
        if (slot.Objective != o.objective) {
            continue;
        }
        showRadio(*picBtn1, o.btn1 == 1);
        showRadio(*picBtn2, o.btn2 == 1);
        if (o.btn3 >= 0) {
            showRadio(*picBtn3, o.btn3 == 1);
        }
        picBtn1->show();
        picBtn2->show();
        picBtn3->setVisible(o.btn3Shown);
    }

    // A hostage carries no guns. Ammunition "0" matches no list value, so both ammunition lists
    // show no item, and all four lists are disabled.
    if (hostage) {
        slot.PriGun = std::string(gStrNone);
        slot.PriAmmo = "0";
        slot.SecAmmo = "0";
        slot.SecGun = std::string(gStrNone);
    }
    showGunLists(N);
    for (ui::Combo* list : {cmbGuns, cmbPriAmmo, cmbSecAmmo, cmbSecGuns}) {
        ui::setEnabled(*list, !hostage);
    }

    for (const BehaviourToggle& t : kToggles) {
        (this->*t.label)->setCaption(t.caption);
        showFlag(*(this->*t.pic), slot.*t.flag);
    }

    const int rows = std::min(lblCell.ubound(), static_cast<int>(m.gCellGroups.count()));
    // An empty name ends the slot's start groups. Every row whose name matches is flagged, so rows
    // sharing a name are all flagged.
    for (const std::string& group : slot.StartGroups) {
        if (group.empty()) {
            break;
        }
        for (int g = 1; g <= rows; ++g) {
            if (cellRowName(g) == group) {
                if (picCell.created(g)) {
                    showRadio(picCell[g], true);
                }
                m.gCellGroups[static_cast<std::size_t>(g)].CellGroupSel = 1;
            }
        }
    }

    // The portrait's file name must be exactly the skin's (letter case counts).
    const std::string portrait = slot.Skin + "_UI.bmp";
    // The portrait is shown only when the file exists.
    const auto found = fsys::resolve(m.gCharsDir + portrait);
    // A portrait shown already is kept, as a radio keeps its picture.
    if (found && fsys::fromNative(found->filename()) == portrait &&
        picCharBig->picturePath() != m.gCharsDir + portrait) {
        picCharBig->setPicture(m.gCharsDir + portrait);
    }
}

// --- Attributes -------------------------------------------------------------------------------
void FrmEntities::objectiveClick(ui::Image& on, ui::Image& off1, ui::Image& off2,
                                 std::string_view suspect, std::string_view hostage) {
    const int r = openRow();
    if (r == 0) {
        return;
    }
    showRadio(on, true);
    showRadio(off1, false);
    showRadio(off2, false);
    CharacterSlot& slot = model().gSlots[static_cast<std::size_t>(r)];
    if (isSuspectClass(slot.Class)) {
        slot.Objective = suspect;
    } else if (isHostageClass(slot.Class)) {
        slot.Objective = hostage;
    }
}

void FrmEntities::picBtn1_Click() {
    // The first radio means Arrest for a suspect and Rescue for a hostage.
    objectiveClick(*picBtn1, *picBtn2, *picBtn3, gStrArrest, gStrRescue);
}

void FrmEntities::picBtn2_Click() {
    objectiveClick(*picBtn2, *picBtn1, *picBtn3, gStrNeutralize, gStrNone);
}

void FrmEntities::picBtn3_Click() {
    // The third radio is given the second one as its first off radio; the objective is Neutralize
    // for a suspect and Primary for a hostage.
    objectiveClick(*picBtn3, *picBtn2, *picBtn1, gStrNeutralize, gStrPrimary);
}

// List item i is gun i + 1. With no open slot or an invalid item the lists show the current slot
// again, using slot 1 when gCurCharIdx is below 1.
void FrmEntities::cmbGuns_Click() {
    const Model& m = model();
    const int r = openRow();
    const int item = cmbGuns->listIndex();
    if (r == 0 || item < 0 || static_cast<std::size_t>(item) >= m.gPriGuns.count()) {
        showGunLists(static_cast<std::size_t>(std::max(1, m.gCurCharIdx)));
        return;
    }
    model().gSlots[static_cast<std::size_t>(r)].PriGun =
        m.gPriGuns[static_cast<std::size_t>(item) + 1].Id;
}

void FrmEntities::cmbSecGuns_Click() {
    const Model& m = model();
    const int r = openRow();
    const int item = cmbSecGuns->listIndex();
    if (r == 0 || item < 0 || static_cast<std::size_t>(item) >= m.gSecGuns.count()) {
        showGunLists(static_cast<std::size_t>(std::max(1, m.gCurCharIdx)));
        return;
    }
    model().gSlots[static_cast<std::size_t>(r)].SecGun =
        m.gSecGuns[static_cast<std::size_t>(item) + 1].Id;
}

// Stores the shown text, which is one of the ammunition values.
void FrmEntities::cmbPriAmmo_Click() {
    const int r = openRow();
    if (r == 0 || cmbPriAmmo->listIndex() < 0) {
        showGunLists(static_cast<std::size_t>(std::max(1, model().gCurCharIdx)));
        return;
    }
    model().gSlots[static_cast<std::size_t>(r)].PriAmmo = cmbPriAmmo->text();
}

void FrmEntities::cmbSecAmmo_Click() {
    const int r = openRow();
    if (r == 0 || cmbSecAmmo->listIndex() < 0) {
        showGunLists(static_cast<std::size_t>(std::max(1, model().gCurCharIdx)));
        return;
    }
    model().gSlots[static_cast<std::size_t>(r)].SecAmmo = cmbSecAmmo->text();
}

// With no open slot the bar and label go back to the current slot's stored health. Otherwise the
// bar's value becomes the slot's health.
void FrmEntities::VScroll1_Change() {
    Model& m = model();
    const int r = openRow();
    if (r == 0) {
        showHealth(m.gSlots[static_cast<std::size_t>(std::max(1, m.gCurCharIdx))].Health);
        return;
    }
    const std::string value = std::to_string(VScroll1->shownValue());
    lblHealth->setCaption(value);
    m.gSlots[static_cast<std::size_t>(r)].Health = value;
}

// Flips 0 to 1 and 1 to 0 with the matching picture. Any other value leaves both the flag and the
// radio unchanged.
void FrmEntities::sRadioFlags(int& flag, ui::Image& btnName) {
    if (flag == 0) {
        showRadio(btnName, true);
        flag = 1;
    } else if (flag == 1) {
        showRadio(btnName, false);
        flag = 0;
    }
}

// clang-format off
const std::array<FrmEntities::BehaviourToggle, 8> FrmEntities::kToggles{{
    // caption, radio and click; caption text, caption box, radio box, grey; slot flag, state
    {&FrmEntities::lblCS, &FrmEntities::picCS, &FrmEntities::picCS_Click,
     "Immune To CS", {3810, 6690, 1545, 255}, {5325, 6720, 135, 135}, false,
     &CharacterSlot::ImmuneCS, &Model::gImmuneCSToggle},
    {&FrmEntities::lblDraw, &FrmEntities::picDraw, &FrmEntities::picDraw_Click,
     gStrNoDrawGun, {3810, 6900, 1545, 255}, {5325, 6945, 135, 135}, false,
     &CharacterSlot::NoDrawGun, &Model::gNoDrawGunToggle},
    {&FrmEntities::lblFlee, &FrmEntities::picFlee, &FrmEntities::picFlee_Click,
     gStrFlee, {4380, 7395, 1545, 255}, {6105, 7410, 135, 135}, true,
     &CharacterSlot::Flee, &Model::gFleeToggle},
    {&FrmEntities::lblStay, &FrmEntities::picStay, &FrmEntities::picStay_Click,
     gStrStay, {4380, 7608, 1545, 255}, {6105, 7629, 135, 135}, true,
     &CharacterSlot::Stay, &Model::gStayToggle},
    {&FrmEntities::lblGuard, &FrmEntities::picGuard, &FrmEntities::picGuard_Click,
     gStrGuard, {4380, 7821, 1545, 255}, {6105, 7848, 135, 135}, true,
     &CharacterSlot::Guard, &Model::gGuardToggle},
    {&FrmEntities::lblWander, &FrmEntities::picWander, &FrmEntities::picWander_Click,
     gStrWander, {4380, 8034, 1545, 255}, {6105, 8067, 135, 135}, true,
     &CharacterSlot::Wander, &Model::gWanderToggle},
    {&FrmEntities::lblHunt, &FrmEntities::picHunt, &FrmEntities::picHunt_Click,
     gStrHunt, {4380, 8247, 1545, 255}, {6105, 8286, 135, 135}, true,
     &CharacterSlot::Hunt, &Model::gHuntToggle},
    {&FrmEntities::lblAttack, &FrmEntities::picAttack, &FrmEntities::picAttack_Click,
     gStrAttack, {4380, 8460, 1545, 255}, {6105, 8505, 135, 135}, true,
     &CharacterSlot::Attack, &Model::gAttackToggle},
}};
// clang-format on

void FrmEntities::toggle(ui::Image* FrmEntities::*pic) {
    const int r = openRow();
    if (r == 0) {
        return;
    }
    // The toggle row is found by its radio member.
    const BehaviourToggle& t =
        *std::find_if(kToggles.begin(), kToggles.end(),
                      [pic](const BehaviourToggle& row) { return row.pic == pic; });
    CharacterSlot& slot = model().gSlots[static_cast<std::size_t>(r)];
    // The model's toggle state takes the slot's flag, is flipped with the radio, and is written
    // back, so both hold the same value afterwards.
    int& state = model().*t.state;
    state = slot.*t.flag;
    sRadioFlags(state, *(this->*pic));
    slot.*t.flag = state;
}

void FrmEntities::picFrmMissions_Click() {
    // The recount, the counts and Save belong to the main window, which knows its mode.
    if (FrmKMV* main = forms().ifLoaded<FrmKMV>()) {
        main->sShowMission();
    }
    hide();
}

}  // namespace vh
