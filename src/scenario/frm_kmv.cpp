/*
 * The program's main window, where scenarios are browsed per map, previewed, edited, created,
 * deleted and saved. The constructor lays out the controls. Form_Load reads the data files and the
 * map list, then sets the first map's name. A change of the map-name caption reloads the scenario
 * list and picture for that map. mode_ moves from Browse to Preview (a row was read), then to Edit
 * or Create, and it decides which commands act. rowFiles_ and rowNames_ hold one entry per list
 * row, indexed from 1. The entities screen is reset, filled or prepared at each change of mode,
 * through the Model that both windows share.
 */
#include "scenario/frm_kmv.h"

#include <QPalette>
#include <array>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "campaign/frm_cmpgn.h"
#include "data/catalogue.h"
#include "data/cell_groups.h"
#include "data/errors.h"
#include "data/fsys.h"
#include "data/gun_lists.h"
#include "data/map_list.h"
#include "data/objectives.h"
#include "data/scenario_file.h"
#include "data/scenario_scan.h"
#include "data/text.h"
#include "data/ui_texts.h"
#include "entities/frm_entities.h"
#include "scenario/frm_new_dlg.h"
#include "ui/active_control.h"
#include "ui/button_designs.h"
#include "ui/guard.h"
#include "ui/image.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "ui/name_rows.h"
#include "ui/paged_row_list.h"
#include "ui/picture_button.h"
#include "ui/text_box.h"
#include "ui/twips.h"
#include "ui/widget_text.h"
#include "ui/window_registry.h"

namespace vh {

namespace {

namespace designs = ui::buttons::frmKMV;

// The window's picture buttons with their designs, in the order they are made.
struct DesignedButton {
    // Pointer to the window's member that receives the button; designControls assigns through it
    // with this->*.
    ui::PictureButton* FrmKMV::*button;
    const ui::ButtonDesign* design;
};
// designControls makes the buttons in this order, and Form_Load shows each one's first face in the
// same order.
constexpr std::array<DesignedButton, 12> kButtons{{
    {&FrmKMV::picEntities, &designs::picEntities},
    {&FrmKMV::picNew, &designs::picNew},
    {&FrmKMV::picSave, &designs::picSave},
    {&FrmKMV::picQuit, &designs::picQuit},
    {&FrmKMV::picEdit, &designs::picEdit},
    {&FrmKMV::picDelete, &designs::picDelete},
    {&FrmKMV::picCancel, &designs::picCancel},
    {&FrmKMV::picCampaign, &designs::picCampaign},
    {&FrmKMV::picScenLstUp, &designs::picScenLstUp},
    {&FrmKMV::picScenLstDown, &designs::picScenLstDown},
    {&FrmKMV::picMapNameL, &designs::picMapNameL},
    {&FrmKMV::picMapNameR, &designs::picMapNameR},
}};

const QColor kLightGrey(192, 192, 192);
const QColor kDarkRed(192, 0, 0);
const QColor kTextBoxBack(64, 64, 64);

// A label placed in a twips box within the window, in the design font and a given text colour; its
// parent is the window.
ui::Label* designLabel(QWidget* window, const twips::Box& box, double points, bool bold,
                       const QColor& fore) {
    auto* label = new ui::Label(window);
    twips::place(*label, box);
    label->setFont(ui::designFont(points, bold));
    ui::setForeColor(*label, fore);
    return label;
}

// A text box in the window's look: grey text on dark grey, as readable disabled as enabled (the
// preview shows its texts in disabled boxes). Its font is the window's.
ui::MultiLineTextBox* designTextBox(QWidget* window, const twips::Box& box) {
    auto* text = new ui::MultiLineTextBox(window);
    twips::place(*text, box);
    QPalette pal = text->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, kTextBoxBack);
        pal.setColor(group, QPalette::Text, kLightGrey);
    }
    text->setPalette(pal);
    return text;
}

std::string numberText(int n) {
    return std::to_string(n);
}

