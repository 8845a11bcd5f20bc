// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/uUE_Logo.h"

#include "app/window_system.h"
#include "app/zoom.h"
#include "game/uGame.h"
#include "view/controls.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace rytm {

namespace {

constexpr int Splash_Width = 800;
constexpr int Splash_Height = 600;
constexpr int Colour_Splash = 0x9AE9FC; // 0xBBGGRR
constexpr int Panel_Height = 150;
constexpr int Bevel_Width = 1;
constexpr double Alpha_Opaque = 255.0;
// What is left of the backing store once the splash has been sent: the window system
// holds the splash's pixels, and the window has none to keep.
constexpr QSize Let_Go_Store(1, 1);

} // namespace

bool Whole_Window_Alpha()
{
    return !On_Wayland();
}

T_Ue::T_Ue(T_Form *main_form) : QWidget(nullptr), Main_Form(main_form)
{
    setObjectName(QStringLiteral("_Ue"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Closing the splash is no reason to end the program; the main window decides.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(Zoomed(QSize(Splash_Width, Splash_Height), Zoom_Owner::Zoom()));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    p_Ue = new T_Panel(this);
    p_Ue->setObjectName(QStringLiteral("p_Ue"));
    Place(p_Ue, QRect(0, 0, Splash_Width, Panel_Height));
    p_Ue->Set_Bevel(Bevel::Raised);

    i_UE = new T_Image(p_Ue);
    i_UE->setObjectName(QStringLiteral("i_UE"));
    Place(i_UE, QRect(Bevel_Width, Bevel_Width, Splash_Width - 2 * Bevel_Width, Panel_Height - 2 * Bevel_Width));
    // A missing picture leaves the panel plain; the splash still fades. The picture is
    // read, or at a scale other than 1 drawn, on another thread while the window goes to
    // the screen: it is first needed when the window system shows it.
    // That drawing may set words in the design's fonts: their stand-ins are named first,
    // not by the main window while the worker reads them.
    Install_Font_Substitutes();
    i_UE->Set_Artwork(QStringLiteral("splash.png"), true);

    t_UE = new QTimer(this);
    t_UE->setObjectName(QStringLiteral("t_UE"));
    t_UE->setInterval(Splash_Tick_Ms);
    connect(t_UE, &QTimer::timeout, this, &T_Ue::t_UETimer);
    t_UE->start();

    FormCreate();
}

void T_Ue::FormCreate()
{
    const QColor colour = From_BGR(Colour_Splash);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    p_Ue->Set_Colour(colour);
}

void T_Ue::t_UETimer()
{
    if (!isVisible())
        return;
    Splash_Alpha -= Splash_Alpha_Step;
    // Where the window system cannot blend a whole window (Wayland has no such
    // request), the splash stays opaque for as long as the fade would take.
    if (Whole_Window_Alpha()) {
        setWindowOpacity(Splash_Alpha / Alpha_Opaque);
        // The new alpha waits in the toolkit's output to the window system until
        // something else is sent: sent now, without a repaint of the splash and without
        // events handled on the way, as the tick is one handler among the window's.
        X11_Flush();
    }
    if (Splash_Alpha <= Splash_Alpha_Floor) {
        close();
        // Closed for good: a timer left running would wake the program 50 times a second,
        // and a hidden window keeps its native window and its backing store, as large as
        // the window in device pixels. Its picture has gone as it was hidden.
        t_UE->stop();
        destroy();
        if (Main_Form)
            Main_Form->p_Game->setVisible(true);
    }
}

void T_Ue::Let_Go_Of_Drawing()
{
    // On X11, where the splash comes first: a Wayland surface's buffer stays the
    // compositor's to read while the surface is shown.
    if (!Whole_Window_Alpha() || !isVisible())
        return;
    i_UE->Let_Go_Of_Picture();
    if (QBackingStore *store = backingStore())
        store->resize(Let_Go_Store);
    if (QWindow *window = windowHandle())
        window->installEventFilter(this);
}

bool T_Ue::eventFilter(QObject *watched, QEvent *event)
{
    // The window system lost the pixels (another window was over the splash): the whole
    // splash is drawn again, as a store smaller than the window makes the toolkit do.
    if (event->type() == QEvent::Expose && watched == windowHandle())
        update();
    return QWidget::eventFilter(watched, event);
}

} // namespace rytm
