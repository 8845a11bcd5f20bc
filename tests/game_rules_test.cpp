// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of one game, driven through the real window's handlers.
#include "game/uGame.h"
#include "patterns/catalogue.h"
#include "window_fixture.h"
#include "patterns/level_tables.h"
#include "auto_player.h"
#include "assets/sound_player.h"
#include "view/keyboard.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace rytm;

namespace {

// Colour of the period frame layer at (x, y); transparent where nothing was drawn yet.
QRgb canvas_pixel(const T_Form &form, int x, int y)
{
    const QImage &canvas = form.l_Sequence->Canvas();
    return canvas.valid(x, y) ? canvas.pixel(x, y) : 0;
}

// A window over that store and a sound folder of its own, idle in state -1, whose
// random source draws from a fixed sequence of seeds.
class Rules : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sounds.isValid());
        form = std::make_unique<T_Form>();
        // The start shows the rules over the game; put them away as the player does.
        form->_Help_Click(nullptr);
        form->Base_B = rytm::testing::Group_Store();
        form->Base_S = sounds.path() + QLatin1Char('/');
        form->Clear_Level();
        form->Clear_Game();
        form->Random.Set_Seed_Source([this] { return ++seed; });
        played = std::make_unique<QSignalSpy>(form.get(), &T_Form::Sound_Requested);
        player = std::make_unique<Auto_Player>(*form);
    }

    void press_start() { player->Press_Start(); }
    void start(int s_level)
    {
        if (form->tb_Start->Down())
            press_start(); // abandon the running game first
        played->clear();
        player->Start(s_level);
    }
    void uncover(int p) { player->Uncover(p); }
    void answer_with(int strip_place) { player->Answer_With(strip_place); }
    int pict(int place) const { return form->T_Border_Pict[static_cast<std::size_t>(place)]; }
    int current_place() const { return player->Current_Place(); }
    int strip_place_showing(int id, bool same = true) const { return player->Strip_Place_Showing(id, same); }
    bool reveal_in_strip(int id) { return player->Reveal_In_Strip(id); }
    void reveal_every_letter() { player->Reveal_Every_Letter(); }
    void answer_all(bool spoil = false) { ASSERT_TRUE(player->Answer_All(spoil)) << "the player got stuck"; }
    int run_show() { return player->Run_Show(); }

    // The current question's label is bold on its own colour, the others regular on
    // the window's colour, as painted.
    void expect_current_label(int current) const
    {
        const QColor current_colour(204, 187, 119); // 0x77BBCC
        const QColor other_colour(252, 233, 154);   // 0x9AE9FC
        for (int i = 0; i < Question_Slots; ++i) {
            T_Label *label = form->Question_Label[static_cast<std::size_t>(i)];
            EXPECT_EQ(label->font().bold(), i == current) << "label " << i;
            const QColor painted(label->grab().toImage().pixel(1, 1));
            EXPECT_EQ(painted, i == current ? current_colour : other_colour) << "label " << i;
        }
    }

    std::vector<int> sounds_played()
    {
        std::vector<int> ids;
        for (const QList<QVariant> &call : *played)
            ids.push_back(call.at(0).toInt());
        played->clear();
        return ids;
    }

    // Replaces the drawn pattern by the first of a class, keeping the rest of the start.
    void use_class(int class_number)
    {
        const R_Record_Sequences &cls = Tab_Record_Sequences[static_cast<std::size_t>(class_number)];
        form->Game.Sequence = Tab_Sequence[static_cast<std::size_t>(cls.From)];
        form->Pick_Pictograms();
        form->Build_Period();
        form->Build_Border();
    }

    // Replaces the drawn pattern by this one (say "AB"), keeping the rest of the start.
    void use_pattern(std::string_view pattern)
    {
        const auto found = std::find_if(Tab_Sequence.begin(), Tab_Sequence.end(),
                                        [&](const R_Sequence &s) { return s.Sequence == pattern; });
        ASSERT_NE(found, Tab_Sequence.end()) << pattern;
        form->Game.Sequence = *found;
        form->Pick_Pictograms();
        form->Build_Period();
        form->Build_Border();
    }

    QTemporaryDir sounds;
    std::unique_ptr<T_Form> form;
    std::unique_ptr<QSignalSpy> played;
    std::unique_ptr<Auto_Player> player;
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
                expect_current_label(0);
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
    player->Click(form->tb_Know);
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
        {"no game", 8, [this](T_Form &f) { player->Click(f.tb_Start); f.Game.Offset = 0; return 3; }},
        {"uncovered place", 8, [this](T_Form &) { uncover(50); return 50; }},
        {"blocked neighbour", 8, [this](T_Form &) { uncover(50); return 51; }},
        {"question place", 1, [](T_Form &f) { return f.Game.Answer[1]; }},
        {"answering", 8, [this](T_Form &f) { player->Click(f.tb_Know); return 100; }},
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
        player->Click(form->Border_Cell[static_cast<std::size_t>(place - std::max(form->Game.Offset, 0))]);
        EXPECT_TRUE(snapshot(*form) == before);
        EXPECT_TRUE(sounds_played().empty());
    }
}