// The details of the duplicate-characters refusal: each name that more than one of the rows
// 1..rows holds, with those rows. Empty when no name is held twice.
std::string duplicateCharacters(const Model& m, std::size_t rows) {
    // The flags in told have one entry per row plus an unused entry 0. A row already reported as a
    // holder is never reported again. Example: rows 2, 4 and 6 all hold "Ann". Row 2 gives "Name:
    // Ann\nRows: 2, 4, 6" and marks rows 4 and 6, so those rows add nothing more.
    std::string details;
    std::vector<bool> told(rows + 1, false);
    for (std::size_t i = 1; i <= rows; ++i) {
        const CharacterSlot& slot = m.gSlots[i];
        if (told[i] || !slot.inUse()) {
            continue;
        }
        std::string holders;
        // Later rows are compared by name alone; only the row that starts the search must be in
        // use.
        for (std::size_t j = i + 1; j <= rows; ++j) {
            if (m.gSlots[j].Name == slot.Name) {
                holders += ", " + std::to_string(j);
                told[j] = true;
            }
        }
        if (!holders.empty()) {
            details += (details.empty() ? "" : "\n") + std::string("Name: ") + slot.Name +
                       "\nRows: " + std::to_string(i) + holders;
        }
    }
    return details;
}

}  // namespace

FrmKMV::FrmKMV(ui::WindowRegistry& forms) : Form(forms) {
    setWindowTitle(ui::toQString(ui::kProgramTitle));
    twips::fixWindowSize(*this, 12000, 9000);
    ui::setBackColor(*this, Qt::black);
    // The window's font is that of its text boxes, which take it as they are made: a font set on
    // a text box afterwards lays its text out again.
    setFont(ui::designFont(9.75, true));
    designControls();
}

