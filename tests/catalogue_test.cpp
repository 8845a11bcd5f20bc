// SPDX-License-Identifier: GPL-3.0-or-later
#include "patterns/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace rytm;

namespace {

// Makes an owning copy, so that results can be joined, stored in containers and printed. Padding
// spaces are kept, because view() stops only at a null character or after 8 characters.
std::string text(const Short_Text &t)
{
    return std::string(t.view());
}

// Reduces a word to its shape, the ascending letter counts: "ABCCCB" has A once, B twice and C
// three times, giving {1, 2, 3}. This is the form of Row.Parts, so both compare directly. Letters
// must lie in A..H, as they index the counts.
std::vector<int> multiplicities(std::string_view word)
{
    std::vector<int> counts(Max_Letters, 0);
    for (char c : word)
        ++counts[static_cast<std::size_t>(c - 'A')];
    // Zeros of absent letters must go, or they would sort to the front and no shape would match
    // its Parts.
    counts.erase(std::remove(counts.begin(), counts.end(), 0), counts.end());
    std::sort(counts.begin(), counts.end());
    return counts;
}

} // namespace

// Every pattern is a primitive restricted-growth word whose fields agree with it.
TEST(Catalogue, EveryPatternKeepsTheInvariants)
{
    std::set<std::string> seen;
    for (const R_Sequence &s : Tab_Sequence) {
        const std::string word = text(s.Sequence);
        SCOPED_TRACE(word);
        // These are assertions, not expectations, because the steps below build on a word of 1 to
        // 8 letters. A failure ends the whole test, not just the check of this word.
        ASSERT_EQ(s.Period, static_cast<int>(word.size()));
        ASSERT_GE(s.Period, 1);
        ASSERT_LE(s.Period, Max_Letters);
        EXPECT_EQ(word[0], 'A');
        // next is the first letter not yet used, and a letter may not exceed it. "ABCA" moves it
        // to B, C and D, and the last A passes; in "AC" it stands at B when C arrives, which
        // fails.
        char next = 'A';
        for (char c : word) {
            ASSERT_LE(c, next) << "letter out of first-occurrence order";
            if (c == next)
                ++next;
        }
        // After the loop next lies one past the highest letter used, and since no letter was
        // skipped, its distance from 'A' is the number of distinct letters.
        EXPECT_EQ(s.Count, next - 'A');
        EXPECT_EQ(text(s.Collection), std::string("ABCDEFGH").substr(0, static_cast<std::size_t>(s.Count)));
        // Only proper divisors of the period can be the length of a repeated shorter word. For
        // "ABAB", d = 2 rebuilds the word from "AB" and would fail; the period 1 word "A" has no d
        // to try.
        for (int d = 1; d < s.Period; ++d) {
            if (s.Period % d != 0)
                continue;
            std::string repeated;
            while (repeated.size() < word.size())
                repeated += word.substr(0, static_cast<std::size_t>(d));
            EXPECT_NE(repeated, word) << "repeats a shorter word";
        }
        // "ABCB" sorts to "ABBC" and is then padded to "ABBC    ". The padding goes on after
        // sorting, because a space sorts before the letters.
        std::string sorted = word;
        std::sort(sorted.begin(), sorted.end());
        sorted.resize(Max_Letters, ' ');
        EXPECT_EQ(text(s.MultiSet), sorted);
        // insert() reports false in second when the word is already in the set.
        EXPECT_TRUE(seen.insert(word).second) << "pattern twice";
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(Sequence_Total));
}

