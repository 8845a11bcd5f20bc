// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the language on the rules page while the program runs: every text, name and
// picture with words changes at once, the game and its records stay as they were, and
// the choice is reached by mouse, finger, keys and screen reader alike.
#include "app/language.h"
#include "assets/artwork.h"
#include "auto_player.h"
#include "game/uGame.h"
#include "view/keyboard.h"
#include "view/language_choice.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPointingDevice>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace rytm;

namespace {

QPointingDevice *Touch_Screen()
{
    static QPointingDevice *const device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

// What a window says of one control: its text, hint, and the name and description a
// screen reader is given.
QStringList Said_Of(QWidget *w)
{
    QStringList said{w->objectName()};
    if (auto *label = qobject_cast<QLabel *>(w))
        said << label->text();
    said << w->toolTip();
    if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w))
        said << face->text(QAccessible::Name) << face->text(QAccessible::Description);
    return said;
}

// Everything but the hidden developer pages, which speak Polish only.
std::vector<std::string> Said_By(T_Form &form)
{
    std::vector<std::string> said;
    for (QWidget *w : form.findChildren<QWidget *>())
        if (w != form.pc_Work && !form.pc_Work->isAncestorOf(w))
            said.push_back(Said_Of(w).join(QStringLiteral(" | ")).toStdString());
    return said;
}

T_Language_Button *Choice(const T_Form &form, Language language)
{
    return form.Language_Button[static_cast<std::size_t>(language)];
}

void Expect_Chosen(const T_Form &form, Language language)
{
    EXPECT_EQ(Current_Language(), language);
    for (T_Language_Button *button : form.Language_Button) {
        EXPECT_EQ(button->Down(), button->Which() == language) << button->objectName().toStdString();
        QAccessible::State state = QAccessible::queryAccessibleInterface(button)->state();
        EXPECT_EQ(bool(state.checked), button->Which() == language) << button->objectName().toStdString();
    }
}

void Press_Key(T_Form &form, Qt::Key key)
{
    QTest::keyClick(&form, key);
}

} // namespace

TEST(LanguageSwitch, ChoicesNameThemselvesOnTheRulesPage)
{
    // Three choices on the rules page, each in its own language and script, told to a
    // screen reader as radio buttons, the language in force checked; none covers the words
    // of the rules.
    const Language_Scope language(Language::Ukrainian);
    T_Form form;
    const struct {
        Language Which;
        const char *Name;
    } choices[] = {{Language::Polish, "Polski"}, {Language::Ukrainian, "Українська"}, {Language::English, "English"}};
    for (const auto &c : choices) {
        T_Language_Button *button = Choice(form, c.Which);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->parentWidget(), form._Help);
        EXPECT_TRUE(button->isVisibleTo(&form));
        EXPECT_TRUE(Language_Choice_Box().contains(button->geometry()));
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(c.Name));
        EXPECT_EQ(face->role(), QAccessible::RadioButton);
        EXPECT_TRUE(face->actionInterface() && face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    Expect_Chosen(form, Language::Ukrainian);
}

TEST(LanguageSwitch, SaysEverythingAsAWindowMadeInThatLanguage)
{
    // After a switch the window says every text, hint, name and picture with words as a
    // window made in the new language does, and back in Polish it is as it was made.
    const Language_Scope language(Language::Polish);
    T_Form form;
    form.Base_B = rytm::testing::Group_Store();
    const std::vector<std::string> polish = Said_By(form);
    const QImage polish_rules = form.i_Help->Picture();
    for (Language to : {Language::Ukrainian, Language::English, Language::Polish}) {
        SCOPED_TRACE(Language_Code(to).toStdString());
        form.Set_Language(to);
        Expect_Chosen(form, to);
        T_Form made;
        made.Base_B = form.Base_B;
        const std::vector<std::string> now = Said_By(form);
        const std::vector<std::string> want = Said_By(made);
        ASSERT_EQ(now.size(), want.size());
        for (std::size_t i = 0; i < now.size(); ++i)
            EXPECT_EQ(now[i], want[i]);
        EXPECT_EQ(form.i_Help->Picture(), made.i_Help->Picture());
        EXPECT_EQ(form.i_AllRights->Picture(), made.i_AllRights->Picture());
        EXPECT_EQ(form.tb_Warm_Play->Glyph(), made.tb_Warm_Play->Glyph());
        EXPECT_EQ(form.tb_Help->Glyph(), made.tb_Help->Glyph());
        EXPECT_EQ(form.i_Help->Picture() == polish_rules, to == Language::Polish);
    }
    const std::vector<std::string> back = Said_By(form);
    ASSERT_EQ(back.size(), polish.size());
    for (std::size_t i = 0; i < back.size(); ++i)
        EXPECT_EQ(back[i], polish[i]);
}

