/*
 * The entry screen of the campaign editor shows one entry's outcome rows. Each row is a frame
 * holding a map list, a scenario list, a media box and a Next button, with an enable toggle and a
 * priority list to its left. openFirstEntry plans entry 1 from the list window's start choices,
 * and sReloadEntryForm turns any plan into the screen. It drops the previous rows, keeps the plan
 * in build_, keeps the shown rows and a route lookup in shown_ and routes_, and makes only the
 * rows in view. The paged list or the arrays' maker builds later rows in order. Every move to
 * another entry and every close first writes the current rows back into gCampRows through
 * sSaveEntries.
 */
#include "campaign/frm_cmpgn1.h"

#include <QPalette>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <optional>

#include "campaign/frm_cmpgn.h"
#include "data/model.h"
#include "data/ui_texts.h"
#include "ui/active_control.h"
#include "ui/button_designs.h"
#include "ui/combo.h"
#include "ui/label.h"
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

namespace design = ui::buttons::frmCmpgn1;
// The paged list design: its firstTop and step place each row's frame in nextRowTop.
constexpr const ui::PagedListDesign& kRows = ui::pagedLists::kOutcomeRows;

// The window's size in twips, handed to designScreen.
constexpr int kWindowWidth = 12015;
constexpr int kWindowHeight = 9015;
constexpr QRgb kLightText = qRgb(192, 192, 192);
constexpr QRgb kRed = qRgb(255, 0, 0);

// The row frame template; frame r stands at 620 + 1235 r after a build (the list's pitch).
constexpr twips::Box kFrameTemplate{1920, 620, 8775, 1215};
// Places in a row.
constexpr int kEnableLeft = 660;
// The toggle and the priority list stand this far below their frame's top, so a frame at top 620
// has them at 1220.
constexpr int kEnableBelowFrame = 600;
constexpr int kPriorityLeft = 1020;
// The design's width of the priority list, kept as the least width priorityListWidth returns.
constexpr int kPriorityWidth = 615;

// The design's width leaves a priority of three digits ("100") half hidden behind the arrow: the
// priority list is as wide as the style needs to show it whole, in the room before the frame.
int priorityListWidth(const QComboBox& list) {
    // The option takes the list's own state and font, so the style measures the list as it is
    // drawn.
    QStyleOptionComboBox option;
    option.initFrom(&list);
    const QFontMetrics metrics = list.fontMetrics();
    // "100" is the widest item the list is sized for.
    const QSize text(metrics.horizontalAdvance(QStringLiteral("100")), metrics.height());
    const QSize needed = list.style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, &list);
    // The style's size is in pixels; 50 pixels become 50 × kPerPixel twips, and whichever of that
    // and 615 is larger is returned.
    return std::max(kPriorityWidth, needed.width() * twips::kPerPixel);
}

// The priority items "1" to lastRow, so 3 gives "1", "2", "3" and 0 gives an empty list.
std::vector<std::string> priorityItems(int lastRow) {
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(lastRow));
    for (int k = 1; k <= lastRow; ++k) {
        items.push_back(std::to_string(k));
    }
    return items;
}

}  // namespace

// The lead, a blank line, one "scenario on map" line per gone scenario, another blank line, then
// the tail; an empty name reads "(none)", so {Scen "A", Map ""} gives the line "A on (none)".
std::string goneScenariosMessage(std::string_view lead, const std::vector<StoredScenario>& gone,
                                 std::string_view tail) {
    const auto shown = [](const std::string& name) {
        return name.empty() ? std::string("(none)") : name;
    };
    std::string text(lead);
    text += "\n";
    for (const StoredScenario& scenario : gone) {
        text += "\n" + shown(scenario.Scen) + " on " + shown(scenario.Map);
    }
    text += "\n\n";
    text += tail;
    return text;
}

// --- The row frame

ObjectiveFrame::ObjectiveFrame(QWidget* parent)
    : QFrame(parent), captionLabel_(new ui::Label(this)) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    captionLabel_->setFont(ui::designFont(8.25, true));
    ui::setBackColor(*captionLabel_, Qt::black);
    ui::setForeColor(*captionLabel_, QColor(kLightText));
    // The caption sits on the frame's top edge, 120 twips in from its left.
    twips::move(*captionLabel_, 120, 0);
}