// Patterns per period and per letter count and period match the check values.
TEST(Catalogue, CountsPerLettersAndPeriod)
{
    // Rows are letter counts and columns periods, both shifted by one. A cell counts the ways to
    // split the places among the letters, less the repeats of shorter words: two letters over four
    // places give 7 splits, and dropping "ABAB" leaves 6.
    const int expected[Max_Letters][Max_Letters] = {
        {1, 0, 0, 0, 0, 0, 0, 0},        {0, 1, 3, 6, 15, 27, 63, 120},
        {0, 0, 1, 6, 25, 89, 301, 960},  {0, 0, 0, 1, 10, 65, 350, 1700},
        {0, 0, 0, 0, 1, 15, 140, 1050},  {0, 0, 0, 0, 0, 1, 21, 266},
        {0, 0, 0, 0, 0, 0, 1, 28},       {0, 0, 0, 0, 0, 0, 0, 1},
    };
    // These are the column sums of the table above, for instance 6 + 6 + 1 = 13 for period 4.
    // Together they add up to Sequence_Total.
    const int per_period[Max_Letters] = {1, 1, 4, 13, 51, 197, 876, 4125};
    int counted[Max_Letters][Max_Letters] = {};
    int by_period[Max_Letters] = {};
    for (const R_Sequence &s : Tab_Sequence) {
        // Indexing relies on Count and Period both lying in 1..8, which the invariants test
        // asserts.
        ++counted[s.Count - 1][s.Period - 1];
        ++by_period[s.Period - 1];
    }
    for (int k = 0; k < Max_Letters; ++k)
        for (int p = 0; p < Max_Letters; ++p)
            EXPECT_EQ(counted[k][p], expected[k][p]) << "k=" << k + 1 << " p=" << p + 1;
    for (int p = 0; p < Max_Letters; ++p)
        EXPECT_EQ(by_period[p], per_period[p]) << "p=" << p + 1;
}

