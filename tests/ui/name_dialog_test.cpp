/*
 * Tests the dialog that asks for a new scenario or campaign name, opened over a test owner window.
 * A template subclass gives each design an OK handler that checks the typed name, stores the
 * result in the model and closes only when the check passes. The fixture opens a dialog, waits for
 * it to become active, and drives it with pointer moves, key events sent to the focused widget,
 * and clicks. While the dialog is open its owner stays disabled; OK with an accepted name, Cancel
 * or the close box enable the owner again and unload the dialog.
 */
#include "ui/name_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "data/ui_texts.h"
#include "test_window.h"
#include "ui/label.h"
#include "ui/text_box.h"

namespace vh::testing {
namespace {

using ui::Face;

// A dialog whose OK keeps the accepted name, as both dialogs' OK begins.
template <const ui::NameDialogDesign& Design>
class TestDialog : public ui::NameDialog {
  public:
    // The design is a template reference parameter, so each design is its own dialog type in the
    // form registry.
    explicit TestDialog(ui::WindowRegistry& registry) : NameDialog(registry, Design) {}
    void picOK_Click() override {
        // An empty optional means the name was refused. The model then holds an empty name and the
        // dialog stays open.
        const auto name = sCheckNewName();
        model().gEditScenName = name.value_or(std::string());
        if (name) {
            closeAndEnableOwner();
        }
    }
};
using ScenarioDialog = TestDialog<ui::kNewScenarioDialog>;
using CampaignDialog = TestDialog<ui::kNewCampaignDialog>;

class NameDialogTest : public TestWindowTest {
  protected:
    // The owner is opened first so that the dialog has a window to disable and to sit above.
    NameDialogTest() { owner = &openWindow(); }
    template <class D>
    D& openDialog() {
        // The form registry loads the dialog. Waiting until it is active lets the focus checks see
        // real keyboard focus.
        D& d = forms.get<D>();
        d.open(*owner);
        EXPECT_TRUE(waitActive(d));
        return d;
    }
    // Types into the widget that holds the keyboard focus, one character at a time.
    static void type(const QString& text) {
        QWidget* focused = QApplication::focusWidget();
        // An ASSERT in a void function only returns from the helper; the calling test continues.
        ASSERT_NE(focused, nullptr);
        for (const QChar c : text) {
            // Key code 0 is used because only the event's text reaches the name box.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(focused, &press);
        }
    }
    // As the user does it: the pointer over the panel (the focus goes to the name box), typing,
    // a click on OK.
    void typeAndOk(ScenarioDialog& d, const QString& text) {
        // Moving over the panel gives the name box the focus. Clearing it makes each try start
        // from an empty box.
        moveTo(*d.Picture1, {5, 5});
        d.txtNewScenName->clear();
        type(text);
        click(*d.picOK);
    }

