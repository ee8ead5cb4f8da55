/*
 * Builds the shared window of the two name dialogs from a NameDialogDesign. The design gives the
 * boxes, buttons, prompt, placement and frame that differ between the new-scenario and
 * new-campaign dialogs. The constructor creates the controls, places them and connects their
 * signals. Form_Load then moves the controls into the panel and sets the button faces, prompt, tab
 * order and focus. open() disables the owner and shows the dialog. Cancel, the close box and an
 * accepted OK all end in closeAndEnableOwner, which enables the owner and unloads the dialog.
 */
#include "ui/name_dialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "data/new_name.h"
#include "data/ui_texts.h"
#include "ui/button_designs.h"
#include "ui/label.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "ui/name_rows.h"
#include "ui/text_box.h"
#include "ui/widget_text.h"
#include "ui/window_registry.h"

namespace vh::ui {

// Each box is in twips as x, y, width, height: the panel, the prompt and the name box. After them
// come the button designs, the prompt text, the placement, and whether there is a title bar.
const NameDialogDesign kNewScenarioDialog{"frmNewDlg",
                                          {75, 60, 3450, 1605},
                                          {165, 135, 3060, 375},
                                          {390, 495, 2655, 315},
                                          &buttons::frmNewDlg::picOK,
                                          &buttons::frmNewDlg::picCancel,
                                          gStrNewScenPrompt,
                                          NameDialogDesign::Placement::CentreOnScreen,
                                          true};

const NameDialogDesign kNewCampaignDialog{"frmNewCamp",
                                          {60, 60, 3450, 1605},
                                          {180, 60, 3060, 375},
                                          {405, 420, 2655, 315},
                                          &buttons::frmNewCamp::picOK,
                                          &buttons::frmNewCamp::picCancel,
                                          gStrNewCampPrompt,
                                          NameDialogDesign::Placement::CentreOnOwner,
                                          false};

NameDialog::NameDialog(WindowRegistry& forms, const NameDialogDesign& design)
    : Form(forms), design_(design) {
    // A titled dialog gets a fixed-size hint. An untitled one is frameless, so it has no close
    // box.
    setWindowFlags(design.titleBar ? Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint
                                   : Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(toQString(kProgramTitle));
    twips::fixWindowSize(*this, kNameDialogWidth, kNameDialogHeight);
    setBackColor(*this, QColor(64, 0, 0));
    setFont(designFont(8.25));

    Picture1 = new PictureBox(this);
    designBackground(*Picture1, design.panel);

    lblNewDlg = new Label(this);
    twips::place(*lblNewDlg, design.prompt);
    lblNewDlg->setFont(designFont(8.25, true));
    setForeColor(*lblNewDlg, QColor(128, 128, 128));

    txtNewScenName = new TextBox(this);
    twips::place(*txtNewScenName, design.nameBox);
    txtNewScenName->setMaxLength(kNameLength);

    picOK = new PictureButton(this, model(), *design.ok);
    picCancel = new PictureButton(this, model(), *design.cancel);
    for (PictureButton* button : {picOK, picCancel}) {
        button->setFocusBack(txtNewScenName);
    }

    // The lambda calls picOK_Click, which each subclass supplies.
    connect(picOK, &PictureBox::Click, this, [this] { picOK_Click(); });
    connect(picCancel, &PictureBox::Click, this, &NameDialog::picCancel_Click);
    connect(Picture1, &PictureBox::MouseMove, this, &NameDialog::Picture1_MouseMove);
}

void NameDialog::Form_Load() {
    sAdoptControls(*Picture1, {}, {lblNewDlg, txtNewScenName, picOK, picCancel});
    picOK->paint(Face::Normal);
    picCancel->paint(Face::Normal);
    lblNewDlg->setCaption(design_.promptText);
    // The name box first in the tab order, holding the focus when the dialog opens.
    setTabOrder(txtNewScenName, picOK);
    setTabOrder(picOK, picCancel);
    activeControl().setFocusTo(txtNewScenName);
}

void NameDialog::open(QWidget& owner) {
    owner_ = &owner;
    disableOwner(owner);
    place(owner);
    // Kept above its owner by the window manager, yet not its child: a child would be disabled
    // with it.
    winId();
    // If the owner's window has no native handle, the dialog is shown without a transient parent.
    if (QWindow* ownerWindow = owner.window()->windowHandle()) {
        windowHandle()->setTransientParent(ownerWindow);
    }
    show();
    raise();
    activateWindow();
}

void NameDialog::place(const QWidget& owner) {
    QRect area;
    if (design_.placement == NameDialogDesign::Placement::CentreOnOwner) {
        // frameGeometry includes the owner's frame, so the dialog is centred on the whole owner
        // window.
        area = owner.frameGeometry();
    } else if (const QScreen* screen =
                   owner.screen() != nullptr ? owner.screen() : QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    // Moves the dialog's own centre onto the area's centre. For example, an area centred at (960,
    // 540) and a 240 by 115 pixel dialog, whose rect centre is (119, 57), give a top-left of (841,
    // 483).
    move(area.center() - rect().center());
}

std::optional<std::string> NameDialog::sCheckNewName() {
    const std::optional<std::string> typed = txtNewScenName->text1252();
    // A text that text1252 gives nothing for is handled like a name that vh::sCheckNewName
    // rejects: both end with the gStrIllegalName message.
    std::optional<std::string> name = typed ? vh::sCheckNewName(*typed) : std::nullopt;
    if (!name) {
        messages().ok(gStrIllegalName);
    }
    return name;
}

void NameDialog::picCancel_Click() {
    closeAndEnableOwner();
}

void NameDialog::Picture1_MouseMove() {
    activeControl().setFocusTo(txtNewScenName);
}

void NameDialog::closeAndEnableOwner() {
    // owner_ is a QPointer, so an owner that has already been destroyed is skipped and only the
    // dialog unloads.
    if (owner_) {
        owner_->setEnabled(true);
    }
    forms().unload(*this);
}

void NameDialog::closeBox() {
    picCancel_Click();
}

}  // namespace vh::ui
