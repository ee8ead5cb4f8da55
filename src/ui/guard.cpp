/*
 * Turns a failure into message texts and passes them to Messages::ok. A CoreError shows its cause
 * and kNothingChanged, with its description, file, line and game folder as details. Any other
 * exception shows a fixed lead-in, with its what() as details.
 */
#include "ui/guard.h"

#include <new>

#include "data/model.h"
#include "ui/messages.h"

namespace vh::ui {

std::string failureText(const Model& model, const CoreError& error) {
    return error.cause(model.gameRelative(error.file())) + " " + std::string(kNothingChanged);
}

std::string errorDetails(const Model& model, const CoreError& error) {
    std::string details = error.what();
    if (!error.file().empty()) {
        details += "\nFile: " + model.gameRelative(error.file());
    }
    // A line of 0 or below counts as unknown and is left out.
    if (error.line() > 0) {
        details += "\nLine: " + std::to_string(error.line());
    }
    if (!model.gProgramDir.empty()) {
        details += "\nGame folder: " + model.gProgramDir;
    }
    return details;
}

std::string faultText(const std::exception& fault) {
    // A std::bad_alloc's what() gives way to a plain sentence. Any other what() goes into the
    // sentence as it stands, followed by the added full stop.
    const std::string what = dynamic_cast<const std::bad_alloc*>(&fault) != nullptr
                                 ? "the editor ran out of memory"
                                 : fault.what();
    return "This action stopped at a fault of the editor: " + what + ".";
}

void reportError(const Model& model, Messages& messages, const CoreError& error) {
    messages.ok(failureText(model, error), errorDetails(model, error));
}

void reportFault(Messages& messages, const std::exception& fault) {
    messages.ok(faultText(fault), fault.what());
}

}  // namespace vh::ui