void FrmKMV::designControls() {
    // The background is made first and set as the window's background; the other controls are made
    // over it.
    picBackground = new ui::PictureBox(this);
    ui::designBackground(*picBackground, {0, 0, 12000, 9000});
    setBackground(*picBackground);

    const Model& m = model();
    for (const DesignedButton& button : kButtons) {
        this->*button.button = new ui::PictureButton(this, m, *button.design);
    }

    txtFullDesc = designTextBox(this, {4560, 1905, 3855, 1980});
    txtLoadingText = designTextBox(this, {4560, 4380, 3855, 585});
    txtObjStrings = designTextBox(this, {4305, 5580, 6750, 2310});
    // The objectives box only shows the recount from sRecountObjectives, so it never takes typing.
    txtObjStrings->setReadOnly(true);

    lblLoadingText = designLabel(this, {4560, 4005, 3825, 330}, 9.75, true, QColor(255, 0, 0));
    lblMapName = designLabel(this, {5160, 1560, 3135, 255}, 9.75, true, kLightGrey);
    ui::setBackColor(*lblMapName, Qt::black);
    lblCreating = designLabel(this, {8640, 2055, 2445, 645}, 9.75, true, kDarkRed);
    // Hidden while browsing; the map change, Cancel and Save hide it again.
    lblCreating->hide();
    lblSuspects = designLabel(this, {1320, 5580, 1395, 255}, 8.25, true, kDarkRed);
    lblHostages = designLabel(this, {1320, 6135, 1395, 255}, 8.25, true, kDarkRed);
    lblCivilians = designLabel(this, {1320, 6660, 1395, 255}, 8.25, true, kDarkRed);
    lblSuspects->setCaption("SUSPECTS");
    lblHostages->setCaption("HOSTAGES");
    lblCivilians->setCaption("CIVILIANS");
    lblSuspectCnt = designLabel(this, {3000, 5580, 375, 255}, 9.75, true, kLightGrey);
    lblHostageCnt = designLabel(this, {3000, 6135, 375, 255}, 9.75, true, kLightGrey);
    lblCivilianCnt = designLabel(this, {3000, 6660, 375, 255}, 9.75, true, kLightGrey);

    picEstab = new ui::Image(this);
    twips::place(*picEstab, {480, 1440, 3705, 2745});

    // Row 0 of the scenario list is a hidden template. Every loaded row copies its look, and
    // buildScenRow places row 1 under it.
    auto* templ = designLabel(this, {8640, 1185, 2415, 260}, 8.25, true, kLightGrey);
    ui::setBackColor(*templ, QColor(ui::RowBackColor));  // every row copies it
    templ->hide();
    lblScenName.setTemplate(templ);
    // Each loaded row sends its click, with its own index, to lblScenName_Click.
    lblScenName.setOnLoad([this](ui::Label& row, int index) {
        connect(&row, &ui::Label::Click, this, [this, index] { lblScenName_Click(index); });
    });
    // The paged list counts its rows through lblScenName's ubound, and each row is a group of one
    // label.
    scenList = new ui::PagedRowList(
        *this, ui::pagedLists::kScenarioList, [this] { return lblScenName.ubound(); },
        [this](int i) { return ui::RowGroup{&lblScenName[i]}; });
    scenList->attachArrows(*picScenLstUp, *picScenLstDown);
    // A map may have hundreds of scenarios: each row is made when it comes into view, or when it
    // is asked for.
    lblScenName.setMaker(ui::makerUpTo(lblScenName, [this] { buildScenRow(); }));
    scenList->setLazyRows(ui::lazyRows(lblScenName, [this] { buildScenRow(); }));

    connect(picBackground, &ui::PictureBox::MouseMove, this,
            [this] { activeControl().setFocusTo(picBackground); });
    // Any change of this caption reloads the scenario list and picture, including the one
    // Form_Load makes.
    connect(lblMapName, &ui::Label::Change, this, &FrmKMV::lblMapName_Change);
    connect(picMapNameL, &ui::PictureBox::Click, this, &FrmKMV::picMapNameL_Click);
    connect(picMapNameR, &ui::PictureBox::Click, this, &FrmKMV::picMapNameR_Click);
    connect(picEdit, &ui::PictureBox::MouseUp, this, &FrmKMV::picEdit_MouseUp);
    connect(picEdit, &ui::PictureBox::Click, this, &FrmKMV::picEdit_Click);
    connect(picDelete, &ui::PictureBox::MouseDown, this, &FrmKMV::picDelete_MouseDown);
    connect(picCancel, &ui::PictureBox::MouseDown, this, &FrmKMV::picCancel_MouseDown);
    connect(picEntities, &ui::PictureBox::Click, this, &FrmKMV::picEntities_Click);
    connect(picNew, &ui::PictureBox::Click, this, &FrmKMV::picNew_Click);
    // A lambda is needed because picSave_Click returns a bool, which the click signal ignores.
    connect(picSave, &ui::PictureBox::Click, this, [this] { picSave_Click(); });
    connect(picQuit, &ui::PictureBox::Click, this, &FrmKMV::picQuit_Click);
    connect(picCampaign, &ui::PictureBox::Click, this, &FrmKMV::picCampaign_Click);
}

// ---------------------------------------------------------------------------------------------
// Load

void FrmKMV::Form_Load() {
    Model& m = model();
    m.startUp();
    // Map indices start at 1, matching gMapNames.
    MapIdx = 1;
    mode_ = Mode::Browse;

    // These controls are adopted onto the background picture; the scenario-list template is passed
    // as row 0.
    ui::sAdoptControls(
        *picBackground, m.gMissionsArtDir + "Scn_MISSION_background.bmp",
        {picEstab, lblLoadingText, picEdit, picDelete, picScenLstUp, picScenLstDown, picMapNameR,
         lblMapName, picMapNameL, txtObjStrings, lblSuspectCnt, lblCivilianCnt, lblHostageCnt,
         &lblScenName[0], lblSuspects, lblCivilians, lblHostages, picCampaign});
    for (const DesignedButton& button : kButtons) {
        (this->*button.button)->showFirstFace();
    }
    lblLoadingText->setCaption(gStrLoadingText);
    ui::setEnabled(*txtFullDesc, false);
    ui::setEnabled(*txtLoadingText, false);

    FrmEntities& entities = forms().get<FrmEntities>();
    // The character rows are created before the data files are read, and the cell rows are rebuilt
    // at the end, once the cell groups are known.
    entities.sCreateCharRows();
    readDataFiles();

    // The map list; writing the first map into the label builds its list and picture.
    const MapListRead maps = sGetMaps(m);
    // The stored error is rethrown only to reach the file a CoreError names; an error of any other
    // type leaves Form_Load.
    if (maps.mapListError) {
        try {
            std::rethrow_exception(maps.mapListError);
        } catch (const CoreError& error) {
            messages().ok(std::string(gStrDataFileUnreadable) + m.gameRelative(error.file()));
        }
    }
    // With no maps, the caption is set to an empty string.
    lblMapName->setCaption(m.gMapCount() > 0 ? m.gMapNames[1] : std::string());

    // The first map's cell groups; a map without them starts with none, silently.
    try {
        // The groups are loaded for the map in gSelMapName. A CoreError here empties the groups
        // without any message.
        sLoadCellGroups(m, m.gSelMapName);
    } catch (const CoreError&) {
        m.clearCellGroups();
    }
    entities.sRebuildCellRows();
}

