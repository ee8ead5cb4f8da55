#include "data/game_file.h"

#include "data/errors.h"
#include "data/fsys.h"
#include "data/model.h"

namespace vh {

std::string readGameFile(const Model& model, std::string_view path) {
    try {
        return fsys::readFile(path);
    } catch (const FileNotFound&) {
        throw FileNotFound(model.gameRelative(path));
    } catch (const FileUnreadable&) {
        throw FileUnreadable(model.gameRelative(path));
    }
}

}  // namespace vh
