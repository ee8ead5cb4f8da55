/*
 * Shows the editor's messages as QMessageBox dialogs. Each is run with exec(), so a call returns
 * only after the user has answered. A disabled active window is not used as the parent.
 */
#include "ui/messages.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/widget_text.h"

namespace vh::ui {
namespace {

QWidget* enabledActiveWindow() {
    QWidget* window = QApplication::activeWindow();
    return window != nullptr && window->isEnabled() ? window : nullptr;
}

}  // namespace

void BoxMessages::ok(std::string_view text, std::string_view details) {
    QMessageBox box(QMessageBox::NoIcon, toQString(kProgramTitle), toQString(text), QMessageBox::Ok,
                    enabledActiveWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // Without details, the box has no details section to open.
    if (!details.empty()) {
        box.setDetailedText(toQString(details));
    }
    box.exec();
}

bool BoxMessages::yesNo(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, toQString(kProgramTitle), toQString(text),
                    QMessageBox::Yes | QMessageBox::No, enabledActiveWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // Enter chooses Yes, and Escape chooses No.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace vh::ui