// Each file is read on its own, so a failure clears only the tables of that file, tells the user,
// and the next file is still read. The character file fills three tables, and all three are
// cleared together.
void FrmKMV::readDataFiles() {
    Model& m = model();
    const auto tell = [&](const CoreError& error) {
        messages().ok(std::string(gStrDataFileUnreadable) + m.gameRelative(error.file()));
    };
    try {
        sReadCharDat(m);
    } catch (const CoreError& error) {
        m.gCatalogue.clear();
        m.gSuspectNames.clear();
        m.gHostageNames.clear();
        tell(error);
    }
    try {
        sLoadPriGuns(m);
    } catch (const CoreError& error) {
        m.gPriGuns.clear();
        tell(error);
    }
    try {
        sLoadSecGuns(m);
    } catch (const CoreError& error) {
        m.gSecGuns.clear();
        tell(error);
    }
}

// ---------------------------------------------------------------------------------------------
// Maps, scenario list, preview

void FrmKMV::sLoadScenLst(const std::string& vName) {
    picEdit->paint(ui::Face::Disabled);
    picDelete->paint(ui::Face::Disabled);
    picCancel->paint(ui::Face::Disabled);
    picEntities->disable();

    lblScenName.unloadAll();
    // Entry 0 stays empty, so list row k reads its name and file at index k.
    rowFiles_.assign(1, std::string());
    rowNames_.assign(1, std::string());
    const std::vector<ScannedScenario> scan = sScanScenarios(model().gScenariosDir);
    for (const ScannedScenario* file : scenariosOfMap(scan, vName)) {
        rowNames_.push_back(file->ListedName);
        rowFiles_.push_back(file->FileName);
    }
    // Only the rows in view are built now; buildScenRow makes the others as they scroll into view
    // or are asked for.
    lblScenName.reserveUpTo(static_cast<int>(rowFiles_.size()) - 1);
    scenList->laidOut();
    scenList->buildRowsInView();

    picEdit->disable();
    picCancel->disable();
    picSave->disable();
    picDelete->disable();
    txtFullDesc->clear();
    txtLoadingText->clear();
    txtObjStrings->clear();
    showCounts({}, {}, {}, {});
    mode_ = Mode::Browse;

    // The entities screen is reset only when it is already loaded; this never loads it.
    if (FrmEntities* entities = forms().ifLoaded<FrmEntities>()) {
        entities->sResetForList();
    }
}

// Makes the next row, k = createdUbound + 1, and places it at the bottom of row k-1. rowNames_
// must already hold an entry k. The row is visible only when the paged list shows that position.
void FrmKMV::buildScenRow() {
    const int k = lblScenName.createdUbound() + 1;
    const int top = twips::bottom(lblScenName[k - 1]);  // row 1 stands under the template
    ui::Label& row = lblScenName.load(k);
    twips::move(row, twips::left(lblScenName[0]), top);
    row.setCaption(rowNames_[static_cast<std::size_t>(k)]);
    row.setVisible(scenList->showsNew(top));
}

