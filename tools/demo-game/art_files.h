// Every bitmap of a game folder: its path, the family it belongs to and how it is drawn.
#pragma once

#include <QImage>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "demo_world.h"

namespace vh::demo::art {

enum class Family { Buttons, Symbols, Backgrounds, Establishing, Thumbnails, Portraits };

struct BitmapFile {
    std::string relative;  // below the game folder, spelled as the editor spells it
    Family family;
    std::function<QImage()> draw;
};

// The fixed pictures of the windows, then the establishing pictures of the world's maps, then
// a thumbnail and a portrait per catalogue skin.
std::vector<BitmapFile> bitmapFiles(const World& world);

// Draws every bitmap and writes it below the game folder; returns how many were written.
int writeBitmaps(std::string_view gameDir, const World& world);

}  // namespace vh::demo::art
