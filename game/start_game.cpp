// SPDX-License-Identifier: GPL-3.0-or-later
// Starting and abandoning a game: the level's preset, the drawn pattern, the
// pictograms and sounds of one period, the 192-place border and the questions.
#include "game/uGame.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QScrollBar>

#include "patterns/catalogue.h"
#include "patterns/level_tables.h"

namespace rytm {

QString Next_Game_Hint()
{
    return QCoreApplication::translate("Game", "Następna gra");
}

void T_Form::tb_StartClick(QObject *)
{
    Clear_Game();
    if (!tb_Start->Down()) {
        // Released during a game: the game is abandoned and nothing new starts.
        Game.State = Game_State::None;
        Set_Translated_Hint(tb_Start, Next_Game_Hint);
        Play_Sound(Sound_Abandon);
        Announce(Told::Abandoned);
        return;
    }

    Load_Level(G_Level.S_Level);
    Play_Sound(Sound_Start);
    Announce(Told::Started);
    Set_Translated_Hint(tb_Start, [] { return QCoreApplication::translate("Game", "Rezygnuję z kontynuacji tej gry"); });
    Game.Group = G_Level.Group;
    Game.Show_Question = G_Level.Show_Question;
    Game.Nr_MultiSet = Pick_MultiSet();
    const R_Record_Sequences &drawn_class = Tab_Record_Sequences[static_cast<std::size_t>(Game.Nr_MultiSet)];
    Game.From = drawn_class.From;
    Game.Count = drawn_class.Count;
    Random.Reseed();
    Game.Nr_Sequence = Random.Below(Game.Count);
    Game.Sequence = Tab_Sequence[static_cast<std::size_t>(Game.From + Game.Nr_Sequence)];
    Pick_Pictograms();
    Build_Period();
    Build_Border();
    if (Game.Show_Question) {
        Place_Questions();
        Game.State = Game_State::Warm_Up;
    } else {
        Game.State = Game_State::Uncovering;
    }
    // The state must be set first: the scroll handler does nothing without a game.
    if (sc_Navig->value() != 0)
        sc_Navig->setValue(0);
    else
        sc_NavigChange();
}

void T_Form::Load_Level(int s_level)
{
    const R_Level_Game &preset = Tab_Level_Game[static_cast<std::size_t>(s_level)];
    G_Level.Group = preset.Group;
    G_Level.MultiSets = Tab_MultiSets[static_cast<std::size_t>(s_level)];
    G_Level.Show_Question = preset.Show_Question;
    G_Level.While_Question = preset.While_Question;
    G_Level.Neighboring = preset.Neighboring;
}

int T_Form::Pick_MultiSet()
{
    Random.Reseed();
    const int slot = Random.Below(G_Level.MultiSets.Count);
    return G_Level.MultiSets.Set_MS[static_cast<std::size_t>(slot)];
}

void T_Form::Pick_Pictograms()
{
    T_Mixed.fill(Not_Set);
    Random.Reseed();
    const int row = Random.Below(Mix_Rows);
    const int k = Game.Sequence.Count;
    const auto &mix = Tab_Mix(k, row);
    for (int i = 0; i < k; ++i)
        T_Mixed[static_cast<std::size_t>(i)] = mix[static_cast<std::size_t>(i)];

    // Eight ids without replacement: each drawn field is cut out of the working copy.
    Random.Reseed();
    QString ids = lb_Group->item(Game.Group)->text();
    const int n = static_cast<int>(ids.size()) / Group_Field_Width;
    for (int i = 0; i < Max_Letters; ++i) {
        const int field = Random.Below(n - i);
        T_Set_Pikto[static_cast<std::size_t>(i)] = ids.mid(field * Group_Field_Width, Group_Field_Width).trimmed().toInt();
        ids.remove(field * Group_Field_Width, Group_Field_Width);
    }
}

void T_Form::Build_Period()
{
    const int p = Game.Sequence.Period;
    for (int j = 0; j < p; ++j) {
        const int letter = Game.Sequence.Sequence[j] - 'A';
        if (letter < 0 || letter >= Max_Letters)
            continue;
        const int slot = T_Mixed[static_cast<std::size_t>(letter)];
        if (slot >= 0)
            T_Sequece[static_cast<std::size_t>(j)] = T_Set_Pikto[static_cast<std::size_t>(slot)];
    }
    // The sound follows the letter, not its pictogram, so equal letters sound alike.
    Random.Reseed();
    const int base = Random.Below(10);
    for (int j = 0; j < p; ++j) {
        const int letter = Game.Sequence.Sequence[j] - 'A';
        if (letter >= 0 && letter < Max_Letters)
            T_Sound[static_cast<std::size_t>(j)] = base + letter;
    }
    Set_Translated_Text(l_NoHide, [] { return QCoreApplication::translate("Game", "   MIEJSCA ODKRYTE"); });
}

void T_Form::Build_Border()
{
    const int p = Game.Sequence.Period;
    for (int q = 0; q < Place_Count; ++q) {
        T_Border_Pict[static_cast<std::size_t>(q)] = T_Sequece[static_cast<std::size_t>(q % p)];
        T_Border_Sound[static_cast<std::size_t>(q)] = T_Sound[static_cast<std::size_t>(q % p)];
    }
    Game.Offset = 0;
    // The top scored level mixes many classes, so its class is not told.
    const int entry = G_Level.S_Level == Level_Mixed_Classes ? Description_Generic : Game.Nr_MultiSet;
    Set_Translated_Text(l_Description, [entry] {
        return QCoreApplication::translate("Description", Tab_Description[static_cast<std::size_t>(entry)].S);
    });
}

void T_Form::Place_Questions()
{
    Random.Reseed();
    const R_Questions &questions = Tab_Questions[static_cast<std::size_t>(G_Level.S_Level)];
    int draws = 0;
    for (int i = 0; i < questions.Count; ++i) {
        int &place = Game.Answer[static_cast<std::size_t>(i)];
        const R_Question_Band &band = questions.Bands[static_cast<std::size_t>(i)];
        const int trapped_before = Unanswerable_Questions(i);
        // An empty slot reads as uncovered, so every question draws at least once;
        // after 10000 draws any place is taken, covered again if need be.
        while (T_Border_Visb[place]) {
            place = band.Base + Random.Below(band.Range);
            if (++draws > Max_Question_Draws)
                T_Border_Visb[place] = false;
        }
        // A question that could never be answered, or that would take the last answer
        // of one placed before it, moves to another covered place of its band while
        // one may serve. Only a game that would have been trapped draws more than
        // before, and these draws never cover a place again.
        const auto traps = [&] {
            return Question_Unanswerable(place) || Unanswerable_Questions(i) > trapped_before;
        };
        for (int tries = 0; tries < Max_Question_Draws && traps(); ++tries) {
            const int other = band.Base + Random.Below(band.Range);
            if (!T_Border_Visb[other])
                place = other;
        }
    }

    for (int k = Question_Slots - 1; k >= 0; --k)
        Get_Label(Label_Row_Name(Row_Questions), k)->setText(QString());
    // Built from the right: the last used label ends with "?", the others with ",".
    QString tail = QStringLiteral("?");
    for (int k = Question_Slots - 1; k >= 0; --k) {
        const int place = Game.Answer[static_cast<std::size_t>(k)];
        if (place == No_Question)
            continue;
        Get_Label(Label_Row_Name(Row_Questions), k)->setText(QString::number(place + 1) + tail);
        tail = QStringLiteral(",");
    }

    Game.No_Answer = 0;
    Mark_Question_Label(0, true);
    for (int place : Game.Answer)
        if (place != No_Question)
            T_Border_Used[place] = true;
    Set_Translated_Text(l_NoHide, [both = G_Level.Show_Question] {
        return both ? QCoreApplication::translate("Game", "   MIEJSCA ODKRYTE I WYBÓR ODPOWIEDZI")
                    : QCoreApplication::translate("Game", "   WYBÓR ODPOWIEDZI");
    });
    Tell_Unanswerable();
}

} // namespace rytm
