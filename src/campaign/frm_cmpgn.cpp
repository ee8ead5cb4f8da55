/*
 * Runs the campaign list window, which lists campaign files as rows and lets the user edit, delete
 * or create a campaign. In edit or create mode it also sets the start map, scenario and media
 * text, opens the entry screen and saves. Form_Load sets the folders, loads the rows through
 * sLoadCampaigns and fills the map list; selecting a map refills the scenario list. Edit loads the
 * campaign tables into the model, Next opens FrmCmpgn1 and disables this window until
 * entryScreenClosed, and a successful save reloads everything through Form_Load. Handlers share
 * the model's gCampaign fields (selected row, name, editing and just-saved flags) and the
 * gCampRows tables.
 */
#include "campaign/frm_cmpgn.h"

#include "campaign/frm_cmpgn1.h"
#include "campaign/frm_new_camp.h"
#include "data/campaign_files.h"
#include "data/campaign_tables.h"
#include "data/errors.h"
#include "data/fsys.h"
#include "data/model.h"
#include "data/ui_texts.h"
#include "scenario/frm_kmv.h"
#include "ui/button_designs.h"
#include "ui/combo.h"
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

namespace design = ui::buttons::frmCmpgn;
constexpr const ui::PagedListDesign& kRows = ui::pagedLists::kCampaignList;

constexpr int kWindowWidth = 12015;
constexpr int kWindowHeight = 9015;

// The lines of the design, from one point to another (twips): a box around the campaign rows and
// two lines by the start choice.
struct LineDesign {
    int x1, y1, x2, y2;
};
constexpr std::array<LineDesign, 6> kLines = {{{3690, 5445, 7800, 5445},
                                               {3690, 5100, 3690, 5820},
                                               {4260, 1440, 4260, 3900},
                                               {6660, 1440, 6660, 3885},
                                               {6660, 3885, 4260, 3885},
                                               {6660, 1440, 4260, 1440}}};

// The media text goes into a quoted field of the editor's file, where nothing escapes a double
// quote: the box refuses it, typed or pasted, besides what Windows-1252 cannot hold.
class MediaValidator : public ui::Cp1252Validator {
  public:
    using Cp1252Validator::Cp1252Validator;
    // A double quote anywhere makes the input Invalid at once; any other text goes to the
    // Windows-1252 check.
    State validate(QString& input, int& pos) const override {
        return input.contains(QLatin1Char('"')) ? Invalid : Cp1252Validator::validate(input, pos);
    }
};

// Selects, from the first item to the last, every item equal (exactly) to the text; each
// selection of the map list runs its handler. No equal item: the selection stays.
void selectEqual(ui::Combo& list, std::string_view text, bool runsHandler) {
    // Each equal item is selected in turn, so the last equal item is the one left selected.
    for (int i = 0; i < list.listCount(); ++i) {
        if (list.itemText(i) == text) {
            if (runsHandler) {
                list.setListIndex(i);
            } else {
                list.showIndex(i);
            }
        }
    }
}

}  // namespace

