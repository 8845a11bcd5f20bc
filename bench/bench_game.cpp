// SPDX-License-Identifier: GPL-3.0-or-later
// Response of the game's handlers on a fully uncovered border, with pictures from the
// shipped store, beside drawing the same 42 cells from pictures already decoded.
#include "app/zoom.h"
#include "assets/uPNG.h"
#include "auto_player.h"
#include "build_paths.h"
#include "game/place_state.h"
#include "game/uGame.h"
#include "view/uPProc.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPainter>
#include <QScrollBar>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace rytm;

namespace {

constexpr int Top_Scored_Level = 13;
constexpr int Timed_Calls = 200; // single calls per figure: enough for a p99
constexpr int Strip_Size = 29;
constexpr int Border_Size = 40;

double p99(const std::vector<double> &times)
{
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0.0 : sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
}

// Each figure is Timed_Calls single calls of a handler, reported as their median and p99.
void Single_Calls(benchmark::internal::Benchmark *b)
{
    b->Iterations(1)
        ->Repetitions(Timed_Calls)
        ->ComputeStatistics("p99", p99)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
}

// A scored game on the top level with every place uncovered.
struct Board {
    std::unique_ptr<T_Form> Form = std::make_unique<T_Form>();
    int Column = 0;

    Board()
    {
        Form->Base_B = Runtime_Dir() + QStringLiteral("/Base/");
        Form->Base_S = Runtime_Dir() + QStringLiteral("/no-sounds/");
        // The start shows the rules over the game; put them away as the player does.
        Form->_Help_Click(nullptr);
        Auto_Player(*Form).Start(Top_Scored_Level);
        if (Form->Game.State != Game_State::Uncovering)
            qFatal("the benchmark's game did not start");
        Uncover_All();
    }

    void Uncover_All()
    {
        for (int p = 0; p < Place_Count; ++p) {
            Form->T_Border_Visb[p] = true;
            Form->T_Border_Used[p] = false;
        }
    }

    // The next cell of the border window, in turn, whose place a click uncovers: every
    // place is uncovered but that one, so the click is taken and both rows are drawn
    // full of pictures, the most an uncovering draws. Places of questions take no click
    // and are passed over.
    T_Image *Next_Covered_Cell()
    {
        T_Form &form = *Form;
        form.Game.State = Game_State::Uncovering;
        for (int tried = 0; tried < Window_Cells; ++tried) {
            const int column = Column;
            Column = (Column + 1) % Window_Cells;
            const int place = column + form.Game.Offset;
            Uncover_All();
            form.T_Border_Visb[place] = false;
            if (Border_Place_State(form, place).Clickable)
                return form.Border_Cell[static_cast<std::size_t>(column)];
        }
        qFatal("no place of the border window takes a click");
    }
};

Board &board()
{
    static Board b;
    return b;
}

void BM_Show_Picto(benchmark::State &state)
{
    T_Form &form = *board().Form;
    for (auto _ : state) {
        state.PauseTiming();
        T_Image *cell = board().Next_Covered_Cell();
        state.ResumeTiming();
        form.Show_Picto(cell);
    }
}
BENCHMARK(BM_Show_Picto)->Apply(Single_Calls);

// An uncovering as the player sees it: the handler, then what it changed painted to the
// screen, in the window as laid out (0) and in full screen (1), where every pixel is
// drawn at the full screen's zoom. On a real display (QT_QPA_PLATFORM=xcb) the second is
// the classroom figure; offscreen the screen is hardly larger than the window.
void BM_Uncover_On_Screen(benchmark::State &state)
{
    constexpr int Expose_Wait_Ms = 5000;
    T_Form &form = *board().Form;
    form.show();
    form.Set_Full_Screen(state.range(0) != 0);
    const QDeadlineTimer deadline(Expose_Wait_Ms);
    while (!(form.windowHandle() && form.windowHandle()->isExposed()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    for (auto _ : state) {
        state.PauseTiming();
        T_Image *cell = board().Next_Covered_Cell();
        state.ResumeTiming();
        form.Show_Picto(cell);
        QCoreApplication::sendPostedEvents(&form, QEvent::UpdateRequest);
    }
    state.counters["scale"] = Zoom_Owner::Zoom() * form.devicePixelRatioF();
    form.Set_Full_Screen(false);
    form.hide();
}
BENCHMARK(BM_Uncover_On_Screen)->Arg(0)->Arg(1)->Apply(Single_Calls);

// The same 42 cells, drawn the same way, from pictures decoded beforehand.
void BM_Draw_Decoded_42(benchmark::State &state)
{
    T_Form &form = *board().Form;
    std::vector<QImage> border, strip;
    for (int k = 0; k < Window_Cells; ++k)
        border.push_back(Load_Pikto(form.Base_B, form.T_Border_Pict[static_cast<std::size_t>(k + std::max(form.Game.Offset, 0))]));
    for (int k = 0; k < Strip_Cells; ++k)
        strip.push_back(Load_Pikto(form.Base_B, form.T_Border_Pict[static_cast<std::size_t>(k)]));
    const QColor panel = From_BGR(Colour_Board_Panel);
    const QPen grey(QColor(0xBB, 0xBB, 0xBB), 1.0);
    auto draw = [&](T_Image *cell, const QImage &picture, int size) {
        QPainter p(&cell->Bitmap());
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        Draw_Pictogram(p, picture, size, panel, grey);
        p.end();
        cell->update();
    };
    for (auto _ : state) {
        for (int k = 0; k < Window_Cells; ++k)
            draw(form.Border_Cell[static_cast<std::size_t>(k)], border[static_cast<std::size_t>(k)], Border_Size);
        for (int k = 0; k < Strip_Cells; ++k)
            draw(form.Strip_Cell[static_cast<std::size_t>(k)], strip[static_cast<std::size_t>(k)], Strip_Size);
    }
}
BENCHMARK(BM_Draw_Decoded_42)->Apply(Single_Calls);

// One tick of the end show of a won game with a period of 8.
void BM_End_Show_Tick(benchmark::State &state)
{
    T_Form &form = *board().Form;
    for (auto _ : state) {
        state.PauseTiming();
        form.Game.State = Game_State::End_Show;
        form.Show_Pos = 0;
        form.sc_Navig->setValue(36);
        state.ResumeTiming();
        form.t_End_GameTimer();
    }
}
BENCHMARK(BM_End_Show_Tick)->Apply(Single_Calls);

} // namespace
