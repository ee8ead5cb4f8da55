// Start-up: one copy per game folder, the model and its folders, then the main window.
#include <QApplication>
#include <QMessageBox>

#include "data/fsys.h"
#include "data/game_file.h"
#include "data/model.h"
#include "scenario/frm_kmv.h"
#include "scenario/runtime_folder.h"
#include "scenario/single_copy.h"
#include "ui/guard.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "ui/widget_text.h"
#include "ui/window_registry.h"

int main(int argc, char** argv) {
    vh::provideRuntimeFolder();
    QApplication app(argc, argv);
    vh::ui::useDesignFont();
    const QString programDir = QCoreApplication::applicationDirPath();
    const auto lock = vh::takeSingleCopyLock(programDir);
    if (!lock) {
        return 0;  // another copy runs from this folder
    }

    const auto folder = vh::fsys::fromNative(programDir.toStdString());
    if (!folder) {
        QMessageBox::critical(nullptr, vh::ui::toQString(vh::ui::kProgramTitle),
                              QStringLiteral("The editor cannot run from a folder whose path holds "
                                             "characters outside Windows-1252:\n") +
                                  programDir);
        return 1;
    }
    vh::Model model;
    model.setFolders(*folder);
    vh::ui::setProgramIcon(model);
    vh::ui::BoxMessages messages;
    // With the lock held no other copy saves: what a save cut off in an earlier run left is put
    // right before anything is read.
    vh::ui::guarded(model, messages, [&] { vh::settleCutOffSaves(model); });

    // The program ends when no window is loaded, hidden ones included.
    QApplication::setQuitOnLastWindowClosed(false);
    vh::ui::WindowRegistry forms(model, messages);
    forms.setOnNoWindowLeft(&QCoreApplication::quit);
    const bool loaded = vh::ui::guarded(model, messages, [&] { forms.get<vh::FrmKMV>().show(); });
    if (!loaded || forms.loadedCount() == 0) {
        return 1;
    }
    return QApplication::exec();
}