FrmCmpgn::FrmCmpgn(ui::WindowRegistry& forms) : Form(forms) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    picBackground = designScreen(kWindowWidth, kWindowHeight);

    // Row 0 of lblCampName is this hidden template; sLoadCampaigns loads visible rows from index 1
    // and takes their left edge from it.
    auto* rowTemplate = new ui::Label(this);
    twips::place(*rowTemplate, {4260, 1185, 2415, 270});
    rowTemplate->setFont(ui::designFont(8.25, true));
    ui::setForeColor(*rowTemplate, QColor(192, 192, 192));
    rowTemplate->setAlignment(Qt::AlignCenter);
    rowTemplate->setFrameStyle(QFrame::Box | QFrame::Plain);
    rowTemplate->hide();
    lblCampName.setTemplate(rowTemplate);
    // Each loaded row clicks through to lblCampName_Click with its own index.
    lblCampName.setOnLoad([this](ui::Label& row, int index) {
        connect(&row, &ui::Label::Click, this, [this, index] { lblCampName_Click(index); });
    });

    lblCreating = new ui::Label(this);
    twips::place(*lblCreating, {4260, 1500, 2445, 645});
    lblCreating->setFont(ui::designFont(9.75, true));
    ui::setForeColor(*lblCreating, QColor(192, 0, 0));
    lblCreating->setAlignment(Qt::AlignCenter);
    lblCreating->hide();

    picScenLstUp = new ui::PictureButton(this, model(), design::picScenLstUp);
    picScenLstDown = new ui::PictureButton(this, model(), design::picScenLstDown);
    picEdit = new ui::PictureButton(this, model(), design::picEdit);
    picDelete = new ui::PictureButton(this, model(), design::picDelete);
    picCancel = new ui::PictureButton(this, model(), design::picCancel);

    cmbMapList = new ui::Combo(this);
    twips::place(*cmbMapList, {4230, 5070, 2535, 315});
    cmbScenList = new ui::Combo(this);
    twips::place(*cmbScenList, {4245, 5520, 2535, 315});
    txtMediaFile = new ui::TextBox(this);
    twips::place(*txtMediaFile, {2700, 5340, 2775, 285});
    txtMediaFile->setValidator(new MediaValidator(txtMediaFile));
    for (QWidget* w : std::initializer_list<QWidget*>{cmbMapList, cmbScenList, txtMediaFile}) {
        ui::campaignListLook(*w);
    }

    picNext = new ui::PictureButton(this, model(), design::picNext);
    picNew = new ui::PictureButton(this, model(), design::picNew);
    picSave = new ui::PictureButton(this, model(), design::picSave);
    picSave->setJustSavedFlag(&model().gCampaign.gJustSaved);
    picQuit = new ui::PictureButton(this, model(), design::picQuit);
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        Line[i] = ui::makeRedLine(this, kLines[i].x1, kLines[i].y1, kLines[i].x2, kLines[i].y2);
    }

    // The paged list counts rows by lblCampName's upper bound and pages each one as a group of one
    // label.
    campaignRows = new ui::PagedRowList(
        *this, kRows, [this] { return lblCampName.ubound(); },
        [this](int i) { return ui::RowGroup{&lblCampName[i]}; });
    campaignRows->attachArrows(*picScenLstUp, *picScenLstDown);

    connect(picBackground, &ui::PictureBox::MouseMove, this, &FrmCmpgn::picBackground_MouseMove);
    connect(cmbMapList, &ui::Combo::Click, this, &FrmCmpgn::cmbMapList_Click);
    // Edit's release disables Edit itself (its rule) and Delete; the Click that follows opens.
    connect(picEdit, &ui::PictureBox::MouseUp, picDelete, &ui::PictureButton::disable);
    connect(picEdit, &ui::PictureBox::Click, this, &FrmCmpgn::picEdit_Click);
    connect(picDelete, &ui::PictureBox::Click, this, &FrmCmpgn::picDelete_Click);
    connect(picNew, &ui::PictureBox::Click, this, &FrmCmpgn::picNew_Click);
    connect(picNext, &ui::PictureBox::Click, this, &FrmCmpgn::picNext_Click);
    connect(picSave, &ui::PictureBox::MouseUp, this, &FrmCmpgn::picSave_MouseUp);
    connect(picCancel, &ui::PictureBox::Click, this, &FrmCmpgn::picCancel_Click);
    connect(picQuit, &ui::PictureBox::Click, this, &FrmCmpgn::picQuit_Click);
}

