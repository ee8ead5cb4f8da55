/*
 * Wraps game-folder file work so that a CoreError thrown inside an action is rethrown with its
 * file renamed relative to the game folder. Reading a file and tidying up after cut-off saves both
 * go through that wrapper.
 */
#include "data/game_file.h"

#include "data/campaign_files.h"
#include "data/fsys.h"
#include "data/model.h"

namespace vh {

void nameInGameFolder(const Model& model, CoreError& error) {
    error.renameFile(model.gameRelative(error.file()));
}

std::string readGameFile(const Model& model, std::string_view path) {
    return inGameFolder(model, [&] { return fsys::readFile(path); });
}

void settleCutOffSaves(const Model& model) {
    settleCampaignSave(model);
    inGameFolder(model, [&] {
        for (const std::string& folder :
             {model.gScenariosDir, campaignsFolder(model), gameCampaignsFolder(model)}) {
            if (fsys::folderExists(folder)) {
                fsys::removeLeftoverTemporaries(folder);
            }
        }
    });
}

}  // namespace vh
