// The entity screen's design: its controls, made with the screen, its load, and the character
// rows that the main window's load makes.
#include "entities/frm_entities.h"

#include <initializer_list>

#include "data/ui_texts.h"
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

namespace vh {
namespace {

namespace designs = ui::buttons::frmEntities;

// The health scroll bar's large step, in health points.
constexpr int kHealthLargeChange = 10;

// A row whose type list stands lower than this is out of view when the rows are created.
constexpr int kRowsShownDownTo = 7785;

const QColor kText(192, 192, 192);
const QColor kRed(255, 0, 0);
const QColor kDarkRed(192, 0, 0);
const QColor kGrey(128, 128, 128);

// Every design label uses the bold 8.25 design font. The box is in twips, and labels align
// top-left unless told otherwise.
ui::Label* newLabel(QWidget* parent, const twips::Box& box, const QColor& colour,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = new ui::Label(parent);
    twips::place(*label, box);
    label->setFont(ui::designFont(8.25, true));
    ui::setForeColor(*label, colour);
    label->setAlignment(align);
    return label;
}

// Images are only placed; their pictures are set later by the code that uses them.
ui::Image* newImage(QWidget* parent, const twips::Box& box) {
    auto* image = new ui::Image(parent);
    twips::place(*image, box);
    return image;
}

// A list with the design font and the screen's list colours.
ui::Combo* newList(QWidget* parent, const twips::Box& box) {
    auto* list = new ui::Combo(parent);
    twips::place(*list, box);
    list->setDesignFont(ui::designFont(8.25, true));
    ui::listColours(*list);
    return list;
}

}  // namespace

// The window is fixed at 12015 by 9015 twips. The background box is made first, so the controls
// made after it can be adopted into it by Form_Load and sCreateCharRows.
FrmEntities::FrmEntities(ui::WindowRegistry& forms) : Form(forms) {
    setWindowTitle(ui::toQString(ui::kProgramTitle));
    twips::fixWindowSize(*this, 12015, 9015);
    setFont(ui::designFont(8.25, true));

    picEntBack = new ui::PictureBox(this);
    ui::designBackground(*picEntBack, {0, -15, 12000, 9000});
    setBackground(*picEntBack);
    // Moving over the bare background moves the focus to it (picEntBack_MouseMove).
    connect(picEntBack, &ui::PictureBox::MouseMove, this, &FrmEntities::picEntBack_MouseMove);

    designRows();
    designPanel();
    designStripAndCells();

    picFrmMissions = new ui::PictureButton(this, model(), designs::picFrmMissions);
    connect(picFrmMissions, &ui::PictureBox::Click, this, &FrmEntities::picFrmMissions_Click);
}

// Each hidden control becomes row 0 of its control array. Loaded rows copy it, and each row's
// click handler holds its row index by value.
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
    // The character rows page by cmbCharType's upper bound. Each page row is led by the type list
    // and carries its name list and lock.
    charRows = new ui::PagedRowList(
        *this, ui::pagedLists::kCharacterRows, [this] { return cmbCharType.ubound(); },
        [this](int i) {
            return ui::RowGroup{&cmbCharType[i], {&cmbCharName[i], &picLock[i]}};
        });
    charRows->attachArrows(*picCmbUp, *picCmbDown);
}

void FrmEntities::designPanel() {
    // The bar runs from kHealthLow to kHealthHigh and starts at the low end until a slot is shown.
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

    // One caption and one radio per row of kToggles, stored through the row's member pointers.
    // Behaviour captions are grey and the other two use the plain text colour.
    for (const BehaviourToggle& t : kToggles) {
        ui::Label* label = newLabel(this, t.labelBox, t.behaviour ? kGrey : kText);
        // A fixed text; the panel sets it again when it shows a slot.
        label->setCaption(t.caption);
        this->*t.label = label;
        this->*t.pic = newImage(this, t.picBox);
        connect(this->*t.pic, &ui::Image::Click, this, t.click);
    }
    lblBehavior = newLabel(this, {3810, 7155, 2040, 225}, kText);
}

