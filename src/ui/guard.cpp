#include "ui/guard.h"

#include "data/model.h"
#include "ui/messages.h"

namespace vh::ui {

std::string errorDetails(const Model& model, const CoreError& error) {
    std::string details = error.what();
    if (!error.file().empty()) {
        details += "\nFile: " + model.gameRelative(error.file());
    }
    if (error.line() > 0) {
        details += "\nLine: " + std::to_string(error.line());
    }
    return details;
}

void reportError(const Model& model, Messages& messages, const CoreError& error) {
    messages.ok(kActionFailed, errorDetails(model, error));
}

void reportFault(Messages& messages, const std::exception& fault) {
    messages.ok(kActionFailed, fault.what());
}

}  // namespace vh::ui
