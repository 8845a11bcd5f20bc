// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar and the controls that follow the game state: mode and level, the
// help overlay, the sound switch, the hidden parameter page, the badge's hint and
// the teacher mode.
#include "app/application.h"
#include "assets/store_writer.h"
#include "game/uGame.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace rytm;

namespace {

// One event through the application, as the loop would dispatch it.
void Dispatch_Event(QObject *receiver)
{
    QEvent nothing(QEvent::User);
    QCoreApplication::sendEvent(receiver, &nothing);
}

// The window shown with the rules put away, ready for clicks.
struct Open_Form {
    Open_Form()
    {
        Form.show();
        QTest::mouseClick(Form.i_Help, Qt::LeftButton);
        Dispatch_Event(&Form);
    }
    T_Form Form;
};

void Mouse_Move(QWidget *w)
{
    const QPointF at = QRectF(w->rect()).center();
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

void Mouse_Leave(QWidget *w)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w, &leave);
}

} // namespace

// Before each dispatched event the hook sets the hint of tb_Warm_Play and the
// enabled and shown state of the scroll bar, the bulbs, the description and the
// question line from the game state.
TEST(ControlState, FollowsTheGameState)
{
    const QString to_scored = QStringLiteral("Przejdź do  ROZGRYWKI");
    const QString to_warm_up = QStringLiteral("Przejdź do  ROZGRZEWKI");
    const QString warm_up_on = QStringLiteral("Trwa ROZGRZEWKA");
    const QString scored_on = QStringLiteral("Trwa ROZGRYWKA");
    struct Case {
        int State;
        bool Scored;
        QString Hint;
        bool Scroll, Know, No_Know, Description, Questions;
    };
    const Case cases[] = {
        // warm-up chosen
        {Game_State::None, false, to_scored, false, false, false, false, false},
        {Game_State::Warm_Up, false, warm_up_on, true, false, false, true, true},
        {Game_State::Over, false, to_scored, true, false, false, true, true},
        // scored game chosen
        {Game_State::None, true, to_warm_up, false, false, false, false, false},
        {Game_State::Uncovering, true, scored_on, true, true, false, true, false},
        {Game_State::Answering, true, scored_on, true, false, true, true, true},
        {Game_State::End_Show, true, scored_on, true, false, false, true, true},
        {Game_State::Over, true, to_warm_up, true, false, false, true, true},
    };
    Open_Form open;
    T_Form &form = open.Form;
    ASSERT_TRUE(form.p_Game->isEnabled());
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.State << (c.Scored ? ", scored" : ", warm-up"));
        form.Game.State = c.State;
        form.tb_Warm_Play->Set_Down(c.Scored);
        Dispatch_Event(&form);
        EXPECT_EQ(form.tb_Warm_Play->toolTip(), c.Hint);
        EXPECT_EQ(form.sc_Navig->isEnabled(), c.Scroll);
        EXPECT_EQ(form.tb_Know->isEnabled(), c.Know);
        EXPECT_EQ(form.tb_NoKnow->isEnabled(), c.No_Know);
        EXPECT_EQ(form.l_Description->isVisible(), c.Description);
        EXPECT_EQ(form.l_Question->isVisible(), c.Questions);
        for (T_Label *label : form.Question_Label)
            EXPECT_EQ(label->isVisible(), c.Questions);
    }
}