void FrmEntities::designStripAndCells() {
    // The thumbnail template stands at -285 twips with a height of 1230, so thumbnail 1 is placed
    // from 945 down.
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

    // Column headers over the character name, VNR and TER radios.
    Label1 = newLabel(this, {8505, 1080, 1005, 225}, kRed);
    Label2 = newLabel(this, {10725, 1095, 450, 225}, kRed);
    Label3 = newLabel(this, {11175, 1095, 450, 225}, kRed);
    Label1->setCaption("Character");
    Label2->setCaption("VNR");
    Label3->setCaption("TER");

    // The template's dark red back is not kept by built rows: buildCellRow gives each row the row
    // colour.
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
            // The radios' offset, a fifth of the label height, matches radioTop in layCellRow.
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

// Both ammunition tables get the same 5-step values, 5 × k for k from 1 to kAmmoSteps.
void FrmEntities::Form_Load() {
    Model& m = model();
    // Ammunition lists "5" to "100"; both show "100".
    m.gPriAmmoList.clear();
    m.gSecAmmoList.clear();
    for (std::size_t k = 1; k <= kAmmoSteps; ++k) {
        const std::string value = std::to_string(5 * k);
        m.gPriAmmoList.add(value);
        m.gSecAmmoList.add(value);
    }

    // Moves the fixed controls into the background box so they draw over its picture.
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

    // The lists are cleared first, so a second load does not double their items.
    cmbPriAmmo->clearItems();
    cmbSecAmmo->clearItems();
    for (std::size_t k = 1; k <= kAmmoSteps; ++k) {
        cmbPriAmmo->addItem(m.gPriAmmoList[k]);
        cmbSecAmmo->addItem(m.gSecAmmoList[k]);
    }
    // Item kAmmoSteps - 1 is the last and largest value.
    cmbPriAmmo->showIndex(static_cast<int>(kAmmoSteps) - 1);
    cmbSecAmmo->showIndex(static_cast<int>(kAmmoSteps) - 1);
    syncGunLists();

    // The picture strip is listed when the screen is first shown: the screen is loaded hidden.
    stripListed_ = false;
}

// Sets the background picture and then makes every character row again from scratch. Each row is
// marked locked in gCharRowLocked before it is built.
void FrmEntities::sCreateCharRows() {
    Model& m = model();
    picEntBack->setPicture(m.gEntitiesArtDir + "Scn_ENTITIES_background.bmp");
    ui::sAdoptControls(*picEntBack, {},
                       {&cmbCharType[0], &cmbCharName[0], lblSelCharType, lblCharObj1, lblCharObj2,
                        picBtn1, picBtn2, cmbGuns, lblCS, lblGuard, lblStay, lblWander, lblFlee,
                        lblHunt, lblAttack, lblDraw, &picLock[0], picCharBig, lblName});
    // After unloadAll the made rows end at the templates, so buildCharRow numbers the new rows
    // from 1.
    cmbCharType.unloadAll();
    cmbCharName.unloadAll();
    picLock.unloadAll();
    // Every row is new: untyped, without names, locked.
    for (int r = 1; r <= static_cast<int>(kCharacterRows); ++r) {
        m.gCharRowLocked[static_cast<std::size_t>(r)] = true;
        buildCharRow();
    }
}

// The new row stands under the one before it. Its type list offers suspect, hostage and none, and
// both lists start disabled.
void FrmEntities::buildCharRow() {
    const Model& m = model();
    const int r = cmbCharType.createdUbound() + 1;
    ui::Combo& type = cmbCharType.load(r);
    twips::move(type, twips::left(cmbCharType[r - 1]), twips::bottom(cmbCharType[r - 1]));
    for (const std::string_view item : {gStrSuspect, gStrHostage, gStrNone}) {
        type.addItem(item);
    }
    ui::setEnabled(type, false);
    ui::Combo& name = cmbCharName.load(r);
    twips::move(name, twips::left(cmbCharName[r - 1]), twips::bottom(cmbCharName[r - 1]));
    ui::setEnabled(name, false);
    ui::Image& lock = picLock.load(r);
    lock.setPicture(m.gEntitiesArtDir + "lock.bmp");
    // The lock takes its own column's left but the type list's top, so it lines up with its row.
    twips::move(lock, twips::left(picLock[r - 1]), twips::top(type));
    const bool shown = twips::top(type) <= kRowsShownDownTo;
    for (QWidget* control : std::initializer_list<QWidget*>{&type, &name, &lock}) {
        control->setVisible(shown);
    }
}

// The strip is listed on the first show only. The cell rows in view are built on every show,
// before the base call makes the screen visible.
void FrmEntities::setVisible(bool visible) {
    // The screen is loaded hidden: the strip and the cell rows in view are made before it is
    // first shown.
    if (visible) {
        if (!stripListed_) {
            listStrip();
        }
        cellRows->buildRowsInView();
    }
    Form::setVisible(visible);
}

void FrmEntities::picEntBack_MouseMove() {
    // Hands the focus to the background, taking it off whichever control had it.
    activeControl().setFocusTo(picEntBack);
}

void FrmEntities::closeBox() {
    // Closing the window does what the Mission button does.
    picFrmMissions_Click();
}

}  // namespace vh
