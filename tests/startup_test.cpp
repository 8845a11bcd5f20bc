// SPDX-License-Identifier: GPL-3.0-or-later
// The start: folders, the display checks and their boxes, the idle game, the
// splash, and the box of an error that escapes a handler.
#include "app/application.h"
#include "app/display.h"
#include "app/uUE_Logo.h"
#include "assets/artwork.h"
#include "assets/errors.h"
#include "build_paths.h"
#include "game/uGame.h"
#include "view/uPProc_messages.h"

#include <QBackingStore>
#include <QDeadlineTimer>
#include <QDir>
#include <QExposeEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace rytm;

namespace {

struct R_Shown_Box {
    QString Caption;
    QString Text;
    QMessageBox::Icon Icon;
    QMessageBox::StandardButtons Buttons;
    Qt::WindowModality Modality;
    bool Owned;
};

// Collects the start-up boxes instead of waiting on them.
class Box_Recorder {
public:
    Box_Recorder()
    {
        Set_Message_Box_Hook([this](QMessageBox &box) {
            Boxes.push_back({box.windowTitle(), box.text(), box.icon(), box.standardButtons(),
                             box.windowModality(), box.parent() != nullptr});
        });
    }
    ~Box_Recorder() { Set_Message_Box_Hook({}); }
    Box_Recorder(const Box_Recorder &) = delete;
    Box_Recorder &operator=(const Box_Recorder &) = delete;

    std::vector<R_Shown_Box> Boxes;
};

// One event through the application, as the loop would dispatch it.
void Dispatch_Event(QObject *receiver)
{
    QEvent nothing(QEvent::User);
    QCoreApplication::sendEvent(receiver, &nothing);
}

QString Canonical_Folder(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

// A normal start leaves the game idle on warm-up level 1, sounds on, the rules shown
// and the controls of "no game" set; the folders lie beside the executable.
TEST(StartUp, IdleGameWithTheRulesShown)
{
    const Box_Recorder boxes;
    T_Form form;
    Dispatch_Event(&form);

    EXPECT_TRUE(boxes.Boxes.empty());
    EXPECT_FALSE(form.Miss_Resolution);
    EXPECT_FALSE(form.Miss_LCD);
    const QString bin = Canonical_Folder(Runtime_Dir());
    for (const auto &[folder, name] : {std::pair{form.Base_B, "Base"}, std::pair{form.Base_W, "Work"},
                                       std::pair{form.Base_S, "Sound"}}) {
        EXPECT_TRUE(folder.endsWith(QLatin1Char('/'))) << folder.toStdString();
        EXPECT_EQ(Canonical_Folder(folder), bin + QLatin1Char('/') + QLatin1String(name));
    }

    EXPECT_TRUE(form.B_Sound);
    EXPECT_TRUE(form.tb_Level_0->Down());
    EXPECT_FALSE(form.tb_Warm_Play->Down());
    EXPECT_EQ(form.G_Level.S_Level, 0);
    EXPECT_EQ(form.G_Level.T_Level, Mode_Warm_Up);
    EXPECT_EQ(form.Game.State, Game_State::None);
    EXPECT_EQ(T_Application::Message_Hook(), &form);
    EXPECT_EQ(T_Application::Hint_Hide_Pause(), Hint_Time_Normal_Ms);

    // The rules cover the game, which takes no input meanwhile.
    EXPECT_FALSE(form._Help->isHidden());
    EXPECT_FALSE(form.p_Game->isEnabled());
    EXPECT_FALSE(form.sc_Navig->isEnabledTo(form.p_Game));
    EXPECT_FALSE(form.tb_Know->isEnabledTo(form.p_Game));
    EXPECT_FALSE(form.tb_NoKnow->isEnabledTo(form.p_Game));
    EXPECT_TRUE(form.l_Description->isHidden());
    EXPECT_TRUE(form.l_Question->isHidden());
    for (T_Label *label : form.Question_Label)
        EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(form.tb_Warm_Play->toolTip(), QStringLiteral("Przejdź do  ROZGRYWKI"));
    EXPECT_EQ(form.l_IStatist->text(), QStringLiteral("0"));
    for (T_Label *best : form.Result_Value)
        EXPECT_EQ(best->text(), QStringLiteral("?"));
    EXPECT_EQ(form.l_Sequence->Pen_Width, Frame_Pen_Width);

    // The badge's hint names the program and its licence.
    const QString credit = form.i_Projekt->toolTip();
    EXPECT_TRUE(credit.contains(QStringLiteral("Rytmownik")));
    EXPECT_TRUE(credit.contains(QStringLiteral("GNU GPL")));
    EXPECT_TRUE(Qt::mightBeRichText(credit)) << "centred through markup";
}

// At the start the rules page covers the game: nothing under it is painted, so none of
// the game's pictures is drawn or read, until the page is put away; then the game is.
TEST(StartUp, GameUnderTheRulesDrawnOnceTheyArePutAway)
{
    struct Paint_Watch : QObject {
        std::vector<QWidget *> Painted;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && watched->isWidgetType())
                Painted.push_back(static_cast<QWidget *>(watched));
            return false;
        }
    };
    T_Form form;
    Paint_Watch watch;
    qApp->installEventFilter(&watch);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    ASSERT_FALSE(form._Help->isHidden());
    ASSERT_FALSE(watch.Painted.empty()) << "the rules page was not painted";
    for (QWidget *w : watch.Painted)
        EXPECT_TRUE(w == form._Help || form._Help->isAncestorOf(w) || w->window() != &form)
            << w->objectName().toStdString() << " painted under the rules page";