// Picks the establishing picture for map vName, and falls back to missionmod.bmp when no file
// matches. Example: for map "Bank", "Bank.bmp" is tried directly. If it is missing, a listed
// "BANK.BMP" matches by folded comparison. The folder path uses a backslash separator.
void FrmKMV::sLoadEstab(const std::string& vName) {
    const std::string folder = model().gScenShellDir + "Estab\\";
    const std::string wanted = vName + ".bmp";
    // The picture named as the map, in any letter case: a name spelled as the map is looked up
    // at once, and the folder is listed only when that finds no file.
    std::string file = "missionmod.bmp";
    std::error_code error;
    // The error_code keeps is_regular_file from throwing; any failure counts as no such file.
    if (const auto named = fsys::resolve(folder + wanted);
        named && std::filesystem::is_regular_file(*named, error)) {
        file = wanted;
    } else {
        try {
            for (const std::string& name : fsys::list(folder, "*", fsys::Entries::Files)) {
                if (text::equalFolded(name, wanted)) {
                    file = name;
                    break;
                }
            }
        } catch (const FileNotFound&) {
            // no pictures at all: none is shown
        }
    }
    picEstab->clearPicture();
    picEstab->setPicture(folder + file);
}

// The selected map becomes the caption's text, and the list and picture follow it.
void FrmKMV::lblMapName_Change() {
    Model& m = model();
    m.gSelMapName = lblMapName->caption();
    txtFullDesc->clear();
    lblCreating->hide();
    sLoadScenLst(m.gSelMapName);
    sLoadEstab(m.gSelMapName);
}

// Steps back through the maps and wraps from the first to the last. Example, with 5 maps: MapIdx 1
// gives 5, and MapIdx 3 gives 2. A MapIdx below 1 also wraps to the last map.
void FrmKMV::picMapNameL_Click() {
    const Model& m = model();
    const int count = static_cast<int>(m.gMapCount());
    if (count == 0) {
        return;
    }
    const int next = MapIdx < 2 ? count : MapIdx - 1;
    lblMapName->setCaption(m.gMapNames[static_cast<std::size_t>(next)]);
    MapIdx = next;
}

void FrmKMV::picMapNameR_Click() {
    const Model& m = model();
    const int count = static_cast<int>(m.gMapCount());
    if (count == 0) {
        return;
    }
    // Steps forward and wraps from the last map to the first. Example, with 5 maps: MapIdx 5 gives
    // 1.
    const int next = MapIdx >= count ? 1 : MapIdx + 1;
    lblMapName->setCaption(m.gMapNames[static_cast<std::size_t>(next)]);
    MapIdx = next;
}

// An index outside 1..size-1 returns a static empty string. With that, the caller's path is the
// scenarios folder alone.
const std::string& FrmKMV::rowFile(int Index) const {
    static const std::string none;
    return Index >= 1 && Index < static_cast<int>(rowFiles_.size())
               ? rowFiles_[static_cast<std::size_t>(Index)]
               : none;
}

// Reads the clicked scenario for preview, shows its texts, and enables Edit and Delete.
void FrmKMV::lblScenName_Click(int Index) {
    Model& m = model();
    ui::sHighlightRow(lblScenName, Index);
    m.gSelScenName = lblScenName[Index].caption();
    m.gSelScenPath = m.gScenariosDir + rowFile(Index);

    ScenarioRead read;
    // gPreviewRead is true only while the preview read runs; every exit, including a rethrown
    // error, sets it back to false.
    m.gPreviewRead = true;
    try {
        read = sReadScenarioFile(m, m.gSelScenPath, ReadMode::Preview);
    } catch (const FileNotFound&) {
        m.gPreviewRead = false;
        messages().ok(std::string(gStrScenarioGone) + m.gameRelative(m.gSelScenPath));
        // A file that is gone reloads the list, which also returns the window to Browse.
        sLoadScenLst(m.gSelMapName);
        return;
    } catch (...) {
        m.gPreviewRead = false;
        throw;
    }
    m.gPreviewRead = false;
    applyScenarioRead(m, read);
    const bool descWhole = txtFullDesc->setText1252(read.FullDesc.value_or(std::string()));
    const bool loadingWhole = txtLoadingText->setText1252(read.LoadingText.value_or(std::string()));
    // setText1252 returns false when it cut the text. The message names the loading-text box only
    // when the description came through whole, so when both were cut it names the description.
    if (!descWhole || !loadingWhole) {
        messages().ok(std::string(gStrTextCutStart) +
                      std::string(descWhole ? gStrLoadingTextBox : gStrFullDescBox) +
                      std::string(gStrTextCutEnd) + m.gameRelative(m.gSelScenPath));
    }

    picDelete->enable();
    picEdit->enable();
    mode_ = Mode::Preview;
}