// A right answer reveals the question place without counting it; the next uncovering
// counts it with the new place. An answer by another place with the same picture is right.
TEST_F(Rules, RightAnswerAndTheCount)
{
    start(0); // "AB", nothing blocked
    const int c = current_place();
    ASSERT_TRUE(reveal_in_strip(pict(c)));
    const int uncovered = form->Game.Count_NoHide;
    const int t = strip_place_showing(pict(c));
    ASSERT_NE(t, c);
    played->clear();
    answer_with(t);
    EXPECT_EQ(sounds_played(), (std::vector<int>{Sound_Right}));
    EXPECT_EQ(form->l_A_Answer->text(), QStringLiteral("DOBRZE "));
    EXPECT_FALSE(form->i_Answer_T->isHidden());
    EXPECT_TRUE(form->i_Answer_F->isHidden());
    EXPECT_TRUE(form->T_Border_Visb[c]);
    EXPECT_EQ(form->Game.Answer[0], No_Question);
    EXPECT_EQ(form->Game.No_Answer, 1);
    expect_current_label(1);
    EXPECT_EQ(form->Game.Count_NoHide, uncovered);
    EXPECT_EQ(form->l_IStatist->text(), QString::number(uncovered));

    int next = 30;
    while (form->T_Border_Used[next])
        ++next;
    uncover(next);
    EXPECT_EQ(form->Game.Count_NoHide, uncovered + 2);
}

// A wrong answer spoils the game: it can still be won, but no best result is stored;
// going back with the dark bulb spoils it too and keeps the questions where they were.
TEST_F(Rules, SpoiltGamesStoreNothing)
{
    start(7); // scored 1: "ABCDE"
    reveal_every_letter();
    player->Click(form->tb_Know);
    ASSERT_EQ(form->Game.State, Game_State::Answering);
    played->clear();
    const Snapshot before = snapshot(*form);
    answer_with(strip_place_showing(pict(current_place()), false));
    EXPECT_EQ(sounds_played(), (std::vector<int>{Sound_Wrong}));
    EXPECT_EQ(form->l_A_Answer->text(), QStringLiteral("ŹLE "));
    EXPECT_TRUE(form->i_Answer_T->isHidden());
    EXPECT_FALSE(form->i_Answer_F->isHidden());
    EXPECT_FALSE(form->No_Error);
    EXPECT_TRUE(form->Game == before.Game) << "a wrong answer changes no record but No_Error";
    answer_all();
    EXPECT_EQ(form->Game.State, Game_State::End_Show);
    EXPECT_EQ(form->G_Level.Result_Level[7], No_Result);
    EXPECT_EQ(form->l_I_7->text(), QStringLiteral("?"));

    start(8);
    reveal_every_letter();
    player->Click(form->tb_Know);
    const auto asked = form->Game.Answer;
    player->Click(form->tb_NoKnow);
    EXPECT_EQ(form->Game.State, Game_State::Uncovering);
    EXPECT_FALSE(form->No_Error);
    EXPECT_EQ(form->l_NoHide->text(), QStringLiteral("   MIEJSCA ODKRYTE"));
    player->Click(form->tb_Know);
    EXPECT_EQ(form->Game.Answer, asked);
    EXPECT_EQ(form->l_NoHide->text(), QStringLiteral("   WYBÓR ODPOWIEDZI"));
    answer_all();
    EXPECT_EQ(form->Game.State, Game_State::End_Show);
    EXPECT_EQ(form->G_Level.Result_Level[8], No_Result);

    // A spotless game stores its count, shown in the column of its level.
    start(8);
    reveal_every_letter();
    player->Click(form->tb_Know);
    answer_all();
    EXPECT_EQ(form->G_Level.Result_Level[8], form->Game.Count_NoHide);
    EXPECT_EQ(form->l_I_8->text(), QString::number(form->Game.Count_NoHide));
}