void FrmCmpgn::Form_Load() {
    Model& m = model();
    // Runs again after every successful save, so the folders and art path are rebuilt from the
    // program folder each time.
    m.setFolders(m.gProgramDir);
    m.gCampaign.gCeArtDir = m.gScenShellDir + "Ce\\";
    m.gCampaign.gCampaignsDir = m.gDataDir + "Campaigns\\";

    picBackground->setPicture(m.gCampaign.gCeArtDir + "CE_Main_background.bmp");
    for (ui::PictureButton* button : {picNew, picSave, picQuit, picScenLstDown, picScenLstUp,
                                      picEdit, picDelete, picCancel, picNext}) {
        button->showFirstFace();
    }
    std::vector<QWidget*> adopted = {picEdit,        picDelete, picCancel, picScenLstUp,
                                     picScenLstDown, picNew,    picQuit};
    adopted.insert(adopted.end(), Line.begin(), Line.end());
    adopted.insert(adopted.end(), {cmbMapList, cmbScenList, picNext, picSave});
    for (QWidget* control : adopted) {
        ui::adopt(*control, *picBackground);
    }
    picNew->enable();
    // The lists, Next and Save stay disabled until Edit or New puts the window in edit or create
    // mode.
    ui::setEnabled(*cmbMapList, false);
    ui::setEnabled(*cmbScenList, false);
    ui::setEnabled(*picNext, false);
    ui::setEnabled(*picSave, false);
    // The media box stays on the window itself, above the background, with its text and state.
    txtMediaFile->raise();

    sLoadCampaigns();
    // Both lists are emptied before refilling, so a reload after a save does not add the maps a
    // second time.
    cmbMapList->clearItems();
    cmbScenList->clearItems();
    sGetMaps();
}

void FrmCmpgn::sLoadCampaigns() {
    Model& m = model();
    picEdit->paint(ui::Face::Disabled);
    picDelete->paint(ui::Face::Disabled);
    picCancel->paint(ui::Face::Disabled);
    m.gCampaign.gCampaignsDir = m.gDataDir + "Campaigns\\";
    // Row 0, the template, remains and is read below.
    lblCampName.unloadAll();

    const std::vector<std::string> names = campaignNames(m);
    const ui::Label& rowTemplate = lblCampName[0];
    // Row n shows name n - 1 at its list top and is visible only if that top falls on the shown
    // page. With three names, rows 1 to 3 are loaded.
    for (std::size_t n = 1; n <= names.size(); ++n) {
        const int index = static_cast<int>(n);
        ui::Label& row = lblCampName.load(index);
        ui::setBackColor(row, QColor(ui::RowBackColor));
        twips::move(row, twips::left(rowTemplate), kRows.buildTop(index));
        row.setCaption(names[n - 1]);
        ui::adopt(row, *picBackground);
        row.setVisible(kRows.shows(twips::top(row)));
    }

    ui::setEnabled(*picEdit, false);
    ui::setEnabled(*picDelete, false);
    ui::setEnabled(*picCancel, false);
    picSave->disable();
}

void FrmCmpgn::sGetMaps() {
    Model& m = model();
    // Scans once per load and keeps the result in scan_, so map clicks filter it instead of
    // rescanning.
    m.gScenariosDir = m.gProgramDir + "\\Scenarios\\";
    scan_ = sScanScenarios(m.gScenariosDir);
    // Only maps with at least one scenario are listed, sorted. Selecting the first one runs the
    // map handler, which fills the scenario list.
    for (const std::string& map : m.gMapNames) {
        if (!scenariosOfMap(scan_, map).empty()) {
            cmbMapList->addItemSorted(map);
        }
    }
    if (cmbMapList->listCount() > 0) {
        cmbMapList->setListIndex(0);
    }
}

void FrmCmpgn::cmbMapList_Click() {
    // Cleared first so the previous map's scenarios do not stay listed.
    cmbScenList->clearItems();
    sGetScenarios();
}

void FrmCmpgn::sGetScenarios() {
    for (const ScannedScenario* file : scenariosOfMap(scan_, cmbMapList->text())) {
        cmbScenList->addItemSorted(file->ListedName);
    }
    if (cmbScenList->listCount() > 0) {
        // Shows the first scenario without running a handler.
        cmbScenList->showIndex(0);
    }
}

void FrmCmpgn::lblCampName_Click(int Index) {
    ui::sHighlightRow(lblCampName, Index);
    picDelete->enable();
    picEdit->enable();
    // Edit and Delete read the selected row from this index.
    model().gCampaign.gSelCampIdx = Index;
}