// The caption text is kept in caption_, and the label is resized to fit it.
void ObjectiveFrame::setCaption(const std::string& caption) {
    caption_ = caption;
    captionLabel_->setCaption(caption);
    captionLabel_->adjustSize();
    twips::fitToPixels(*captionLabel_, captionLabel_->size());
}

// Only the look is copied: frame style, caption palette and caption font, never the caption text.
void ObjectiveFrame::copyLookFrom(const ObjectiveFrame& other) {
    setFrameStyle(other.frameStyle());
    captionLabel_->setPalette(other.captionLabel_->palette());
    captionLabel_->setFont(other.captionLabel_->font());
}

// --- The window

FrmCmpgn1::FrmCmpgn1(ui::WindowRegistry& forms) : Form(forms) {
    picBackground = designScreen(kWindowWidth, kWindowHeight);
    // The rows' lists and media boxes take the window's font wherever they stand.
    setFont(ui::campaignListFont());

    // The campaign's name, in italic red over the rows.
    lblCampName = new ui::Label(this);
    twips::place(*lblCampName, {2250, 60, 7635, 480});
    lblCampName->setFont([] {
        QFont font = ui::designFont(9.75, true);
        font.setItalic(true);
        return font;
    }());
    ui::setForeColor(*lblCampName, QColor(kRed));
    lblMissionName = new ui::Label(this);
    twips::place(*lblMissionName, {4590, 675, 2655, 270});
    lblScenarioName = new ui::Label(this);
    twips::place(*lblScenarioName, {4590, 1095, 2655, 270});
    // The mission and scenario labels share one light grey bold font.
    for (ui::Label* label : {lblMissionName, lblScenarioName}) {
        label->setFont(ui::designFont(8.25, true));
        ui::setForeColor(*label, QColor(kLightText));
    }

    picLastCampNum = new ui::PictureButton(this, model(), design::picLastCampNum);
    picMain = new ui::PictureButton(this, model(), design::picMain);
    picObjLstUp = new ui::PictureButton(this, model(), design::picObjLstUp);
    picObjLstDown = new ui::PictureButton(this, model(), design::picObjLstDown);
    Line3 = ui::makeRedLine(this, 1140, 1020, 7320, 1020);
    Line4 = ui::makeRedLine(this, 7320, 540, 7320, 1500);

    // The row templates: the frame with what lies in it, the toggle and the priority list.
    auto* frame = new ObjectiveFrame(this);
    // The frame template stays hidden; rows are loaded from it and placed by sDrawObjFrame.
    twips::place(*frame, kFrameTemplate);
    ui::setBackColor(*frame, Qt::black);
    ui::setForeColor(*frame, QColor(kLightText));
    frame->hide();
    frmObjective.setTemplate(frame);

    // The lists and media box are children of the frame, so their coordinates are measured from
    // the frame's corner.
    auto* map = new ui::Combo(frame);
    twips::place(*map, {2750, 240, 2175, 315});
    auto* scen = new ui::Combo(frame);
    twips::place(*scen, {2750, 720, 2175, 315});
    auto* media = new ui::TextBox(frame);
    twips::place(*media, {1440, 480, 2775, 285});
    for (QWidget* w : std::initializer_list<QWidget*>{map, scen, media}) {
        ui::campaignListColours(*w);
    }
    cmbMapList.setTemplate(map);
    cmbScenList.setTemplate(scen);
    txtMediaFile.setTemplate(media);
    // Next has no template: this real button in the hidden frame is element 0, the only element
    // unloadRows keeps.
    auto* next = new ui::PictureButton(frame, model(), design::picNext);
    twips::move(*next, 6000, 520);
    picNext.add(next);
    Line1.setTemplate(ui::makeRedLine(frame, 2055, 300, 2055, 1020));
    Line2.setTemplate(ui::makeRedLine(frame, 2055, 660, 6075, 660));

    // The toggle and priority list are children of the window, not the frame; sDrawObjFrame puts
    // them on the background beside their row's frame.
    auto* enable = new ui::PictureBox(this);
    twips::place(*enable, {kEnableLeft, 740, 255, 255});
    enable->hide();
    picEnable.setTemplate(enable);
    auto* priority = new ui::Combo(this);
    // The width comes from the style (priorityListWidth), so a three-digit priority shows whole.
    twips::place(*priority, {kPriorityLeft, 1100, priorityListWidth(*priority), 315});
    ui::campaignListColours(*priority);
    priority->hide();
    cmbPriority.setTemplate(priority);

    // Each loaded list's Click is connected with its own index, so the handler knows which row
    // changed.
    cmbMapList.setOnLoad([this](ui::Combo& list, int index) {
        connect(&list, &ui::Combo::Click, this, [this, index] { cmbMapList_Click(index); });
    });
    cmbPriority.setOnLoad([this](ui::Combo& list, int index) {
        connect(&list, &ui::Combo::Click, this, [this, index] { cmbPriority_Click(index); });
    });
    picEnable.setOnLoad([this](ui::PictureBox& box, int index) {
        connect(&box, &ui::PictureBox::Click, this, [this, index] { picEnable_Click(index); });
    });

    // A row pages as one group: its frame with its toggle and priority list; the count is the
    // frame array's ubound.
    objectiveRows = new ui::PagedRowList(
        *this, kRows, [this] { return frmObjective.ubound(); },
        [this](int i) {
            return ui::RowGroup{&frmObjective[i], {&picEnable[i], &cmbPriority[i]}, {}, 0, {}};
        });
    objectiveRows->attachArrows(*picObjLstUp, *picObjLstDown);
    // An entry's rows are made as they come into view, or when one is asked for.
    objectiveRows->setLazyRows({[this] { return frmObjective.createdUbound(); },
                                [this] { return nextRowTop(); }, [this] { buildNextRow(); }});
    // Builds rows in order until row upTo exists: with rows made up to 3, asking for 5 builds 4
    // and then 5.
    const auto makeRowsUpTo = [this](int upTo) {
        while (frmObjective.createdUbound() < upTo) {
            buildNextRow();
        }
    };
    forEachRowArray([&](auto& array) { array.setMaker(makeRowsUpTo); });

    // A mouse move over the background moves focus to it (picBackground_MouseMove).
    connect(picBackground, &ui::PictureBox::MouseMove, this, &FrmCmpgn1::picBackground_MouseMove);
    connect(picLastCampNum, &ui::PictureBox::Click, this, &FrmCmpgn1::picLastCampNum_Click);
    connect(picMain, &ui::PictureBox::Click, this, &FrmCmpgn1::picMain_Click);
}

