#include "data/tokens.h"

#include <gtest/gtest.h>

#include "data/cell_list.h"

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

// What a cell list stands for: the TAB rule, the trim rule, then the sGetCellToken loop, whose
// list ends at its first empty entry.
std::vector<std::string> cellsByTokenLoop(std::string list) {
    applyTabRule(list);
    applyTrimRule(list);
    std::vector<std::string> cells = cellList(list);
    if (!cells.empty() && cells.back().empty()) {
        cells.pop_back();
    }
    return cells;
}

// The same cells walked one by one.
std::vector<std::string> cellsByList(std::string_view list) {
    const CellList cells(list);
    return {cells.begin(), cells.end()};
}

TEST(CellList, Cases) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"A1 A2", {"A1", "A2"}},
        {" \t\tA1\t \tA2  \t", {"A1", "A2"}},
        {"", {}},
        {" \t ", {}},
        {"killSub", {}},
        {"A killSub", {"A"}},
        {"killSub A", {"killSub", "A"}},
        {"A killSub killSub", {"A", "killSub"}},
        {"killSubX", {"killSubX"}},
        {"a_long_cell_name_of_thirty_bytes\tx", {"a_long_cell_name_of_thirty_bytes", "x"}},
        {"a\rb c", {"a\rb", "c"}},  // only spaces and TABs separate
    };
    for (const auto& [list, cells] : cases) {
        EXPECT_EQ(cellsByTokenLoop(list), cells) << list;
        EXPECT_EQ(cellsByList(list), cells) << list;
    }
}

// Every list of up to eleven bytes drawn from a letter, a space and a TAB: separators and cells
// at every position, alone and in runs.
TEST(CellList, AgreesWithTheTokenLoopOnEveryShortList) {
    constexpr char kBytes[] = {'a', ' ', '\t'};
    std::string list;
    for (std::size_t length = 0; length <= 11; ++length) {
        std::vector<int> digits(length, 0);
        while (true) {
            list.clear();
            for (const int d : digits) {
                list += kBytes[d];
            }
            ASSERT_EQ(cellsByList(list), cellsByTokenLoop(list)) << '"' << list << '"';
            std::size_t i = 0;
            while (i < length && ++digits[i] == 3) {
                digits[i++] = 0;
            }
            if (i == length) {
                break;
            }
        }
    }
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