void FrmCmpgn::picBackground_MouseMove() {
    activeControl().setFocusTo(picBackground);
}

// --- Commands

void FrmCmpgn::picEdit_Click() {
    Model& m = model();
    // The campaign's name is the selected row's caption.
    const std::string name = lblCampName[m.gCampaign.gSelCampIdx].caption();
    try {
        sGetCampData(m, name);
    } catch (...) {
        // Rethrowing keeps the error for the caller after the list is back in browse state.
        sLoadCampaigns();  // the tables as they were, the list in browse state
        throw;
    }
    // The name is set only after the tables have loaded.
    m.gCampaign.gCampaignName = name;
    for (QWidget* w : std::initializer_list<QWidget*>{cmbMapList, cmbScenList, txtMediaFile}) {
        ui::setEnabled(*w, true);
    }
    ui::setEnabled(*picNext, true);
    const CampaignRow start = m.gCampRows.get(0, 0);
    // The map goes first: its handler refills the scenario list that the next call searches.
    selectEqual(*cmbMapList, start.NextMap, true);
    selectEqual(*cmbScenList, start.NextScen, false);
    // A start no longer listed leaves the lists showing another one.
    const bool startGone = (!start.NextMap.empty() || !start.NextScen.empty()) &&
                           (startMap() != start.NextMap || startScenario() != start.NextScen);
    txtMediaFile->setText1252(start.Media);
    ui::sShowSingleEntry(lblCampName, name, gStrEditMode, *picBackground, *lblCreating);
    picSave->enable();
    picCancel->enable();
    picNew->disable();
    m.gCampaign.gEditingCampaign = true;
    if (startGone) {
        messages().ok(goneScenariosMessage(
            kStartScenarioGoneLead, {{start.NextMap, start.NextScen}}, kStartScenarioGoneTail));
    }
}

void FrmCmpgn::picDelete_Click() {
    Model& m = model();
    // Pressed face while the files go; reload runs on success and on failure alike.
    picDelete->paint(ui::Face::Pressed);
    const std::string name = lblCampName[m.gCampaign.gSelCampIdx].caption();
    const auto reload = [this] {
        sLoadCampaigns();
        picDelete->disable();
    };
    try {
        // The game's file goes only with the editor's: a row listed from another kind of file
        // (NOTES.doc) never deletes a game's campaign.
        const std::string textFile = campaignTextPath(m, name);
        if (fsys::fileExists(textFile)) {
            fsys::removeFile(textFile);
            const std::string gameFile = campaignGamePath(m, name);
            if (fsys::fileExists(gameFile)) {
                fsys::removeFile(gameFile);
            }
        }
    } catch (...) {
        reload();
        throw;
    }
    reload();
}

void FrmCmpgn::picNew_Click() {
    forms().get<FrmNewCamp>().open(*this);
}

void FrmCmpgn::picNext_Click() {
    // An index below 0 means no item is selected.
    if (cmbMapList->listIndex() < 0 || cmbScenList->listIndex() < 0) {
        messages().ok(gStrNeedScenario);
        return;
    }
    // The window is disabled only when the entry screen actually opened; entryScreenClosed enables
    // it again.
    if (openEntryScreen()) {
        // The list waits under the entry screen as under a dialog: no control of it keeps the
        // hover while it is disabled.
        ui::disableOwner(*this);
    }
}

bool FrmCmpgn::openEntryScreen() {
    return forms().get<FrmCmpgn1>().openFirstEntry();
}

std::string FrmCmpgn::startMap() const {
    return cmbMapList->text();
}

std::string FrmCmpgn::startScenario() const {
    return cmbScenList->text();
}

// Writes the start record (0, 0) from the window. Media that text1252 gives no value for is stored
// empty. The start leads to entry 1, which becomes the current entry, with 0 as the previous one.
void FrmCmpgn::sStartFirstEntry() {
    Model& m = model();
    CampaignRow& start = m.gCampRows.row(0, 0);
    start.Media = txtMediaFile->text1252().value_or(std::string());
    start.NextMap = startMap();
    start.NextScen = startScenario();
    start.NextEntry = 1;
    CampaignEntry& entry = m.gCampEntry;
    entry.gCurMapName = startMap();
    entry.gCurScenName = startScenario();
    entry.gPrevEntry = 0;
    entry.gCurEntry = 1;
}