TEST(LanguageSwitch, GameRecordsAndMarkStay)
{
    // A game in progress goes on in the new language: its places, count, questions, best
    // results and the keyboard's mark are as they were; what the game has said is said
    // again in the new words.
    const Language_Scope language(Language::Polish);
    T_Form form;
    form.Base_B = rytm::testing::Group_Store();
    form.Base_S = form.Base_B + QStringLiteral("no-sounds/");
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Auto_Player player(form);
    player.Click(form.i_Help);
    player.Start(0);
    for (int place : {1, 2, 4})
        player.Uncover(place);
    form.G_Level.Result_Level[Mode_Scored + 2] = 17;
    form.Show_Best_Results();
    Press_Key(form, Qt::Key_Down); // the mark shows
    Press_Key(form, Qt::Key_Down);
    const Key_Zone zone = form.Keyboard()->Zone();
    const int index = form.Keyboard()->Index();
    const R_Game game = form.Game;
    std::vector<bool> visible;
    for (int p = 0; p < Place_Count; ++p)
        visible.push_back(form.T_Border_Visb[p]);
    const auto results = form.G_Level.Result_Level;
    const QString uncovered_before = form.Accessible_Name(form.Strip_Cell[1]);

    player.Click(form.tb_Help);
    ASSERT_FALSE(form._Help->isHidden());
    player.Click(Choice(form, Language::Ukrainian));
    EXPECT_FALSE(form._Help->isHidden()) << "the rules stay up, in the new language";
    player.Click(form.i_Help);
    Press_Key(form, Qt::Key_Down); // a key after the mouse shows the mark where it was

    EXPECT_EQ(form.Game.State, game.State);
    EXPECT_EQ(form.Game.Count_NoHide, game.Count_NoHide);
    EXPECT_EQ(form.Game.Answer, game.Answer);
    EXPECT_EQ(form.Game.Offset, game.Offset);
    for (int p = 0; p < Place_Count; ++p)
        EXPECT_EQ(form.T_Border_Visb[p], visible[static_cast<std::size_t>(p)]) << p;
    EXPECT_EQ(form.G_Level.Result_Level, results);
    EXPECT_EQ(form.l_I_9->text(), QStringLiteral("17"));
    EXPECT_EQ(form.Keyboard()->Zone(), zone);
    EXPECT_EQ(form.Keyboard()->Index(), index);
    EXPECT_EQ(form.l_IStatist->text(), QString::number(game.Count_NoHide));
    EXPECT_EQ(form.l_NoHide->text(), QCoreApplication::translate("Game", "   MIEJSCA ODKRYTE I WYBÓR ODPOWIEDZI"));
    EXPECT_TRUE(form.l_NoHide->text().contains(QStringLiteral("ВІДКРИТІ")));
    EXPECT_EQ(form.tb_Start->toolTip(), QStringLiteral("Закінчи цю гру"));
    EXPECT_TRUE(form.l_Description->text().startsWith(QStringLiteral("Візерунок")));
    EXPECT_NE(form.Accessible_Name(form.Strip_Cell[1]), uncovered_before);
    EXPECT_TRUE(form.Accessible_Name(form.Strip_Cell[1]).startsWith(QStringLiteral("місце 2, ")))
        << form.Accessible_Name(form.Strip_Cell[1]).toStdString();
    EXPECT_EQ(form.Accessible_Name(form.l_I_9), QStringLiteral("найкращий результат на рівні 3, 17 місць"));
    form.Set_Language(Language::Polish);
}

