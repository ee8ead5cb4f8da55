// The entity screen's start cells (the cell rows with their three radios) and its picture strip.
#include "entities/frm_entities.h"

#include <algorithm>
#include <utility>

#include "data/catalogue.h"
#include "data/errors.h"
#include "data/fsys.h"
#include "data/ui_texts.h"
#include "ui/combo.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/look.h"
#include "ui/name_rows.h"
#include "ui/paged_row_list.h"
#include "ui/twips.h"
#include "ui/widget_text.h"

namespace vh {
namespace {

// The text the thumbnail key drops: "_UI_S.bmp".
constexpr std::size_t kThumbSuffix = 9;

}  // namespace

// --- Start cells ------------------------------------------------------------------------------

void FrmEntities::setCellSelections(int flag) {
    Model& m = model();
    // A row not made yet shows the flag when it is made.
    for (int g = 1; g <= picCell.ubound(); ++g) {
        if (picCell.created(g)) {
            showRadio(picCell[g], flag == 1);
        }
        // The radio arrays can reach past the group table when groups shrank without a rebuild, so
        // the table is written only for indexes it holds.
        if (static_cast<std::size_t>(g) <= m.gCellGroups.count()) {
            m.gCellGroups[static_cast<std::size_t>(g)].CellGroupSel = flag;
        }
    }
}

void FrmEntities::picCell_Click(int Index) {
    // Does nothing with no open slot (openRow() is 0) or for a row past the groups. Otherwise
    // sRadioFlags flips the group's CellGroupSel between 0 and 1 and the radio with it, and the
    // open slot's start lists are rebuilt from the new flags.
    if (openRow() == 0 || static_cast<std::size_t>(Index) > model().gCellGroups.count()) {
        return;
    }
    int& flag = model().gCellGroups[static_cast<std::size_t>(Index)].CellGroupSel;
    sRadioFlags(flag, picCell[Index]);
    sRebuildStartLists();
}

// Flags every group and then rebuilds the open slot's start lists once, not once per row.
void FrmEntities::picAll_Click() {
    if (openRow() == 0) {
        return;
    }
    setCellSelections(1);
    sRebuildStartLists();
}

// Clears every group's flag, so the rebuild leaves the open slot's StartGroups and StartCells
// empty.
void FrmEntities::picNone_Click() {
    if (openRow() == 0) {
        return;
    }
    setCellSelections(0);
    sRebuildStartLists();
}

void FrmEntities::picVornCell_Click(int Index) {
    // Index 0 is the template radio and is never a group. Only VornStartSel changes here; the
    // start lists read CellGroupSel alone, so nothing is rebuilt.
    if (!picVornCell.exists(Index) || Index == 0 ||
        static_cast<std::size_t>(Index) > model().gCellGroups.count()) {
        return;  // no such cell row (a map without groups)
    }
    sRadioFlags(model().gCellGroups[static_cast<std::size_t>(Index)].VornStartSel,
                picVornCell[Index]);
}

void FrmEntities::picE2Cell_Click(int Index) {
    // Same checks as the VNR column, for E2StartSel.
    if (!picE2Cell.exists(Index) || Index == 0 ||
        static_cast<std::size_t>(Index) > model().gCellGroups.count()) {
        return;
    }
    sRadioFlags(model().gCellGroups[static_cast<std::size_t>(Index)].E2StartSel, picE2Cell[Index]);
}

// Empties the open slot's StartGroups and StartCells, then refills them from every group flagged
// 1, in group order. With flags 1, 0, 1 on groups 1 to 3, StartGroups gets the names of groups 1
// and 3 and StartCells gets group 1's cells followed by group 3's.
void FrmEntities::sRebuildStartLists() {
    Model& m = model();
    const int r = openRow();
    if (r == 0) {
        return;
    }
    CharacterSlot& slot = m.gSlots[static_cast<std::size_t>(r)];
    slot.StartGroups.clear();
    slot.StartCells.clear();
    // Stops at the shorter of the row arrays and the group table, so a group without a row is
    // never read through a row.
    const int n = std::min(lblCell.ubound(), static_cast<int>(m.gCellGroups.count()));
    for (int g = 1; g <= n; ++g) {
        const CellGroup& group = m.gCellGroups[static_cast<std::size_t>(g)];
        if (group.CellGroupSel != 1) {
            continue;
        }
        // The name comes from cellRowName, so a made row gives its caption and an unmade one the
        // group's Name.
        slot.StartGroups.add(cellRowName(g));
        for (const std::string_view cell : group.Cells()) {
            slot.StartCells.add(std::string(cell));
        }
    }
}

void FrmEntities::sRebuildCellRows() {
    Model& m = model();
    const int n = static_cast<int>(m.gCellGroups.count());
    // Rows past the new groups go; the rows of both maps are reused, laid out from the top again.
    for (int g = lblCell.ubound(); g > n; --g) {
        for (auto* rows : {&picE2Cell, &picVornCell, &picCell}) {
            rows->unload(g);
        }
        lblCell.unload(g);
    }
    // New rows take their radios' off picture from their templates.
    for (ui::Image* templ : {&picCell[0], &picVornCell[0], &picE2Cell[0]}) {
        showRadio(*templ, false);
    }
    // Lets the paged list know the rows are about to be laid out again before the remaining made
    // rows are moved back into place.
    cellRows->laidOut();
    for (int g = 1; g <= lblCell.createdUbound(); ++g) {
        // created is false, so a caption is rewritten only when its group's name differs.
        layCellRow(g, false);
    }
    for (auto* rows : {&picCell, &picVornCell, &picE2Cell}) {
        // Reserving up to n lets a row be asked for by index, and the makers build every missing
        // row up to it.
        rows->reserveUpTo(n);
    }
    lblCell.reserveUpTo(n);
    if (isVisible()) {
        // When hidden, setVisible builds the rows in view before the screen appears.
        cellRows->buildRowsInView();  // else when the screen is shown
    }
}

void FrmEntities::buildCellRow() {
    // Rows are made strictly in order: the new row is one past the last made, so it can stand
    // under the row before it.
    const int g = lblCell.createdUbound() + 1;
    ui::Label& label = lblCell.load(g);
    ui::setBackColor(label, QColor(ui::RowBackColor));
    for (auto* rows : {&picCell, &picVornCell, &picE2Cell}) {
        rows->load(g);
    }
    layCellRow(g, true);
}

// Places row g right under row g - 1, which for g = 1 is the template row 0. It sets the caption,
// its visibility in the page and the three radios from the group's flags.
void FrmEntities::layCellRow(int g, bool created) {
    const Model& m = model();
    // A row past the groups (they changed without a rebuild) keeps its caption, radios off.
    static const CellGroup kNoGroup;
    const CellGroup& group = static_cast<std::size_t>(g) <= m.gCellGroups.count()
                                 ? m.gCellGroups[static_cast<std::size_t>(g)]
                                 : kNoGroup;
    ui::Label& label = lblCell[g];
    const ui::Label& previous = lblCell[g - 1];
    twips::move(label, twips::left(previous), twips::bottom(previous));
    // A caption is set when the row is new or its group's name changed, and is left alone
    // otherwise.
    if (created || label.caption() != group.Name) {
        label.setCaption(group.Name);
    }
    const bool shown = cellRows->showsNew(twips::top(label));
    label.setVisible(shown);
    // The radios sit a fifth of the label's height below its top. With the template's 465-twip
    // height that is 93 twips, the same offset the paged list's row group is given.
    const int radioTop = twips::top(label) + twips::height(label) / 5;
    const std::pair<ui::ControlArray<ui::Image>*, int> radios[] = {
        {&picCell, group.CellGroupSel},
        {&picVornCell, group.VornStartSel},
        {&picE2Cell, group.E2StartSel}};
    for (const auto& [array, flag] : radios) {
        ui::Image& radio = (*array)[g];
        // Each radio keeps the left of the radio above it in its own column, so the three columns
        // stay aligned with their templates.
        twips::move(radio, twips::left((*array)[g - 1]), radioTop);
        showRadio(radio, flag == 1);
        radio.setVisible(shown);
    }
}

const std::string& FrmEntities::cellRowName(int g) const {
    // A made row gives its label's caption, which layCellRow keeps equal to the group name. An
    // unmade row falls back to the group table.
    if (lblCell.created(g)) {
        return lblCell[g].caption();
    }
    return model().gCellGroups[static_cast<std::size_t>(g)].Name;
}

// --- Picture strip ----------------------------------------------------------------------------
void FrmEntities::listStrip() {
    // A thumbnail per file of the characters folder, in listing order; those in view are made
    // now, the others when they come into view.
    Model& m = model();
    // Set first so setVisible does not list the strip a second time.
    stripListed_ = true;
    // Old thumbnails go before the name table is refilled, so index i of the strip always matches
    // file i of gThumbFiles.
    picCharSmall.unloadAll();
    m.gThumbFiles.clear();
    try {
        for (std::string& name : fsys::list(m.gCharsDir, "*_S.bmp", fsys::Entries::Files)) {
            m.gThumbFiles.add(std::move(name));
        }
    } catch (const CoreError&) {
        m.gThumbFiles.clear();  // no characters folder: an empty strip
    }
    // Only reserves the indexes; each thumbnail is made by buildThumb when it is shown or asked
    // for.
    picCharSmall.reserveUpTo(static_cast<int>(m.gThumbFiles.count()));
    charPictures->laidOut();
    charPictures->buildRowsInView();
}

void FrmEntities::buildThumb() {
    const Model& m = model();
    // Thumbnails are made in order. Thumbnail i shows the 1-based file i and stands under
    // thumbnail i - 1, starting under the template.
    const int index = picCharSmall.createdUbound() + 1;
    const ui::Image& previous = picCharSmall[index - 1];
    ui::Image& thumb = picCharSmall.load(index);
    // A file that cannot be read keeps its place in the strip, without a picture.
    thumb.setPicture(m.gCharsDir + m.gThumbFiles[static_cast<std::size_t>(index)]);
    twips::move(thumb, twips::left(previous), twips::bottom(previous));
    thumb.setVisible(charPictures->showsNew(twips::top(thumb)));
}

void FrmEntities::picCharSmall_Click(int Index) {
    Model& m = model();
    // Clears the raised look of every made thumbnail so only the clicked one shows it. This
    // happens even with no open slot.
    for (int i = 1; i <= picCharSmall.createdUbound(); ++i) {
        if (picCharSmall.created(i) && picCharSmall[i].look3D()) {
            picCharSmall[i].setLook3D(false);
        }
    }
    picCharSmall[Index].setLook3D(true);

    const std::string& file = m.gThumbFiles[static_cast<std::size_t>(Index)];
    // A name shorter than the suffix has no key left after it is dropped.
    if (file.size() < kThumbSuffix) {
        return;
    }
    // With "guard_UI_S.bmp" (14 characters) the key is "guard", the first 5 characters.
    const std::string key = file.substr(0, file.size() - kThumbSuffix);
    const int r = openRow();
    if (r == 0) {
        return;
    }
    // The catalogue ends at its first entry with an empty Skin. The first entry whose skin, side
    // and name all match is used.
    for (const CatalogueEntry& entry : m.gCatalogue) {
        if (entry.Skin.empty()) {
            break;
        }
        if (entry.Skin != key) {
            continue;
        }
        const int type = sideType(entry.Class);
        if (type < 0) {
            continue;  // a class of neither side: its name is in no list
        }
        const Table<std::string>& side = type == kTypeSuspect ? m.gSuspectNames : m.gHostageNames;
        // The name tables are 1-based and the name list is 0-based, so name j is item j - 1.
        for (std::size_t j = 1; j <= side.count(); ++j) {
            if (side[j] == entry.Name) {
                // The order matters: the name list is refilled for the type before a name is
                // picked in it, and sNewChar then takes the row's new character.
                cmbCharType[r].showIndex(type);
                fillNames(r, type);
                cmbCharName[r].showIndex(static_cast<int>(j) - 1);
                lblName->setCaption(entry.Name);
                sNewChar(r);
                return;
            }
        }
    }
}

// Shows the side and name of the thumbnail under the mouse in its tooltip. A class of neither side
// leaves the previous side caption as it was.
void FrmEntities::picCharSmall_MouseMove(int Index) {
    const Model& m = model();
    const std::string& file = m.gThumbFiles[static_cast<std::size_t>(Index)];
    const std::string cls = sGetCharClass(file);
    if (isSuspectClass(cls)) {
        lblPicType->setCaption(gStrSuspect);
    } else if (isHostageClass(cls)) {
        lblPicType->setCaption(gStrHostage);
    }
    for (const CatalogueEntry& entry : m.gCatalogue) {
        if (entry.Skin.empty()) {
            break;
        }
        // Matches the skin anywhere in the file name and does not stop. The last matching entry
        // sets the name, and if none matches the previous name stays.
        if (file.find(entry.Skin) != std::string::npos) {
            lblPicName->setCaption(entry.Name);
        }
    }
    picCharSmall[Index].setToolTip(
        ui::toQString(lblPicType->caption() + ", " + lblPicName->caption()));
}

}  // namespace vh
