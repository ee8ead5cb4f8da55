// The name dialog: the small window in which the user names a new scenario or campaign. A
// prompt, a name box of 15 characters, OK and Cancel on a black panel in a dark red frame. Its
// owner is disabled while it is open and enabled again by Cancel (or the close box) or an
// accepted OK. Each dialog's OK (the existence test and what follows) is its subclass's.
#pragma once

#include <QPointer>
#include <optional>
#include <string>
#include <string_view>

#include "ui/form.h"
#include "ui/picture_button.h"
#include "ui/twips.h"

namespace vh::ui {

class Label;
class PictureBox;
class TextBox;

struct NameDialogDesign {
    enum class Placement { CentreOnScreen, CentreOnOwner };

    std::string_view window;
    twips::Box panel;  // Picture1; the controls below are placed in it
    twips::Box prompt;
    twips::Box nameBox;
    const ButtonDesign* ok;
    const ButtonDesign* cancel;
    std::string_view promptText;
    Placement placement;
    bool titleBar;  // with the program's title and a close box; else no frame at all
};

// The window's size and colours, the same in both dialogs.
inline constexpr int kNameDialogWidth = 3600;
inline constexpr int kNameDialogHeight = 1725;
inline constexpr int kNameLength = 15;

extern const NameDialogDesign kNewScenarioDialog;  // frmNewDlg
extern const NameDialogDesign kNewCampaignDialog;  // frmNewCamp

class NameDialog : public Form {
    Q_OBJECT
  public:
    NameDialog(WindowRegistry& forms, const NameDialogDesign& design);

    PictureBox* Picture1;
    Label* lblNewDlg;
    TextBox* txtNewScenName;
    PictureButton* picOK;
    PictureButton* picCancel;

    // The load of both dialogs: controls into the panel, the buttons' faces, the prompt, the
    // focus in the name box.
    void Form_Load();
    // Disables the owner (its hover ended first), places the dialog (centred on the screen or on
    // the owner) and shows it, kept above the owner.
    void open(QWidget& owner);

    // The name box's text upper-cased, or nothing after telling the user gStrIllegalName (the
    // dialog stays open with the text as typed).
    std::optional<std::string> sCheckNewName();

    virtual void picOK_Click() = 0;
    // Enables the owner again and unloads the dialog.
    void picCancel_Click();
    // The pointer over the panel gives the focus to the name box.
    void Picture1_MouseMove();
    // The end of an accepted OK: the owner enabled again, the dialog unloaded.
    void closeAndEnableOwner();

  protected:
    void closeBox() override;  // the close box is Cancel

  private:
    void place(const QWidget& owner);

    const NameDialogDesign& design_;
    QPointer<QWidget> owner_;
};

}  // namespace vh::ui