// ---------------------------------------------------------------------------------------------
// Commands

void FrmKMV::picEdit_MouseUp() {
    // The button's own MouseUp has disabled Edit.
    picDelete->disable();
}

// Everything is read before any state changes. If the file read fails, the texts are too long, or
// the map has no cell groups, Edit and Delete are enabled again (MouseUp disabled them) and the
// preview stays.
void FrmKMV::picEdit_Click() {
    if (mode_ != Mode::Preview) {
        return;
    }
    Model& m = model();
    // Everything is read before anything changes: a file that cannot be opened for editing
    // leaves the preview as it was.
    ScenarioRead read;
    const bool fileRead =
        guard([&] { read = sReadScenarioFile(m, m.gSelScenPath, ReadMode::Full); });
    std::optional<Table<CellGroup>> groups;
    if (fileRead && textsFit(read)) {
        groups = readMapCellGroups();
    }
    if (!groups) {
        picEdit->enable();
        picDelete->enable();
        return;
    }

    picMapNameR->disable();
    picMapNameL->disable();
    ui::sShowSingleEntry(lblScenName, m.gSelScenName, gStrEditMode, *picBackground, *lblCreating);
    // gSelScenPath was built as gScenariosDir plus the row's file, so cutting the folder's length
    // leaves the file name.
    const std::string file = m.gSelScenPath.substr(m.gScenariosDir.size());
    // The list now has a single row, whose file is this one.
    rowFiles_.assign({std::string(), file});
    picCancel->enable();
    picEntities->enable();
    // The extension is dropped: "bank.kmv" gives "bank". A name with no dot stays whole, because
    // rfind returns npos.
    m.gEditScenName = file.substr(0, file.rfind('.'));
    picSave->enable();
    picNew->disable();
    ui::setEnabled(*txtFullDesc, true);
    ui::setEnabled(*txtLoadingText, true);
    mode_ = Mode::Edit;

    // The map's groups replace the current ones, and every slot is cleared before the read is
    // applied, so no character of an earlier scenario stays.
    m.gCellGroups = std::move(*groups);
    m.clearEverySlot();
    const ObjectiveRecount recount = applyScenarioRead(m, read);
    txtFullDesc->setText1252(read.FullDesc.value_or(std::string()));
    txtLoadingText->setText1252(read.LoadingText.value_or(std::string()));
    showCounts(numberText(recount.SuspectCount), numberText(recount.HostageCount),
               numberText(recount.CivilianCount), recount.ObjStrings);

    // The cell rows are rebuilt before the read is shown, so the start-cell radios exist for the
    // groups that sShowRead marks.
    FrmEntities& entities = forms().get<FrmEntities>();
    entities.sRebuildCellRows();
    entities.sShowRead();
}

// A file that is already gone is passed over silently; any other failure is told. In both cases
// the list is reloaded, which returns the window to Browse.
void FrmKMV::picDelete_MouseDown() {
    if (mode_ != Mode::Preview) {
        return;
    }
    Model& m = model();
    try {
        fsys::removeFile(m.gSelScenPath);
    } catch (const FileNotFound&) {
        // gone already: the list shows what is there
    } catch (const CoreError&) {
        messages().ok(std::string(gStrDeleteFailed) + m.gameRelative(m.gSelScenPath));
    }
    sLoadScenLst(m.gSelMapName);
    picDelete->disable();
}

