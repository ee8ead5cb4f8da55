// Contact sheets of a generated game folder: one PNG per bitmap family, read back from the
// written files, for looking at the art; the backgrounds also once with the outlines of the
// controls that the windows put on them.
#pragma once

#include <QString>
#include <string_view>

#include "demo_world.h"

namespace vh::demo::art {

// Writes buttons.png, symbols.png, backgrounds.png, backgrounds-layout.png, establishing.png,
// thumbnails.png and portraits.png into the folder; returns how many sheets were written.
int writeContactSheets(std::string_view gameDir, const World& world, const QString& sheetFolder);

}  // namespace vh::demo::art