void FrmCmpgn1::Form_Load() {
    // The background picture is read from the shell folder on each load.
    picBackground->setPicture(model().gScenShellDir + "Ce\\CE_Setup_background.bmp");
    for (ui::PictureButton* button : {picObjLstDown, picObjLstUp, picLastCampNum, picMain}) {
        button->showFirstFace();
    }
    // Element 0, the template's Next button, shows its first face like the others.
    picNext[0]->showFirstFace();
    for (QWidget* control :
         std::initializer_list<QWidget*>{picObjLstDown, picObjLstUp, picLastCampNum, lblMissionName,
                                         lblScenarioName, Line3, Line4, lblCampName}) {
        ui::adopt(*control, *picBackground);
    }
    // Every other control above was moved onto the background; Main alone is raised so the
    // background does not cover it.
    picMain->raise();  // stays on the window itself, above the background
}

// The plan for entry 1 is made inside guard before anything changes; only a plan that passed
// starts the list's first entry, builds the rows and shows the window.
bool FrmCmpgn1::openFirstEntry() {
    FrmCmpgn& list = forms().get<FrmCmpgn>();
    std::optional<EntryPlan> plan;
    if (!guard(
            [&] { plan = planEntryMove(model(), 1, 0, list.startMap(), list.startScenario()); })) {
        // A failed plan unloads this window and leaves the list window as it was.
        forms().unload(*this);
        return false;
    }
    list.sStartFirstEntry();
    sReloadEntryForm(std::move(*plan));
    show();
    activateWindow();
    return true;
}

// Drops every row of the shown entry: Next buttons 1 and up are removed one by one, the other
// arrays unload all, and the route lookup is cleared until the next build sets it.
void FrmCmpgn1::unloadRows() {
    for (std::size_t i = 1; i < picNext.size(); ++i) {
        if (picNext[i]) {
            picNext[i]->hide();
            // The button lives until the event loop deletes it; disconnecting first stops it
            // reaching picNext_Click for a row that is gone.
            QObject::disconnect(picNext[i], nullptr, this, nullptr);
            picNext[i]->deleteLater();
        }
    }
    picNext.keep(1);
    forEachRowArray([](auto& array) { array.unloadAll(); });
    routes_.reset();
}