// Acts only in Edit or Create. It reloads the list, re-enables browsing, and clears the model's
// edit state.
void FrmKMV::picCancel_MouseDown() {
    if (mode_ != Mode::Edit && mode_ != Mode::Create) {
        return;
    }
    Model& m = model();
    lblCreating->hide();
    sLoadScenLst(m.gSelMapName);
    picCancel->disable();
    enterBrowse();
    m.clearOnCancel();
}

// Edit, Delete and Save are not touched here; sLoadScenLst has already disabled them.
void FrmKMV::enterBrowse() {
    picNew->enable();
    picMapNameR->enable();
    picMapNameL->enable();
    ui::setEnabled(*txtFullDesc, false);
    ui::setEnabled(*txtLoadingText, false);
    mode_ = Mode::Browse;
}

void FrmKMV::picEntities_Click() {
    FrmEntities& entities = forms().get<FrmEntities>();
    entities.show();
    entities.raise();
}

void FrmKMV::picNew_Click() {
    FrmNewDlg& dialog = forms().get<FrmNewDlg>();
    dialog.open(*this);
    forms().get<FrmEntities>().sClearRowsForNew();
}

// A text that is absent counts as fitting. When the description is too long the message names its
// box, even if the loading text is too long as well.
bool FrmKMV::textsFit(const ScenarioRead& read) {
    const auto tooLong = [](const std::optional<std::string>& text) {
        return text && !ui::MultiLineTextBox::holds(*text);
    };
    if (!tooLong(read.FullDesc) && !tooLong(read.LoadingText)) {
        return true;
    }
    const Model& m = model();
    messages().ok(std::string(gStrTextTooLongStart) +
                  std::string(tooLong(read.FullDesc) ? gStrFullDescBox : gStrLoadingTextBox) +
                  std::string(gStrTextTooLongEnd) + m.gameRelative(m.gSelScenPath));
    return false;
}

// A read error and an empty table give the same message, and both return nullopt.
std::optional<Table<CellGroup>> FrmKMV::readMapCellGroups() {
    Model& m = model();
    try {
        Table<CellGroup> groups = sReadCellGroups(m, m.gSelMapName);
        if (!groups.empty()) {
            return groups;
        }
    } catch (const CoreError&) {
        // told below
    }
    messages().ok(std::string(gStrNoCellGroups) + m.gameRelative(cellGroupPath(m, m.gSelMapName)));
    return std::nullopt;
}

// Enters Create for the scenario name, with the given cell groups, and leaves Save disabled until
// sShowMission enables it.
void FrmKMV::sStartNewScenario(const std::string& name, Table<CellGroup> groups) {
    Model& m = model();
    m.gEditScenName = name;
    ui::sShowSingleEntry(lblScenName, name, gStrCreateMode, *picBackground, *lblCreating);
    // Two empty entries, so the single row 1 maps to no file.
    rowFiles_.assign(2, std::string());
    picEntities->enable();
    picCancel->enable();
    picNew->disable();
    picMapNameR->disable();
    picMapNameL->disable();
    picEdit->disable();
    picDelete->disable();
    picSave->disable();

    txtFullDesc->clear();
    txtLoadingText->clear();
    txtObjStrings->clear();
    showCounts({}, {}, {}, {});
    ui::setEnabled(*txtFullDesc, true);
    ui::setEnabled(*txtLoadingText, true);
    mode_ = Mode::Create;

    m.gCellGroups = std::move(groups);
    m.clearEverySlot();
    FrmEntities& entities = forms().get<FrmEntities>();
    entities.sRebuildCellRows();
    // gNewScenMode is "new" only while the entities screen prepares the new scenario's first
    // character.
    m.gNewScenMode = "new";
    entities.sPrepareNewScenario();
    m.gNewScenMode = "off";
}