// Winning scrolls to a whole number of show steps, (27 div P + 1) * (P + 1), and the show
// steps back by P + 1 per tick to 0, blanking one period group of the strip per tick.
TEST_F(Rules, WinAndEndShow)
{
    struct Case {
        int Class, Period, Start_Position, Ticks;
    };
    const std::vector<Case> cases = {
        {0, 1, 56, 29}, {1, 2, 42, 15}, {8, 3, 40, 11}, {9, 4, 35, 8},
        {10, 5, 36, 7}, {11, 6, 35, 6}, {12, 7, 32, 5}, {13, 8, 36, 5},
    };
    const QRgb maroon = qRgb(128, 0, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE("period " + std::to_string(c.Period));
        start(0);
        use_class(c.Class);
        ASSERT_EQ(form->Game.Sequence.Period, c.Period);
        answer_all();
        ASSERT_EQ(form->Game.State, Game_State::End_Show);
        EXPECT_EQ(form->sc_Navig->value(), c.Start_Position);
        EXPECT_EQ(form->Game.Offset, c.Start_Position);
        for (int p = 0; p <= Place_Count; ++p)
            ASSERT_TRUE(form->T_Border_Visb[p] && form->T_Border_Used[p]) << p;
        EXPECT_FALSE(form->T_Border_Visb[Place_Count + 1]);

        const int frame_right = c.Period * Frame_Cell_Pitch + Frame_Right_Extra;
        for (int tick = 1; tick <= c.Ticks; ++tick) {
            SCOPED_TRACE("tick " + std::to_string(tick));
            played->clear();
            EXPECT_NE(canvas_pixel(*form, Frame_Left, 27), maroon);
            form->t_End_GameTimer();
            EXPECT_EQ(sounds_played(), (std::vector<int>{Sound_End_Spotless}));
            EXPECT_EQ(form->sc_Navig->value(), std::max(c.Start_Position - tick * (c.Period + 1), 0));
            EXPECT_EQ(form->Game.Offset, form->sc_Navig->value());
            EXPECT_EQ(form->Game.State, tick == c.Ticks ? Game_State::Over : Game_State::End_Show);
            // Strip cells of group tick - 1 are blank in the panel colour, the others show pictures.
            for (int i = 0; i < Strip_Cells; ++i) {
                const bool blank = i / c.Period == tick - 1;
                const QRgb centre = form->Strip_Cell[static_cast<std::size_t>(i)]->Bitmap().pixel(14, 14);
                EXPECT_EQ(centre == From_BGR(Colour_Board_Panel).rgb(), blank) << "cell " << i;
            }
        }
        EXPECT_FALSE(form->tb_Start->Down());
        EXPECT_EQ(form->tb_Start->toolTip(), QStringLiteral("Następna gra"));
        EXPECT_EQ(canvas_pixel(*form, Frame_Left, 27), maroon);
        EXPECT_EQ(canvas_pixel(*form, frame_right - 1, 27), maroon);
        EXPECT_EQ(canvas_pixel(*form, 30, Frame_Top), maroon);

        // Later ticks change nothing; the next start erases the frame.
        const Snapshot over = snapshot(*form);
        played->clear();
        form->t_End_GameTimer();
        EXPECT_TRUE(snapshot(*form) == over);
        EXPECT_TRUE(sounds_played().empty());
        press_start();
        EXPECT_NE(canvas_pixel(*form, Frame_Left, 27), maroon);
    }
}

