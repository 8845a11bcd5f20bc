// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of one game, driven through the real window's handlers.
#include "game/uGame.h"
#include "patterns/catalogue.h"
#include "patterns/level_tables.h"

#include <QDir>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace rytm;

namespace {

// A window with the shipped store and a sound folder of its own, idle in state -1,
// whose random source draws from a fixed sequence of seeds.
class Rules : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sounds.isValid());
        form = std::make_unique<T_Form>();
        form->Base_B = QStringLiteral(RYTM_RUNTIME_DIR "/Base/");
        form->Base_S = sounds.path() + QLatin1Char('/');
        form->Clear_Level();
        form->Clear_Game();
        form->Random.Set_Seed_Source([this] { return ++seed; });
        played = std::make_unique<QSignalSpy>(form.get(), &T_Form::Sound_Requested);
    }

    void choose_level(int s_level)
    {
        form->G_Level.T_Level = s_level >= Mode_Scored ? Mode_Scored : Mode_Warm_Up;
        form->G_Level.B_Level = s_level - form->G_Level.T_Level;
        form->G_Level.S_Level = s_level;
    }

    // Presses Start as a player does.
    void press_start() { QTest::mouseClick(form->tb_Start, Qt::LeftButton); }

    void start(int s_level)
    {
        choose_level(s_level);
        if (form->tb_Start->Down())
            press_start(); // abandon the running game first
        played->clear();
        press_start();
    }

    std::vector<int> sounds_played()
    {
        std::vector<int> ids;
        for (const QList<QVariant> &call : *played)
            ids.push_back(call.at(0).toInt());
        played->clear();
        return ids;
    }

    // Uncovers place p by clicking its cell after scrolling it into view.
    void uncover(int p)
    {
        form->sc_Navig->setValue(std::min(p, Last_Offset));
        T_Image *cell = form->Border_Cell[static_cast<std::size_t>(p - form->Game.Offset)];
        QTest::mouseClick(cell, Qt::LeftButton);
    }

    void answer_with(int strip_place) { QTest::mouseClick(form->Strip_Cell[static_cast<std::size_t>(strip_place)], Qt::LeftButton); }

    QTemporaryDir sounds;
    std::unique_ptr<T_Form> form;
    std::unique_ptr<QSignalSpy> played;
    std::uint32_t seed = 1000;
};

} // namespace

namespace {

// The records a click may change, for "nothing changed" checks.
struct Snapshot {
    R_Game Game;
    R_Game_Arrays Arrays;
    R_Level_Game Level;
    QString Count;
    bool operator==(const Snapshot &) const = default;
};

Snapshot snapshot(const T_Form &form)
{
    return {form.Game, form, form.G_Level, form.l_IStatist->text()};
}

int letter_at(const T_Form &form, int place)
{
    return form.Game.Sequence.Sequence[place % form.Game.Sequence.Period] - 'A';
}

} // namespace