    watch.Painted.clear();
    form._Help_Click(nullptr);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&watch);
    EXPECT_TRUE(form._Help->isHidden());
    for (QWidget *shown : {static_cast<QWidget *>(form.i_Graph), static_cast<QWidget *>(form.tb_Start)})
        EXPECT_NE(std::find(watch.Painted.begin(), watch.Painted.end(), shown), watch.Painted.end())
            << shown->objectName().toStdString() << " not painted";
    EXPECT_FALSE(form.i_Graph->Picture().isNull());
}

// The display must be exactly 96 dpi and at least 800 x 600; a refused display gets
// exactly one box, the one of the first check that fails, and nothing of the game.
TEST(StartUp, DisplayChecks)
{
    const QString refused_120 = QStringLiteral(
        "Rozdzielczość monitora jest ustawiona niestandardowo na 120 ppi - program nie może być uruchomiony");
    const QString refused_144 = QStringLiteral(
        "Rozdzielczość monitora jest ustawiona niestandardowo na 144 ppi - program nie może być uruchomiony");
    const QString small_599 = QStringLiteral(
        "Wielkość monitora wynosi 800 x599. Wielkość programu to 800 x 600. "
        "Program nie mieści się na ekranie monitora i nie zostanie uruchomiony.");
    const QString small_799 = QStringLiteral(
        "Wielkość monitora wynosi 799 x600. Wielkość programu to 800 x 600. "
        "Program nie mieści się na ekranie monitora i nie zostanie uruchomiony.");
    const QString dpi_caption = QStringLiteral("Rozdzielczość monitora w ppi");
    const QString size_caption = QStringLiteral("Własności MONITORA");
    struct Case {
        Display_Metrics Display;
        QString Caption; // empty: the program starts
        QString Text;
    };
    const Case cases[] = {
        // accepted
        {{96, 800, 600}, {}, {}},
        {{96, 1920, 1080}, {}, {}},
        // wrong resolution: the size is not looked at
        {{120, 1920, 1080}, dpi_caption, refused_120},
        {{144, 640, 480}, dpi_caption, refused_144},
        // too small
        {{96, 800, 599}, size_caption, small_599},
        {{96, 799, 600}, size_caption, small_799},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Display.Dpi << " dpi, " << c.Display.Width << " x "
                                        << c.Display.Height);
        const Display_Override display(c.Display);
        const Box_Recorder boxes;
        T_Form form;
        const bool refused = !c.Caption.isEmpty();
        ASSERT_EQ(boxes.Boxes.size(), refused ? 1u : 0u);
        EXPECT_EQ(form.Miss_Resolution, c.Display.Dpi != Required_Dpi);
        EXPECT_EQ(form.Miss_LCD, refused && c.Display.Dpi == Required_Dpi);
        // A refused start stops before the hook and the game.
        EXPECT_EQ(T_Application::Message_Hook() == &form, !refused);
        EXPECT_EQ(form._Help->isHidden(), refused);
        if (refused) {
            const R_Shown_Box &box = boxes.Boxes.front();
            EXPECT_EQ(box.Caption, c.Caption);
            EXPECT_EQ(box.Text, c.Text);
            EXPECT_EQ(box.Icon, QMessageBox::NoIcon);
            EXPECT_EQ(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            EXPECT_EQ(box.Modality, Qt::ApplicationModal);
            EXPECT_FALSE(box.Owned);
        }
        // Its first activation closes a refused window; an accepted one stays.
        form.show();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&form, &activate);
        EXPECT_EQ(form.isVisible(), !refused);
    }
}