TEST(LanguageSwitch, ChosenByMouseFingerKeysAndScreenReader)
{
    // Each way a child reaches a choice chooses that language and leaves the rules up;
    // a press on the language in force closes them, as on the rules before.
    const Language_Scope language(Language::Polish);
    T_Form form;
    form.Base_B = rytm::testing::Group_Store();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    struct Way {
        const char *Name;
        Language To;
        std::function<void()> Choose;
    };
    Auto_Player mouse(form), finger(form, Touch_Screen());
    const Way ways[] = {
        {"mouse", Language::Ukrainian, [&] { mouse.Click(Choice(form, Language::Ukrainian)); }},
        {"finger", Language::English, [&] { Tap(Touch_Screen(), Choice(form, Language::English)); }},
        {"keys", Language::English,
         [&] {
             Press_Key(form, Qt::Key_Right); // shows the mark on Polski
             EXPECT_EQ(form.Keyboard()->Marked_Language(), Choice(form, Language::Polish));
             EXPECT_TRUE(Choice(form, Language::Polish)->Marked());
             EXPECT_EQ(form.Keyboard()->Focused(), Choice(form, Language::Polish));
             Press_Key(form, Qt::Key_Right);
             Press_Key(form, Qt::Key_Right);
             EXPECT_TRUE(Choice(form, Language::English)->Marked());
             EXPECT_FALSE(Choice(form, Language::Polish)->Marked());
             Press_Key(form, Qt::Key_Return);
         }},
        {"screen reader", Language::Ukrainian,
         [&] {
             QAccessible::queryAccessibleInterface(Choice(form, Language::Ukrainian))
                 ->actionInterface()
                 ->doAction(QAccessibleActionInterface::pressAction());
         }},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.Name);
        form.Set_Language(Language::Polish);
        ASSERT_FALSE(form._Help->isHidden());
        way.Choose();
        Expect_Chosen(form, way.To);
        EXPECT_FALSE(form._Help->isHidden());
        EXPECT_EQ(form.tb_Start->toolTip(), way.To == Language::Ukrainian ? QStringLiteral("Почни гру")
                                                                          : QStringLiteral("Start the game"));
        mouse.Click(Choice(form, way.To)); // the mouse puts the mark away; the language stays
        Expect_Chosen(form, way.To);
    }
    // Enter on the marked language in force puts the rules away.
    form.Set_Language(Language::Polish);
    Press_Key(form, Qt::Key_Left);
    Press_Key(form, Qt::Key_Return);
    EXPECT_TRUE(form._Help->isHidden());
    EXPECT_EQ(Current_Language(), Language::Polish);
}

TEST(LanguageSwitch, PolishRulesPageKeepsItsPixels)
{
    // In Polish at 1x the rules page shows the shipped picture pixel for pixel, but for
    // the box of the choice; a switch there and back leaves the whole window as it was.
    const Language_Scope language(Language::Polish);
    T_Form form;
    form.Base_B = rytm::testing::Group_Store();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(form.devicePixelRatio(), 1.0);
    const QImage shipped = Read_Artwork(QStringLiteral("help.png"), 1.0, Language::Polish).convertToFormat(QImage::Format_RGB32);
    const QImage page = form._Help->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect choice = Language_Choice_Box();
    int differing = 0, outside = 0;
    for (int y = 0; y < shipped.height(); ++y)
        for (int x = 0; x < shipped.width() && x < page.width(); ++x) {
            const bool differs = page.pixel(x, y) != shipped.pixel(x, y);
            differing += differs;
            outside += differs && !choice.contains(x, y);
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(differing, 1000) << "the choice shows in its box";
    // The box lies in the patterned band at the foot of the page, right of the badge,
    // where the picture has no words.
    const QRect band_right_of_badge(430, 482, 365, 64);
    EXPECT_TRUE(band_right_of_badge.contains(choice)) << choice.x() << "," << choice.y();

    const QImage before = form.grab().toImage();
    form.Set_Language(Language::Ukrainian);
    EXPECT_NE(form.grab().toImage(), before);
    form.Set_Language(Language::Polish);
    EXPECT_EQ(form.grab().toImage(), before);
}