void FrmCmpgn1::sReloadEntryForm(EntryPlan plan) {
    unloadRows();
    build_ = std::move(plan);
    // enterEntry gives the rows to show; sLoadCampData keeps them and rebuilds the route lookup
    // from the plan.
    sLoadCampData(enterEntry(model(), build_));
    const CampaignEntry& entry = model().gCampEntry;
    captions_.clear();
    // One caption per objective row; buildNextRow takes caption r - 1 for row r.
    for (OutcomeRowText& text : outcomeRowTexts(entry.gCurScenName, build_.Objectives)) {
        captions_.push_back(std::move(text.Caption));
    }
    // The rows in view are made now, the others as they come into view or are asked for.
    const int rows = build_.Objectives.lastRow();
    // Room for every row of the entry is reserved, though only those in view are made below.
    forEachRowArray([rows](auto& array) { array.reserveUpTo(rows); });
    objectiveRows->laidOut();
    objectiveRows->buildRowsInView();
    lblMissionName->setCaption(entry.gCurMapName);
    lblScenarioName->setCaption(entry.gCurScenName);
    lblCampName->setCaption(model().gCampaign.gCampaignName);
    // The rows whose stored route the lists no longer offer show the first listed one instead.
    const std::vector<StoredScenario> gone = unlistedScenarios(*routes_, shown_);
    // For the first entry the window is still hidden, as openFirstEntry shows it only after this
    // returns; the messages need it showing beneath them.
    if ((build_.Objectives.TooMany || !gone.empty()) && !isVisible()) {
        // What the build tells comes over the entry it concerns: the first entry shows first.
        show();
        activateWindow();
    }
    if (build_.Objectives.TooMany) {
        messages().ok(gStrTooManyObjectives);
    }
    if (!gone.empty()) {
        messages().ok(goneScenariosMessage(kRouteScenariosGoneLead, gone, kRouteScenariosGoneTail));
    }
}

// The first row stands at kRows.firstTop, each later one a step below the last row made, so rows
// built in order stand at firstTop, firstTop + step, firstTop + 2 step.
int FrmCmpgn1::nextRowTop() const {
    const int built = frmObjective.createdUbound();
    return built == 0 ? kRows.firstTop : twips::top(frmObjective[built]) + kRows.step;
}

// Row r is the one after the last made; its frame and controls are made first, then filled from
// shown_ and the model.
void FrmCmpgn1::buildNextRow() {
    const int r = frmObjective.createdUbound() + 1;
    sDrawObjFrame(r, captions_.at(static_cast<std::size_t>(r - 1)), nextRowTop());
    sLoadCampData(r);
}

void FrmCmpgn1::sDrawObjFrame(int num, const std::string& info, int top) {
    const Model& m = model();
    ObjectiveFrame& frame = frmObjective.load(num);
    ui::adopt(frame, *picBackground);
    twips::move(frame, kFrameTemplate.left, top);

    // Never moved out of the hidden template frame, so it is never seen, yet its text is read and
    // saved.
    txtMediaFile.load(num);  // stays in the hidden template frame
    ui::Combo& map = cmbMapList.load(num);
    ui::Combo& scen = cmbScenList.load(num);
    auto* next = new ui::PictureButton(&frame, m, design::picNext);
    twips::move(*next, 6000, 520);
    next->showFirstFace();
    connect(next, &ui::PictureBox::Click, this, [this, num] { picNext_Click(num); });
    // Rows are built in order, so the button added here lands at index num.
    picNext.add(next);  // rows are made in order: this is element num
    ui::PictureBox& enable = picEnable.load(num);
    ui::adopt(enable, *picBackground);
    ui::Combo& priority = cmbPriority.load(num);
    QWidget& line1 = Line1.load(num);
    QWidget& line2 = Line2.load(num);
    for (QWidget* w : std::initializer_list<QWidget*>{&map, &scen, &line1, &line2}) {
        ui::adopt(*w, frame);
    }
    // The toggle and priority list follow their frame's top, kEnableBelowFrame lower.
    twips::move(enable, kEnableLeft, top + kEnableBelowFrame);
    ui::adopt(priority, *picBackground);
    twips::move(priority, kPriorityLeft, top + kEnableBelowFrame);

    // What lies in the frame is shown with it; the frame, the toggle and the priority list only
    // while the frame is in view.
    for (QWidget* w : std::initializer_list<QWidget*>{&map, &scen, next, &line1, &line2}) {
        w->show();
    }
    // The paging decides whether a row made at this top lies on the page shown.
    const bool inView = objectiveRows->showsNew(top);
    for (QWidget* w : std::initializer_list<QWidget*>{&frame, &enable, &priority}) {
        w->setVisible(inView);
    }
    // Rows 1 and 2 are always in use: their toggle never changes.
    ui::setEnabled(enable, num > 2);
    frame.setCaption(info);
}

