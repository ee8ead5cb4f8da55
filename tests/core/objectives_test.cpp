/*
 * Tests sRecountObjectives. It walks the named slots up to 40, counts them by objective, and
 * builds the objective text and the arrest list. Each case runs once for each line-break constant,
 * on a model preloaded with a stale arrest count and list. This shows that the recount both
 * returns its results and stores them in the model, replacing what was there.
 */
#include "data/objectives.h"

#include <gtest/gtest.h>

#include <vector>

namespace vh {
namespace {

// One character to place in the model: its slot number, name and objective.
struct Slot {
    std::size_t slot;
    std::string name;
    std::string objective;
};

// The counts expected after the arrest count, which every case expects to be 0, even with Arrest
// slots.
struct Counts {
    int neutralize, rescue, suspects, hostages, civilians;
};

struct RecountCase {
    const char* name;
    std::vector<Slot> slots;
    Counts counts;
    std::string readerText;   // with kReaderLineBreak
    std::string missionText;  // with kMissionLineBreak
    std::string arrestList;   // with kReaderLineBreak
};

// In the every-objective case, two Neutralize slots give neutralize 2 and three Rescue slots give
// rescue 3. Suspects 3 counts the Neutralize and Arrest slots, and hostages 4 counts the Rescue
// and Primary slots. The None slot is the one civilian, while 'Something' and the empty objective
// count nowhere. In the text the Neutralize line ends in a plain CR LF in both modes; the other
// lines end in the given break.
TEST(sRecountObjectives, CountsTheSlotsInUseAndWritesTheObjectiveText) {
    const std::vector<RecountCase> cases = {
        {"no characters", {}, {0, 0, 0, 0, 0}, "", "", ""},
        {"every objective",
         {{1, "Nick", "Neutralize"},
          {2, "Ned", "Neutralize"},
          {3, "Rae", "Rescue"},
          {4, "Ray", "Rescue"},
          {5, "Rex", "Rescue"},
          {6, "Ann", "Primary"},
          {7, "Bob", "Arrest"},
          {8, "Cid", "None"},
          {9, "Odd", "Something"},
          {10, "Emp", ""}},
         {2, 3, 3, 4, 1},
         "Neutralize 2 known suspects\r\nRescue and evacuate 3 known hostages\r\nRescue Ann\r\n"
         "Arrest Bob\r\n",
         "Neutralize 2 known suspects\r\nRescue and evacuate 3 known hostages\r\n\r\n"
         "Rescue Ann\r\n\r\nArrest Bob\r\n\r\n",
         "Arrest Bob\r\n"},
        {"named lines in slot order, primary before arrest",
         {{1, "Bob", "Arrest"},
          {2, "Ann", "Primary"},
          {3, "Al Smith", "Arrest"},
          {4, "Eve", "Primary"}},
         {0, 0, 2, 2, 0},
         "Rescue Ann\r\nRescue Eve\r\nArrest Bob\r\nArrest Al Smith\r\n",
         "Rescue Ann\r\n\r\nRescue Eve\r\n\r\nArrest Bob\r\n\r\nArrest Al Smith\r\n\r\n",
         "Arrest Bob\r\nArrest Al Smith\r\n"},
        {"slots without a name and slots past 40 are not counted",
         {{1, "", "Arrest"}, {2, "", "Neutralize"}, {40, "Last", "Rescue"}, {41, "Past", "Arrest"}},
         {0, 1, 0, 1, 0},
         "Rescue and evacuate 1 known hostages\r\n",
         "Rescue and evacuate 1 known hostages\r\n\r\n",
         ""},
        {"objectives compare exactly",
         {{1, "a", "arrest"}, {2, "b", "Neutralize "}},
         {0, 0, 0, 0, 0},
         "",
         "",
         ""},
    };
    for (const RecountCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same slots go through both line breaks: only the text differs, and the counts must
        // agree in both passes.
        for (const auto& [lineBreak, text] : {std::pair{kReaderLineBreak, c.readerText},
                                              std::pair{kMissionLineBreak, c.missionText}}) {
            Model m;
            for (const Slot& s : c.slots) {
                m.gSlots[s.slot].Name = s.name;
                m.gSlots[s.slot].Objective = s.objective;
            }
            // Stale values the recount must overwrite: the arrest count ends at 0 and the arrest
            // list at the new one.
            m.gArrestCount = 9;
            m.gArrestList = "stale";
            const ObjectiveRecount r = sRecountObjectives(m, lineBreak);
            EXPECT_EQ(r.ObjStrings, text);
            const std::vector<int> expected = {0,
                                               c.counts.neutralize,
                                               c.counts.rescue,
                                               c.counts.suspects,
                                               c.counts.hostages,
                                               c.counts.civilians};
            EXPECT_EQ((std::vector<int>{r.ArrestCount, r.NeutralizeCount, r.RescueCount,
                                        r.SuspectCount, r.HostageCount, r.CivilianCount}),
                      expected);
            EXPECT_EQ((std::vector<int>{m.gArrestCount, m.gNeutralizeCount, m.gRescueCount,
                                        m.gSuspectCount, m.gHostageCount, m.gCivilianCount}),
                      expected);
            EXPECT_EQ(m.gArrestList, r.ArrestList);
            // The arrest list is compared with the expected one only in the reader pass; in the
            // mission pass it need only match what the model stored.
            if (lineBreak == kReaderLineBreak) {
                EXPECT_EQ(r.ArrestList, c.arrestList);
            }
        }
    }
}

}  // namespace
}  // namespace vh
