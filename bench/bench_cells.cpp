// SPDX-License-Identifier: GPL-3.0-or-later
// A full redraw of the board (16 border cells and 26 strip cells, every place
// uncovered) with pictures from the shipped store, against the same drawing from
// pictures already decoded in memory; and what reading 42 pictograms from the store
// costs when nothing has been decoded before.
#include "assets/errors.h"
#include "assets/uPNG.h"
#include "build_paths.h"
#include "game/uGame.h"
#include "view/uPProc.h"

#include <QCoreApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

using namespace rytm;

constexpr int Picked = 8; // pictograms of one game
constexpr int Border_Size = 40, Strip_Size = 29;
constexpr QRgb Frame_Grey = qRgb(187, 187, 187);

// A window in the middle of a game: the border repeats the first ids of the fruit
// group, and every place is uncovered.
std::unique_ptr<T_Form> Board()
{
    auto form = std::make_unique<T_Form>();
    form->Base_B = Runtime_Dir() + QStringLiteral("/Base/");
    const QString fruit = QString::fromUtf8(Tab_Group_Items[0].data(),
                                            static_cast<qsizetype>(Tab_Group_Items[0].size()));
    for (int place = 0; place < Place_Count; ++place) {
        const int field = place % Picked;
        form->T_Border_Pict[place] = fruit.mid(field * Group_Field_Width, Group_Field_Width).trimmed().toInt();
        form->T_Border_Visb[place] = true;
        form->T_Border_Used[place] = true;
    }
    form->Game.State = Game_State::Answering;
    form->Game.Offset = 0;
    return form;
}

void BM_Redraw_From_Store(benchmark::State &state)
{
    auto form = Board();
    for (auto _ : state) {
        form->Draw_Cells(Region_Name(Region_Border), 0, Window_Cells);
        form->Draw_Cells(Region_Name(Region_Strip), 0, Strip_Cells);
    }
    QCoreApplication::processEvents();
    if (form->Error_Box())
        state.SkipWithError("the shipped store could not be read");
}
BENCHMARK(BM_Redraw_From_Store)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_Redraw_From_Memory(benchmark::State &state)
{
    auto form = Board();
    std::map<int, QImage> decoded;
    try {
        for (int place = 0; place < Picked; ++place)
            decoded[form->T_Border_Pict[place]] = Load_Pikto(form->Base_B, form->T_Border_Pict[place]);
    } catch (const Error &error) {
        state.SkipWithError(error.what());
        return;
    }
    const QPen grey(QColor(Frame_Grey), 1.0);
    const QColor panel = From_BGR(Colour_Board_Panel);
    auto draw = [&](T_Image *cell, int place, int size) {
        QPainter p(&cell->Bitmap());
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        Draw_Pictogram(p, decoded[form->T_Border_Pict[place]], size, panel, grey);
        p.end();
        cell->update();
        cell->setVisible(true);
    };
    for (auto _ : state) {
        for (int k = 0; k < Window_Cells; ++k)
            draw(form->Border_Cell[k], k, Border_Size);
        for (int k = 0; k < Strip_Cells; ++k)
            draw(form->Strip_Cell[k], k, Strip_Size);
    }
}
BENCHMARK(BM_Redraw_From_Memory)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

namespace {

void BM_Read_42_Pictograms(benchmark::State &state)
{
    auto form = Board();
    try {
        for (auto _ : state)
            for (int place = 0; place < Window_Cells + Strip_Cells; ++place)
                benchmark::DoNotOptimize(Load_Pikto(form->Base_B, form->T_Border_Pict[place]));
    } catch (const Error &error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_Read_42_Pictograms)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
