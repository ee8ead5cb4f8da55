// The entity screen on a small game folder: a catalogue of four suspects, three hostages and one
// character of neither side, two short gun lists, a map of sixteen cell groups, a thumbnail and
// (but for one) a portrait per character, and the screen's art, each picture in a colour of its
// own so the tests can tell them by their pixels.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <string>
#include <vector>

#include "data/catalogue.h"
#include "data/cell_groups.h"
#include "data/gun_lists.h"
#include "data/scenario_file.h"
#include "entities/frm_entities.h"
#include "list_input.h"
#include "support/file_lines.h"
#include "ui/combo.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/scroll_bar.h"
#include "window_fixture.h"

namespace vh::testing {

struct FixtureCharacter {
    std::string key;
    std::string skin;
    std::string name;
};

// In file order. Suspect names: Vic, Dex, Rudy, Cal; hostage names: Ed, Ann, Sam.
inline const std::vector<FixtureCharacter> kFixtureCatalogue = {
    {"vic01", "BGa_vic", "Vic"}, {"dex01", "BFa_dex", "Dex"}, {"rud01", "TAa_rudy", "Rudy"},
    {"cal01", "BGa_cal", "Cal"}, {"ed01", "MHa_ed", "Ed"},    {"ann01", "FHa_ann", "Ann"},
    {"sam01", "PRa_sam", "Sam"}, {"ada01", "VOa_ada", "Ada"},
};

// The skin without a portrait.
inline constexpr std::string_view kNoPortraitSkin = "BGa_cal";

inline const QColor kRadioOn(40, 220, 60);
inline const QColor kRadioOff(120, 120, 120);
inline const QColor kLocked(200, 40, 40);
inline const QColor kOpen(40, 200, 200);

// A colour per skin: thumbnails and portraits are told apart by it.
inline QColor thumbColour(std::size_t i) {
    return QColor(20 + 25 * static_cast<int>(i), 60, 160);
}
inline QColor portraitColour(std::size_t i) {
    return QColor(160, 20 + 25 * static_cast<int>(i), 60);
}

// The colour at the middle of a control's picture; black when it shows none.
inline QColor shownColour(const ui::BitmapControl& control) {
    const QPixmap& picture = control.picture();
    if (picture.isNull()) {
        return Qt::black;
    }
    const QImage image = picture.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

inline std::string catalogueFile(const std::vector<FixtureCharacter>& characters) {
    std::vector<std::string> lines = {"Characters", "{"};
    for (const auto& c : characters) {
        lines.push_back(c.key + "\t1\t0\t0\t100\t50\t" + c.skin + "\tM\t" + c.name);
    }
    lines.emplace_back("}");
    return fileOf(lines);
}

// Group g is "G<g>" with the cells "<g>01 <g>02"; groups 1 to 3 have names of their own.
inline std::string cellGroupFile(int groups) {
    std::vector<std::string> lines = {"// cell groups", "{"};
    for (int g = 1; g <= groups; ++g) {
        const std::string n = std::to_string(g);
        const std::string name = g == 1 ? "Lobby" : g == 2 ? "Hall" : g == 3 ? "Vault" : "G" + n;
        lines.push_back(name + "\t" + n + "01 " + n + "02");
    }
    lines.emplace_back("}");
    return fileOf(lines);
}

class EntityScreenTest : public WindowTest {
  protected:
    EntityScreenTest() {
        writeArt();
        writeData(kFixtureCatalogue);
    }

    void writeArt() {
        writeBitmap(game, "scenshell/ENTITIES/scn_entities_BACKGROUND.bmp", {800, 600},
                    QColor(30, 20, 20));
        writeBitmap(game, "scenshell/ENTITIES/Scn_radio_button1.bmp", {9, 9}, kRadioOn);
        writeBitmap(game, "scenshell/ENTITIES/Scn_radio_button2.bmp", {9, 9}, kRadioOff);
        writeBitmap(game, "scenshell/ENTITIES/lock.bmp", {13, 13}, kLocked);
        writeBitmap(game, "scenshell/ENTITIES/open.bmp", {13, 13}, kOpen);
        writeArrowFaces(game, "scenshell/ENTITIES/", "Up_Arrow_", {19, 15});
        writeArrowFaces(game, "scenshell/ENTITIES/", "Down_Arrow_", {19, 15});
        writeCommandFaces(game, "scenshell/ENTITIES/", "Scn_all_button", {13, 9}, 3);
        writeCommandFaces(game, "scenshell/ENTITIES/", "Scn_none_button", {13, 9}, 3);
        writeCommandFaces(game, "scenshell/missions/", "Scn_mission_button", {99, 27}, 3,
                          QStringLiteral("MISSION"));
        for (std::size_t i = 0; i < kFixtureCatalogue.size(); ++i) {
            const std::string& skin = kFixtureCatalogue[i].skin;
            writeBitmap(game, "scenshell/chars/" + skin + "_UI_S.bmp", {52, 82}, thumbColour(i));
            if (skin != kNoPortraitSkin) {
                writeBitmap(game, "scenshell/chars/" + skin + "_UI.bmp", {158, 245},
                            portraitColour(i));
            }
        }
    }

    void writeData(const std::vector<FixtureCharacter>& characters, int groups = 16) {
        game.write("scenshell/DATA/characters.dat", catalogueFile(characters));
        game.write("scenshell/DATA/guns.dat",
                   fileOf({"PriGuns", "{", "pis01 Pistol", "smg01 SMG", "rif01 Rifle", "}"}));
        game.write("scenshell/DATA/sec_guns.dat",
                   fileOf({"SecGuns", "{", "rev01 Revolver", "pkp01 Pocket Pistol", "}"}));
        game.write("scenshell/DATA/cellgroups_Bank.dat", cellGroupFile(groups));
    }

    // The screen as the main window's start-up leaves it, then shown.
    FrmEntities& openScreen() {
        FrmEntities& w = forms.get<FrmEntities>();
        w.sCreateCharRows();
        sReadCharDat(model);
        sLoadPriGuns(model);
        sLoadSecGuns(model);
        w.sResetForList();
        sLoadCellGroups(model, "Bank");
        w.sRebuildCellRows();
        showActive(w);
        return w;
    }

    // A scenario read in full into the model, and the screen's fill after it.
    void readScenario(FrmEntities& w, const std::vector<std::string>& characterLines,
                      const std::vector<std::string>& vorn = {"Lobby"}) {
        std::vector<std::string> lines = {
            "Mission_Info", "{", "\tMapName\tBank", "}", "Objectives", "{", "}", "VORN_Start", "{"};
        for (const auto& g : vorn) {
            lines.push_back("\t" + g);
        }
        lines.insert(lines.end(), {"}", "Terr_Start", "{", "}", "Characters", "{"});
        for (const auto& c : characterLines) {
            lines.push_back("\t" + c);
        }
        lines.emplace_back("}");
        sLoadCellGroups(model, "Bank");
        w.sRebuildCellRows();
        applyScenarioRead(model, sReadScenarioDat(fileOf(lines), "TEST.kmv", ReadMode::Full));
        w.sShowRead();
    }

    // A character line: skin, key, name, objective, guns, health, the eight flags, start cells.
    static std::string characterLine(const std::string& skin, const std::string& key,
                                     const std::string& name, const std::string& objective,
                                     const std::string& health = "100",
                                     const std::string& flags = "0\t0\t0\t0\t0\t0\t0\t0",
                                     const std::string& cells = "101") {
        return skin + "\t" + key + "\t[" + name + "]\t" + objective + "\tsmg01\t100\tpkp01\t100\t" +
               health + "\t" + flags + "\t 0 \t" + cells + "\t\t";
    }

    static void choose(ui::Combo& list, int item) { chooseItem(list, item); }

    const CharacterSlot& slot(std::size_t s) const { return model.gSlots[s]; }
};

}  // namespace vh::testing