// The class table: where each class starts, its size, its shape and its first and last pattern.
TEST(Catalogue, ClassTable)
{
    // Parts holds the letter multiplicities in ascending order, as multiplicities() returns them;
    // its length is the letter count and its sum the period.
    struct Row {
        int From, Count;
        std::vector<int> Parts;
        const char *First, *Last;
    };
    // Classes 0..7 have all letters different. The rest go by letter count, then by Parts in
    // lexicographic order. Class 14, {2, 2}, has only two patterns, "AABB" and "ABBA", because
    // "ABAB" repeats "AB".
    const std::vector<Row> rows = {
        {0, 1, {1}, "A", "A"}, {1, 1, {1, 1}, "AB", "AB"}, {2, 1, {1, 1, 1}, "ABC", "ABC"},
        {3, 1, {1, 1, 1, 1}, "ABCD", "ABCD"}, {4, 1, {1, 1, 1, 1, 1}, "ABCDE", "ABCDE"},
        {5, 1, {1, 1, 1, 1, 1, 1}, "ABCDEF", "ABCDEF"},
        {6, 1, {1, 1, 1, 1, 1, 1, 1}, "ABCDEFG", "ABCDEFG"},
        {7, 1, {1, 1, 1, 1, 1, 1, 1, 1}, "ABCDEFGH", "ABCDEFGH"},
        {8, 3, {1, 2}, "AAB", "ABB"}, {11, 4, {1, 3}, "AAAB", "ABBB"},
        {15, 5, {1, 4}, "AAAAB", "ABBBB"}, {20, 6, {1, 5}, "AAAAAB", "ABBBBB"},
        {26, 7, {1, 6}, "AAAAAAB", "ABBBBBB"}, {33, 8, {1, 7}, "AAAAAAAB", "ABBBBBBB"},
        {41, 2, {2, 2}, "AABB", "ABBA"}, {43, 10, {2, 3}, "AAABB", "ABBBA"},
        {53, 12, {2, 4}, "AAAABB", "ABBBBA"}, {65, 21, {2, 5}, "AAAAABB", "ABBBBBA"},
        {86, 24, {2, 6}, "AAAAAABB", "ABBBBBBA"}, {110, 9, {3, 3}, "AAABBB", "ABBBAA"},
        {119, 35, {3, 4}, "AAAABBB", "ABBBBAA"}, {154, 56, {3, 5}, "AAAAABBB", "ABBBBBAA"},
        {210, 32, {4, 4}, "AAAABBBB", "ABBBBAAA"}, {242, 6, {1, 1, 2}, "AABC", "ABCC"},
        {248, 10, {1, 1, 3}, "AAABC", "ABCCC"}, {258, 15, {1, 1, 4}, "AAAABC", "ABCCCC"},
        {273, 21, {1, 1, 5}, "AAAAABC", "ABCCCCC"}, {294, 28, {1, 1, 6}, "AAAAAABC", "ABCCCCCC"},
        {322, 15, {1, 2, 2}, "AABBC", "ABCCB"}, {337, 60, {1, 2, 3}, "AAABBC", "ABCCCB"},
        {397, 105, {1, 2, 4}, "AAAABBC", "ABCCCCB"}, {502, 168, {1, 2, 5}, "AAAAABBC", "ABCCCCCB"},
        {670, 70, {1, 3, 3}, "AAABBBC", "ABCCCBB"}, {740, 280, {1, 3, 4}, "AAAABBBC", "ABCCCCBB"},
        {1020, 14, {2, 2, 2}, "AABBCC", "ABCCBA"}, {1034, 105, {2, 2, 3}, "AAABBCC", "ABCCCBA"},
        {1139, 204, {2, 2, 4}, "AAAABBCC", "ABCCCCBA"}, {1343, 280, {2, 3, 3}, "AAABBBCC", "ABCCCBBA"},
        {1623, 10, {1, 1, 1, 2}, "AABCD", "ABCDD"}, {1633, 20, {1, 1, 1, 3}, "AAABCD", "ABCDDD"},
        {1653, 35, {1, 1, 1, 4}, "AAAABCD", "ABCDDDD"}, {1688, 56, {1, 1, 1, 5}, "AAAAABCD", "ABCDDDDD"},
        {1744, 45, {1, 1, 2, 2}, "AABBCD", "ABCDDC"}, {1789, 210, {1, 1, 2, 3}, "AAABBCD", "ABCDDDC"},
        {1999, 420, {1, 1, 2, 4}, "AAAABBCD", "ABCDDDDC"}, {2419, 280, {1, 1, 3, 3}, "AAABBBCD", "ABCDDDCC"},
        {2699, 105, {1, 2, 2, 2}, "AABBCCD", "ABCDDCB"}, {2804, 840, {1, 2, 2, 3}, "AAABBCCD", "ABCDDDCB"},
        {3644, 104, {2, 2, 2, 2}, "AABBCCDD", "ABCDDCBA"}, {3748, 15, {1, 1, 1, 1, 2}, "AABCDE", "ABCDEE"},
        {3763, 35, {1, 1, 1, 1, 3}, "AAABCDE", "ABCDEEE"}, {3798, 70, {1, 1, 1, 1, 4}, "AAAABCDE", "ABCDEEEE"},
        {3868, 105, {1, 1, 1, 2, 2}, "AABBCDE", "ABCDEED"}, {3973, 560, {1, 1, 1, 2, 3}, "AAABBCDE", "ABCDEEED"},
        {4533, 420, {1, 1, 2, 2, 2}, "AABBCCDE", "ABCDEEDC"},
        {4953, 21, {1, 1, 1, 1, 1, 2}, "AABCDEF", "ABCDEFF"},
        {4974, 56, {1, 1, 1, 1, 1, 3}, "AAABCDEF", "ABCDEFFF"},
        {5030, 210, {1, 1, 1, 1, 2, 2}, "AABBCDEF", "ABCDEFFE"},
        {5240, 28, {1, 1, 1, 1, 1, 1, 2}, "AABCDEFG", "ABCDEFGG"},
    };
    // Must hold before the loop, which indexes rows up to Class_Total.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(Class_Total));
    // Carries the end of one class to the start of the next: class 8 starts at 8 with 3 patterns,
    // so class 9 must start at 11. A gap or an overlap shows at the class where it begins.
    int next_from = 0;
    for (int c = 0; c < Class_Total; ++c) {
        SCOPED_TRACE("class " + std::to_string(c));
        const Row &row = rows[static_cast<std::size_t>(c)];
        const R_Record_Sequences &cls = Tab_Record_Sequences[static_cast<std::size_t>(c)];
        EXPECT_EQ(cls.From, row.From);
        EXPECT_EQ(cls.Count, row.Count);
        EXPECT_EQ(cls.From, next_from) << "classes must be contiguous";
        next_from = cls.From + cls.Count;
        EXPECT_EQ(text(Tab_Sequence[static_cast<std::size_t>(cls.From)].Sequence), row.First);
        EXPECT_EQ(text(Tab_Sequence[static_cast<std::size_t>(cls.From + cls.Count - 1)].Sequence), row.Last);
        int sum = 0;
        for (int part : row.Parts)
            sum += part;
        // Checks the patterns between the first and last as well. Assertions stop at the first
        // mismatch, so one shifted class does not flood the output with thousands of failures.
        for (int i = cls.From; i < cls.From + cls.Count; ++i) {
            const R_Sequence &s = Tab_Sequence[static_cast<std::size_t>(i)];
            ASSERT_EQ(multiplicities(s.Sequence.view()), row.Parts) << text(s.Sequence);
            ASSERT_EQ(s.Period, sum);
            ASSERT_EQ(s.Count, static_cast<int>(row.Parts.size()));
        }
    }
    // With the contiguity check, this proves that the classes cover the whole table and that no
    // pattern is left over.
    EXPECT_EQ(next_from, Sequence_Total);
}