// The toolkit scales the window to the screen, so a display is refused only where it
// does not (a logical resolution other than 96) or where the screen has fewer device
// pixels than the window; a screen too small at its own scale gets the largest scale
// at which the window fits.
TEST(StartUp, DisplayDecision)
{
    using enum Display_Verdict;
    struct Case {
        Display_Metrics Display; // logical dpi, device width and height, scale
        Display_Verdict Verdict;
        double Scale;
    };
    const Case cases[] = {
        // the screen's own scale, where the window fits at it
        {{96, 800, 600, 1.0}, Run, 1.0},
        {{96, 2560, 1600, 1.0}, Run, 1.0},
        {{96, 1280, 800, 1.25}, Run, 1.25},
        {{96, 1920, 1080, 1.5}, Run, 1.5},
        {{96, 2560, 1600, 2.0}, Run, 2.0},
        {{96, 3840, 2160, 3.0}, Run, 3.0},
        // too few logical pixels at the screen's scale: the largest that fits
        {{96, 1920, 1080, 2.0}, Run, 1.8},
        {{96, 1366, 768, 1.5}, Run, 1.28},
        {{96, 800, 600, 2.0}, Run, 1.0},
        {{96, 1600, 1200, 2.5}, Run, 2.0},
        // the toolkit's scaling switched off on a dense screen: the resolution box
        {{120, 1920, 1080, 1.0}, Refuse_Resolution, 1.0},
        {{192, 640, 480, 1.0}, Refuse_Resolution, 1.0},
        // fewer device pixels than the window, whatever the scale
        {{96, 800, 599, 1.0}, Refuse_Size, 1.0},
        {{96, 799, 600, 1.0}, Refuse_Size, 1.0},
        {{96, 640, 480, 2.0}, Refuse_Size, 2.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Display.Width << " x " << c.Display.Height << " at "
                                        << c.Display.Scale << ", " << c.Display.Dpi << " dpi");
        const Display_Decision decision = Decide_Display(c.Display);
        EXPECT_EQ(decision.Verdict, c.Verdict);
        EXPECT_NEAR(decision.Scale, c.Scale, 1e-9);
    }
}

// The resolution box knows two endings, one per mode, and shows nothing for others.
TEST(StartUp, ResolutionBoxModes)
{
    struct Case {
        int Mode;
        const char *Text; // nullptr: no box
    };
    const Case cases[] = {
        {Resolution_Tolerated, "Rozdzielczość monitora jest ustawiona niestandardowo na 72 ppi - ale program zostanie uruchomiony"},
        {Resolution_Refused, "Rozdzielczość monitora jest ustawiona niestandardowo na 72 ppi - program nie może być uruchomiony"},
        {2, nullptr},
        {-1, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Mode);
        const Box_Recorder boxes;
        Msg_Resolution(72, c.Mode);
        ASSERT_EQ(boxes.Boxes.size(), c.Text ? 1u : 0u);
        if (c.Text) {
            EXPECT_EQ(boxes.Boxes.front().Text, QString::fromUtf8(c.Text));
        }
    }
}

// The design's fonts have their stand-ins before the splash has its picture drawn with
// words on another thread: the main window, made after it, must not write that table.
TEST(Splash, FontStandInsComeBeforeItsPicture)
{
    for (const char *face : {"Verdana", "Courier New"})
        QFont::removeSubstitutions(QLatin1String(face));
    const T_Ue splash;
    // The toolkit keeps the names in lower case.
    EXPECT_EQ(QFont::substitutes(QStringLiteral("Verdana")), QStringList{QStringLiteral("dejavu sans")});
    EXPECT_EQ(QFont::substitutes(QStringLiteral("Courier New")), QStringList{QStringLiteral("liberation mono")});
}