void FrmCmpgn::entryScreenClosed() {
    setEnabled(true);
    // Save is enabled only after a return from the entry screen, since Next wrote the start record
    // that the save checks.
    picSave->enable();
}

void FrmCmpgn::picSave_MouseUp(int /*Button*/, int /*Shift*/, int /*X*/, int /*Y*/) {
    saveCampaign();
}

// Returns false, with the window and its campaign left as they are, when the start record differs
// from the lists or the guarded save fails. On success the window reloads and gJustSaved is set
// after the reload.
bool FrmCmpgn::saveCampaign() {
    const auto refused = [this] {
        picSave->paint(ui::Face::Hover);  // still enabled, as before the press
        return false;
    };
    Model& m = model();
    const CampaignRow& start = m.gCampRows.get(0, 0);
    // Changing a list after Next leaves the start record out of step: for example, a scenario
    // picked after returning from the entry screen refuses the save with kStartNeedsNext.
    if (start.NextMap != startMap() || start.NextScen != startScenario()) {
        messages().ok(kStartNeedsNext);
        return refused();
    }
    if (!guard([this, &m] {
            // The media box is read again at save time, so an edit made after Next is saved too.
            m.gCampRows.row(0, 0).Media = txtMediaFile->text1252().value_or(std::string());
            vh::saveCampaign(m);
        })) {
        return refused();
    }
    lblCreating->hide();
    Form_Load();
    model().gCampaign.gJustSaved = true;
    return true;
}

void FrmCmpgn::picCancel_Click() {
    picCancel->paint(ui::Face::Pressed);
    lblCreating->hide();
    sLoadCampaigns();
    // The campaign tables are not erased here; the lists and Next go back to disabled and New is
    // enabled.
    for (QWidget* w : std::initializer_list<QWidget*>{cmbMapList, cmbScenList, txtMediaFile}) {
        ui::setEnabled(*w, false);
    }
    ui::setEnabled(*picNext, false);
    picNew->enable();
    picCancel->disable();
    model().gCampaign.gEditingCampaign = false;
}

void FrmCmpgn::picQuit_Click() {
    // Asks only while Save is enabled. Answering no, or a save that succeeds, goes on to quit; a
    // failed save returns.
    if (picSave->isEnabledTo(this) && messages().yesNo(gStrSaveSession) && !saveCampaign()) {
        return;  // the save failed: the list stays, with its campaign
    }
    // The main window's load repeats the scenario editor's start-up.
    FrmKMV& main = forms().get<FrmKMV>();
    main.show();
    main.raise();
    main.activateWindow();
    forms().unload(*this);
}

void FrmCmpgn::closeBox() {
    // The close box does nothing while the entry screen keeps this window disabled.
    if (isEnabled()) {
        picQuit_Click();
    }
}

void FrmCmpgn::sEnterCreateMode(const std::string& name) {
    Model& m = model();
    for (QWidget* w : std::initializer_list<QWidget*>{cmbMapList, cmbScenList, txtMediaFile}) {
        ui::setEnabled(*w, true);
    }
    ui::setEnabled(*picNext, true);
    // A new campaign starts without the media text of the campaign shown before it.
    txtMediaFile->setText1252("");
    m.gCampaign.gCampaignName = name;
    ui::sShowSingleEntry(lblCampName, name, gStrCreateMode, *picBackground, *lblCreating);
    picCancel->enable();
    picNew->disable();
    // Edit and Delete would name a row that the single entry no longer shows.
    picEdit->disable();
    picDelete->disable();
    // A new campaign starts as not just saved; Save still waits for the entry screen to close.
    m.gCampaign.gJustSaved = false;
    m.gCampaign.gEditingCampaign = true;
}

}  // namespace vh
