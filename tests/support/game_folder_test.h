// A test on a fresh game folder (folder names in mixed case) with a model whose folders point
// into it.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "data/errors.h"
#include "data/model.h"
#include "support/temp_folder.h"

namespace vh::testing {

class GameFolderTest : public ::testing::Test {
  protected:
    GameFolderTest() {
        makeGameFolders(game);
        model.setFolders(game.str());
    }
    TempFolder game;
    Model model;
};

// Runs the action and expects FileNotFound naming the file as given.
template <class Action>
void expectFileNotFound(Action&& action, std::string_view file) {
    try {
        action();
        ADD_FAILURE() << "no error; expected FileNotFound for " << file;
    } catch (const FileNotFound& e) {
        EXPECT_EQ(e.file(), file);
    }
}

}  // namespace vh::testing