// A start on any level builds a border that repeats one drawn catalogue pattern,
// shown through a mixing row by pictograms of the level's group, with the level's questions.
TEST_F(Rules, EveryLevelStartsAConsistentBorder)
{
    for (int s_level = 0; s_level < Level_Count; ++s_level) {
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE("level " + std::to_string(s_level) + " round " + std::to_string(round));
            start(s_level);
            const R_Game &g = form->Game;
            const bool warm_up = s_level < Mode_Scored;
            EXPECT_EQ(g.State, warm_up ? Game_State::Warm_Up : Game_State::Uncovering);
            EXPECT_TRUE(form->tb_Start->Down());
            EXPECT_EQ(form->tb_Start->toolTip(), QStringLiteral("Rezygnuję z kontynuacji tej gry"));
            EXPECT_EQ(sounds_played(), (std::vector<int>{Sound_Start}));

            // The class is one the level lists; the pattern is a copy of its catalogue entry.
            const R_MultiSets &listed = Tab_MultiSets[static_cast<std::size_t>(s_level)];
            const int slots = std::max(listed.Count, 1);
            EXPECT_NE(std::find(listed.Set_MS.begin(), listed.Set_MS.begin() + slots, g.Nr_MultiSet),
                      listed.Set_MS.begin() + slots);
            const R_Record_Sequences &cls = Tab_Record_Sequences[static_cast<std::size_t>(g.Nr_MultiSet)];
            EXPECT_EQ(g.From, cls.From);
            EXPECT_EQ(g.Count, cls.Count);
            ASSERT_GE(g.Nr_Sequence, 0);
            ASSERT_LT(g.Nr_Sequence, g.Count);
            EXPECT_EQ(g.Sequence, Tab_Sequence[static_cast<std::size_t>(g.From + g.Nr_Sequence)]);

            // T_Mixed is one row of the mixing table for k letters.
            const int k = g.Sequence.Count;
            bool is_row = false;
            for (int row = 0; row < Mix_Rows; ++row)
                is_row |= std::equal(form->T_Mixed.begin(), form->T_Mixed.begin() + k, Tab_Mix(k, row).begin());
            EXPECT_TRUE(is_row);
            EXPECT_TRUE(std::all_of(form->T_Mixed.begin() + k, form->T_Mixed.end(), [](int v) { return v == -1; }));

            // Eight ids drawn without replacement from the level's group list.
            const std::string_view item = Tab_Group_Items[static_cast<std::size_t>(Tab_Level_Game[static_cast<std::size_t>(s_level)].Group)];
            std::multiset<int> group;
            for (std::size_t at = 0; at < item.size(); at += Group_Field_Width)
                group.insert(std::stoi(std::string(item.substr(at, Group_Field_Width))));
            for (int id : form->T_Set_Pikto) {
                auto it = group.find(id);
                ASSERT_NE(it, group.end()) << "id " << id << " drawn twice or not in the group";
                group.erase(it);
            }

            // Every place shows its letter's pictogram and sound: base + letter.
            const int p = g.Sequence.Period;
            const int base = form->T_Border_Sound[0] - letter_at(*form, 0);
            EXPECT_GE(base, 0);
            EXPECT_LE(base, 9);
            for (int q = 0; q < Place_Count; ++q) {
                const int letter = letter_at(*form, q);
                ASSERT_EQ(form->T_Border_Pict[static_cast<std::size_t>(q)],
                          form->T_Set_Pikto[static_cast<std::size_t>(form->T_Mixed[static_cast<std::size_t>(letter)])]);
                ASSERT_EQ(form->T_Border_Sound[static_cast<std::size_t>(q)], base + letter);
                if (q + p < Place_Count) {
                    ASSERT_EQ(form->T_Border_Pict[static_cast<std::size_t>(q)], form->T_Border_Pict[static_cast<std::size_t>(q + p)]);
                }
            }

            const int told = s_level == Level_Mixed_Classes ? Description_Generic : g.Nr_MultiSet;
            EXPECT_EQ(form->l_Description->text(), QString::fromUtf8(Tab_Description[static_cast<std::size_t>(told)].S));
            EXPECT_EQ(g.Offset, 0);
            EXPECT_EQ(form->sc_Navig->value(), 0);

            // Questions: placed at once on warm-up levels, inside their bands and blocked.
            const R_Questions &questions = Tab_Questions[static_cast<std::size_t>(s_level)];
            if (warm_up) {
                EXPECT_EQ(g.No_Answer, 0);
                EXPECT_EQ(form->l_NoHide->text(), QStringLiteral("   MIEJSCA ODKRYTE I WYBÓR ODPOWIEDZI"));
                for (int i = 0; i < Question_Slots; ++i) {
                    const int place = g.Answer[static_cast<std::size_t>(i)];
                    const QString caption = form->Question_Label[static_cast<std::size_t>(i)]->text();
                    if (i >= questions.Count) {
                        EXPECT_EQ(place, No_Question);
                        EXPECT_TRUE(caption.isEmpty());
                        continue;
                    }
                    const R_Question_Band &band = questions.Bands[static_cast<std::size_t>(i)];
                    EXPECT_GE(place, band.Base);
                    EXPECT_LT(place, band.Base + band.Range);
                    EXPECT_TRUE(form->T_Border_Used[place]);
                    EXPECT_FALSE(form->T_Border_Visb[place]);
                    const QString ending = i == questions.Count - 1 ? QStringLiteral("?") : QStringLiteral(",");
                    EXPECT_EQ(caption, QString::number(place + 1) + ending);
                }
                EXPECT_TRUE(form->l_IQuest_0->font().bold());
            } else {
                EXPECT_EQ(g.No_Answer, Not_Set);
                EXPECT_EQ(form->l_NoHide->text(), QStringLiteral("   MIEJSCA ODKRYTE"));
                for (int place : g.Answer)
                    EXPECT_EQ(place, No_Question);
            }
        }
    }
}

// Levels with a fixed outcome: warm-up 7 is one bell everywhere with one question at place 0,
// scored 1 is always "ABCDE", scored 7 asks once in each of its five bands.
TEST_F(Rules, LevelsWithAFixedShape)
{
    start(6);
    EXPECT_EQ(form->Game.Sequence.Sequence, std::string_view("A"));
    for (int id : form->T_Set_Pikto)
        EXPECT_EQ(id, 337);
    EXPECT_TRUE(std::all_of(form->T_Border_Pict.begin(), form->T_Border_Pict.end(), [](int id) { return id == 337; }));
    EXPECT_EQ(form->T_Mixed[0], 0);
    EXPECT_EQ(form->Game.Answer[0], 0);
    EXPECT_EQ(form->l_IQuest_0->text(), QStringLiteral("1?"));

    for (int round = 0; round < 5; ++round) {
        start(7);
        EXPECT_EQ(form->Game.Nr_MultiSet, 4);
        EXPECT_EQ(form->Game.Sequence.Sequence, std::string_view("ABCDE"));
    }

    start(13);
    QTest::mouseClick(form->tb_Know, Qt::LeftButton);
    ASSERT_EQ(form->Game.State, Game_State::Answering);
    const int bands[5][2] = {{20, 59}, {60, 99}, {100, 119}, {120, 139}, {140, 179}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_GE(form->Game.Answer[static_cast<std::size_t>(i)], bands[i][0]);
        EXPECT_LE(form->Game.Answer[static_cast<std::size_t>(i)], bands[i][1]);
    }
    EXPECT_TRUE(form->l_IQuest_4->text().endsWith(QLatin1Char('?')));
    EXPECT_TRUE(form->l_IQuest_3->text().endsWith(QLatin1Char(',')));
}