// Inside a class the order is by multiset, then by the word.
TEST(Catalogue, OrderInsideAClass)
{
    struct Case {
        int Class;
        std::vector<std::string> Words;
    };
    // Class 23 shows why the multiset comes first: "ABCA" (AABC) precedes "ABBC" (ABBC), although
    // plain alphabetical order of the words would swap them.
    const std::vector<Case> cases = {
        {8, {"AAB", "ABA", "ABB"}},
        {14, {"AABB", "ABBA"}},
        {23, {"AABC", "ABAC", "ABCA", "ABBC", "ABCB", "ABCC"}},
    };
    for (const Case &c : cases) {
        const auto &cls = Tab_Record_Sequences[static_cast<std::size_t>(c.Class)];
        std::vector<std::string> words;
        for (int i = cls.From; i < cls.From + cls.Count; ++i)
            words.push_back(text(Tab_Sequence[static_cast<std::size_t>(i)].Sequence));
        EXPECT_EQ(words, c.Words) << "class " << c.Class;
    }
    for (int c = 0; c < Class_Total; ++c) {
        const auto &cls = Tab_Record_Sequences[static_cast<std::size_t>(c)];
        // Starting at the second pattern gives each one a predecessor; a class with a single
        // pattern has nothing to compare. The strict comparison of pairs also rules out equal
        // neighbours.
        for (int i = cls.From + 1; i < cls.From + cls.Count; ++i) {
            const R_Sequence &a = Tab_Sequence[static_cast<std::size_t>(i - 1)];
            const R_Sequence &b = Tab_Sequence[static_cast<std::size_t>(i)];
            EXPECT_LT(std::make_pair(text(a.MultiSet), text(a.Sequence)),
                      std::make_pair(text(b.MultiSet), text(b.Sequence)));
        }
    }
    // The shortest multiset keeps its seven padding spaces, while the eight-letter one below has
    // no room for any.
    EXPECT_EQ(text(Tab_Sequence[0].MultiSet), "A       ");
    EXPECT_EQ(text(Tab_Sequence[7].MultiSet), "ABCDEFGH");
    EXPECT_EQ(text(Tab_Sequence[Sequence_Total - 1].Sequence), "ABCDEFGG");
}