// Returns true when there was nothing to save or the save succeeded, and false when it was refused
// or failed; picQuit_Click relies on this to keep the work open.
bool FrmKMV::picSave_Click() {
    if (mode_ != Mode::Edit && mode_ != Mode::Create) {
        return true;
    }
    Model& m = model();
    // Only the first kCharacterRows slots are checked, or fewer when the model holds fewer.
    const std::size_t rows = std::min(kCharacterRows, m.gSlots.count());
    if (const std::string duplicates = duplicateCharacters(m, rows); !duplicates.empty()) {
        messages().ok(gStrDuplicateChars, duplicates);
        FrmEntities& entities = forms().get<FrmEntities>();
        entities.show();
        entities.raise();
        return false;
    }

    const MissionTexts texts{m.gSelMapName, txtFullDesc->text1252().value_or(std::string()),
                             txtLoadingText->text1252().value_or(std::string())};
    try {
        // The objectives are recounted just before the save.
        sRecountObjectives(m, kMissionLineBreak);
        sSaveScenario(m, texts);
    } catch (const MissionTextRefused& refused) {
        const std::string_view box = refused.which() == MissionTextRefused::Which::FullDesc
                                         ? gStrFullDescBox
                                         : gStrLoadingTextBox;
        messages().ok(std::string(gStrMissionTextStart) + std::string(box) +
                      std::string(gStrMissionTextMiddle) + refused.word() +
                      std::string(gStrMissionTextEnd));
        return false;
    } catch (const CoreError& error) {
        ui::reportError(m, messages(), error);
        return false;
    }

    // After a save: the list is reloaded and the window returns to Browse. The model's edit state
    // is cleared, and the entities screen's first row and first start cells are clicked again.
    lblCreating->hide();
    sLoadScenLst(m.gSelMapName);
    enterBrowse();
    m.clearOnSave();
    FrmEntities& entities = forms().get<FrmEntities>();
    entities.picLock_Click(1);
    entities.picVornCell_Click(1);
    entities.picE2Cell_Click(1);
    // No scenario is previewed after the list reload, so Edit has nothing to act on.
    picEdit->disable();
    return true;
}

// The question is asked only in Edit or Create with Save enabled. "No" closes without saving.
// "Yes" saves, and the windows close only when the save returns true.
void FrmKMV::picQuit_Click() {
    if ((mode_ == Mode::Edit || mode_ == Mode::Create) && picSave->isEnabled() &&
        messages().yesNo(gStrSaveSession) && !picSave_Click()) {
        return;  // the save was refused or failed: the work stays open
    }
    closeWindows();
}

// The entities screen is unloaded before this window, and only when it is loaded.
void FrmKMV::closeWindows() {
    if (FrmEntities* entities = forms().ifLoaded<FrmEntities>()) {
        forms().unload(*entities);
    }
    forms().unload(*this);
}

// The window's close box does nothing while the window is disabled.
void FrmKMV::closeBox() {
    if (isEnabled()) {
        picQuit_Click();
    }
}

// A missing Scenarios folder counts as no .kmv files. Without one, the campaign list is not
// opened.
void FrmKMV::picCampaign_Click() {
    std::vector<std::string> files;
    try {
        files = fsys::list(model().gScenariosDir, "*.kmv", fsys::Entries::Files);
    } catch (const FileNotFound&) {
        // no Scenarios folder: no scenario
    }
    if (files.empty()) {
        messages().ok(gStrNeedScenario);
        return;
    }
    // The campaign list takes over; a scenario being edited or created is dropped unasked.
    FrmCmpgn& list = forms().get<FrmCmpgn>();
    list.show();
    list.raise();
    list.activateWindow();
    closeWindows();
}

// Recounts from the current slots, shows the counts and objectives, and enables Save. It acts only
// in Edit or Create.
void FrmKMV::sShowMission() {
    if (mode_ != Mode::Edit && mode_ != Mode::Create) {
        return;
    }
    const ObjectiveRecount recount = sRecountObjectives(model(), kMissionLineBreak);
    showCounts(numberText(recount.SuspectCount), numberText(recount.HostageCount),
               numberText(recount.CivilianCount), recount.ObjStrings);
    picSave->enable();
}

// Empty strings clear the three counts and the objectives box.
void FrmKMV::showCounts(const std::string& suspects, const std::string& hostages,
                        const std::string& civilians, const std::string& objectives) {
    lblSuspectCnt->setCaption(suspects);
    lblHostageCnt->setCaption(hostages);
    lblCivilianCnt->setCaption(civilians);
    txtObjStrings->setText1252(objectives);
}

}  // namespace vh
