// SPDX-License-Identifier: GPL-3.0-or-later
// A repaint of the whole window, over the game or with the rules page up, and a hover over
// a picture button, at zooms that are no whole number (1.8: the device pixels of a
// 1920 x 1080 screen at 200 %), in full screen and at the screen's own density. Beside the
// time, the pictures read and the button strips keyed per repaint: none, as a picture is
// either kept (at 1) or painted from its shapes where it is shown.
#include "app/zoom.h"
#include "assets/artwork.h"
#include "build_paths.h"
#include "game/uGame.h"
#include "view/controls.h"
#include "view/full_screen.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEnterEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <benchmark/benchmark.h>

using namespace rytm;

namespace {

constexpr int Expose_Wait_Ms = 5000;
constexpr qreal Scale_Of_200_Percent_On_1080p = 1.8;

// Where the window stands: windowed at 1.8 (the device pixels of a 1920 x 1080 screen at
// 200 %), in full screen, or windowed at the zoom of 1, at the screen's own density (2 in
// the run at QT_SCALE_FACTOR=2).
enum Where : int { Window_At_1_8 = 0, Full_Screen = 1, Own_Density = 2 };
// What is painted: the whole window over the game, the whole window with the rules page
// up, or a hover over the rules button on the band (in and out), as the window system
// asks for it: only what it touches.
enum What : int { Game = 0, Rules = 1, Hover = 2 };

void Send_Hover(QWidget *button, QEvent::Type type)
{
    if (type == QEvent::Enter) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(button, &enter);
    } else {
        QEvent leave(type);
        QCoreApplication::sendEvent(button, &leave);
    }
}

// The part of a window painted since it was made, over all its controls.
class Painted_Area : public QObject {
public:
    explicit Painted_Area(QWidget &window) : Window(window) { qApp->installEventFilter(this); }
    ~Painted_Area() override { qApp->removeEventFilter(this); }
    void Clear() { Painted = QRegion(); }
    // Of the window's whole area.
    double Share() const
    {
        double area = 0;
        for (const QRect &r : Painted)
            area += double(r.width()) * r.height();
        return area / (double(Window.width()) * Window.height());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->window() == &Window)
                Painted += static_cast<QPaintEvent *>(event)->region().translated(widget->mapTo(&Window, QPoint()));
        }
        return false;
    }

private:
    QWidget &Window;
    QRegion Painted;
};

void BM_Repaint_At_Scale(benchmark::State &state)
{
    const auto where = static_cast<Where>(state.range(0));
    const auto what = static_cast<What>(state.range(1));
    QScreen *screen = QGuiApplication::primaryScreen();
    const qreal old = Zoom_Owner::Zoom();
    // The zoom is set before the window is made, as a start there sets it.
    Zoom_Owner::Set_Zoom(where == Full_Screen    ? Zoom_On(screen, true)
                         : where == Window_At_1_8 ? Scale_Of_200_Percent_On_1080p
                                                  : 1.0);
    {
        // Without the start's check of the display: the offscreen screen is too small in
        // logical pixels at these scales, and the check would stop at its message box.
        T_Form form(nullptr, false);
        form.Base_B = Runtime_Dir() + QStringLiteral("/Base/");
        if (what == Rules)
            form._Help_Click();
        if (where == Full_Screen)
            form.Set_Full_Screen(true);
        else
            form.show();
        const QDeadlineTimer deadline(Expose_Wait_Ms);
        while (!(form.windowHandle() && form.windowHandle()->isExposed()) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        form.grab(); // the first paint at the scale draws what it shows
        const std::uint64_t reads = Artwork_Reads();
        const std::uint64_t keyings = Strip_Keyings();
        // The whole window painted as for an expose, into a picture of its device size.
        const qreal ratio = form.devicePixelRatioF();
        QImage canvas(Device_Size(form.size(), ratio), QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(ratio);
        Painted_Area painted(form);
        double shares = 0;
        for (auto _ : state) {
            painted.Clear();
            if (what == Hover) {
                for (const QEvent::Type type : {QEvent::Enter, QEvent::Leave}) {
                    Send_Hover(form.tb_Help, type);
                    QCoreApplication::sendPostedEvents(&form, QEvent::UpdateRequest);
                }
            } else {
                form.render(&canvas);
            }
            shares += painted.Share();
        }
        state.counters["painted_share"] =
            benchmark::Counter(shares, benchmark::Counter::kAvgIterations);
        state.counters["scale"] = Zoom_Owner::Zoom() * form.devicePixelRatioF();
        state.counters["artwork_reads"] =
            benchmark::Counter(static_cast<double>(Artwork_Reads() - reads), benchmark::Counter::kAvgIterations);
        state.counters["strip_keyings"] =
            benchmark::Counter(static_cast<double>(Strip_Keyings() - keyings), benchmark::Counter::kAvgIterations);
        form.Set_Full_Screen(false);
        form.hide();
    }
    Zoom_Owner::Set_Zoom(old);
}
BENCHMARK(BM_Repaint_At_Scale)
    ->ArgsProduct({{Window_At_1_8, Full_Screen, Own_Density}, {Game, Rules, Hover}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