// Classes of one letter count and period share a text, and only entry 59 names no number.
TEST(Catalogue, Descriptions)
{
    const char *letter_words[] = {"jednego", "dwóch", "trzech", "czterech", "pięciu", "sześciu", "siedmiu", "ośmiu"};
    // The first two entries are never used: a class with a repeated letter has a period of at
    // least 3, as in "AAB".
    const char *period_words[] = {"", "", "trzy miejsca", "cztery miejsca", "pięć miejsc", "sześć miejsc",
                                  "siedem miejsc", "osiem miejsc"};
    // Keyed by letter count and period. Classes with all letters different use (-1, class)
    // instead, which cannot collide with a real letter count.
    std::map<std::pair<int, int>, std::string> text_of_shape;
    for (int c = 0; c < Class_Total; ++c) {
        const auto &cls = Tab_Record_Sequences[static_cast<std::size_t>(c)];
        const R_Sequence &s = Tab_Sequence[static_cast<std::size_t>(cls.From)];
        const R_Description &d = Tab_Description[static_cast<std::size_t>(c)];
        EXPECT_EQ(d.Lp, c);
        // Classes with all letters different have a text of their own.
        const std::pair<int, int> shape = s.Count == s.Period ? std::make_pair(-1, c)
                                                              : std::make_pair(s.Count, s.Period);
        const std::string told = d.S;
        EXPECT_NE(told.find(letter_words[s.Count - 1]), std::string::npos) << "class " << c;
        // Texts of classes with all letters different do not name a period, so only the others are
        // searched for one. The full stop in the search pins the phrase to the end of a sentence.
        if (s.Count != s.Period) {
            EXPECT_NE(told.find(std::string("co ") + period_words[s.Period - 1] + "."), std::string::npos)
                << "class " << c;
        }
        // emplace() keeps the first text stored for a shape, and later classes of that shape are
        // compared with it. Class 13 stores the text for two letters and period 8; class 18 must
        // then match it.
        auto [it, fresh] = text_of_shape.emplace(shape, d.S);
        if (!fresh) {
            EXPECT_EQ(it->second, d.S) << "class " << c;
        }
    }
    // Spot checks with fixed class numbers, independent of the shapes computed above: 13, 18, 21
    // and 22 all have two letters and period 8. EXPECT_STREQ compares characters, not pointers.
    for (const auto &[a, b] : std::vector<std::pair<int, int>>{{13, 18}, {13, 21}, {13, 22}, {9, 14}, {41, 48}})
        EXPECT_STREQ(Tab_Description[static_cast<std::size_t>(a)].S, Tab_Description[static_cast<std::size_t>(b)].S);
    EXPECT_STREQ(Tab_Description[0].S, "Szlaczek zbudowany jest z jednego powtarzającego się piktogramu.");
    EXPECT_STREQ(Tab_Description[8].S, "Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co trzy miejsca.");
    EXPECT_STREQ(Tab_Description[7].S,
                 "Szlaczek zbudowany jest z ośmiu powtarzających się zgodnie z pewną regułą piktogramów.");
    EXPECT_STREQ(Tab_Description[58].S, "Szlaczek zbudowany jest z siedmiu piktogramów, które powtarzają się co osiem miejsc.");
    EXPECT_STREQ(Tab_Description[Description_Generic].S,
                 "Szlaczek zbudowany jest z kilku piktogramów, które powtarzają się zgodnie z pewną regułą.");
    EXPECT_EQ(Tab_Description[Description_Generic].Lp, 59);
    // Runs over Description_Total, one more than the classes, so that the generic entry is
    // included: it must contain none of the number words, and every other entry at least one.
    for (int c = 0; c < Description_Total; ++c) {
        bool names_number = false;
        for (const char *n : letter_words)
            names_number |= std::string(Tab_Description[static_cast<std::size_t>(c)].S).find(n) != std::string::npos;
        EXPECT_EQ(names_number, c != Description_Generic) << "entry " << c;
    }
}
