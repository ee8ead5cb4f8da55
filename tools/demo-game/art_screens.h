// The four 800 x 600 backgrounds. Each frames, at their design places, the lists, text boxes
// and panels that its window puts on it, and names them where the window has no label of its
// own. Positions are pixels in the background picture box.
#pragma once

#include <QImage>

namespace vh::demo::art {

inline constexpr QSize kScreenSize{800, 600};

QImage missionBackground();       // Scn_MISSION_background.bmp, the main window
QImage entitiesBackground();      // Scn_ENTITIES_background.bmp, the entity screen
QImage campaignListBackground();  // CE_Main_background.bmp, the campaign list
QImage entryBackground();         // CE_Setup_background.bmp, the campaign entry screen

}  // namespace vh::demo::art