    TestWindow* owner = nullptr;
};

TEST_F(NameDialogTest, OpensWithItsPromptFacesAndTheFocusInTheNameBox) {
    ScenarioDialog& d = openDialog<ScenarioDialog>();
    EXPECT_FALSE(owner->isEnabled());
    EXPECT_EQ(d.size(), QSize(240, 115));
    for (QWidget* c :
         std::initializer_list<QWidget*>{d.lblNewDlg, d.txtNewScenName, d.picOK, d.picCancel}) {
        EXPECT_EQ(c->parentWidget(), d.Picture1);
    }
    // Positions and sizes are checked in twips, the design's units.
    EXPECT_EQ(twips::box(*d.txtNewScenName), (twips::Box{390, 495, 2655, 315}));
    EXPECT_EQ(d.picOK->picturePath(), model.gScenShellDir + "Scn_OK_button1.bmp");
    EXPECT_EQ(d.picCancel->picturePath(), model.gScenShellDir + "Scn_Cancel_button1.bmp");
    EXPECT_EQ(d.lblNewDlg->caption(), gStrNewScenPrompt);
    EXPECT_EQ(d.txtNewScenName->maxLength(), 15);
    // Both the dialog's active-control record and Qt's focus must point at the name box.
    EXPECT_EQ(d.activeControl().active(), d.txtNewScenName);
    EXPECT_TRUE(d.txtNewScenName->hasFocus());
    type(QStringLiteral("abc"));
    EXPECT_EQ(d.txtNewScenName->text(), QStringLiteral("abc"));
}

TEST_F(NameDialogTest, ARefusedNameIsToldEachTimeAndEverythingStays) {
    ScenarioDialog& d = openDialog<ScenarioDialog>();
    // A name is set beforehand to show that a refusal clears it.
    model.gEditScenName = "OLD";
    // A dot, an underscore, a double quote, blanks only, and an empty name are each refused.
    for (const QString& name : {QStringLiteral("A.B"), QStringLiteral("A_B"),
                                QStringLiteral("a\"b"), QStringLiteral("   "), QString()}) {
        messages.shown.clear();
        typeAndOk(d, name);
        ASSERT_EQ(messages.shown.size(), 1U) << name.toStdString();
        EXPECT_EQ(messages.shown[0].text, gStrIllegalName);
        EXPECT_EQ(model.gEditScenName, "");
        // After a refusal the box keeps what was typed, so the user can correct it.
        EXPECT_EQ(d.txtNewScenName->text(), name) << "the typed text stays";
        EXPECT_TRUE(forms.isLoaded(d));
        EXPECT_FALSE(owner->isEnabled());
    }
}

TEST_F(NameDialogTest, AnAcceptedNameIsUpperCasedAndTheOwnerIsEnabledAgain) {
    ScenarioDialog& d = openDialog<ScenarioDialog>();
    typeAndOk(d, QStringLiteral("my map"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(model.gEditScenName, "MY MAP");
    EXPECT_TRUE(owner->isEnabled());
    // A null result from ifLoaded means OK has unloaded the dialog.
    EXPECT_EQ(forms.ifLoaded<ScenarioDialog>(), nullptr);
}

TEST_F(NameDialogTest, CancelAndTheCloseBoxEnableTheOwnerAndUnload) {
    ScenarioDialog& d = openDialog<ScenarioDialog>();
    type(QStringLiteral("abc"));
    click(*d.picCancel);
    EXPECT_TRUE(owner->isEnabled());
    EXPECT_EQ(forms.ifLoaded<ScenarioDialog>(), nullptr);
    // Cancel stores no name.
    EXPECT_EQ(model.gEditScenName, "");

    ScenarioDialog& again = openDialog<ScenarioDialog>();
    // Each open builds the dialog afresh, so no text is left from the cancelled one.
    EXPECT_TRUE(again.txtNewScenName->text().isEmpty()) << "each New loads it afresh";
    // Closing through the window's close box enables the owner and unloads, as Cancel does.
    again.close();
    EXPECT_TRUE(owner->isEnabled());
    EXPECT_EQ(forms.ifLoaded<ScenarioDialog>(), nullptr);
}

TEST_F(NameDialogTest, TheFocusReturnsToTheNameBoxWheneverAButtonLosesIt) {
    ScenarioDialog& d = openDialog<ScenarioDialog>();
    moveTo(*d.picOK);
    EXPECT_TRUE(shows(*d.picOK, Face::Hover));
    moveTo(*d.Picture1, {5, 5});
    EXPECT_TRUE(shows(*d.picOK, Face::Normal));
    EXPECT_EQ(d.activeControl().active(), d.txtNewScenName);

    // From OK straight onto Cancel: OK's LostFocus sends the focus to the name box; Cancel takes
    // it at the pointer's next move.
    moveTo(*d.picOK);
    moveTo(*d.picCancel);
    EXPECT_TRUE(shows(*d.picOK, Face::Normal));
    EXPECT_EQ(d.activeControl().active(), d.txtNewScenName);
    // Only this second move over Cancel lets Cancel take the focus and its hover face.
    moveTo(*d.picCancel, {4, 4});
    EXPECT_TRUE(shows(*d.picCancel, Face::Hover));
    moveTo(*d.Picture1, {5, 5});
    type(QStringLiteral("xy"));
    EXPECT_EQ(d.txtNewScenName->text(), QStringLiteral("xy"));
}

TEST_F(NameDialogTest, TheNameBoxRefusesWhatWindows1252CannotHold) {
    ScenarioDialog& d = openDialog<ScenarioDialog>();
    // é and € exist in Windows-1252 and are kept; Ω does not exist there and is dropped.
    type(QStringLiteral(u"é€\u03A9x"));
    EXPECT_EQ(d.txtNewScenName->text(), QStringLiteral(u"é€x"));
    click(*d.picOK);
    // The stored name is upper-cased Windows-1252 bytes: É is 0xC9, € is 0x80, then X.
    EXPECT_EQ(model.gEditScenName, "\xC9\x80X");
}

TEST_F(NameDialogTest, TheDialogIsKeptAboveItsOwnerWithoutBeingItsChild) {
    for (const bool campaign : {false, true}) {
        // The cast gives both branches of the conditional one type.
        ui::NameDialog& d = campaign ? static_cast<ui::NameDialog&>(openDialog<CampaignDialog>())
                                     : openDialog<ScenarioDialog>();
        // The dialog has no parent widget; only its native window is tied to the owner's.
        EXPECT_EQ(d.parentWidget(), nullptr);
        EXPECT_EQ(d.windowHandle()->transientParent(), owner->windowHandle());
        EXPECT_FALSE(owner->isEnabled());
        EXPECT_TRUE(d.isEnabled() && d.picOK->isEnabled())
            << "the dialog works while its owner is off";
        // Cancel is called directly to close this dialog before the next pass opens the other one.
        d.picCancel_Click();
    }
}

TEST_F(NameDialogTest, TheCampaignDialogHasNoFrameAndSitsOnItsOwner) {
    CampaignDialog& d = openDialog<CampaignDialog>();
    EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(d.lblNewDlg->caption(), gStrNewCampPrompt);
    EXPECT_EQ(twips::box(*d.Picture1), (twips::Box{60, 60, 3450, 1605}));
    EXPECT_EQ(twips::left(*d.picOK), 420);
    // The dialog is centred on the owner's outer frame, not on its client area.
    EXPECT_EQ(d.geometry().center(), owner->frameGeometry().center());
    d.picCancel_Click();
    EXPECT_TRUE(owner->isEnabled());
}

}  // namespace
}  // namespace vh::testing