// The neighbour rule blocks the left, the right, both or neither neighbour; the guards
// take the marks beyond the ends of the border.
TEST_F(Rules, NeighbourRules)
{
    struct Case {
        int Neighboring, Place;
        std::set<int> Blocked; // besides the place itself
    };
    const std::vector<Case> cases = {
        {Neighbour_Both, 100, {99, 101}}, {Neighbour_Right, 100, {101}}, {Neighbour_Left, 100, {99}},
        {Neighbour_None, 100, {}},        {Neighbour_Both, 0, {1}},      {Neighbour_Both, 191, {190}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("rule " + std::to_string(c.Neighboring) + " place " + std::to_string(c.Place));
        start(8); // scored, no questions placed yet
        form->G_Level.Neighboring = c.Neighboring;
        played->clear();
        uncover(c.Place);
        EXPECT_TRUE(form->T_Border_Visb[c.Place]);
        for (int q = 0; q < Place_Count; ++q)
            EXPECT_EQ(form->T_Border_Used[q], q == c.Place || c.Blocked.count(q) == 1) << "place " << q;
        EXPECT_EQ(sounds_played(), (std::vector<int>{form->T_Border_Sound[static_cast<std::size_t>(c.Place)]}));
        EXPECT_EQ(form->Game.Count_NoHide, 1);
        EXPECT_EQ(form->l_IStatist->text(), QStringLiteral("1"));
    }
}

// Warm-up level 6 flips the rule at every accepted uncovering: left first, then right.
TEST_F(Rules, AlternatingNeighbours)
{
    const std::set<int> used = {9, 10, 11, 19, 20, 21, 29, 30, 31};
    for (int attempt = 0; attempt < 50; ++attempt) {
        start(Level_Alternating_Neighbours);
        if (std::none_of(form->Game.Answer.begin(), form->Game.Answer.end(), [&](int a) { return used.count(a) == 1; }))
            break;
    }
    ASSERT_EQ(form->G_Level.Neighboring, Neighbour_Right);
    for (int place : {10, 20, 30})
        uncover(place);
    for (int place : {9, 21, 29})
        EXPECT_TRUE(form->T_Border_Used[place]) << place;
    for (int place : {11, 19, 31})
        EXPECT_FALSE(form->T_Border_Used[place]) << place;
    // A refused click does not flip the rule.
    const int rule = form->G_Level.Neighboring;
    uncover(9);
    EXPECT_EQ(form->G_Level.Neighboring, rule);
}

// Refused clicks (no game, a blocked, uncovered or asked place, answering only) change
// nothing: no record, no sound, no count.
TEST_F(Rules, RefusedClicksChangeNothing)
{
    struct Case {
        const char *What;
        int Level;
        std::function<int(T_Form &)> Prepare; // returns the place to click
    };
    const std::vector<Case> cases = {
        {"no game", 8, [](T_Form &f) { QTest::mouseClick(f.tb_Start, Qt::LeftButton); f.Game.Offset = 0; return 3; }},
        {"uncovered place", 8, [this](T_Form &) { uncover(50); return 50; }},
        {"blocked neighbour", 8, [this](T_Form &) { uncover(50); return 51; }},
        {"question place", 1, [](T_Form &f) { return f.Game.Answer[1]; }},
        {"answering", 8, [](T_Form &f) { QTest::mouseClick(f.tb_Know, Qt::LeftButton); return 100; }},
        {"level 6 blocked", 5, [this](T_Form &f) {
             const int free_place = 150;
             uncover(free_place);
             return f.T_Border_Used[free_place - 1] ? free_place - 1 : free_place + 1;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        start(c.Level);
        const int place = c.Prepare(*form);
        form->sc_Navig->setValue(std::min(std::max(place - 3, 0), Last_Offset));
        played->clear();
        const Snapshot before = snapshot(*form);
        QTest::mouseClick(form->Border_Cell[static_cast<std::size_t>(place - std::max(form->Game.Offset, 0))], Qt::LeftButton);
        EXPECT_TRUE(snapshot(*form) == before);
        EXPECT_TRUE(sounds_played().empty());
    }
}
