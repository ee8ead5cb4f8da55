/*
 * Drives the scenario's character screen: rows of character slots (each a type list, a name list
 * and a lock), a detail panel for the one open row, a strip of character thumbnails, and the map's
 * cell groups with three start radios each. Every value shown lives in model(). The handlers write
 * to the slot of openRow() and do nothing while every row is locked, and sLoadArray paints the
 * panel from a slot. The controls are made when the screen is first shown; what is asked before
 * then is queued by showWhenMade and replayed in order by makeControls. Rows and thumbnails are
 * control arrays with a hidden template at index 0, and asking for an index builds every row up to
 * it.
 */
#include "entities/frm_entities.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "data/catalogue.h"
#include "data/errors.h"
#include "data/fsys.h"
#include "data/ui_texts.h"
#include "scenario/frm_kmv.h"
#include "ui/button_designs.h"
#include "ui/combo.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "ui/name_rows.h"
#include "ui/paged_row_list.h"
#include "ui/picture_box.h"
#include "ui/picture_button.h"
#include "ui/scroll_bar.h"
#include "ui/twips.h"
#include "ui/widget_text.h"
#include "ui/window_registry.h"

namespace vh {
namespace {

namespace designs = ui::buttons::frmEntities;

// Item indices of a row's type list: buildCharRow adds Suspect, Hostage and None in this order.
constexpr int kTypeSuspect = 0;
constexpr int kTypeHostage = 1;
constexpr int kTypeNone = 2;

// Bounds of the health bar. healthValue clamps every stored health into them, so a health of "5"
// shows as 21.
constexpr int kHealthLow = 21;
constexpr int kHealthHigh = 100;
constexpr int kHealthLargeChange = 10;

// A row whose type list stands lower than this is out of view when the rows are created.
constexpr int kRowsShownDownTo = 7785;

// Text colours: the usual grey text, red headings, dark red for the character's name, and dimmer
// grey for the behavior captions.
const QColor kText(192, 192, 192);
const QColor kRed(255, 0, 0);
const QColor kDarkRed(192, 0, 0);
const QColor kGrey(128, 128, 128);

// The text the thumbnail key drops: "_UI_S.bmp".
constexpr std::size_t kThumbSuffix = 9;

// Every label of the screen is made here: placed by its box in twips, with the window's design
// font, the given colour and alignment.
ui::Label* newLabel(QWidget* parent, const twips::Box& box, const QColor& colour,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = new ui::Label(parent);
    twips::place(*label, box);
    label->setFont(ui::designFont(8.25, true));
    ui::setForeColor(*label, colour);
    label->setAlignment(align);
    return label;
}

ui::Image* newImage(QWidget* parent, const twips::Box& box) {
    auto* image = new ui::Image(parent);
    twips::place(*image, box);
    return image;
}

// Lists share the labels' font and take the common list colours.
ui::Combo* newList(QWidget* parent, const twips::Box& box) {
    auto* list = new ui::Combo(parent);
    twips::place(*list, box);
    list->setDesignFont(ui::designFont(8.25, true));
    ui::listColours(*list);
    return list;
}

// Turns a character class into a type index, or -1 for a class of neither side, which no type item
// shows.
int sideType(std::string_view cls) {
    return isSuspectClass(cls) ? kTypeSuspect : isHostageClass(cls) ? kTypeHostage : -1;
}

// The health as a bar value: digits only (any length), clamped to the bar's bounds.
std::optional<int> healthValue(std::string_view health) {
    // Examples: "" and "4a" give no value; "0042" gives 42; "7" gives 21 after the clamp; "0000"
    // leaves no digits, so the value is 0, clamped to 21.
    if (health.empty() ||
        !std::all_of(health.begin(), health.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const std::size_t first = health.find_first_not_of('0');
    const std::string_view digits =
        first == std::string_view::npos ? std::string_view() : health.substr(first);
    // Four or more significant digits is above 100 in any case. Returning here keeps the sum below
    // from overflowing on a long string such as "99999999999".
    if (digits.size() > 3) {
        return kHealthHigh;
    }
    int value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return std::clamp(value, kHealthLow, kHealthHigh);
}

}  // namespace

// No child control is made here. They are made through controls_.make() when the screen is first
// shown (see setVisible).
FrmEntities::FrmEntities(ui::WindowRegistry& forms) : Form(forms) {
    setWindowTitle(ui::toQString(ui::kProgramTitle));
    twips::fixWindowSize(*this, 12015, 9015);
    setFont(ui::designFont(8.25, true));
}

// The background box comes first, because the later steps and the replayed shows adopt controls
// into it. The queue runs last, since every queued show uses controls made above.
void FrmEntities::makeControls() {
    picEntBack = new ui::PictureBox(this);
    ui::designBackground(*picEntBack, {0, -15, 12000, 9000});
    setBackground(*picEntBack);
    connect(picEntBack, &ui::PictureBox::MouseMove, this, &FrmEntities::picEntBack_MouseMove);

    designRows();
    designPanel();
    designStripAndCells();

    picFrmMissions = new ui::PictureButton(this, model(), designs::picFrmMissions);
    connect(picFrmMissions, &ui::PictureBox::Click, this, &FrmEntities::picFrmMissions_Click);

    // Then what the screen was asked to show meanwhile, in the order it was asked.
    std::vector<PendingShow> pending = std::move(pendingShows_);
    pendingShows_.clear();
    for (const PendingShow& show : pending) {
        show.show();
    }
}

// Runs the show at once when the controls exist; otherwise queues it under its step. Only a repeat
// of the last queued step is merged: Load, Load keeps the second Load only, while Load, CharRows,
// Load keeps all three.
void FrmEntities::showWhenMade(Step step, std::function<void()> show) {
    if (controls_.made()) {
        show();
        return;
    }
    // A step asked again straight after itself shows what its last time shows.
    if (!pendingShows_.empty() && pendingShows_.back().step == step) {
        pendingShows_.back().show = std::move(show);
        return;
    }
    pendingShows_.push_back({step, std::move(show)});
}

// Each row's type, name and lock are arrays whose index 0 is a hidden template. Every row made
// later gets click handlers bound to its own index r.
void FrmEntities::designRows() {
    auto* typeTemplate = newList(this, {345, 780, 1200, 315});
    auto* nameTemplate = newList(this, {1590, 780, 1860, 315});
    auto* lockTemplate = newImage(this, {3465, 795, 195, 195});
    for (QWidget* templ :
         std::initializer_list<QWidget*>{typeTemplate, nameTemplate, lockTemplate}) {
        templ->hide();
    }
    cmbCharType.setTemplate(typeTemplate);
    cmbCharName.setTemplate(nameTemplate);
    picLock.setTemplate(lockTemplate);
    cmbCharType.setOnLoad([this](ui::Combo& list, int r) {
        connect(&list, &ui::Combo::Click, this, [this, r] { cmbchartype_Click(r); });
    });
    cmbCharName.setOnLoad([this](ui::Combo& list, int r) {
        connect(&list, &ui::Combo::Click, this, [this, r] { cmbCharName_Click(r); });
    });
    picLock.setOnLoad([this](ui::Image& lock, int r) {
        connect(&lock, &ui::Image::Click, this, [this, r] { picLock_Click(r); });
    });

    picCmbUp = new ui::PictureButton(this, model(), designs::picCmbUp);
    picCmbDown = new ui::PictureButton(this, model(), designs::picCmbDown);
    // The row list pages the rows with the up and down arrows. Its count is the type list's
    // ubound, so the three arrays must keep the same number of rows.
    charRows = new ui::PagedRowList(
        *this, ui::pagedLists::kCharacterRows, [this] { return cmbCharType.ubound(); },
        [this](int i) {
            return ui::RowGroup{&cmbCharType[i], {&cmbCharName[i], &picLock[i]}};
        });
    charRows->attachArrows(*picCmbUp, *picCmbDown);
    // One maker shared by the three arrays: asking for row r of any of them builds whole rows
    // through buildCharRow up to r, so a type list never exists without its name list and lock.
    const auto makeCharRows = ui::makerUpTo(cmbCharType, [this] { buildCharRow(); });
    cmbCharType.setMaker(makeCharRows);
    cmbCharName.setMaker(makeCharRows);
    picLock.setMaker(makeCharRows);
}

void FrmEntities::designPanel() {
    // Range 21 to 100, with a large step of 10; the bar starts at the low end until a slot is
    // shown.
    VScroll1 = new ui::ScrollBar(this, kHealthLow, kHealthHigh, kHealthLargeChange);
    twips::place(*VScroll1, {3975, 870, 135, 3105});
    VScroll1->showValue(kHealthLow);
    connect(VScroll1, &ui::ScrollBar::Change, this, &FrmEntities::VScroll1_Change);
    lblHealthStr = newLabel(this, {3825, 4020, 930, 225}, kRed);
    lblHealth = newLabel(this, {4028, 4275, 525, 255}, kText, Qt::AlignHCenter | Qt::AlignTop);
    picCharBig = newImage(this, {4635, 855, 2370, 3675});
    lblSelCharType = newLabel(this, {3810, 4590, 1065, 240}, kText);
    lblName = newLabel(this, {4590, 4545, 2565, 225}, kDarkRed, Qt::AlignHCenter | Qt::AlignTop);

    lblCharObj3 = newLabel(this, {5010, 4815, 1005, 225}, kText);
    picBtn3 = newImage(this, {6000, 4830, 150, 105});
    lblCharObj1 = newLabel(this, {4320, 5085, 1005, 225}, kText);
    picBtn1 = newImage(this, {5340, 5085, 120, 90});
    lblCharObj2 = newLabel(this, {5475, 5085, 990, 195}, kText);
    picBtn2 = newImage(this, {6465, 5070, 150, 105});
    connect(picBtn1, &ui::Image::Click, this, &FrmEntities::picBtn1_Click);
    connect(picBtn2, &ui::Image::Click, this, &FrmEntities::picBtn2_Click);
    connect(picBtn3, &ui::Image::Click, this, &FrmEntities::picBtn3_Click);

    lblPriGun = newLabel(this, {3810, 5415, 750, 225}, kText);
    cmbGuns = newList(this, {4890, 5355, 2280, 315});
    lblPriAmmo = newLabel(this, {3810, 5760, 1515, 240}, kText);
    cmbPriAmmo = newList(this, {5310, 5715, 885, 315});
    lblSecGun = newLabel(this, {3810, 6075, 1515, 240}, kText);
    cmbSecGuns = newList(this, {4905, 6015, 2280, 315});
    lblSecAmmo = newLabel(this, {3810, 6405, 1500, 225}, kText);
    cmbSecAmmo = newList(this, {5310, 6345, 885, 315});
    connect(cmbGuns, &ui::Combo::Click, this, &FrmEntities::cmbGuns_Click);
    connect(cmbPriAmmo, &ui::Combo::Click, this, &FrmEntities::cmbPriAmmo_Click);
    connect(cmbSecGuns, &ui::Combo::Click, this, &FrmEntities::cmbSecGuns_Click);
    connect(cmbSecAmmo, &ui::Combo::Click, this, &FrmEntities::cmbSecAmmo_Click);

    lblCS = newLabel(this, {3810, 6690, 1545, 255}, kText);
    picCS = newImage(this, {5325, 6720, 135, 135});
    lblDraw = newLabel(this, {3810, 6900, 1545, 255}, kText);
    picDraw = newImage(this, {5325, 6945, 135, 135});
    lblBehavior = newLabel(this, {3810, 7155, 2040, 225}, kText);
    lblFlee = newLabel(this, {4380, 7395, 1545, 255}, kGrey);
    picFlee = newImage(this, {6105, 7410, 135, 135});
    lblStay = newLabel(this, {4380, 7608, 1545, 255}, kGrey);
    picStay = newImage(this, {6105, 7629, 135, 135});
    lblGuard = newLabel(this, {4380, 7821, 1545, 255}, kGrey);
    picGuard = newImage(this, {6105, 7848, 135, 135});
    lblWander = newLabel(this, {4380, 8034, 1545, 255}, kGrey);
    picWander = newImage(this, {6105, 8067, 135, 135});
    lblHunt = newLabel(this, {4380, 8247, 1545, 255}, kGrey);
    picHunt = newImage(this, {6105, 8286, 135, 135});
    lblAttack = newLabel(this, {4380, 8460, 1545, 255}, kGrey);
    picAttack = newImage(this, {6105, 8505, 135, 135});
    connect(picCS, &ui::Image::Click, this, &FrmEntities::picCS_Click);
    connect(picDraw, &ui::Image::Click, this, &FrmEntities::picDraw_Click);
    connect(picFlee, &ui::Image::Click, this, &FrmEntities::picFlee_Click);
    connect(picStay, &ui::Image::Click, this, &FrmEntities::picStay_Click);
    connect(picGuard, &ui::Image::Click, this, &FrmEntities::picGuard_Click);
    connect(picWander, &ui::Image::Click, this, &FrmEntities::picWander_Click);
    connect(picHunt, &ui::Image::Click, this, &FrmEntities::picHunt_Click);
    connect(picAttack, &ui::Image::Click, this, &FrmEntities::picAttack_Click);
    // The toggles' captions are fixed texts; the panel sets them again when it shows a slot.
    lblCS->setCaption("Immune To CS");
    lblGuard->setCaption(gStrGuard);
    lblStay->setCaption(gStrStay);
    lblWander->setCaption(gStrWander);
    lblFlee->setCaption(gStrFlee);
    lblHunt->setCaption(gStrHunt);
    lblAttack->setCaption(gStrAttack);
    lblDraw->setCaption(gStrNoDrawGun);
}

void FrmEntities::designStripAndCells() {
    // Thumbnails raise mouse moves so that hovering one fills the type and name captions and its
    // tool tip (picCharSmall_MouseMove).
    auto* thumbTemplate = newImage(this, {7230, -285, 780, 1230});
    thumbTemplate->hide();
    picCharSmall.setTemplate(thumbTemplate);
    picCharSmall.setOnLoad([this](ui::Image& thumb, int i) {
        thumb.setRaisesMouseMove(true);
        connect(&thumb, &ui::Image::Click, this, [this, i] { picCharSmall_Click(i); });
        connect(&thumb, &ui::Image::MouseMove, this, [this, i] { picCharSmall_MouseMove(i); });
    });
    picCharsUp = new ui::PictureButton(this, model(), designs::picCharsUp);
    picCharsDown = new ui::PictureButton(this, model(), designs::picCharsDown);
    // The strip's pictures page like the character rows, each thumbnail a row of its own.
    charPictures = new ui::PagedRowList(
        *this, ui::pagedLists::kCharacterPictures, [this] { return picCharSmall.ubound(); },
        [this](int i) { return ui::RowGroup{&picCharSmall[i]}; });
    charPictures->attachArrows(*picCharsUp, *picCharsDown);
    // The strip holds a thumbnail per file of the characters folder, hundreds of them: each is
    // made when it comes into view, or when it is asked for.
    picCharSmall.setMaker(ui::makerUpTo(picCharSmall, [this] { buildThumb(); }));
    charPictures->setLazyRows(ui::lazyRows(picCharSmall, [this] { buildThumb(); }));
    lblPicType = newLabel(this, {7080, 345, 1335, 255}, kText);
    lblPicName = newLabel(this, {6675, 570, 2100, 255}, kText);
    lblPicType->hide();
    lblPicName->hide();

    // Column headings over the cell rows: the group name, then the VNR and TER radios.
    Label1 = newLabel(this, {8505, 1080, 1005, 225}, kRed);
    Label2 = newLabel(this, {10725, 1095, 450, 225}, kRed);
    Label3 = newLabel(this, {11175, 1095, 450, 225}, kRed);
    Label1->setCaption("Character");
    Label2->setCaption("VNR");
    Label3->setCaption("TER");

    auto* cellTemplate = newLabel(this, {8940, 825, 1965, 465}, kText, Qt::AlignCenter);
    cellTemplate->setWordWrap(true);
    ui::setBackColor(*cellTemplate, QColor(64, 0, 0));
    lblCell.setTemplate(cellTemplate);
    auto* cellRadio = newImage(this, {8625, 915, 135, 135});
    auto* vornRadio = newImage(this, {10920, 930, 135, 135});
    auto* e2Radio = newImage(this, {11235, 915, 135, 135});
    for (QWidget* templ :
         std::initializer_list<QWidget*>{cellTemplate, cellRadio, vornRadio, e2Radio}) {
        templ->hide();
    }
    picCell.setTemplate(cellRadio);
    picVornCell.setTemplate(vornRadio);
    picE2Cell.setTemplate(e2Radio);
    picCell.setOnLoad([this](ui::Image& radio, int g) {
        connect(&radio, &ui::Image::Click, this, [this, g] { picCell_Click(g); });
    });
    picVornCell.setOnLoad([this](ui::Image& radio, int g) {
        connect(&radio, &ui::Image::Click, this, [this, g] { picVornCell_Click(g); });
    });
    picE2Cell.setOnLoad([this](ui::Image& radio, int g) {
        connect(&radio, &ui::Image::Click, this, [this, g] { picE2Cell_Click(g); });
    });
    picCellUp = new ui::PictureButton(this, model(), designs::picCellUp);
    picCellDown = new ui::PictureButton(this, model(), designs::picCellDown);
    cellRows = new ui::PagedRowList(
        *this, ui::pagedLists::kCellGroups, [this] { return lblCell.ubound(); },
        [this](int i) {
            // The fourth value is a fifth of the label's height, the same offset layCellRow puts
            // above a row's radios, so paged and laid-out radios stand at the same height.
            return ui::RowGroup{&lblCell[i],
                                {},
                                {&picCell[i], &picVornCell[i], &picE2Cell[i]},
                                twips::height(lblCell[i]) / 5};
        });
    cellRows->attachArrows(*picCellUp, *picCellDown);
    // A map has up to hundreds of cell groups: each row is made when it comes into view, or
    // when one of its controls is asked for.
    const auto makeCellRows = ui::makerUpTo(lblCell, [this] { buildCellRow(); });
    lblCell.setMaker(makeCellRows);
    picCell.setMaker(makeCellRows);
    picVornCell.setMaker(makeCellRows);
    picE2Cell.setMaker(makeCellRows);
    cellRows->setLazyRows(ui::lazyRows(lblCell, [this] { buildCellRow(); }));

    picAll = new ui::PictureButton(this, model(), designs::picAll);
    picNone = new ui::PictureButton(this, model(), designs::picNone);
    connect(picAll, &ui::PictureBox::Click, this, &FrmEntities::picAll_Click);
    connect(picNone, &ui::PictureBox::Click, this, &FrmEntities::picNone_Click);
}

// --- Load -------------------------------------------------------------------------------------

void FrmEntities::Form_Load() {
    // The model's tables are indexed from 1. showLoad puts entry k of each ammunition table into
    // item k - 1 of its list.
    Model& m = model();
    // Ammunition lists "5" to "100"; both show "100".
    m.gPriAmmoList.clear();
    m.gSecAmmoList.clear();
    for (std::size_t k = 1; k <= kAmmoSteps; ++k) {
        const std::string value = std::to_string(5 * k);
        m.gPriAmmoList.add(value);
        m.gSecAmmoList.add(value);
    }
    // Each flag is true only when the gun descriptions differ from those last taken. The closure
    // then carries a copy of the new items, and nullopt tells showLoad to leave a list's items as
    // they are.
    const bool priGunsChanged = takeGunItems(m.gPriGuns, priGunItems_);
    const bool secGunsChanged = takeGunItems(m.gSecGuns, secGunItems_);
    showWhenMade(Step::Load,
                 [this, pri = priGunsChanged ? std::optional(priGunItems_) : std::nullopt,
                  sec = secGunsChanged ? std::optional(secGunItems_) : std::nullopt] {
                     showLoad(pri, sec);
                 });

    // The picture strip is listed when the screen is first shown: the screen is loaded hidden.
    stripListed_ = false;
}

void FrmEntities::showLoad(const std::optional<std::vector<std::string>>& priGuns,
                           const std::optional<std::vector<std::string>>& secGuns) {
    // The fixed controls of the screen join the background box. The row arrays' templates follow,
    // so rows built from them are placed on the same container.
    ui::sAdoptControls(
        *picEntBack, {},
        {picFrmMissions, lblPicType,  lblPicName,  lblHealth,  lblHealthStr, Label1,
         Label2,         Label3,      lblPriGun,   lblPriAmmo, lblSecGun,    lblSecAmmo,
         lblBehavior,    picCellDown, picCellUp,   picCS,      picDraw,      picFlee,
         picStay,        picGuard,    picWander,   picHunt,    picAttack,    picCharsUp,
         picCharsDown,   VScroll1,    lblCharObj3, picBtn3,    cmbPriAmmo,   cmbSecAmmo,
         cmbSecGuns,     picCmbDown,  picCmbUp,    picAll,     picNone});
    // The cell rows' templates: the rows built later take their container.
    ui::sAdoptControls(
        *picEntBack, {},
        {&lblCell[0], &picCell[0], &picVornCell[0], &picE2Cell[0], &picCharSmall[0]});
    lblPriGun->setCaption(gStrPriGun);
    lblPriAmmo->setCaption(gStrPriAmmo);
    lblSecGun->setCaption(gStrSecGun);
    lblSecAmmo->setCaption(gStrSecAmmo);
    lblBehavior->setCaption(gStrStartBehavior);

    for (ui::PictureButton* button : {picFrmMissions, picAll, picNone, picCharsDown, picCellDown,
                                      picCmbDown, picCharsUp, picCellUp, picCmbUp}) {
        button->showFirstFace();
    }
    lblHealthStr->setCaption(gStrHealth);

    // The ammunition lists that Form_Load put in the model.
    const Model& m = model();
    cmbPriAmmo->clearItems();
    cmbSecAmmo->clearItems();
    for (std::size_t k = 1; k <= kAmmoSteps; ++k) {
        cmbPriAmmo->addItem(m.gPriAmmoList[k]);
        cmbSecAmmo->addItem(m.gSecAmmoList[k]);
    }
    // Item kAmmoSteps - 1 is the last one, holding the highest ammunition value.
    cmbPriAmmo->showIndex(static_cast<int>(kAmmoSteps) - 1);
    cmbSecAmmo->showIndex(static_cast<int>(kAmmoSteps) - 1);
    // Without new items the lists keep what they hold; refilling a list of hundreds of guns is
    // done only when the guns changed.
    if (priGuns) {
        cmbGuns->setItems(*priGuns);
    }
    if (secGuns) {
        cmbSecGuns->setItems(*secGuns);
    }
}

// Runs once per load, from setVisible, while stripListed_ is false.
void FrmEntities::listStrip() {
    // A thumbnail per file of the characters folder, in listing order; those in view are made
    // now, the others when they come into view.
    Model& m = model();
    stripListed_ = true;
    picCharSmall.unloadAll();
    m.gThumbFiles.clear();
    try {
        for (std::string& name : fsys::list(m.gCharsDir, "*_S.bmp", fsys::Entries::Files)) {
            m.gThumbFiles.add(std::move(name));
        }
    } catch (const CoreError&) {
        m.gThumbFiles.clear();  // no characters folder: an empty strip
    }
    // Thumbnail i shows file i of gThumbFiles; both count from 1, since index 0 is the template.
    picCharSmall.reserveUpTo(static_cast<int>(m.gThumbFiles.count()));
    charPictures->laidOut();
    charPictures->buildRowsInView();
}

void FrmEntities::buildThumb() {
    const Model& m = model();
    // Builds the next thumbnail after the last one made. The first one stands under the hidden
    // template at index 0, and each later one under the thumbnail before it.
    const int index = picCharSmall.createdUbound() + 1;
    const ui::Image& previous = picCharSmall[index - 1];
    ui::Image& thumb = picCharSmall.load(index);
    // A file that cannot be read keeps its place in the strip, without a picture.
    thumb.setPictureWhenShown(m.gCharsDir + m.gThumbFiles[static_cast<std::size_t>(index)]);
    twips::move(thumb, twips::left(previous), twips::bottom(previous));
    // A thumbnail is visible only when its top falls inside the page the strip now shows.
    thumb.setVisible(charPictures->showsNew(twips::top(thumb)));
}

void FrmEntities::sCreateCharRows() {
    // The background and the adoption of row 1's controls are queued, since those controls may not
    // exist yet; a repeated call before the first show keeps one such step.
    Model& m = model();
    showWhenMade(
        Step::CharRows, [this, background = m.gEntitiesArtDir + "Scn_ENTITIES_background.bmp"] {
            // The screen is loaded hidden: its background is decoded when it is first
            // shown.
            picEntBack->setPictureWhenShown(background);
            ui::sAdoptControls(
                *picEntBack, {},
                {&cmbCharType[0], &cmbCharName[0], lblSelCharType, lblCharObj1, lblCharObj2,
                 picBtn1, picBtn2, cmbGuns, lblCS, lblGuard, lblStay, lblWander, lblFlee, lblHunt,
                 lblAttack, lblDraw, &picLock[0], picCharBig, lblName});
        });
    // Old rows are dropped before every row is marked locked and reserved again, so no row keeps
    // the lock or list of a previous scenario.
    cmbCharType.unloadAll();
    cmbCharName.unloadAll();
    picLock.unloadAll();
    // Every row is locked. Its controls are made when the screen is first shown or the row is
    // asked for; until then the row is as a new one is: untyped, without names, locked.
    for (int r = 1; r <= static_cast<int>(kCharacterRows); ++r) {
        m.gCharRowLocked[static_cast<std::size_t>(r)] = true;
    }
    for (auto* rows : {&cmbCharType, &cmbCharName}) {
        rows->reserveUpTo(static_cast<int>(kCharacterRows));
    }
    picLock.reserveUpTo(static_cast<int>(kCharacterRows));
}

void FrmEntities::buildCharRow() {
    const Model& m = model();
    // Rows are stacked: row r goes under row r - 1, and row 1 under the template. Its lock sits
    // level with its type list.
    const int r = cmbCharType.createdUbound() + 1;
    ui::Combo& type = cmbCharType.load(r);
    twips::move(type, twips::left(cmbCharType[r - 1]), twips::bottom(cmbCharType[r - 1]));
    for (const std::string_view item : {gStrSuspect, gStrHostage, gStrNone}) {
        type.addItem(item);
    }
    // A new row is locked, so its type and name lists start disabled, matching gCharRowLocked set
    // in sCreateCharRows.
    ui::setEnabled(type, false);
    ui::Combo& name = cmbCharName.load(r);
    twips::move(name, twips::left(cmbCharName[r - 1]), twips::bottom(cmbCharName[r - 1]));
    ui::setEnabled(name, false);
    ui::Image& lock = picLock.load(r);
    showArt(lock, m.gEntitiesArtDir + "lock.bmp");
    twips::move(lock, twips::left(picLock[r - 1]), twips::top(type));
    // Rows lower than kRowsShownDownTo start hidden and appear as the list pages to them.
    const bool shown = twips::top(type) <= kRowsShownDownTo;
    for (QWidget* control : std::initializer_list<QWidget*>{&type, &name, &lock}) {
        control->setVisible(shown);
    }
}

void FrmEntities::setVisible(bool visible) {
    // The screen is loaded hidden: what it shows is made before it is first shown.
    if (visible) {
        controls_.make();
        if (!stripListed_) {
            listStrip();
        }
        if (cmbCharType.ubound() >= 1) {
            // Indexing the last row runs the row maker, which builds every row up to it. The value
            // returned is not used.
            cmbCharType[cmbCharType.ubound()];  // every character row
        }
        cellRows->buildRowsInView();
        if (gunListsToReset_) {
            resetGunLists();
        }
    }
    Form::setVisible(visible);
}

void FrmEntities::picEntBack_MouseMove() {
    // Moving over the bare background moves the focus to it.
    activeControl().setFocusTo(picEntBack);
}

// --- Rows -------------------------------------------------------------------------------------

int FrmEntities::openRow() const {
    // Returns the current row only when it exists and is unlocked, else 0. Every edit handler does
    // nothing on 0, so an edit always goes to the one open row.
    const Model& m = model();
    const int r = m.gCurCharIdx;
    if (r >= 1 && r <= cmbCharType.ubound() && !m.gCharRowLocked[static_cast<std::size_t>(r)]) {
        return r;
    }
    return 0;
}

void FrmEntities::showLock(int row, bool locked) {
    Model& m = model();
    // The model's lock flag, the enabled state of both lists and the lock picture change together.
    // The picture is loaded only when it differs from the one shown.
    m.gCharRowLocked[static_cast<std::size_t>(row)] = locked;
    ui::setEnabled(cmbCharType[row], !locked);
    ui::setEnabled(cmbCharName[row], !locked);
    const std::string path = m.gEntitiesArtDir + (locked ? "lock.bmp" : "open.bmp");
    if (picLock[row].picturePath() != path) {
        showArt(picLock[row], path);
    }
}

// Only rows already made are visited: sCreateCharRows marks every row locked, and a row made later
// starts disabled with the lock picture.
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
    // None and no type (-1) have no name table, so callers treat nullptr as an empty name list.
    return type == kTypeSuspect   ? &m.gSuspectNames
           : type == kTypeHostage ? &m.gHostageNames
                                  : nullptr;
}

// One cached item list per side, suspects at 0 and hostages at 1. The side's names count up to the
// first empty one. Kept ["A","B"] against a side of "A","B","" is the same list and is reused;
// "A","C" rebuilds it.
const FrmEntities::SideItems& FrmEntities::sideItems(int type, const Table<std::string>& side) {
    SideItems& kept = sideItems_[type == kTypeSuspect ? 0 : 1];
    std::size_t n = 0;
    // A side never built is never the same, so its first call always builds.
    bool same = kept.items != nullptr;
    for (const std::string& name : side) {
        if (name.empty()) {
            break;
        }
        same = same && n < kept.names.size() && kept.names[n] == name;
        ++n;
    }
    if (same && n == kept.names.size()) {
        return kept;
    }
    kept.names.assign(side.begin(), side.begin() + static_cast<std::ptrdiff_t>(n));
    // A list that a row still shows stays with the window until it goes.
    const bool shown = [&] {
        for (int r = 1; r <= cmbCharName.createdUbound(); ++r) {
            if (kept.items != nullptr && cmbCharName[r].model() == kept.items) {
                return true;
            }
        }
        return false;
    }();
    // An old list that no made name row uses is deleted at once. The new list is parented to this
    // window.
    if (!shown) {
        delete kept.items;
    }
    kept.items = new ui::SharedItems(kept.names, this);
    return kept;
}

// Fills a row's name list for a type and returns the list index of the last item equal to name, or
// -1. With items ["A","B","A"] and name "A", the first match from the back is rbegin: rend -
// rbegin is 3, so the result is 2.
int FrmEntities::fillNames(int row, int type, std::string_view name) {
    ui::Combo& names = cmbCharName[row];
    const Table<std::string>* side = sideNames(type);
    if (side == nullptr) {
        // None or no type: the row's list is emptied.
        names.clearItems();
        return -1;
    }
    const SideItems& kept = sideItems(type, *side);
    names.showShared(*kept.items);
    const std::vector<std::string>& listed = kept.names;
    for (auto at = listed.rbegin(); at != listed.rend(); ++at) {
        if (*at == name) {
            return static_cast<int>(listed.rend() - at) - 1;
        }
    }
    return -1;
}

// An open row, or one about to be shown whole, gets its side's full list with the slot's name
// selected. A locked row holds at most one item: the slot's name, when that name is in its side's
// table.
void FrmEntities::showRowName(int row, bool wholeList) {
    const Model& m = model();
    const CharacterSlot& slot = m.gSlots[static_cast<std::size_t>(row)];
    const int type = cmbCharType[row].listIndex();
    ui::Combo& names = cmbCharName[row];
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
    // With no names for the type, the slot becomes an empty None slot and the panel shows it.
    if (names.listCount() == 0) {
        model().clearSlotForNone(static_cast<std::size_t>(row));
        model().gCurCharIdx = row;
        sLoadArray(row);
        return;
    }
    // Item indices count from 0. Row 3 with a side of two names asks for item 3 and gets min(3, 1)
    // = 1, the second name.
    names.showIndex(std::min(item, names.listCount() - 1));
    lblName->setCaption(names.text());
    sNewChar(row);
}

void FrmEntities::picLock_Click(int Index) {
    Model& m = model();
    // Index 0 is the template and anything above ubound is no row.
    if (Index < 1 || Index > cmbCharType.ubound()) {
        return;
    }
    m.gCurCharIdx = Index;
    if (!m.gCharRowLocked[static_cast<std::size_t>(Index)]) {
        return;  // the open row: it only becomes current again
    }
    // Opening a row locks every other, so at most one row is open.
    showLock(Index, false);
    lockAllBut(Index);
    m.gCurCharIdx = Index;
    // A typed row keeps its character and only shows it. An untyped one becomes a suspect whose
    // name item is its own row index (see newCharFromItem).
    if (cmbCharType[Index].listIndex() >= 0) {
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
    // A locked row's list is disabled, but a click on it is ignored here as well.
    if (m.gCharRowLocked[static_cast<std::size_t>(Index)]) {
        return;
    }
    // The names are refilled for the new type before a character is picked from them.
    const int type = cmbCharType[Index].listIndex();
    fillNames(Index, type);
    m.gCurCharIdx = Index;
    if (type == kTypeSuspect || type == kTypeHostage) {
        newCharFromItem(Index, Index);
    } else if (type == kTypeNone) {
        // None empties the slot and the name caption; the name list was emptied by fillNames.
        m.clearSlotForNone(static_cast<std::size_t>(Index));
        lblName->setCaption({});
    }
}

void FrmEntities::cmbCharName_Click(int Index) {
    Model& m = model();
    // An empty selection (index -1) changes nothing.
    if (m.gCharRowLocked[static_cast<std::size_t>(Index)] || cmbCharName[Index].listIndex() < 0) {
        return;
    }
    lblName->setCaption(cmbCharName[Index].text());
    m.gCurCharIdx = Index;
    sNewChar(Index);
}

// Makes the chosen name the row's new character with default attributes, then shows it. Callers
// select the name in cmbCharName[Index] before calling.
void FrmEntities::sNewChar(int Index) {
    Model& m = model();
    m.gCurCharIdx = Index;
    // The cell flags are cleared here, and sLoadArray below sets them again from the slot's start
    // groups, so only group 1 ends selected.
    setCellSelections(0);
    CharacterSlot& slot = m.gSlots[static_cast<std::size_t>(Index)];
    const std::string chosen = cmbCharName[Index].text();
    // The scan stops at the first empty name and does not stop on a match, so with two catalogue
    // entries of the same name the later one wins.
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
    // A class of neither side keeps its type caption and objective as they were.
    if (suspect || hostage) {
        lblSelCharType->setCaption(suspect ? gStrSuspect : gStrHostage);
        slot.Objective = suspect ? "Neutralize" : "Rescue";
    }
    slot.Health = "100";
    // A suspect carries the second gun of each list (the last when a list is shorter); a
    // hostage carries none: the panel shows it with "None" and "0".
    const auto gunOf = [](const Table<GunEntry>& guns) {
        // Table indices start at 1: with five guns entry 2 is taken, with one gun entry 1, and
        // with none the field is empty.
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
    for (int CharacterSlot::*flag :
         {&CharacterSlot::ImmuneCS, &CharacterSlot::Guard, &CharacterSlot::Stay,
          &CharacterSlot::Wander, &CharacterSlot::Flee, &CharacterSlot::Hunt,
          &CharacterSlot::Attack, &CharacterSlot::NoDrawGun}) {
        slot.*flag = 0;
    }

    slot.StartGroups.clear();
    slot.StartCells.clear();
    // The slot starts in cell group 1. Its name comes from the made label when there is one, which
    // cellRowName also uses, so sLoadArray finds the group again by name.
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

// --- Detail panel -----------------------------------------------------------------------------

const std::string& FrmEntities::radioPath(bool on) {
    // The two radio paths are cached and rebuilt only when the art folder changes or on the first
    // call. The returned reference stays valid until the folder changes.
    const std::string& dir = model().gEntitiesArtDir;
    if (radioDir_ != dir || radioOn_.empty()) {
        radioDir_ = dir;
        radioOn_ = dir + "Scn_radio_button1.bmp";
        radioOff_ = dir + "Scn_radio_button2.bmp";
    }
    return on ? radioOn_ : radioOff_;
}

void FrmEntities::showRadio(ui::Image& radio, bool on) {
    const std::string& path = radioPath(on);
    // A radio already showing that picture is left as it is, so no redraw or reload happens.
    if (radio.picturePath() != path) {  // a radio that shows its picture already keeps it
        showArt(radio, path);
    }
}

// Each picture is read once per path and kept in art_. A failed read is not kept, so the next call
// for that path tries the file again.
bool FrmEntities::showArt(ui::BitmapControl& control, const std::string& path) {
    auto known = art_.find(path);
    if (known == art_.end()) {
        auto picture = ui::loadBitmap(path);
        if (!picture) {
            return false;  // the control keeps what it showed
        }
        known = art_.emplace(path, std::move(*picture)).first;
    }
    control.setPicture(path, known->second);
    return true;
}

void FrmEntities::showFlag(ui::Image& toggle, int flag) {
    // Flags other than 0 and 1 leave the radio's picture unchanged.
    if (flag == 0 || flag == 1) {
        showRadio(toggle, flag == 1);
    }
}

// A valid health moves the bar and shows the clamped number, which is returned for the caller to
// store: "0250" shows and returns "100", "007" returns "21". Anything else is shown as written,
// the bar stays, and nothing is returned.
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

bool FrmEntities::takeGunItems(const Table<GunEntry>& guns, std::vector<std::string>& items) {
    // The four-iterator equal is false for lists of different lengths, so any added, removed or
    // renamed gun counts as a change.
    const bool same =
        std::equal(items.begin(), items.end(), guns.begin(), guns.end(),
                   [](const std::string& item, const GunEntry& gun) { return item == gun.Desc; });
    if (same) {
        return false;
    }
    items.clear();
    items.reserve(guns.count());
    for (const GunEntry& gun : guns) {
        items.push_back(gun.Desc);
    }
    return true;
}

// Refills a list only when the guns changed, keeping the selection of an unchanged list.
void FrmEntities::syncGunLists() {
    const Model& m = model();
    if (takeGunItems(m.gPriGuns, priGunItems_)) {
        cmbGuns->setItems(priGunItems_);
    }
    if (takeGunItems(m.gSecGuns, secGunItems_)) {
        cmbSecGuns->setItems(secGunItems_);
    }
}

void FrmEntities::resetGunLists() {
    // The flag is cleared before the refill, so the reset happens once per sResetForList. Each
    // list then selects its first gun, or nothing when empty.
    gunListsToReset_ = false;
    syncGunLists();
    for (ui::Combo* list : {cmbGuns, cmbSecGuns}) {
        list->showIndex(list->listCount() > 0 ? 0 : -1);
    }
}

void FrmEntities::showGunLists(std::size_t slotIndex) {
    const Model& m = model();
    const CharacterSlot& slot = m.gSlots[slotIndex];
    // Selects the item of the last table entry equal to the slot's value. Ammunition "35" matches
    // entry 7, item 6. A value found in no entry, or beyond the list's items, clears the
    // selection.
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

void FrmEntities::sLoadArray(int unlocked) {
    Model& m = model();
    // Slots count from 1; 0 or a row past the table leaves the panel as it is.
    if (unlocked < 1 || static_cast<std::size_t>(unlocked) > m.gSlots.count()) {
        return;
    }
    // The gun lists must hold the model's guns before showGunLists selects from them.
    if (gunListsToReset_) {
        resetGunLists();
    } else {
        syncGunLists();
    }
    const auto N = static_cast<std::size_t>(unlocked);
    CharacterSlot& slot = m.gSlots[N];

    setCellSelections(0);
    const bool suspect = isSuspectClass(slot.Class);
    const bool hostage = isHostageClass(slot.Class);
    if (suspect || hostage) {
        lblSelCharType->setCaption(suspect ? gStrSuspect : gStrHostage);
        lblCharObj1->setCaption(suspect ? gStrPrimary : gStrHostage);
        lblCharObj2->setCaption(suspect ? gStrSuspect : gStrCivilian);
        lblCharObj3->setCaption(suspect ? std::string_view() : gStrPrimary);
    }
    lblName->setCaption(slot.Name);
    // A valid health is written back in its clamped form, so the slot stores what the bar shows.
    if (const auto health = showHealth(slot.Health)) {
        slot.Health = *health;
    }

    struct ObjectiveShow {
        std::string_view objective;
        int btn1, btn2, btn3;  // 1 on, 0 off, -1 unchanged
        bool btn3Shown;
    };
    // Which objective radio each stored objective turns on. btn3 of -1 keeps the third radio's
    // picture, and the third radio is shown only for hostage objectives. An objective in no entry
    // leaves the radios as they were.
    static constexpr ObjectiveShow kObjectives[] = {
        {"Arrest", 1, 0, -1, false}, {"Neutralize", 0, 1, -1, false}, {"Rescue", 1, 0, 0, true},
        {"None", 0, 1, 0, true},     {"Primary", 0, 0, 1, true},
    };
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

    // A hostage always carries no guns: its fields are reset even if set elsewhere, and the four
    // lists are disabled below.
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

    lblCS->setCaption("Immune To CS");
    showFlag(*picCS, slot.ImmuneCS);
    lblGuard->setCaption(gStrGuard);
    showFlag(*picGuard, slot.Guard);
    lblStay->setCaption(gStrStay);
    showFlag(*picStay, slot.Stay);
    lblWander->setCaption(gStrWander);
    showFlag(*picWander, slot.Wander);
    lblFlee->setCaption(gStrFlee);
    showFlag(*picFlee, slot.Flee);
    lblHunt->setCaption(gStrHunt);
    showFlag(*picHunt, slot.Hunt);
    lblAttack->setCaption(gStrAttack);
    showFlag(*picAttack, slot.Attack);
    lblDraw->setCaption(gStrNoDrawGun);
    showFlag(*picDraw, slot.NoDrawGun);

    // Only rows that are both reserved and backed by a group are matched. Every row whose name
    // equals a start group is selected, so two groups of one name are both marked.
    const int rows = std::min(lblCell.ubound(), static_cast<int>(m.gCellGroups.count()));
    for (const std::string& group : slot.StartGroups) {
        if (group.empty()) {
            break;
        }
        for (int g = 1; g <= rows; ++g) {
            if (cellRowName(g) == group) {
                // A row not made yet takes its radio from CellGroupSel when layCellRow builds it.
                if (picCell.created(g)) {
                    showRadio(picCell[g], true);
                }
                m.gCellGroups[static_cast<std::size_t>(g)].CellGroupSel = 1;
            }
        }
    }

    // The portrait's file name must be exactly the skin's (letter case counts).
    const std::string portrait = slot.Skin + "_UI.bmp";
    // When no matching file is found, the portrait of the previous character stays shown.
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
    // Sets one objective radio on and the other two off, then stores the suspect's or the
    // hostage's word for the open slot.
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
    // The first radio: Arrest for a suspect, Rescue for a hostage.
    objectiveClick(*picBtn1, *picBtn2, *picBtn3, gStrArrest, gStrRescue);
}

void FrmEntities::picBtn2_Click() {
    // The second radio: Neutralize for a suspect, None for a hostage.
    objectiveClick(*picBtn2, *picBtn1, *picBtn3, gStrNeutralize, gStrNone);
}

void FrmEntities::picBtn3_Click() {
    // The third radio: Primary for a hostage.
    objectiveClick(*picBtn3, *picBtn2, *picBtn1, gStrNeutralize, gStrPrimary);
}

void FrmEntities::cmbGuns_Click() {
    const Model& m = model();
    const int r = openRow();
    const int item = cmbGuns->listIndex();
    // With no open row or no valid item, the lists are set back to what the current slot holds.
    // The max with 1 keeps slot 0 from being read when there is no current row.
    if (r == 0 || item < 0 || static_cast<std::size_t>(item) >= m.gPriGuns.count()) {
        showGunLists(static_cast<std::size_t>(std::max(1, m.gCurCharIdx)));
        return;
    }
    // List item i holds table entry i + 1, since the table counts from 1.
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

void FrmEntities::cmbPriAmmo_Click() {
    const int r = openRow();
    if (r == 0 || cmbPriAmmo->listIndex() < 0) {
        showGunLists(static_cast<std::size_t>(std::max(1, model().gCurCharIdx)));
        return;
    }
    // The ammunition value is stored as the item's text, such as "35".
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

void FrmEntities::VScroll1_Change() {
    Model& m = model();
    const int r = openRow();
    // With every row locked, the bar is put back to the current slot's health instead of storing
    // the drag.
    if (r == 0) {
        showHealth(m.gSlots[static_cast<std::size_t>(std::max(1, m.gCurCharIdx))].Health);
        return;
    }
    const std::string value = std::to_string(VScroll1->shownValue());
    lblHealth->setCaption(value);
    m.gSlots[static_cast<std::size_t>(r)].Health = value;
}

// Flips a flag between 0 and 1 and shows it on the radio. Any other value is left untouched, as is
// the radio.
void FrmEntities::sRadioFlags(int& flag, ui::Image& btnName) {
    if (flag == 0) {
        showRadio(btnName, true);
        flag = 1;
    } else if (flag == 1) {
        showRadio(btnName, false);
        flag = 0;
    }
}

// The slot's flag is copied into the model's matching toggle field, flipped with its radio and
// written back, so both hold the new value.
void FrmEntities::toggle(int CharacterSlot::*flag, int& state, ui::Image& pic) {
    const int r = openRow();
    if (r == 0) {
        return;
    }
    CharacterSlot& slot = model().gSlots[static_cast<std::size_t>(r)];
    state = slot.*flag;
    sRadioFlags(state, pic);
    slot.*flag = state;
}

void FrmEntities::picCS_Click() {
    toggle(&CharacterSlot::ImmuneCS, model().gImmuneCSToggle, *picCS);
}
void FrmEntities::picGuard_Click() {
    toggle(&CharacterSlot::Guard, model().gGuardToggle, *picGuard);
}
void FrmEntities::picStay_Click() {
    toggle(&CharacterSlot::Stay, model().gStayToggle, *picStay);
}
void FrmEntities::picWander_Click() {
    toggle(&CharacterSlot::Wander, model().gWanderToggle, *picWander);
}
void FrmEntities::picFlee_Click() {
    toggle(&CharacterSlot::Flee, model().gFleeToggle, *picFlee);
}
void FrmEntities::picHunt_Click() {
    toggle(&CharacterSlot::Hunt, model().gHuntToggle, *picHunt);
}
void FrmEntities::picAttack_Click() {
    toggle(&CharacterSlot::Attack, model().gAttackToggle, *picAttack);
}
void FrmEntities::picDraw_Click() {
    toggle(&CharacterSlot::NoDrawGun, model().gNoDrawGunToggle, *picDraw);
}

void FrmEntities::picFrmMissions_Click() {
    // The recount, the counts and Save belong to the main window, which knows its mode.
    if (FrmKMV* main = forms().ifLoaded<FrmKMV>()) {
        main->sShowMission();
    }
    hide();
}

void FrmEntities::closeBox() {
    // Closing the window behaves as the return button does.
    picFrmMissions_Click();
}

// --- Start cells ------------------------------------------------------------------------------

void FrmEntities::setCellSelections(int flag) {
    Model& m = model();
    // A row not made yet shows the flag when it is made.
    for (int g = 1; g <= picCell.ubound(); ++g) {
        if (picCell.created(g)) {
            showRadio(picCell[g], flag == 1);
        }
        if (static_cast<std::size_t>(g) <= m.gCellGroups.count()) {
            m.gCellGroups[static_cast<std::size_t>(g)].CellGroupSel = flag;
        }
    }
}

void FrmEntities::picCell_Click(int Index) {
    // Cell selections belong to the open slot: each click flips a group and rebuilds the slot's
    // start lists from every flag.
    if (openRow() == 0 || static_cast<std::size_t>(Index) > model().gCellGroups.count()) {
        return;
    }
    int& flag = model().gCellGroups[static_cast<std::size_t>(Index)].CellGroupSel;
    sRadioFlags(flag, picCell[Index]);
    sRebuildStartLists();
}

void FrmEntities::picAll_Click() {
    if (openRow() == 0) {
        return;
    }
    setCellSelections(1);
    sRebuildStartLists();
}

void FrmEntities::picNone_Click() {
    if (openRow() == 0) {
        return;
    }
    setCellSelections(0);
    sRebuildStartLists();
}

void FrmEntities::picVornCell_Click(int Index) {
    // VNR and TER starts belong to the map's groups, not to a slot, so no open row is needed.
    // Index 0 is the template.
    if (!picVornCell.exists(Index) || Index == 0 ||
        static_cast<std::size_t>(Index) > model().gCellGroups.count()) {
        return;  // no such cell row (a map without groups)
    }
    sRadioFlags(model().gCellGroups[static_cast<std::size_t>(Index)].VornStartSel,
                picVornCell[Index]);
}

void FrmEntities::picE2Cell_Click(int Index) {
    if (!picE2Cell.exists(Index) || Index == 0 ||
        static_cast<std::size_t>(Index) > model().gCellGroups.count()) {
        return;
    }
    sRadioFlags(model().gCellGroups[static_cast<std::size_t>(Index)].E2StartSel, picE2Cell[Index]);
}

// Rebuilds the open slot's start groups and cells from the selected groups in row order. With
// groups 2 and 5 selected, StartGroups holds their two names and StartCells the cells of group 2
// followed by those of group 5.
void FrmEntities::sRebuildStartLists() {
    Model& m = model();
    const int r = openRow();
    if (r == 0) {
        return;
    }
    CharacterSlot& slot = m.gSlots[static_cast<std::size_t>(r)];
    slot.StartGroups.clear();
    slot.StartCells.clear();
    const int n = std::min(lblCell.ubound(), static_cast<int>(m.gCellGroups.count()));
    for (int g = 1; g <= n; ++g) {
        const CellGroup& group = m.gCellGroups[static_cast<std::size_t>(g)];
        if (group.CellGroupSel != 1) {
            continue;
        }
        slot.StartGroups.add(cellRowName(g));
        for (const std::string_view cell : group.Cells()) {
            slot.StartCells.add(std::string(cell));
        }
    }
}

void FrmEntities::sRebuildCellRows() {
    Model& m = model();
    // Called after the map's cell groups change, so the rows match the new groups.
    const int n = static_cast<int>(m.gCellGroups.count());
    // Rows past the new groups go; the rows of both maps are reused, laid out from the top again.
    for (int g = lblCell.ubound(); g > n; --g) {
        for (auto* rows : {&picE2Cell, &picVornCell, &picCell}) {
            rows->unload(g);
        }
        lblCell.unload(g);
    }
    // Queued, since the templates and the row list exist only once the controls are made. Turning
    // the templates' radios off first gives every new row the off picture.
    showWhenMade(Step::CellRows, [this] {
        // New rows take their radios' off picture from their templates.
        for (ui::Image* templ : {&picCell[0], &picVornCell[0], &picE2Cell[0]}) {
            showRadio(*templ, false);
        }
        cellRows->laidOut();
    });
    // Rows kept are laid out again, taking the new groups' names and flags.
    for (int g = 1; g <= lblCell.createdUbound(); ++g) {
        layCellRow(g, false);
    }
    for (auto* rows : {&picCell, &picVornCell, &picE2Cell}) {
        rows->reserveUpTo(n);
    }
    lblCell.reserveUpTo(n);
    // A hidden screen builds these rows in setVisible.
    if (isVisible()) {
        cellRows->buildRowsInView();  // else when the screen is shown
    }
}

void FrmEntities::buildCellRow() {
    // The next row after the last one made. Its radios are loaded in step with the label, so the
    // four arrays keep the same made rows.
    const int g = lblCell.createdUbound() + 1;
    ui::Label& label = lblCell.load(g);
    ui::setBackColor(label, QColor(ui::RowBackColor));
    for (auto* rows : {&picCell, &picVornCell, &picE2Cell}) {
        rows->load(g);
    }
    layCellRow(g, true);
}

void FrmEntities::layCellRow(int g, bool created) {
    const Model& m = model();
    // A row past the groups (they changed without a rebuild) keeps its caption, radios off.
    static const CellGroup kNoGroup;
    // Rows past the model's groups use an empty group, whose flags show their radios off.
    const CellGroup& group = static_cast<std::size_t>(g) <= m.gCellGroups.count()
                                 ? m.gCellGroups[static_cast<std::size_t>(g)]
                                 : kNoGroup;
    ui::Label& label = lblCell[g];
    const ui::Label& previous = lblCell[g - 1];
    twips::move(label, twips::left(previous), twips::bottom(previous));
    // A made row's caption is set only when its group's name differs, avoiding a redraw on each
    // relayout.
    if (created || label.caption() != group.Name) {
        label.setCaption(group.Name);
    }
    // As for thumbnails, the row is visible only inside the page the list now shows.
    const bool shown = cellRows->showsNew(twips::top(label));
    label.setVisible(shown);
    const int radioTop = twips::top(label) + twips::height(label) / 5;
    const std::pair<ui::ControlArray<ui::Image>*, int> radios[] = {
        {&picCell, group.CellGroupSel},
        {&picVornCell, group.VornStartSel},
        {&picE2Cell, group.E2StartSel}};
    for (const auto& [array, flag] : radios) {
        ui::Image& radio = (*array)[g];
        twips::move(radio, twips::left((*array)[g - 1]), radioTop);
        showRadio(radio, flag == 1);
        radio.setVisible(shown);
    }
}

const std::string& FrmEntities::cellRowName(int g) const {
    // A made row's caption is the name shown to the user; rows not made yet fall back to the
    // model's name. Start groups are stored with this name so sLoadArray matches them.
    if (lblCell.created(g)) {
        return lblCell[g].caption();
    }
    return model().gCellGroups[static_cast<std::size_t>(g)].Name;
}

// --- Picture strip ----------------------------------------------------------------------------

void FrmEntities::picCharSmall_Click(int Index) {
    Model& m = model();
    // The raised look marks the one picked thumbnail; it moves here even when no row is open.
    for (int i = 1; i <= picCharSmall.createdUbound(); ++i) {
        if (picCharSmall.created(i) && picCharSmall[i].look3D()) {
            picCharSmall[i].setLook3D(false);
        }
    }
    picCharSmall[Index].setLook3D(true);

    const std::string& file = m.gThumbFiles[static_cast<std::size_t>(Index)];
    // A file name shorter than the suffix gives no key. For "abc_UI_S.bmp" the key is "abc".
    if (file.size() < kThumbSuffix) {
        return;
    }
    const std::string key = file.substr(0, file.size() - kThumbSuffix);
    const int r = openRow();
    if (r == 0) {
        return;
    }
    // The first catalogue entry with this skin whose name is in its side's list becomes the open
    // row's character. The scan stops at the first empty skin.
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
        for (std::size_t j = 1; j <= side.count(); ++j) {
            if (side[j] == entry.Name) {
                cmbCharType[r].showIndex(type);
                fillNames(r, type);
                // Name item j - 1 is table entry j, as in the gun lists.
                cmbCharName[r].showIndex(static_cast<int>(j) - 1);
                lblName->setCaption(entry.Name);
                sNewChar(r);
                return;
            }
        }
    }
}

void FrmEntities::picCharSmall_MouseMove(int Index) {
    const Model& m = model();
    const std::string& file = m.gThumbFiles[static_cast<std::size_t>(Index)];
    const std::string cls = sGetCharClass(file);
    // A class of neither side keeps the type caption of the last thumbnail hovered.
    if (isSuspectClass(cls)) {
        lblPicType->setCaption(gStrSuspect);
    } else if (isHostageClass(cls)) {
        lblPicType->setCaption(gStrHostage);
    }
    for (const CatalogueEntry& entry : m.gCatalogue) {
        if (entry.Skin.empty()) {
            break;
        }
        // A skin that occurs anywhere in the file name counts, and the last such entry names the
        // thumbnail. With no match, the previous name stays.
        if (file.find(entry.Skin) != std::string::npos) {
            lblPicName->setCaption(entry.Name);
        }
    }
    // The tool tip joins the two captions, as in "Hostage, " followed by the name.
    picCharSmall[Index].setToolTip(
        ui::toQString(lblPicType->caption() + ", " + lblPicName->caption()));
}

// --- What the main window asks of the screen ----------------------------------------------------

void FrmEntities::sResetForList() {
    // The gun lists hold hundreds of guns: a hidden screen fills them when it is shown or shows
    // a slot.
    gunListsToReset_ = true;
    // A visible screen refills its gun lists at once; a hidden one waits for setVisible or
    // sLoadArray, which check gunListsToReset_.
    if (isVisible()) {
        resetGunLists();
    }
    // Only made rows are cleared, since a row made later is created untyped and without names.
    for (int r = 1; r <= cmbCharType.createdUbound(); ++r) {  // the others are untyped already
        cmbCharType[r].showIndex(-1);
        cmbCharName[r].clearItems();
    }
    // Resets the panel to a blank suspect-looking state: full health, no name, the first objective
    // radio on, the first ammunition item in each list, and every toggle off.
    showWhenMade(Step::ListReset, [this] {
        VScroll1->showValue(kHealthHigh);
        lblHealth->setCaption("100");
        lblName->setCaption({});
        showRadio(*picBtn1, true);
        for (ui::Combo* list : {cmbPriAmmo, cmbSecAmmo}) {
            list->showIndex(list->listCount() > 0 ? 0 : -1);
        }
        for (ui::Image* pic :
             {picCS, picGuard, picStay, picWander, picFlee, picHunt, picAttack, picDraw, picBtn2}) {
            showRadio(*pic, false);
        }
    });
    // Every cell radio off with its flag: a radio always shows its flag.
    Model& m = model();
    // Only made rows have radios to redraw; every group's three flags are cleared in the model
    // below.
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
    // Shows a scenario just read: the VNR and TER radios of made rows, every character row typed
    // from its slot and locked, and the first slot opened when it holds a character.
    Model& m = model();
    const int groups = std::min(lblCell.ubound(), static_cast<int>(m.gCellGroups.count()));
    for (int g = 1; g <= std::min(groups, lblCell.createdUbound()); ++g) {
        const CellGroup& group = m.gCellGroups[static_cast<std::size_t>(g)];
        showRadio(picVornCell[g], group.VornStartSel == 1);
        showRadio(picE2Cell[g], group.E2StartSel == 1);
    }
    // Indexing each row up to ubound builds rows not made yet. Row 1 gets its whole name list,
    // since it is the one opened below.
    for (int r = 1; r <= cmbCharType.ubound(); ++r) {
        const CharacterSlot& slot = m.gSlots[static_cast<std::size_t>(r)];
        // A slot not in use shows no type.
        cmbCharType[r].showIndex(slot.inUse() ? sideType(slot.Class) : -1);
        showRowName(r, r == 1);
        showLock(r, true);
    }
    if (cmbCharType.ubound() < 1 || !m.gSlots[1].inUse()) {
        return;  // no characters: every row untyped and locked
    }
    // The first slot is the current and open row, and its name caption comes from its selected
    // name item.
    showLock(1, false);
    m.gCurCharIdx = 1;
    lblName->setCaption(cmbCharName[1].text());
    sLoadArray(1);
}

void FrmEntities::sClearRowsForNew() {
    // Only made rows are cleared. Row 1 is then set to Hostage, matching sPrepareNewScenario.
    for (int r = 1; r <= cmbCharType.createdUbound(); ++r) {
        cmbCharName[r].clearItems();
        cmbCharType[r].showIndex(-1);
    }
    if (cmbCharType.ubound() >= 1) {
        cmbCharType[1].showIndex(kTypeHostage);
    }
}

void FrmEntities::sPrepareNewScenario() {
    // Sets up a new scenario with row 1 as an open hostage row.
    Model& m = model();
    if (cmbCharType.ubound() < 1) {
        return;
    }
    // Row 1 becomes the one open row.
    lockAllBut(1);
    showLock(1, false);
    m.gCurCharIdx = 1;
    // A new scenario starts VNR and TER in the first cell group. Its radios are drawn here only if
    // the row exists; a row made later shows the flags.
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
    // newCharFromItem(1, 1) picks name item 1, the second hostage, or the only one when the side
    // has one name; with no hostage names the slot becomes None.
    newCharFromItem(1, 1);
}

}  // namespace vh