namespace {

// Counts the change notices the hook's property sets would send.
class Change_Counter : public QObject {
public:
    int Changes = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::EnabledChange:
        case QEvent::ToolTipChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::UpdateRequest:
            ++Changes;
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

// The hook runs before every event, so with nothing changed it changes nothing:
// no property is set again and nothing is asked to repaint.
TEST(ControlState, UnchangedStateSetsNothing)
{
    Open_Form open;
    T_Form &form = open.Form;
    form.Game.State = Game_State::Answering;
    Dispatch_Event(&form);
    Change_Counter counter;
    for (QWidget *w : std::initializer_list<QWidget *>{form.tb_Warm_Play, form.sc_Navig, form.tb_Know,
                                                        form.tb_NoKnow, form.l_Description,
                                                        form.l_Question, form.p_Game})
        w->installEventFilter(&counter);
    for (int i = 0; i < 3; ++i)
        Dispatch_Event(&form);
    EXPECT_EQ(counter.Changes, 0);
}

// A level button sets the level, tb_Warm_Play the mode: level number = mode offset
// + button, the best-results row shown exactly in the scored game; no game starts.
TEST(MenuBar, ModeAndLevel)
{
    struct Step {
        QWidget *(*Button)(T_Form &);
        int S_Level;
        bool Results_Shown;
    };
    const Step steps[] = {
        // level 3 of the warm-up, then the scored game and back
        {[](T_Form &f) -> QWidget * { return f.tb_Level_2; }, 2, false},
        {[](T_Form &f) -> QWidget * { return f.tb_Warm_Play; }, 9, true},
        {[](T_Form &f) -> QWidget * { return f.tb_Warm_Play; }, 2, false},
        // a level chosen in the scored game; the pressed one stays pressed
        {[](T_Form &f) -> QWidget * { return f.tb_Warm_Play; }, 9, true},
        {[](T_Form &f) -> QWidget * { return f.tb_Level_6; }, 13, true},
        {[](T_Form &f) -> QWidget * { return f.tb_Level_6; }, 13, true},
        {[](T_Form &f) -> QWidget * { return f.tb_Level_0; }, 7, true},
    };
    Open_Form open;
    T_Form &form = open.Form;
    for (const Step &s : steps) {
        QWidget *button = s.Button(form);
        SCOPED_TRACE(button->objectName().toStdString());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(form.G_Level.S_Level, s.S_Level);
        EXPECT_EQ(form.G_Level.T_Level + form.G_Level.B_Level, s.S_Level);
        EXPECT_EQ(form.p_INResult->isVisible(), s.Results_Shown);
        EXPECT_EQ(form.Game.State, Game_State::None);
    }
    EXPECT_TRUE(form.tb_Level_0->Down());
    EXPECT_FALSE(form.tb_Level_6->Down());
}

// While a game runs (states 0..3) a mode or level button under the mouse is
// disabled, so a click on it does nothing, and it is enabled again once the mouse
// leaves; in states -1 and 4 it stays usable. A press without a move before it (a tap
// on a touch screen) is refused the same way.
TEST(MenuBar, ChoiceRefusedDuringAGame)
{
    struct Case {
        int State;
        bool Usable;
    };
    const Case cases[] = {
        {Game_State::None, true},     {Game_State::Warm_Up, false}, {Game_State::Uncovering, false},
        {Game_State::Answering, false}, {Game_State::End_Show, false}, {Game_State::Over, true},
    };
    for (const Case &c : cases) {
        for (const bool hover_first : {true, false}) {
            SCOPED_TRACE(std::to_string(c.State) + (hover_first ? ", hovered first" : ", tapped"));
            Open_Form open;
            T_Form &form = open.Form;
            form.Game.State = c.State;
            for (T_Picture_Button *button : {form.tb_Level_4, form.tb_Warm_Play}) {
                SCOPED_TRACE(button->objectName().toStdString());
                if (hover_first) {
                    Mouse_Move(button);
                    EXPECT_EQ(button->isEnabled(), c.Usable);
                }
                QTest::mouseClick(button, Qt::LeftButton);
                EXPECT_EQ(button->Down(), c.Usable);
                Mouse_Leave(button);
                EXPECT_TRUE(button->isEnabled());
            }
            EXPECT_EQ(form.G_Level.S_Level, c.Usable ? Mode_Scored + 4 : 0);
        }
    }
}

// The rules come up over the game and go on a click; while they are up the game
// panel takes no clicks. After a finished game the period frame is drawn again.
TEST(MenuBar, HelpOverlay)
{
    struct Case {
        int State;
        bool Frame;
    };
    const Case cases[] = {{Game_State::End_Show, false}, {Game_State::Over, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.State);
        Open_Form open;
        T_Form &form = open.Form;
        // The show's own timer is not under test: on a slow machine it is due by the
        // click's repaint and would end the show in state 3.
        form.t_End_Game->stop();
        EXPECT_TRUE(form._Help->isHidden());
        form.Game.State = c.State;
        form.Game.Sequence.Period = 3;

        QTest::mouseClick(form.tb_Help, Qt::LeftButton);
        Dispatch_Event(&form);
        EXPECT_TRUE(form._Help->isVisible());
        EXPECT_EQ(form.children().last(), form._Help) << "brought to the front";
        EXPECT_FALSE(form.p_Game->isEnabled());
        QTest::mouseClick(form.tb_Sound, Qt::LeftButton);
        EXPECT_FALSE(form.tb_Sound->Down()) << "the game panel took a click under the rules";

        QTest::mouseClick(form.i_Help, Qt::LeftButton);
        Dispatch_Event(&form);
        EXPECT_TRUE(form._Help->isHidden());
        EXPECT_TRUE(form.p_Game->isEnabled());

        // The frame's left edge: 4 pixels wide around x = 12, in maroon.
        const QImage &canvas = form.l_Sequence->Canvas();
        const bool framed = !canvas.isNull() && canvas.pixelColor(12, 27) == QColor(0x80, 0, 0);
        EXPECT_EQ(framed, c.Frame);
    }
}

namespace {

// Whether a control was enabled at each of its paints.
class Paint_Watch : public QObject {
public:
    explicit Paint_Watch(QWidget *w) : Watched(w) { w->installEventFilter(this); }
    std::vector<bool> Enabled_At_Paint;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            Enabled_At_Paint.push_back(Watched->isEnabled());
        return false;
    }

private:
    QWidget *Watched;
};

} // namespace

// When the rules are clicked away the game panel repaints at once, and its controls
// are derived before that paint: the menu bar never shows greyed out.
TEST(MenuBar, ControlsRightAtTheFirstPaintAfterTheRules)
{
    T_Form form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Dispatch_Event(&form);
    ASSERT_TRUE(form._Help->isVisible());
    ASSERT_FALSE(form.p_Game->isEnabled());
    Paint_Watch start(form.tb_Start);
    QTest::mouseClick(form.i_Help, Qt::LeftButton);
    ASSERT_FALSE(start.Enabled_At_Paint.empty()) << "the menu bar repaints inside the click";
    EXPECT_TRUE(start.Enabled_At_Paint.front());
    EXPECT_TRUE(form.p_Game->isEnabled());
}

// tb_Help under the mouse opens the rules, which cover it: once they are clicked away
// it shows no hover edge until the mouse comes over it again.
TEST(MenuBar, HelpButtonLosesItsHoverUnderTheRules)
{
    Open_Form open;
    T_Form &form = open.Form;
    const QImage plain = form.tb_Help->grab().toImage();
    const QPointF at(5, 5);
    QEnterEvent enter(at, at, form.tb_Help->mapToGlobal(at));
    QCoreApplication::sendEvent(form.tb_Help, &enter);
    ASSERT_NE(form.tb_Help->grab().toImage(), plain) << "the hover edge shows";

    QTest::mouseClick(form.tb_Help, Qt::LeftButton);
    ASSERT_TRUE(form._Help->isVisible());
    QTest::mouseClick(form.i_Help, Qt::LeftButton);
    Dispatch_Event(&form);
    ASSERT_TRUE(form._Help->isHidden());
    EXPECT_EQ(form.tb_Help->grab().toImage(), plain);
}

// tb_Sound pressed means silence; b_Get copies the level's rules onto the hidden
// page, b_Set copies them back; other tags do nothing.
TEST(MenuBar, SoundAndParameters)
{
    Open_Form open;
    T_Form &form = open.Form;
    QTest::mouseClick(form.tb_Sound, Qt::LeftButton);
    EXPECT_FALSE(form.B_Sound);
    QTest::mouseClick(form.tb_Sound, Qt::LeftButton);
    EXPECT_TRUE(form.B_Sound);

    form.G_Level.Show_Question = true;
    form.G_Level.While_Question = false;
    form.G_Level.Neighboring = 2;
    form.b_SetClick(form.b_Get);
    EXPECT_TRUE(form.cb_05->isChecked());
    EXPECT_FALSE(form.cb_06->isChecked());
    EXPECT_EQ(form.rb_Neighboring->Item_Index(), 2);

    form.cb_05->setChecked(false);
    form.cb_06->setChecked(true);
    form.rb_Neighboring->Set_Item_Index(3);
    const R_Level_Game before = form.G_Level;
    form.b_Get->Tag = 7;
    form.b_SetClick(form.b_Get);
    EXPECT_EQ(form.G_Level, before);
    form.b_SetClick(form.b_Set);
    EXPECT_FALSE(form.G_Level.Show_Question);
    EXPECT_TRUE(form.G_Level.While_Question);
    EXPECT_EQ(form.G_Level.Neighboring, 3);
}

// Hints stay up 5 s, but 50 s while the mouse is over the badge, whose credit text
// is long; the time reaches the hint the badge shows.
TEST(MenuBar, BadgeHintStaysLonger)
{
    Open_Form open;
    T_Form &form = open.Form;
    Mouse_Move(form.i_Projekt);
    EXPECT_EQ(T_Application::Hint_Hide_Pause(), Hint_Time_Long_Ms);
    const QPoint at(5, 5);
    QHelpEvent hint(QEvent::ToolTip, at, form.i_Projekt->mapToGlobal(at));
    QCoreApplication::sendEvent(form.i_Projekt, &hint);
    EXPECT_EQ(form.i_Projekt->toolTipDuration(), Hint_Time_Long_Ms);
    Mouse_Leave(form.i_Projekt);
    EXPECT_EQ(T_Application::Hint_Hide_Pause(), Hint_Time_Normal_Ms);
}

namespace {

QByteArray Red_Png()
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(qRgb(220, 20, 20));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A window with a one-pictogram store and a work folder of its own, the marker
// file there or not.
struct Teacher_Fixture {
    explicit Teacher_Fixture(bool marker)
    {
        const QString root = Dir.path() + QLatin1Char('/');
        Write_Store(root + QStringLiteral("Base/"), Build_Store({{0, Red_Png(), QStringLiteral("Test")}}));
        Form.Base_B = root + QStringLiteral("Base/");
        Form.Base_W = root + QStringLiteral("Work/");
        QDir(root).mkdir(QStringLiteral("Work"));
        if (marker) {
            QFile file(Form.Base_W + QStringLiteral("A.txt"));
            file.open(QIODevice::WriteOnly);
        }
        Covered = Cell();
    }
    QImage Cell() const { return Form.Border_Cell[1]->Picture(); }
    bool All_Uncovered(bool value) const
    {
        for (int i = -1; i <= Place_Count; ++i)
            if (Form.T_Border_Visb[i] != value)
                return false;
        return Form.T_Border_Visb[-2] && !Form.T_Border_Visb[Place_Count + 1];
    }

