// Files of the game folder as the user knows them: every error names its file relative to the
// game folder.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "data/errors.h"

namespace vh {

class Model;

// Names the error's file relative to the game folder, when it lies under it.
void nameInGameFolder(const Model& model, CoreError& error);

// Runs the action; a core error it throws leaves with its file named relative to the game folder.
template <class Action>
decltype(auto) inGameFolder(const Model& model, Action&& action) {
    try {
        return std::forward<Action>(action)();
    } catch (CoreError& error) {
        nameInGameFolder(model, error);
        throw;
    }
}

// The whole file at the path. A missing or unreadable file throws FileNotFound or
// FileUnreadable naming the file as the user knows it: relative to the game folder.
std::string readGameFile(const Model& model, std::string_view path);

// What saves that were cut off (a crash, a kill) left in the game folder, put right: a campaign
// save is finished or undone (settleCampaignSave), then every temporary file of a save in
// Scenarios and in the two campaign folders is removed. Only while no other copy of the editor
// runs on the game folder: the start-up calls it once it holds the folder's lock.
void settleCutOffSaves(const Model& model);

}  // namespace vh
