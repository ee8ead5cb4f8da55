// The entity screen's character rows (open, type, name, a new character) and what the main
// window asks of the screen (the list's reset, the fill after a read, a new scenario).
#include "entities/frm_entities.h"

#include <algorithm>

#include "data/catalogue.h"
#include "data/ui_texts.h"
#include "ui/combo.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/scroll_bar.h"

namespace vh {

int FrmEntities::sideType(std::string_view cls) {
    return isSuspectClass(cls) ? kTypeSuspect : isHostageClass(cls) ? kTypeHostage : -1;
}

int FrmEntities::openRow() const {
    const Model& m = model();
    const int r = m.gCurCharIdx;
    if (r >= 1 && r <= cmbCharType.ubound() && !m.gCharRowLocked[static_cast<std::size_t>(r)]) {
        return r;
    }
    return 0;
}

void FrmEntities::showLock(int row, bool locked) {
    Model& m = model();
    m.gCharRowLocked[static_cast<std::size_t>(row)] = locked;
    ui::setEnabled(cmbCharType[row], !locked);
    ui::setEnabled(cmbCharName[row], !locked);
    const std::string path = m.gEntitiesArtDir + (locked ? "lock.bmp" : "open.bmp");
    if (picLock[row].picturePath() != path) {
        picLock[row].setPicture(path);
    }
}

void FrmEntities::lockAllBut(int open) {
    // A row not made yet is locked already.
    for (int i = 1; i <= cmbCharType.createdUbound(); ++i) {
        if (i != open) {
            showLock(i, true);
        }
    }
}

const Table<std::string>* FrmEntities::sideNames(int type) const {
    const Model& m = model();
    return type == kTypeSuspect   ? &m.gSuspectNames
           : type == kTypeHostage ? &m.gHostageNames
                                  : nullptr;
}

int FrmEntities::fillNames(int row, int type, std::string_view name) {
    ui::Combo& names = cmbCharName[row];
    const Table<std::string>* side = sideNames(type);
    if (side == nullptr) {
        names.clearItems();
        return -1;
    }
    std::vector<std::string> listed;
    for (const std::string& listedName : *side) {
        if (listedName.empty()) {
            break;  // a side's names end at the first empty one
        }
        listed.push_back(listedName);
    }
    names.setItems(listed);
    for (auto at = listed.rbegin(); at != listed.rend(); ++at) {
        if (*at == name) {
            return static_cast<int>(listed.rend() - at) - 1;
        }
    }
    return -1;
}

void FrmEntities::showRowName(int row, bool wholeList) {
    const Model& m = model();
    const CharacterSlot& slot = m.gSlots[static_cast<std::size_t>(row)];
    const int type = cmbCharType[row].listIndex();
    ui::Combo& names = cmbCharName[row];
    if (type < 0) {
        // An untyped row: a character of neither side, as read, shows its name alone.
        names.clearItems();
        if (slot.inUse() && sideType(slot.Class) < 0) {
            names.addItem(slot.Name);
            names.showIndex(0);
        }
        return;
    }
    if (wholeList) {
        // The last item that is the character's name, found as the list is filled.
        if (const int at = fillNames(row, type, slot.Name); at >= 0) {
            names.showIndex(at);
        }
        return;
    }
    // A locked row shows only its name; its list is filled when the row is opened.
    names.clearItems();
    const Table<std::string>* side = sideNames(type);
    if (side != nullptr && std::find(side->begin(), side->end(), slot.Name) != side->end()) {
        names.addItem(slot.Name);
        names.showIndex(0);
    }
}

void FrmEntities::newCharFromItem(int row, int item) {
    ui::Combo& names = cmbCharName[row];
    if (names.listCount() == 0) {
        model().clearSlotForNone(static_cast<std::size_t>(row));
        model().gCurCharIdx = row;
        sLoadArray(row);
        return;
    }
    names.showIndex(std::min(item, names.listCount() - 1));
    lblName->setCaption(names.text());
    sNewChar(row);
}

void FrmEntities::picLock_Click(int Index) {
    Model& m = model();
    if (Index < 1 || Index > cmbCharType.ubound()) {
        return;
    }
    m.gCurCharIdx = Index;
    if (!m.gCharRowLocked[static_cast<std::size_t>(Index)]) {
        return;  // the open row: it only becomes current again
    }
    showLock(Index, false);
    lockAllBut(Index);
    m.gCurCharIdx = Index;
    // A row that shows a character (typed, or of neither side with its name alone) shows its
    // slot as it is; only an empty row becomes a new character.
    if (cmbCharType[Index].listIndex() >= 0 || cmbCharName[Index].listCount() > 0) {
        showRowName(Index, true);
        sLoadArray(Index);
        return;
    }
    cmbCharType[Index].showIndex(kTypeSuspect);
    fillNames(Index, kTypeSuspect);
    newCharFromItem(Index, Index);
}

void FrmEntities::cmbchartype_Click(int Index) {
    Model& m = model();
    if (m.gCharRowLocked[static_cast<std::size_t>(Index)]) {
        return;
    }
    const int type = cmbCharType[Index].listIndex();
    fillNames(Index, type);
    m.gCurCharIdx = Index;
    if (type == kTypeSuspect || type == kTypeHostage) {
        newCharFromItem(Index, Index);
    } else if (type == kTypeNone) {
        m.clearSlotForNone(static_cast<std::size_t>(Index));
        lblName->setCaption({});
    }
}

void FrmEntities::cmbCharName_Click(int Index) {
    Model& m = model();
    if (m.gCharRowLocked[static_cast<std::size_t>(Index)] || cmbCharName[Index].listIndex() < 0) {
        return;
    }
    lblName->setCaption(cmbCharName[Index].text());
    m.gCurCharIdx = Index;
    sNewChar(Index);
}

void FrmEntities::sNewChar(int Index) {
    Model& m = model();
    m.gCurCharIdx = Index;
    setCellSelections(0);
    CharacterSlot& slot = m.gSlots[static_cast<std::size_t>(Index)];
    const std::string chosen = cmbCharName[Index].text();
    for (const CatalogueEntry& entry : m.gCatalogue) {
        if (entry.Name.empty()) {
            break;
        }
        if (entry.Name == chosen) {
            slot.Key = entry.Key;
            slot.Name = entry.Name;
            slot.Class = entry.Class;
            slot.Skin = entry.Skin;
        }
    }

    const bool suspect = isSuspectClass(slot.Class);
    const bool hostage = isHostageClass(slot.Class);
    if (suspect || hostage) {
        lblSelCharType->setCaption(suspect ? gStrSuspect : gStrHostage);
        slot.Objective = suspect ? "Neutralize" : "Rescue";
    }
    slot.Health = "100";
    // A suspect carries the second gun of each list (the last when a list is shorter); a
    // hostage carries none: the panel shows it with "None" and "0".
    const auto gunOf = [](const Table<GunEntry>& guns) {
        return guns.empty() ? std::string() : guns[std::min<std::size_t>(2, guns.count())].Id;
    };
    if (suspect) {
        slot.PriGun = gunOf(m.gPriGuns);
        slot.SecGun = gunOf(m.gSecGuns);
    } else if (hostage) {
        slot.PriGun = std::string(gStrNone);
        slot.SecGun = std::string(gStrNone);
    }
    slot.PriAmmo = hostage ? "0" : "100";
    slot.SecAmmo = hostage ? "0" : "100";
    for (const BehaviourToggle& t : kToggles) {
        slot.*t.flag = 0;
    }

    slot.StartGroups.clear();
    slot.StartCells.clear();
    if (!m.gCellGroups.empty()) {
        slot.StartGroups.add(lblCell.exists(1) ? lblCell[1].caption() : m.gCellGroups[1].Name);
        for (const std::string_view cell : m.gCellGroups[1].Cells()) {
            slot.StartCells.add(std::string(cell));
        }
    }

    const int type = cmbCharType[Index].listIndex();
    if (type == kTypeSuspect || type == kTypeHostage) {
        showRowName(Index, true);
    }
    sLoadArray(m.gCurCharIdx);
}

// --- What the main window asks of the screen ----------------------------------------------------

void FrmEntities::sResetForList() {
    resetGunLists();
    for (int r = 1; r <= cmbCharType.createdUbound(); ++r) {  // the others are untyped already
        cmbCharType[r].showIndex(-1);
        cmbCharName[r].clearItems();
    }
    VScroll1->showValue(kHealthHigh);
    lblHealth->setCaption("100");
    lblName->setCaption({});
    showRadio(*picBtn1, true);
    for (ui::Combo* list : {cmbPriAmmo, cmbSecAmmo}) {
        list->showIndex(list->listCount() > 0 ? 0 : -1);
    }
    showRadio(*picBtn2, false);
    for (const BehaviourToggle& t : kToggles) {
        showRadio(*(this->*t.pic), false);
    }
    // Every cell radio off with its flag: a radio always shows its flag.
    Model& m = model();
    for (int g = 1; g <= lblCell.createdUbound(); ++g) {
        for (ui::Image* radio : {&picCell[g], &picVornCell[g], &picE2Cell[g]}) {
            showRadio(*radio, false);
        }
    }
    for (CellGroup& group : m.gCellGroups) {
        group.CellGroupSel = group.VornStartSel = group.E2StartSel = 0;
    }
}

void FrmEntities::sShowRead() {
    Model& m = model();
    const int groups = std::min(lblCell.ubound(), static_cast<int>(m.gCellGroups.count()));
    for (int g = 1; g <= std::min(groups, lblCell.createdUbound()); ++g) {
        const CellGroup& group = m.gCellGroups[static_cast<std::size_t>(g)];
        showRadio(picVornCell[g], group.VornStartSel == 1);
        showRadio(picE2Cell[g], group.E2StartSel == 1);
    }
    for (int r = 1; r <= cmbCharType.ubound(); ++r) {
        const CharacterSlot& slot = m.gSlots[static_cast<std::size_t>(r)];
        cmbCharType[r].showIndex(slot.inUse() ? sideType(slot.Class) : -1);
        showRowName(r, r == 1);
        showLock(r, true);
    }
    if (cmbCharType.ubound() < 1 || !m.gSlots[1].inUse()) {
        return;  // no characters: every row untyped and locked
    }
    showLock(1, false);
    m.gCurCharIdx = 1;
    lblName->setCaption(cmbCharName[1].text());
    sLoadArray(1);
}

void FrmEntities::sClearRowsForNew() {
    for (int r = 1; r <= cmbCharType.createdUbound(); ++r) {
        cmbCharName[r].clearItems();
        cmbCharType[r].showIndex(-1);
    }
    if (cmbCharType.ubound() >= 1) {
        cmbCharType[1].showIndex(kTypeHostage);
    }
}

void FrmEntities::sPrepareNewScenario() {
    Model& m = model();
    if (cmbCharType.ubound() < 1) {
        return;
    }
    lockAllBut(1);
    showLock(1, false);
    m.gCurCharIdx = 1;
    if (!m.gCellGroups.empty()) {
        m.gCellGroups[1].VornStartSel = 1;
        m.gCellGroups[1].E2StartSel = 1;
        if (picVornCell.exists(1)) {
            showRadio(picVornCell[1], true);
            showRadio(picE2Cell[1], true);
        }
    }
    cmbCharType[1].showIndex(kTypeHostage);
    fillNames(1, kTypeHostage);
    newCharFromItem(1, 1);
}

}  // namespace vh
