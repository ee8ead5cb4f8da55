// Pictures of the world: character thumbnails and portraits, establishing pictures.
#pragma once

#include <QImage>

#include "demo_world.h"

namespace vh::demo::art {

inline constexpr QSize kThumbnailSize{52, 82};
inline constexpr QSize kPortraitSize{158, 245};
inline constexpr QSize kEstablishingSize{247, 183};

// A figure coloured by side (suspect red, hostage blue, other grey) whose headgear and clothes
// tell the six classes apart, with the key (thumbnail) or the name and key (portrait).
QImage thumbnail(const Character& c);
QImage portrait(const Character& c);

// A floor plan of the map with its name; missionmod.bmp for maps without one.
QImage establishing(const MapDef& map);
QImage missionFallback();

}  // namespace vh::demo::art
