// The guard around every user event: a fault of the core ends the handler with a message
// instead of ending the program.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "data/errors.h"

namespace vh {
class Model;
}

namespace vh::ui {

class Messages;

// The end of every message of a failed action: the core changes neither the model nor a file
// before a parse or a write has succeeded.
inline constexpr std::string_view kNothingChanged = "Nothing has been changed.";

// What the user reads when an action fails on a core error: its cause, naming the file relative
// to the game folder and the line where they are known, then kNothingChanged.
std::string failureText(const Model& model, const CoreError& error);

// The details under that text: the error's description, the file relative to the game folder,
// the line where they are known, and the game folder itself.
std::string errorDetails(const Model& model, const CoreError& error);

// What the user reads when an action stops at a fault of the editor (any other exception).
std::string faultText(const std::exception& fault);

void reportError(const Model& model, Messages& messages, const CoreError& error);
void reportFault(Messages& messages, const std::exception& fault);

// Runs the action; a core error (or any other standard exception) is shown as a message and
// ends it. True when the action ran to its end. The model and the files are as the action left
// them when it threw: the core changes neither before a parse or a write has succeeded.
template <class Action>
bool guarded(const Model& model, Messages& messages, Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const CoreError& error) {
        reportError(model, messages, error);
    } catch (const std::exception& fault) {
        reportFault(messages, fault);
    }
    return false;
}

}  // namespace vh::ui