// Releasing Start abandons the game from every running state: the board is cleared,
// the abandon sound plays and later show ticks do nothing. From a finished game the
// next press starts a new one with the start sound.
TEST_F(Rules, StartAbandonsOrStartsAnew)
{
    struct Case {
        const char *What;
        int State;
        std::function<void()> Reach;
    };
    const std::vector<Case> cases = {
        {"warm-up", Game_State::Warm_Up, [this] { start(0); uncover(20); }},
        {"uncovering", Game_State::Uncovering, [this] { start(8); uncover(20); }},
        {"answering", Game_State::Answering, [this] { start(8); reveal_every_letter(); player->Click(form->tb_Know); }},
        {"end show", Game_State::End_Show, [this] { start(0); answer_all(); form->t_End_GameTimer(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        c.Reach();
        ASSERT_EQ(form->Game.State, c.State);
        played->clear();
        press_start();
        EXPECT_EQ(form->Game.State, Game_State::None);
        EXPECT_FALSE(form->tb_Start->Down());
        EXPECT_EQ(sounds_played(), (std::vector<int>{Sound_Abandon}));
        EXPECT_EQ(form->tb_Start->toolTip(), QStringLiteral("Następna gra"));
        EXPECT_EQ(form->l_IStatist->text(), QStringLiteral("0"));
        for (int p = 0; p < Place_Count; ++p)
            ASSERT_FALSE(form->T_Border_Visb[p] || form->T_Border_Used[p]) << p;
        for (T_Image *cell : form->Border_Cell)
            EXPECT_TRUE(rytm::testing::Near(cell->Picture().pixel(20, 20), QColor(215, 225, 225)));
        for (T_Image *cell : form->Strip_Cell)
            EXPECT_TRUE(rytm::testing::Near(cell->Picture().pixel(14, 14), QColor(239, 235, 214)));
        const Snapshot idle = snapshot(*form);
        for (int tick = 0; tick < 3; ++tick)
            form->t_End_GameTimer();
        EXPECT_TRUE(snapshot(*form) == idle);
        EXPECT_TRUE(sounds_played().empty());
    }

    start(0);
    answer_all();
    run_show();
    ASSERT_EQ(form->Game.State, Game_State::Over);
    played->clear();
    press_start();
    EXPECT_EQ(form->Game.State, Game_State::Warm_Up);
    EXPECT_TRUE(form->tb_Start->Down());
    EXPECT_EQ(sounds_played(), (std::vector<int>{Sound_Start}));
}

// Spoilt games play the other end sound on every tick.
TEST_F(Rules, SpoiltShowSound)
{
    start(0);
    reveal_every_letter();
    answer_all(true);
    ASSERT_FALSE(form->No_Error);
    played->clear();
    run_show();
    const std::vector<int> ids = sounds_played();
    ASSERT_FALSE(ids.empty());
    EXPECT_TRUE(std::all_of(ids.begin(), ids.end(), [](int id) { return id == Sound_End_Spoilt; }));
}

// A child plays many whole games in one window, spotless and spoilt, on every level;
// every game ends in the game-over state and the best results follow the spotless ones.
// RYTM_GAMES sets how many (a soak run takes thousands).
TEST_F(Rules, PlayerPlaysWholeGames)
{
    const int games = qEnvironmentVariableIsSet("RYTM_GAMES") ? qEnvironmentVariableIntValue("RYTM_GAMES") : 2 * Level_Count;
    std::array<int, Level_Count> best;
    best.fill(No_Result);
    for (int game = 0; game < games; ++game) {
        const int s_level = game % Level_Count;
        const bool spoil = (game / Level_Count) % 2 == 1;
        SCOPED_TRACE("game " + std::to_string(game) + " level " + std::to_string(s_level));
        start(s_level);
        const bool scored = form->Game.State == Game_State::Uncovering;
        if (scored || spoil)
            reveal_every_letter();
        if (scored)
            player->Click(form->tb_Know);
        answer_all(spoil);
        ASSERT_EQ(form->Game.State, Game_State::End_Show);
        if (form->No_Error)
            best[static_cast<std::size_t>(s_level)] = std::min(best[static_cast<std::size_t>(s_level)], form->Game.Count_NoHide);
        const int ticks = run_show();
        EXPECT_EQ(ticks, 27 / form->Game.Sequence.Period + 2);
        ASSERT_EQ(form->Game.State, Game_State::Over);
        EXPECT_FALSE(form->tb_Start->Down());
        EXPECT_EQ(form->G_Level.Result_Level, best);
        for (int j = 0; j < Level_Buttons; ++j) {
            const int result = best[static_cast<std::size_t>(Mode_Scored + j)];
            EXPECT_EQ(form->Result_Value[static_cast<std::size_t>(j)]->text(),
                      result == No_Result ? QStringLiteral("?") : QString::number(result));
        }
    }
}

namespace {

// What the draws of a game made: the pattern, the period's pictograms, the question
// places and the count, in one line.
std::string draw_record(const T_Form &f)
{
    std::string line(f.Game.Sequence.Sequence.view());
    for (int j = 0; j < f.Game.Sequence.Period; ++j)
        line += " " + std::to_string(f.T_Border_Pict[static_cast<std::size_t>(j)]);
    line += " |";
    for (int a : f.Game.Answer)
        line += " " + std::to_string(a);
    line += " | " + std::to_string(f.Game.Count_NoHide);
    return line;
}

// Any pixel of the cell in the current question's red.
bool shows_red_mark(const T_Image *cell)
{
    const QImage &image = cell->Picture();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (rytm::testing::Near(image.pixel(x, y), QColor(255, 0, 0), 40))
                return true;
    return false;
}

void mouse_move(QWidget *w)
{
    const QPointF at = QRectF(w->rect()).center();
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

} // namespace

// A game where no question is trapped draws exactly what it drew before questions
// learnt to avoid traps: same pattern, pictograms, question places and count.
TEST_F(Rules, NormalGamesDrawAsBefore)
{
    // pattern, pictograms of one period | question places | count, as drawn before
    const std::array<const char *, Level_Count> expected = {
        // warm-up levels 1..7
        "AB 29 1035 | 1 9 13 -2 -2 | 0",
        "ABCD 1511 5 1419 341 | 6 13 23 -2 -2 | 0",
        "ABA 395 833 395 | 3 27 30 -2 -2 | 0",
        "AAAB 995 995 995 375 | 4 22 46 -2 -2 | 0",
        "ABBBAA 1245 1505 1505 1505 1245 1245 | 5 28 53 -2 -2 | 0",
        "ABCDEFGE 1505 285 545 699 179 1539 851 179 | 6 15 59 -2 -2 | 0",
        "A 337 | 0 -2 -2 -2 -2 | 0",
        // scored levels 1..7, asked after one place of every picture in the strip
        "ABCDE 1511 1419 1005 299 29 | 1 23 50 -2 -2 | 5",
        "ABC 29 339 1419 | 7 21 43 -2 -2 | 3",
        "ABCDEFG 995 917 247 87 1611 25 373 | 2 20 41 -2 -2 | 7",
        "ABBCC 73 839 839 815 815 | 1 27 93 -2 -2 | 3",
        "ABCAD 53 841 699 53 1185 | 9 27 68 137 -2 | 4",
        "ABCDCAD 721 1539 731 351 731 721 351 | 4 27 55 117 -2 | 4",
        "AABCAA 1019 1019 1017 1021 1019 1019 | 44 88 112 130 154 | 3",
    };
    for (int s_level = 0; s_level < Level_Count; ++s_level) {
        SCOPED_TRACE("level " + std::to_string(s_level));
        seed = 5000 + 100 * static_cast<std::uint32_t>(s_level);
        start(s_level);
        if (form->Game.State == Game_State::Uncovering) {
            reveal_every_letter();
            player->Click(form->tb_Know);
        }
        EXPECT_TRUE(form->l_Unanswerable->isHidden());
        EXPECT_EQ(draw_record(*form), expected[static_cast<std::size_t>(s_level)]);
        answer_all();
    }
}

// A question that can no longer be answered (no strip place with its picture is
// uncovered and all of them are blocked) is told to the child in the question area,
// once, with the spoilt-game sound; the game itself goes on as it was. Questions placed
// after such blocking are drawn where they can still be answered, while their band
// offers such a place.
TEST_F(Rules, UnanswerableQuestions)
{
    enum class Told { Never, When_Placed, After_Stride };
    struct Case {
        const char *What;
        int Level;
        std::string_view Pattern;
        bool Know_First;          // scored: questions placed before the uncovering
        std::vector<int> Stride;  // places uncovered, in this order
        std::vector<int> Trapped; // letters that no strip place can show after the stride
        Told Word;
        int Named = 0;            // questions the word names; 0: any number
    };
    const std::vector<int> every_even = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};
    const std::vector<Case> cases = {
        // "I know" after the stride: the first band (places 1..10) keeps covered A places
        {"AB, stride leaving A places, I know", 7, "AB", false, {2, 6, 10, 14, 18, 22, 24}, {1}, Told::Never},
        {"ABCDE, stride, I know", 13, "ABCDE", false, {0, 2, 5, 7, 10, 12, 15, 17, 20, 22}, {1, 3}, Told::Never},
        // ... or has none left: the question is told as soon as it is placed
        // (only the first band has none left: the later questions go elsewhere)
        {"AB, every other place, I know", 7, "AB", false, every_even, {1}, Told::When_Placed, 1},
        // questions placed first, trapped by the uncovering after "I don't know"
        {"AB, I know, I don't know, stride", 7, "AB", true, every_even, {1}, Told::After_Stride},
        {"warm-up, right neighbours blocked", 3, "AB", false, every_even, {1}, Told::After_Stride},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        const bool scored = c.Level >= Mode_Scored;
        const auto questions_trapped = [&] {
            std::vector<int> places;
            for (int a : form->Game.Answer)
                if (a != No_Question
                    && std::find(c.Trapped.begin(), c.Trapped.end(), letter_at(*form, a)) != c.Trapped.end())
                    places.push_back(a);
            return places;
        };
        // Where questions come first, a start with one on a letter the stride traps and
        // none on a place of the stride (a question place there refuses the uncovering).
        for (int tries = 0;; ++tries) {
            ASSERT_LT(tries, 200) << "no start with a question to trap";
            start(c.Level);
            use_pattern(c.Pattern);
            if (scored && !c.Know_First)
                break;
            if (scored)
                player->Click(form->tb_Know);
            const bool on_stride = std::any_of(c.Stride.begin(), c.Stride.end(), [&](int p) {
                return std::find(form->Game.Answer.begin(), form->Game.Answer.end(), p) != form->Game.Answer.end();
            });
            if (!questions_trapped().empty() && !on_stride)
                break;
        }
        if (scored && c.Know_First)
            player->Click(form->tb_NoKnow);
        played->clear();
        EXPECT_TRUE(form->l_Unanswerable->isHidden());
        for (int place : c.Stride) {
            uncover(place);
            ASSERT_TRUE(form->T_Border_Visb[place]) << place;
        }
        if (scored && !c.Know_First) {
            EXPECT_TRUE(form->l_Unanswerable->isHidden());
            player->Click(form->tb_Know);
        }
        const std::vector<int> heard = sounds_played();
        const long spoilt = std::count(heard.begin(), heard.end(), Sound_End_Spoilt);

        if (c.Word == Told::Never) {
            EXPECT_TRUE(questions_trapped().empty());
            EXPECT_TRUE(form->l_Unanswerable->isHidden());
            EXPECT_EQ(spoilt, 0);
            answer_all();
            EXPECT_EQ(form->Game.State, Game_State::End_Show);
            continue;
        }
        // Told at once, in Polish, naming the places of the trapped questions.
        EXPECT_EQ(spoilt, 1);
        ASSERT_FALSE(form->l_Unanswerable->isHidden());
        const std::vector<int> places = questions_trapped();
        ASSERT_FALSE(places.empty());
        if (c.Named > 0) {
            EXPECT_EQ(places.size(), static_cast<std::size_t>(c.Named));
        }
        const QString text = form->l_Unanswerable->text();
        EXPECT_TRUE(text.startsWith(places.size() == 1 ? QStringLiteral("Na pytanie o miejsce ")
                                                       : QStringLiteral("Na pytania o miejsca ")))
            << text.toStdString();
        for (int place : places)
            EXPECT_TRUE(text.contains(QString::number(place + 1))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("Naciśnij dwa razy Start, aby zacząć nową grę."))) << text.toStdString();
        // Nothing else changes: the game goes on as before, and the word is not repeated.
        if (form->Game.State == Game_State::Answering)
            player->Click(form->tb_NoKnow);
        const int state = form->Game.State;
        const int count = form->Game.Count_NoHide;
        uncover(100);
        EXPECT_EQ(form->Game.State, state);
        EXPECT_EQ(form->Game.Count_NoHide, count + 1);
        EXPECT_EQ(sounds_played(), std::vector<int>{form->T_Border_Sound[100]});
        EXPECT_FALSE(form->l_Unanswerable->isHidden());
        // The word says what gets the child out: two presses of Start give a new game.
        press_start();
        EXPECT_TRUE(form->l_Unanswerable->isHidden());
        EXPECT_EQ(form->Game.State, Game_State::None);
        press_start();
        EXPECT_TRUE(form->Game.State == Game_State::Warm_Up || form->Game.State == Game_State::Uncovering);
    }
}

// With the teacher's marker file, holding the badge shows the whole border and changes
// nothing of the game: records, count and best results stay the game's while it is
// held, a key press or an answer during the hold counts as without it, and the release
// gives back the picture of the game as it is, whichever of Ctrl and the button goes
// first, and even when the marker file went away in between.
TEST_F(Rules, TeacherBadgeOnlyShowsTheBorder)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString marker = work.path() + QStringLiteral("/A.txt");
    form->Base_W = work.path() + QLatin1Char('/');
    struct Case {
        Qt::KeyboardModifiers Press, Release;
        bool Marker_Leaves; // the file is taken away while the badge is held
    };
    const Case cases[] = {
        {Qt::ControlModifier, Qt::ControlModifier, false},
        {Qt::ControlModifier, Qt::NoModifier, false},
        {Qt::NoModifier, Qt::NoModifier, false},
        {Qt::NoModifier, Qt::ControlModifier, false},
        {Qt::ShiftModifier | Qt::ControlModifier, Qt::ControlModifier, false},
        {Qt::ControlModifier, Qt::ControlModifier, true},
    };
    auto window = [this] {
        std::vector<QImage> cells;
        for (T_Image *cell : form->Border_Cell)
            cells.push_back(cell->Picture());
        return cells;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "press keys " << c.Press.toInt() << ", release keys "
                                        << c.Release.toInt() << ", marker leaves " << c.Marker_Leaves);
        QFile file(marker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        start(7);
        for (int place : {3, 10, 20, 50, 60})
            uncover(place);
        ASSERT_EQ(form->Game.Count_NoHide, 5);
        const Snapshot before = snapshot(*form);

        QTest::mousePress(form->i_Projekt, Qt::LeftButton, c.Press);
        EXPECT_TRUE(snapshot(*form) == before) << "the badge touches no record";
        if (c.Marker_Leaves) {
            ASSERT_TRUE(QFile::remove(marker));
        }
        // The mark on a covered place; Space pressed twice uncovers it once.
        form->sc_Navig->setValue(0);
        QTest::keyClick(form.get(), Qt::Key_Space); // shows the mark
        for (int tab = 0; tab < 2 * Key_Zone_Count && form->Keyboard()->Zone() != Key_Zone::Border; ++tab)
            QTest::keyClick(form.get(), Qt::Key_Tab);
        QTest::keyClick(form.get(), Qt::Key_Home);
        for (int column = 0; column < 6; ++column)
            QTest::keyClick(form.get(), Qt::Key_Right);
        ASSERT_FALSE(form->T_Border_Used[6]);
        QTest::keyClick(form.get(), Qt::Key_Space);
        QTest::keyClick(form.get(), Qt::Key_Space);
        EXPECT_EQ(form->Game.Count_NoHide, 6);
        QTest::mouseRelease(form->i_Projekt, Qt::LeftButton, c.Release);

        EXPECT_TRUE(form->T_Border_Visb[6] && form->T_Border_Used[6]) << "the place stays uncovered";
        EXPECT_EQ(form->Game.Count_NoHide, 6);
        EXPECT_EQ(form->G_Level.Result_Level, before.Level.Result_Level);
        const std::vector<QImage> shown = window();
        form->Draw_Cells(Region_Name(Region_Border), 0, Window_Cells);
        EXPECT_TRUE(shown == window()) << "the window shows the game as it is";
        uncover(100);
        EXPECT_EQ(form->Game.Count_NoHide, 7);
        EXPECT_EQ(form->l_IStatist->text(), QStringLiteral("7"));
    }
}

// A game won with the badge held records its own count, not the whole border.
TEST_F(Rules, TeacherBadgeHeldThroughTheWin)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    form->Base_W = work.path() + QLatin1Char('/');
    QFile file(form->Base_W + QStringLiteral("A.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    start(8);
    reveal_every_letter();
    player->Click(form->tb_Know);
    ASSERT_EQ(form->Game.State, Game_State::Answering);
    QTest::mousePress(form->i_Projekt, Qt::LeftButton, Qt::ControlModifier);
    const int asked = current_place();
    ASSERT_GE(strip_place_showing(pict(asked)), 0);
    answer_with(strip_place_showing(pict(asked)));
    EXPECT_TRUE(form->T_Border_Visb[asked]) << "a right answer during the hold reveals its place";
    answer_all();
    ASSERT_EQ(form->Game.State, Game_State::End_Show);
    // The player may have had to go back to uncovering, which spoils the record.
    const int recorded = form->No_Error ? form->Game.Count_NoHide : No_Result;
    EXPECT_LT(form->Game.Count_NoHide, Place_Count);
    EXPECT_EQ(form->G_Level.Result_Level[8], recorded);
    QTest::mouseRelease(form->i_Projekt, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(form->T_Border_Visb[asked]) << "the release keeps the answered place";
    EXPECT_EQ(form->G_Level.Result_Level[8], recorded);
}

// A click on a question label makes that question current and scrolls the border so
// that its place stands in the eighth cell, clamped at both ends of the border.
TEST_F(Rules, QuestionLabelScrollsToItsPlace)
{
    struct Case {
        int Place, Position, Cell;
    };
    const Case cases[] = {
        {0, 0, 0},       {3, 0, 3},       {7, 0, 7},        {8, 1, 7},
        {100, 93, 7},    {183, 176, 7},   {184, 176, 8},    {191, 176, 15},
    };
    start(0); // the warm-up shows its questions at once
    for (const Case &c : cases) {
        SCOPED_TRACE("place " + std::to_string(c.Place));
        form->Game.Answer[2] = c.Place;
        // Question 0 (at place 1..4) first, so the window stands at 0 before the click.
        player->Click(form->l_IQuest_0);
        ASSERT_EQ(form->sc_Navig->value(), 0);
        player->Click(form->l_IQuest_2);
        EXPECT_EQ(form->sc_Navig->value(), c.Position);
        EXPECT_EQ(form->Game.Offset, c.Position);
        EXPECT_EQ(form->Game.No_Answer, 2);
        expect_current_label(2);
        EXPECT_EQ(form->Place_Label[static_cast<std::size_t>(c.Cell)]->text(), QString::number(c.Place + 1));
        for (int k = 0; k < Window_Cells; ++k)
            EXPECT_EQ(shows_red_mark(form->Border_Cell[static_cast<std::size_t>(k)]), k == c.Cell) << "cell " << k;
    }
    // An answered question's label does nothing.
    form->Game.Answer[1] = No_Question;
    const Snapshot before = snapshot(*form);
    player->Click(form->l_IQuest_1);
    EXPECT_TRUE(snapshot(*form) == before);
    expect_current_label(2);
}

// Strip clicks are refused where answering is not allowed (states 1, 3 and 4) and on
// places that are not uncovered: no record, caption, picture or sound changes.
TEST_F(Rules, RefusedStripClicksChangeNothing)
{
    struct Case {
        const char *What;
        std::function<int()> Prepare; // returns the strip place to click
    };
    const std::vector<Case> cases = {
        {"uncovering only", [this] { start(8); uncover(3); return 3; }},
        {"uncovering again after the dark bulb", [this] {
             start(8);
             reveal_every_letter();
             player->Click(form->tb_Know);
             player->Click(form->tb_NoKnow);
             return strip_place_showing(pict(current_place()));
         }},
        {"warm-up, covered place", [this] { start(0); uncover(3); return 20; }},
        {"answering, covered place", [this] {
             start(8);
             reveal_every_letter();
             player->Click(form->tb_Know);
             int t = 0;
             while (form->T_Border_Visb[t])
                 ++t;
             return t;
         }},
        {"end show", [this] { start(0); answer_all(); return 3; }},
        {"game over", [this] { start(0); answer_all(); run_show(); return 3; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        const int t = c.Prepare();
        played->clear();
        const Snapshot before = snapshot(*form);
        const QString verdict = form->l_A_Answer->text();
        const bool right_shown = form->i_Answer_T->isHidden(), wrong_shown = form->i_Answer_F->isHidden();
        std::vector<QImage> cells;
        for (T_Image *cell : form->Strip_Cell)
            cells.push_back(cell->Picture());
        for (T_Image *cell : form->Border_Cell)
            cells.push_back(cell->Picture());

        answer_with(t);
        EXPECT_TRUE(snapshot(*form) == before);
        EXPECT_EQ(form->l_A_Answer->text(), verdict);
        EXPECT_EQ(form->i_Answer_T->isHidden(), right_shown);
        EXPECT_EQ(form->i_Answer_F->isHidden(), wrong_shown);
        EXPECT_TRUE(sounds_played().empty());
        std::size_t i = 0;
        for (T_Image *cell : form->Strip_Cell)
            EXPECT_TRUE(cell->Picture() == cells[i++]) << cell->objectName().toStdString();
        for (T_Image *cell : form->Border_Cell)
            EXPECT_TRUE(cell->Picture() == cells[i++]) << cell->objectName().toStdString();
    }
}

// A spotless win stores its count only when it is lower than the level's best; an
// equal or higher count leaves the best, and a spoilt win touches neither the best
// nor its label.
TEST_F(Rules, BestResultKeepsTheLowest)
{
    struct Case {
        const char *What;
        int Best_Above_Count; // the stored best minus this game's count
        bool Spoil;
        bool Stored;
    };
    const Case cases[] = {
        {"lower count", 5, false, true},
        {"equal count", 0, false, false},
        {"higher count", -3, false, false},
        {"spoilt, lower count", 5, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        start(8);
        reveal_every_letter();
        player->Click(form->tb_Know); // from here on no place is uncovered: the count stands
        const int count = form->Game.Count_NoHide;
        const int best = count + c.Best_Above_Count;
        form->G_Level.Result_Level[8] = best;
        form->l_I_8->setText(QStringLiteral("earlier"));
        answer_all(c.Spoil);
        ASSERT_EQ(form->Game.State, Game_State::End_Show);
        ASSERT_EQ(form->Game.Count_NoHide, count);
        const int kept = c.Stored ? count : best;
        EXPECT_EQ(form->G_Level.Result_Level[8], kept);
        EXPECT_EQ(form->l_I_8->text(), c.Spoil ? QStringLiteral("earlier") : QString::number(kept));
    }
}

// Questions placed by the lit bulb after places were uncovered never stand on an
// uncovered place, though they may stand on a blocked covered one.
TEST_F(Rules, QuestionsAvoidUncoveredPlaces)
{
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        start(8); // bands 0..9, 10..29, 30..179; both neighbours blocked
        for (int place = 0; place < 30; place += 2)
            uncover(place);
        player->Click(form->tb_Know);
        const R_Questions &questions = Tab_Questions[8];
        for (int i = 0; i < questions.Count; ++i) {
            const int place = form->Game.Answer[static_cast<std::size_t>(i)];
            const R_Question_Band &band = questions.Bands[static_cast<std::size_t>(i)];
            EXPECT_GE(place, band.Base);
            EXPECT_LT(place, band.Base + band.Range);
            EXPECT_FALSE(form->T_Border_Visb[place]) << "question " << i << " at place " << place;
            EXPECT_TRUE(form->T_Border_Used[place]);
        }
    }
}

// The cursor tells which clicks have an effect: over the border window a hand on a
// free place and the no-drop sign on a blocked one while uncovering is allowed, the
// no-drop sign everywhere while answering only, the arrow otherwise; over the strip
// the hand only on uncovered places while answering is allowed.
TEST_F(Rules, CursorsFollowTheState)
{
    // Before the first move the border cells show the hand and the strip the arrow.
    EXPECT_EQ(form->i_05->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(form->i_NH_05->cursor().shape(), Qt::ArrowCursor);

    const Qt::CursorShape arrow = Qt::ArrowCursor, hand = Qt::PointingHandCursor, no = Qt::ForbiddenCursor;
    struct Step {
        const char *What;
        std::function<void()> Reach;
        int Free, Blocked;      // border cells; -1: the cell of question 0's place
        int Uncovered, Covered; // strip cells
        Qt::CursorShape Over_Free, Over_Blocked, Over_Uncovered, Over_Covered;
    };
    const std::vector<Step> steps = {
        {"no game", [] {}, 10, 2, 3, 12, arrow, arrow, arrow, arrow},
        {"uncovering", [this] { start(7); uncover(3); form->sc_Navig->setValue(0); }, 15, 2, 3, 12, hand, no, arrow, arrow},
        {"answering", [this] { player->Click(form->tb_Know); }, 15, 2, 3, 12, no, no, hand, arrow},
        {"warm-up", [this] { start(0); uncover(16); form->sc_Navig->setValue(0); }, 15, -1, 16, 20, hand, no, hand, arrow},
        {"end show", [this] { answer_all(); }, 15, 2, 3, 12, arrow, arrow, arrow, arrow},
        {"game over", [this] { run_show(); }, 15, 2, 3, 12, arrow, arrow, arrow, arrow},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.What);
        s.Reach();
        const int blocked = s.Blocked >= 0 ? s.Blocked : form->Game.Answer[0];
        if (form->Game.State == Game_State::Uncovering || form->Game.State == Game_State::Warm_Up) {
            ASSERT_EQ(form->Game.Offset, 0);
            ASSERT_FALSE(form->T_Border_Used[s.Free]);
            ASSERT_TRUE(form->T_Border_Used[blocked]);
        }
        T_Image *cells[] = {form->Border_Cell[static_cast<std::size_t>(s.Free)],
                            form->Border_Cell[static_cast<std::size_t>(blocked)],
                            form->Strip_Cell[static_cast<std::size_t>(s.Uncovered)],
                            form->Strip_Cell[static_cast<std::size_t>(s.Covered)]};
        const Qt::CursorShape wanted[] = {s.Over_Free, s.Over_Blocked, s.Over_Uncovered, s.Over_Covered};
        for (std::size_t i = 0; i < std::size(cells); ++i) {
            mouse_move(cells[i]);
            EXPECT_EQ(cells[i]->cursor().shape(), wanted[i]) << cells[i]->objectName().toStdString();
        }
    }
}

// With the sound switch down no event of a game reaches the sound player; released,
// the next event does. (The window tells each request it hands to the player.)
TEST_F(Rules, SoundSwitchSilencesEveryEvent)
{
    QSignalSpy requests(form.get(), &T_Form::Sound_Requested);
    player->Click(form->tb_Sound);
    ASSERT_TRUE(form->tb_Sound->Down());
    start(0);                  // start
    reveal_every_letter();     // uncoverings
    answer_all(true);          // a wrong answer, then right ones
    run_show();                // the show's ticks
    press_start();             // the next game
    press_start();             // abandoned
    EXPECT_EQ(requests.count(), 0);

    player->Click(form->tb_Sound);
    ASSERT_FALSE(form->tb_Sound->Down());
    press_start();
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.at(0).at(0).toInt(), Sound_Start);
}
