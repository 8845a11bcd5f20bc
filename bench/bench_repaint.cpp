// SPDX-License-Identifier: GPL-3.0-or-later
// A repaint of the whole window and a hover over a picture button, at zooms that are no
// whole number (1.8: the device pixels of a 1920 x 1080 screen at 200 %) and in full
// screen. Beside the time, the pictures read and the button strips keyed per repaint:
// once the window is drawn at a zoom, both are 0.
#include "app/zoom.h"
#include "assets/artwork.h"
#include "build_paths.h"
#include "game/uGame.h"
#include "view/controls.h"
#include "view/full_screen.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <benchmark/benchmark.h>

using namespace rytm;

namespace {

constexpr int Expose_Wait_Ms = 5000;
constexpr qreal Scale_Of_200_Percent_On_1080p = 1.8;

enum Where : int { Window_At_1_8 = 0, Full_Screen = 1 };

void Hover(QWidget *button, QEvent::Type type)
{
    if (type == QEvent::Enter) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(button, &enter);
    } else {
        QEvent leave(type);
        QCoreApplication::sendEvent(button, &leave);
    }
}

void BM_Repaint_At_Scale(benchmark::State &state)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const qreal old = Zoom_Owner::Zoom();
    // The zoom is set before the window is made, as a start there sets it.
    Zoom_Owner::Set_Zoom(state.range(0) == Full_Screen ? Zoom_On(screen, true) : Scale_Of_200_Percent_On_1080p);
    {
        // Without the start's check of the display: the offscreen screen is too small in
        // logical pixels at these scales, and the check would stop at its message box.
        T_Form form(nullptr, false);
        form.Base_B = Runtime_Dir() + QStringLiteral("/Base/");
        if (state.range(0) == Full_Screen)
            form.Set_Full_Screen(true);
        else
            form.show();
        const QDeadlineTimer deadline(Expose_Wait_Ms);
        while (!(form.windowHandle() && form.windowHandle()->isExposed()) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        form.repaint(); // the first paint at the scale draws what it shows
        const std::uint64_t reads = Artwork_Reads();
        const std::uint64_t keyings = Strip_Keyings();
        for (auto _ : state) {
            Hover(form.tb_Start, QEvent::Enter);
            form.repaint();
            Hover(form.tb_Start, QEvent::Leave);
            form.repaint();
        }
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
BENCHMARK(BM_Repaint_At_Scale)->Arg(Window_At_1_8)->Arg(Full_Screen)->Unit(benchmark::kMicrosecond);

} // namespace