// The splash fades by 2 of 255 a tick while it is shown, closes itself on the 127th
// tick (alpha 1), stops its timer and shows the game panel; before and after it does
// nothing.
TEST(Splash, FadesAndClosesOnTheLastTick)
{
    T_Form form;
    T_Ue splash(&form);
    EXPECT_EQ(splash.objectName(), QStringLiteral("_Ue"));
    EXPECT_EQ(splash.size(), QSize(800, 600));
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(splash.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(splash.palette().color(QPalette::Window), QColor(0xFC, 0xE9, 0x9A));
    EXPECT_EQ(splash.p_Ue->geometry(), QRect(0, 0, 800, 150));
    EXPECT_EQ(splash.i_UE->geometry(), QRect(1, 1, 798, 148));
    EXPECT_TRUE(splash.t_UE->isActive());
    EXPECT_EQ(splash.t_UE->interval(), Splash_Tick_Ms);

    splash.t_UETimer(); // not shown yet
    EXPECT_EQ(splash.Alpha(), 255);

    form.p_Game->hide();
    splash.show();
    for (int tick = 1; tick <= 126; ++tick) {
        splash.t_UETimer();
        ASSERT_EQ(splash.Alpha(), 255 - 2 * tick);
        ASSERT_TRUE(splash.isVisible()) << "closed early, on tick " << tick;
    }
    EXPECT_NEAR(splash.windowOpacity(), 3 / 255.0, 0.002);
    EXPECT_TRUE(form.p_Game->isHidden());
    splash.t_UETimer();
    EXPECT_EQ(splash.Alpha(), 1);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(form.p_Game->isHidden());
    EXPECT_FALSE(splash.t_UE->isActive()) << "the fade is over";
    splash.t_UETimer();
    EXPECT_EQ(splash.Alpha(), 1);
}

// Once on screen the splash keeps no pixels of its own: its backing store and picture
// go, the fade's ticks do not bring them back, and only the window system asking for
// the splash again (an expose) draws it whole, picture and all.
TEST(Splash, LetsGoOfItsDrawingOnceOnScreen)
{
    constexpr int Kept_Pixels_At_Most = 16;
    const auto kept = [](const QBackingStore *store) { return store->size().width() * store->size().height(); };
    T_Ue splash;
    splash.show();
    const QDeadlineTimer deadline(5000);
    while (!splash.windowHandle()->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(splash.windowHandle()->isExposed());
    splash.repaint();
    QBackingStore *store = splash.backingStore();
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(store->size(), splash.size());

    splash.Let_Go_Of_Drawing();
    EXPECT_LE(kept(store), Kept_Pixels_At_Most) << "the backing store is kept";
    const std::uint64_t reads = Artwork_Reads();
    for (int tick = 0; tick < 3; ++tick)
        splash.t_UETimer();
    QCoreApplication::processEvents();
    EXPECT_LE(kept(store), Kept_Pixels_At_Most) << "a tick of the fade drew the splash again";
    EXPECT_EQ(Artwork_Reads(), reads);

    QExposeEvent expose(QRegion(splash.rect()));
    QCoreApplication::sendEvent(splash.windowHandle(), &expose);
    EXPECT_EQ(store->size(), splash.size()) << "an expose left the splash undrawn";
    EXPECT_EQ(Artwork_Reads(), reads + 1) << "the picture was not drawn again";
}

namespace {

// An object whose handler fails the way a pictogram read fails.
class Failing_Handler : public QObject {
public:
    explicit Failing_Handler(std::string message) : Message(std::move(message)) {}

protected:
    void customEvent(QEvent *) override { throw Error(Message); }

private:
    std::string Message;
};

void Fail_Once(const std::string &message)
{
    Failing_Handler handler(message);
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&handler, &event);
}

} // namespace

// An error that escapes a handler ends up in one box (caption "Rytmownik", error
// icon, OK, its message with a full stop) once the handler is over; while it is
// open, further errors add no box, and the program runs on.
TEST(ErrorBox, OneBoxForAnEscapedError)
{
    T_Form form;
    ASSERT_EQ(T_Application::Message_Hook(), &form);

    struct Case {
        const char *Message;
        const char *Shown;
    };
    const Case cases[] = {
        {"Nie można otworzyć pliku E.bt", "Nie można otworzyć pliku E.bt."},
        {"Błąd odczytu.", "Błąd odczytu."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Message);
        Fail_Once(c.Message);
        EXPECT_EQ(form.Error_Box(), nullptr) << "shown before the handler's caller went on";
        QCoreApplication::processEvents();
        QMessageBox *box = form.Error_Box();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Rytmownik"));
        EXPECT_EQ(box->text(), QString::fromUtf8(c.Shown));
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));

        // More failures while it is open, as a ticking timer would make.
        for (int i = 0; i < 3; ++i) {
            Fail_Once("Jeszcze jeden błąd");
            form.Report_Error(QStringLiteral("I jeszcze jeden"));
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(form.Error_Box(), box);
        EXPECT_EQ(form.findChildren<QMessageBox *>().size(), 1);
        EXPECT_EQ(box->text(), QString::fromUtf8(c.Shown));

        box->button(QMessageBox::Ok)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(form.Error_Box(), nullptr);
    }
}