    QTemporaryDir Dir;
    Open_Form Open;
    T_Form &Form = Open.Form;
    QImage Covered;
};

} // namespace

// With the marker file a press on the badge shows every place uncovered and a release
// shows the game again; the records are never touched. The border window is redrawn on
// a press with Ctrl, and on the release whenever it shows the badge's picture, whichever
// of Ctrl and the button goes first. Without the file nothing happens.
TEST(TeacherMode, BadgeUncoversTheBorder)
{
    struct Case {
        bool Marker;
        Qt::KeyboardModifiers Press_Keys, Release_Keys;
        bool Drawn_On_Press; // the window shows pictograms after the press
    };
    const Case cases[] = {
        // without the marker file
        {false, Qt::ControlModifier, Qt::ControlModifier, false},
        // Ctrl held throughout, let go before the release, never held
        {true, Qt::ControlModifier, Qt::ControlModifier, true},
        {true, Qt::ControlModifier, Qt::NoModifier, true},
        {true, Qt::NoModifier, Qt::NoModifier, false},
        {true, Qt::ShiftModifier | Qt::ControlModifier, Qt::ControlModifier, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "marker " << c.Marker << ", press keys " << c.Press_Keys.toInt()
                                        << ", release keys " << c.Release_Keys.toInt());
        Teacher_Fixture t(c.Marker);
        QTest::mousePress(t.Form.i_Projekt, Qt::LeftButton, c.Press_Keys);
        EXPECT_TRUE(t.All_Uncovered(false));
        EXPECT_EQ(t.Cell() != t.Covered, c.Drawn_On_Press);
        QTest::mouseRelease(t.Form.i_Projekt, Qt::LeftButton, c.Release_Keys);
        EXPECT_TRUE(t.All_Uncovered(false));
        EXPECT_EQ(t.Cell(), t.Covered);
        EXPECT_EQ(t.Form.Game.Count_NoHide, 0);
        EXPECT_EQ(t.Form.Error_Box(), nullptr);
    }
}

// With the marker file a click on the logo closes the window at once; without it
// the click does nothing. The file is looked for at each click.
TEST(TeacherMode, LogoEndsTheProgram)
{
    Teacher_Fixture t(false);
    QTest::mouseClick(t.Form.i_Logo, Qt::LeftButton);
    EXPECT_TRUE(t.Form.isVisible());
    QFile marker(t.Form.Base_W + QStringLiteral("A.txt"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    QTest::mouseClick(t.Form.i_Logo, Qt::LeftButton);
    EXPECT_FALSE(t.Form.isVisible());
}