// Lists the selected map's scenarios from the plan's scan, the first one selected when there is
// any.
void FrmCmpgn1::sGetScenarios(int num) {
    ui::Combo& list = cmbScenList[num];
    list.setItems(routeScenarios(build_.Scan, cmbMapList[num].text()));
    if (list.listCount() > 0) {
        list.showIndex(0);
    }
}

// The scenario list and Next act only when the row is enabled and its map is not an end choice.
void FrmCmpgn1::enableRoute(int row, bool enabled) {
    const bool toEntry = enabled && !isEndChoice(cmbMapList[row].text());
    ui::setEnabled(cmbScenList[row], toEntry);
    ui::setEnabled(*picNext[static_cast<std::size_t>(row)], toEntry);
}

// An end choice leaves the scenario list empty; the route's controls then follow the row's stored
// enable state.
void FrmCmpgn1::cmbMapList_Click(int Index) {
    cmbScenList[Index].clearItems();
    if (!isEndChoice(cmbMapList[Index].text())) {
        sGetScenarios(Index);
    }
    const int e = model().gCampEntry.gCurEntry;
    enableRoute(Index, model().gCampRows.get(e, Index).Enabled);
}

void FrmCmpgn1::sLoadCampData(std::vector<ShownRow> shown) {
    shown_ = std::move(shown);
    routes_.emplace(build_.MapItems, build_.Scan);
}

// Fills row i from shown_[i - 1] and the model; the priority list shows gRowPrioTab[i] - 1, so
// priority 1 is item 0.
void FrmCmpgn1::sLoadCampData(int i) {
    const Model& m = model();
    const ShownRow& row = shown_.at(static_cast<std::size_t>(i - 1));
    const bool enabled = m.gCampRows.get(m.gCampEntry.gCurEntry, i).Enabled;
    picEnable[i].setPicture(m.gEntitiesArtDir + (enabled ? "open.bmp" : "lock.bmp"));
    cmbPriority[i].setItems(priorityItems(static_cast<int>(shown_.size())));
    cmbPriority[i].showIndex(m.gCampEntry.gRowPrioTab[static_cast<std::size_t>(i)] - 1);
    // The lookup gives the map item and, when the stored scenario is listed, its item; otherwise
    // the scenario list is left as it is.
    const RouteChoice choice = routes_->choice(row.NextMap, row.NextScen);
    cmbMapList[i].setItems(build_.MapItems);
    cmbMapList[i].showIndex(static_cast<int>(choice.MapItem));
    if (choice.ScenItem) {
        cmbScenList[i].setItems(choice.Scenarios);
        cmbScenList[i].showIndex(static_cast<int>(*choice.ScenItem));
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{&txtMediaFile[i], &cmbMapList[i], &cmbPriority[i]}) {
        ui::setEnabled(*w, enabled);
    }
    enableRoute(i, enabled);
    // The media text goes in last, after the enable state is set.
    txtMediaFile[i].setText1252(row.Media);
}

