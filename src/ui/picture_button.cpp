/*
 * Builds bitmap paths for a button's faces from its family and the model's art folders. It
 * repaints the button from disk as focus and mouse events arrive, each choice steered by its
 * ButtonRules. PictureBox runs the before* hooks ahead of the window's handlers, and the focus
 * overrides paint before calling PictureBox, so a window handler sees the new face. Moving the
 * pointer over a button hands it the focus, which brings the hover face through gotFocus.
 */
#include "ui/picture_button.h"

#include "data/model.h"
#include "ui/widget_text.h"

namespace vh::ui {

std::string facePath(const Family& family, Face face) {
    const bool arrow = family.kind == FaceKind::Arrow;
    std::string_view base = family.base;
    std::string_view suffix;
    switch (face) {
        case Face::Normal:
            // Example: folder "Dir\" with base "Save" gives "Dir\Save1.bmp" for Normal, while an
            // arrow family ends in "up.bmp".
            suffix = arrow ? "up" : "1";
            break;
        case Face::Hover:
            suffix = arrow ? "flyby" : "2";
            break;
        case Face::Pressed:
            suffix = arrow ? "down" : "3";
            // Only the pressed face may switch to pressedBase; the other faces keep the base.
            if (!family.pressedBase.empty()) {
                base = family.pressedBase;
            }
            break;
        case Face::Disabled:
            if (arrow || !family.hasDisabledFace) {
                // An empty path makes paint leave the current face as it is.
                return {};
            }
            suffix = "4";
            break;
    }
    return family.folder + std::string(base) + std::string(suffix) + ".bmp";
}

std::string artFolder(const Model& model, ArtFolder folder) {
    switch (folder) {
        case ArtFolder::ScenShell:
            return model.gScenShellDir;
        case ArtFolder::Missions:
            return model.gMissionsArtDir;
        case ArtFolder::Entities:
            return model.gEntitiesArtDir;
        case ArtFolder::Ce:
            // Ce is a subfolder of the scenario shell folder, and the trailing backslash keeps the
            // result ending in a separator.
            return model.gScenShellDir + "Ce\\";
    }
    // Reached only for a value outside the enum.
    return {};
}

PictureButton::PictureButton(QWidget* parent, Family family, ButtonRules rules)
    : PictureBox(parent), family_(std::move(family)), rules_(rules) {}

Family familyOf(const Model& model, const ButtonDesign& design) {
    return {artFolder(model, design.folder), std::string(design.base), design.kind,
            design.hasDisabledFace, std::string(design.pressedBase)};
}

PictureButton::PictureButton(QWidget* parent, const Model& model, const ButtonDesign& design)
    : PictureButton(parent, familyOf(model, design), design.rules) {
    setObjectName(toQString(design.name));
    twips::place(*this, design.box);
    // first_ is kept for showFirstFace; this constructor paints nothing.
    first_ = design.first;
}

void PictureButton::paint(Face face) {
    const std::string path = facePath(face);
    if (!path.empty()) {
        sPaintButton(*this, path);
    }
}

void PictureButton::disable() {
    paint(Face::Disabled);
    ui::setEnabled(*this, false);
}

void PictureButton::enable() {
    paint(Face::Normal);
    ui::setEnabled(*this, true);
}

void PictureButton::showFirstFace() {
    paint(first_.face);
    ui::setEnabled(*this, first_.enabled);
}

void PictureButton::gotFocus() {
    // With HoverWhileEnabled, the hover face is painted only when the button is enabled relative
    // to its window, so a disabled button keeps its disabled face.
    if (rules_.gotFocus == GotFocusFace::Hover || isEnabledTo(window())) {
        paint(Face::Hover);
    }
    PictureBox::gotFocus();
}

void PictureButton::lostFocus() {
    // Enabled is the button's own flag: a window disabled behind a dialog changes nothing here.
    const bool enabled = isEnabledTo(window());
    switch (rules_.lostFocus) {
        case LostFocusFace::Normal:
        case LostFocusFace::NormalThenFocusBack:
            paint(Face::Normal);
            break;
        case LostFocusFace::NormalWhileEnabled:
            if (enabled) {
                paint(Face::Normal);
            }
            break;
        case LostFocusFace::NormalOrDisabled:
            paint(enabled ? Face::Normal : Face::Disabled);
            break;
        case LostFocusFace::NormalUnlessJustSaved:
            // The first focus loss after the flag is set clears it, so the next loss paints the
            // normal face again.
            if (justSaved_ != nullptr && *justSaved_) {
                *justSaved_ = false;
            } else {
                paint(Face::Normal);
            }
            break;
    }
    PictureBox::lostFocus();
    // The focus is sent back only after LostFocus is emitted; focusBack_ is a QPointer, so a
    // destroyed control is skipped.
    if (rules_.lostFocus == LostFocusFace::NormalThenFocusBack && focusBack_) {
        ui::setFocusTo(*focusBack_);
    }
}

void PictureButton::beforeMouseDown() {
    if (rules_.mouseDown == MouseDownFace::Pressed) {
        paint(Face::Pressed);
    }
}

void PictureButton::beforeMouseMove() {
    // Each move over the button claims the focus, which gives the hover face through gotFocus.
    ui::setFocusTo(*this);
}

void PictureButton::beforeMouseUp() {
    switch (rules_.mouseUp) {
        case MouseUpFace::Hover:
            paint(Face::Hover);
            break;
        case MouseUpFace::None:
            break;
        case MouseUpFace::DisabledFace:
            paint(Face::Disabled);
            break;
        case MouseUpFace::DisableButton:
            // disable() paints the disabled face and clears Enabled; PictureBox still emits Click
            // afterwards.
            disable();
            break;
    }
}

void PictureButton::beforePressCancelled() {
    if (rules_.mouseDown == MouseDownFace::Pressed) {
        // The button still holds the focus after a cancelled press, so it returns to hover rather
        // than to normal.
        paint(Face::Hover);
    }
}

}  // namespace vh::ui
