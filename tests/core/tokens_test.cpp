#include "data/tokens.h"

#include <gtest/gtest.h>

#include <vector>

namespace vh {
namespace {

struct Step {
    std::string token;
    std::string line;
};

struct TokenCase {
    std::string line;
    std::vector<Step> steps;  // what successive calls give
};

// Runs every case through the string form and the view form of one tokenizer; both must give
// the same tokens and rests.
void runCases(std::string (*tokenizer)(std::string&),
              std::string_view (*viewTokenizer)(std::string_view&),
              const std::vector<TokenCase>& cases) {
    for (const auto& c : cases) {
        std::string line = c.line;
        std::string_view view = c.line;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const std::string token = tokenizer(line);
            EXPECT_EQ(token, c.steps[i].token) << "line '" << c.line << "' call " << i + 1;
            EXPECT_EQ(line, c.steps[i].line) << "line '" << c.line << "' call " << i + 1;
            const std::string_view viewToken = viewTokenizer(view);
            EXPECT_EQ(viewToken, c.steps[i].token) << "view '" << c.line << "' call " << i + 1;
            EXPECT_EQ(view, c.steps[i].line) << "view '" << c.line << "' call " << i + 1;
        }
    }
}

TEST(sGetToken, TakesWordsAndRepeatsTheLastOne) {
    runCases(sGetToken, sGetToken,
             {
                 {"a b", {{"a", "b"}, {"b", "b"}, {"b", "b"}}},
                 {"a   b", {{"a", "b"}}},
                 {" a", {{"", "a"}, {"a", "a"}}},
                 {"a ", {{"a", ""}, {"", ""}}},
                 {"", {{"", ""}}},
                 {"k1 k2  rest of   it  ", {{"k1", "k2  rest of   it"}, {"k2", "rest of   it"}}},
                 {"a\tb c", {{"a\tb", "c"}}},  // a TAB separates nothing by itself
             });
}

TEST(sGetCellToken, EndsTheListWithKillSub) {
    runCases(sGetCellToken, sGetCellToken,
             {
                 {"x", {{"x", "killSub"}}},
                 {"", {{"", "killSub"}}},
                 {"c1 c2 c3", {{"c1", "c2 c3"}, {"c2", "c3"}, {"c3", "killSub"}}},
                 {"a killSub", {{"a", "killSub"}}},
             });
}

// The loop every cell reader runs: take tokens until the line is exactly "killSub".
std::vector<std::string> cellList(std::string line) {
    std::vector<std::string> cells;
    while (line != kKillSub) {
        cells.push_back(sGetCellToken(line));
    }
    return cells;
}

TEST(sGetCellToken, CellListLoop) {
    EXPECT_EQ(cellList("c1 c2 c3"), (std::vector<std::string>{"c1", "c2", "c3"}));
    EXPECT_EQ(cellList(""), (std::vector<std::string>{""}));  // one empty entry: no cells
    EXPECT_EQ(cellList("killSub"), (std::vector<std::string>{}));
    EXPECT_EQ(cellList("a killSub"), (std::vector<std::string>{"a"}));
}

TEST(LineRules, CommentLine) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"{", true},  {"x{y", true}, {"a // b", true},       {"//", true},       {"a / b", false},
        {"}", false}, {"", false},   {"plain words", false}, {"http://x", true},
    };
    for (const auto& [line, comment] : cases) {
        EXPECT_EQ(CommentLine(line), comment) << line;
    }
}

TEST(LineRules, TabThenTrim) {
    std::string line = "\ta\tb \t";
    applyTabRule(line);
    EXPECT_EQ(line, " a b  ");
    applyTrimRule(line);
    EXPECT_EQ(line, "a b");

    std::string tabsOnly = "\t x \t";
    applyTrimRule(tabsOnly);  // only spaces are trimmed
    EXPECT_EQ(tabsOnly, "\t x \t");
    EXPECT_EQ(trimSpaces("    "), "");
}

}  // namespace
}  // namespace vh