// Collects one row per objective row, 1 to lastRow, then writes them into gCampRows for the
// current entry.
void FrmCmpgn1::sSaveEntries() {
    const CampaignEntry& entry = model().gCampEntry;
    std::vector<ShownRow> shown;
    const int rows = lastRow();
    for (int i = 1; i <= rows; ++i) {
        if (frmObjective.created(i)) {
            // The list index is 0-based, the priority 1-based.
            shown.push_back({cmbPriority[i].listIndex() + 1,
                             txtMediaFile[i].text1252().value_or(std::string()),
                             cmbMapList[i].text(), cmbScenList[i].text()});
            continue;
        }
        // A row never made shows what it was built with, as its lists would show it.
        const ShownRow& row = shown_.at(static_cast<std::size_t>(i - 1));
        const RouteChoice choice = routes_->choice(row.NextMap, row.NextScen);
        shown.push_back({entry.gRowPrioTab[static_cast<std::size_t>(i)], row.Media,
                         build_.MapItems[choice.MapItem],
                         choice.ScenItem ? choice.Scenarios[*choice.ScenItem] : std::string()});
    }
    vh::sSaveEntries(model().gCampRows, entry.gCurEntry, shown);
}

// swapPriority refuses or changes the priorities of the entry; after a change other rows'
// priorities may move too, so every made list shows its value again.
void FrmCmpgn1::cmbPriority_Click(int Index) {
    CampaignEntry& entry = model().gCampEntry;
    const int rows = lastRow();
    if (!swapPriority(entry, rows, Index, cmbPriority[Index].listIndex() + 1)) {
        return;
    }
    for (int j = 1; j <= rows; ++j) {
        if (cmbPriority.created(j)) {  // a row made later shows its priority then
            cmbPriority[j].showIndex(entry.gRowPrioTab[static_cast<std::size_t>(j)] - 1);
        }
    }
}

// Flips the row's Enabled in the model at once, then the picture and controls follow it.
void FrmCmpgn1::picEnable_Click(int Index) {
    Model& m = model();
    CampaignRow& row = m.gCampRows.row(m.gCampEntry.gCurEntry, Index);
    row.Enabled = !row.Enabled;
    picEnable[Index].setPicture(m.gEntitiesArtDir + (row.Enabled ? "open.bmp" : "lock.bmp"));
    for (QWidget* w : std::initializer_list<QWidget*>{&txtMediaFile[Index], &cmbMapList[Index],
                                                      &cmbPriority[Index]}) {
        ui::setEnabled(*w, row.Enabled);
    }
    enableRoute(Index, row.Enabled);
}

// A mouse move over the background gives it the focus.
void FrmCmpgn1::picBackground_MouseMove() {
    activeControl().setFocusTo(picBackground);
}

// --- Navigation

void FrmCmpgn1::moveToEntry(int entry, int prev, std::string map, std::string scen) {
    // The target's plan is made first, then the current rows are saved, then the target entry is
    // built from the plan.
    EntryPlan plan = planEntryMove(model(), entry, prev, std::move(map), std::move(scen));
    sSaveEntries();
    sReloadEntryForm(std::move(plan));
}

// Follows the row's stored NextEntry, carrying the map and scenario its lists show now.
void FrmCmpgn1::picNext_Click(int Index) {
    const CampaignEntry& entry = model().gCampEntry;
    const int target = model().gCampRows.get(entry.gCurEntry, Index).NextEntry;
    moveToEntry(target, entry.gCurEntry, cmbMapList[Index].text(), cmbScenList[Index].text());
}

// Back to the previous entry: none (0) closes the screen, the current entry itself is refused with
// a message, and any other goes to that entry with its first row's parent, map and scenario.
void FrmCmpgn1::picLastCampNum_Click() {
    const Model& m = model();
    const int prev = m.gCampEntry.gPrevEntry;
    if (prev == 0) {
        closeScreen();
        return;
    }
    if (prev == m.gCampEntry.gCurEntry) {
        messages().ok(kBackToItself);
        return;
    }
    checkEntryNumber(prev);
    const CampaignRow& first = m.gCampRows.get(prev, 1);
    moveToEntry(prev, first.Parent, first.Map, first.Scen);
}

void FrmCmpgn1::picMain_Click() {
    closeScreen();
}

// The rows are saved before the list window is told, and the list is told only if loaded; then
// this window unloads.
void FrmCmpgn1::closeScreen() {
    sSaveEntries();
    if (FrmCmpgn* list = forms().ifLoaded<FrmCmpgn>()) {
        list->entryScreenClosed();
    }
    forms().unload(*this);
}

// The window's close box closes the screen like Main.
void FrmCmpgn1::closeBox() {
    closeScreen();
}

}  // namespace vh
