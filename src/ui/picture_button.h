// The picture button: a picture box whose face is a bitmap of its family, loaded again from disk
// at every change of state. Hover is the keyboard focus: the pointer over a button gives it the
// focus (hover face); the focus leaving it brings the normal face back.
//
// The common rule, per event, before the window's handler of the same event runs:
//   MouseMove  the button takes the focus
//   GotFocus   hover face ("2", arrows "flyby")
//   LostFocus  normal face ("1", arrows "up")
//   MouseDown  pressed face ("3", arrows "down")
//   MouseUp    hover face
//   Click      the window's command only
// A press dragged off the button and released away is cancelled: no MouseUp and no Click, and a
// button that shows its pressed face shows its hover face again (it still holds the focus).
// A few buttons differ (ButtonRules); their designs (button_designs.h) say which.
#pragma once

#include <QPointer>
#include <string>
#include <string_view>

#include "ui/picture_box.h"
#include "ui/twips.h"

namespace vh {
class Model;
}

namespace vh::ui {

enum class Face { Normal, Hover, Pressed, Disabled };

// Command buttons have the faces "1" to "4", list arrows "up", "flyby" and "down".
enum class FaceKind { Command, Arrow };

// The bitmaps of a button: folder & base & suffix & ".bmp".
struct Family {
    std::string folder;  // a folder of the model, ending in "\"
    std::string base;
    FaceKind kind = FaceKind::Command;
    bool hasDisabledFace = true;  // only families that are ever shown disabled have "4"
    std::string pressedBase;      // another spelling of the base for the pressed face, if any
};

// The bitmap path of a face; empty for a face the family does not have.
std::string facePath(const Family& family, Face face);

enum class GotFocusFace {
    Hover,
    HoverWhileEnabled,  // Delete: a disabled Delete keeps its disabled face
};
enum class LostFocusFace {
    Normal,
    NormalWhileEnabled,     // Edit, Delete, Cancel: a disabled button keeps its disabled face
    NormalOrDisabled,       // main window's Save: "1" while enabled, else "4"
    NormalUnlessJustSaved,  // campaign list's Save: see PictureButton::setJustSavedFlag
    NormalThenFocusBack,    // name dialogs' OK and Cancel: then the focus goes to the name box
};
enum class MouseDownFace { Pressed, None };
enum class MouseUpFace {
    Hover,
    None,
    DisabledFace,   // the disabled face, Enabled unchanged
    DisableButton,  // Edit: the disabled face and Enabled False; its Click still follows
};

struct ButtonRules {
    GotFocusFace gotFocus = GotFocusFace::Hover;
    LostFocusFace lostFocus = LostFocusFace::Normal;
    MouseDownFace mouseDown = MouseDownFace::Pressed;
    MouseUpFace mouseUp = MouseUpFace::Hover;
};

enum class ArtFolder { ScenShell, Missions, Entities, Ce };
// The model's folder string of the art folder.
std::string artFolder(const Model& model, ArtFolder folder);

// The face and Enabled state that a window's load gives a button first.
struct FirstState {
    Face face = Face::Normal;
    bool enabled = true;
};

// One button of a window's design: its family, box (twips, in its container), rules and first
// state.
struct ButtonDesign {
    std::string_view window;
    std::string_view name;
    ArtFolder folder;
    std::string_view base;
    FaceKind kind;
    bool hasDisabledFace;
    twips::Box box;
    ButtonRules rules;
    FirstState first;
    std::string_view pressedBase = {};
};

// The bitmaps of a button of a window's design, in the model's folders.
Family familyOf(const Model& model, const ButtonDesign& design);

class PictureButton : public PictureBox {
    Q_OBJECT
  public:
    PictureButton(QWidget* parent, Family family, ButtonRules rules = {});
    // A button of a window's design, placed at its design box; its faces come from the model's
    // folders. It shows no face until showFirstFace() or paint().
    PictureButton(QWidget* parent, const Model& model, const ButtonDesign& design);

    const Family& family() const { return family_; }
    const ButtonRules& rules() const { return rules_; }
    std::string facePath(Face face) const { return ui::facePath(family_, face); }

    // Loads the face (sPaintButton); a face the family lacks changes nothing.
    void paint(Face face);
    // The window Parts' way to disable a button: its disabled face, then Enabled False (a button
    // without a disabled face keeps its face).
    void disable();
    // And to enable it: the normal face, then Enabled True.
    void enable();
    // The face and state the window's load gives the button.
    void showFirstFace();

    // For LostFocusFace::NormalUnlessJustSaved: while the flag is set, a loss of focus clears it
    // and loads nothing (the disabled face of a just-saved Save stays); otherwise it loads "1".
    void setJustSavedFlag(bool* flag) { justSaved_ = flag; }
    // For LostFocusFace::NormalThenFocusBack: the control that takes the focus back.
    void setFocusBack(QWidget* control) { focusBack_ = control; }

    void gotFocus() override;
    void lostFocus() override;

  protected:
    void beforeMouseDown() override;
    void beforeMouseMove() override;
    void beforeMouseUp() override;
    void beforePressCancelled() override;

  private:
    Family family_;
    ButtonRules rules_;
    FirstState first_;
    bool* justSaved_ = nullptr;
    QPointer<QWidget> focusBack_;
};

}  // namespace vh::ui
