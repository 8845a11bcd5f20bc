// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the cells of the border window and of the uncovered-places strip.
#include "game/uGame.h"

#include "assets/artwork_shapes.h"
#include "assets/errors.h"
#include "game/place_state.h"
#include "view/pictogram_cache.h"
#include "view/uPProc.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace rytm {

namespace {

// Tools of one draw (0xAARRGGBB).
constexpr QRgb Pen_Grey = 0xFFBBBBBB;
constexpr qreal Pen_Grey_Width = 1.0;
constexpr QRgb Fill_Paper = 0xFFFAFAFA;   // hidden places that are asked about
constexpr QRgb Fill_Free = 0xFFD7E1E1;    // hidden places that can still be uncovered
constexpr QRgb Fill_Blocked = 0xFFFCE99A; // hidden places that are blocked
constexpr QRgb Fill_Background = 0xFFEFEBD6; // empty strip cells
// An uncovered place whose picture cannot be read: a white cell crossed out, so that
// nobody takes it for a covered place.
constexpr QRgb Fill_Missing = 0xFFFFFFFF;
constexpr QRgb Pen_Missing_Cross = 0xFFB03A2E;
constexpr qreal Pen_Missing_Cross_Width = 2.0;
constexpr int Missing_Cross_Inset = 6;

constexpr int Strip_Size = 29;
constexpr int Border_Size = 40;
constexpr int Question_Frame_Size = 38; // the frame of a question cell lies 2 pixels further in
constexpr QRect Strip_Background_Rect(-1, -1, Strip_Size + 1, Strip_Size + 1);
constexpr QRect Border_Fill_Rect(0, 0, Border_Size, Border_Size);

// The question marks: given in points at the design's 96 pixels per inch.
constexpr int Design_Dpi = 96;
constexpr int Points_Per_Inch = 72;
constexpr int Pixels_Of_Points(int points)
{
    return (points * Design_Dpi + Points_Per_Inch / 2) / Points_Per_Inch;
}
// The question being asked stands out from the others by more than its hue, for a child who
// sees red and blue alike: its mark is bold and dark, theirs regular and light.
constexpr int Current_Mark_Points = 22;
constexpr int Other_Mark_Points = 20;
constexpr QRgb Current_Mark_Colour = qRgb(255, 0, 0);
constexpr int Other_Mark_Colour = 0xFFA8A8; // 0xBBGGRR
constexpr QPoint Mark_Corner(12, 2);

enum class Look {
    Nothing,
    Picture,    // the place's pictogram, rounded
    Missing,    // an uncovered place whose pictogram the store could not give
    Background, // plain panel colour
    Free,
    Blocked,
    Current_Question,
    Other_Question,
};

// How a border place is drawn, by what it shows (in the order of Place_Shows).
constexpr std::array<Look, 5> Border_Look = {
    Look::Picture, Look::Free, Look::Blocked, Look::Other_Question, Look::Current_Question,
};

void Draw_Mark(QPainter &p, int points, const QColor &colour, bool bold)
{
    p.setFont(Design_Font(Face::Verdana, Pixels_Of_Points(points), bold));
    p.setPen(colour);
    p.drawText(QRect(Mark_Corner, QSize(Border_Size, Border_Size)), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("?"));
}

// One look of a cell, in the cell's logical pixels; each covers the whole cell.
void Paint_Look(QPainter &p, Look look, const QImage &picture, int size, const QColor &panel, const QPen &grey)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    switch (look) {
    case Look::Picture:
        Draw_Pictogram(p, picture, size, panel, grey);
        break;
    case Look::Missing:
        p.fillRect(QRect(0, 0, size, size), QColor::fromRgba(Fill_Missing));
        p.setPen(QPen(QColor::fromRgba(Pen_Missing_Cross), Pen_Missing_Cross_Width));
        p.drawLine(Missing_Cross_Inset, Missing_Cross_Inset, size - Missing_Cross_Inset, size - Missing_Cross_Inset);
        p.drawLine(Missing_Cross_Inset, size - Missing_Cross_Inset, size - Missing_Cross_Inset, Missing_Cross_Inset);
        Draw_Round_Border(p, size, panel);
        Draw_Round_Frame(p, grey, size);
        break;
    case Look::Background:
        p.fillRect(Strip_Background_Rect, QColor::fromRgba(Fill_Background));
        break;
    case Look::Free:
    case Look::Blocked:
        p.fillRect(Border_Fill_Rect, QColor::fromRgba(look == Look::Free ? Fill_Free : Fill_Blocked));
        // Blocked places are crossed as the rules page shows them: their fill is as light as a
        // free place's.
        if (look == Look::Blocked)
            art::Draw_Blocked_Cross(p, Border_Fill_Rect);
        Draw_Round_Border(p, Border_Size, panel);
        Draw_Round_Frame(p, grey, Border_Size);
        break;
    case Look::Current_Question:
    case Look::Other_Question:
        p.fillRect(Border_Fill_Rect, QColor::fromRgba(Fill_Paper));
        Draw_Round_Border(p, Border_Size, panel);
        Draw_Round_Frame(p, grey, Question_Frame_Size);
        if (look == Look::Current_Question)
            Draw_Mark(p, Current_Mark_Points, QColor(Current_Mark_Colour), true);
        else
            Draw_Mark(p, Other_Mark_Points, From_BGR(Other_Mark_Colour), false);
        break;
    case Look::Nothing:
        break;
    }
}

} // namespace

const QString &Region_Name(int region)
{
    static const auto names = [] {
        std::array<QString, Region_Names.size()> made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = QString::fromUtf8(Region_Names[i].data(), static_cast<qsizetype>(Region_Names[i].size()));
        return made;
    }();
    return names.at(static_cast<std::size_t>(region));
}

int T_Form::Region_Index(const QString &name) const
{
    for (int i = 0; i < static_cast<int>(Region_Names.size()); ++i)
        if (name == Region_Name(i))
            return i;
    return -1;
}

T_Image *T_Form::Get_Cell_Image(const QString &name, int index) const
{
    const int r = Region_Index(name);
    if ((r == Region_Strip || r == Region_Show) && index >= 0 && index < Strip_Cells)
        return Strip_Cell[index];
    if (r == Region_Border && index >= 0 && index < Window_Cells)
        return Border_Cell[index];
    return i_01;
}

void T_Form::Draw_Cells(const QString &name, int first, int count)
{
    if (count < 1)
        return;
    const QPen grey(QColor::fromRgba(Pen_Grey), Pen_Grey_Width);
    const QColor panel = From_BGR(Colour_Board_Panel);
    const int r = Region_Index(name);
    bool store_checked = false;
    bool reported = false;
    for (int index = first; index < first + count; ++index) {
        Look look = Look::Nothing;
        int place = index;
        int size = Strip_Size;
        if (r == Region_Strip) {
            look = Strip_Place_State(*this, place).Shows == Place_Shows::Picture ? Look::Picture : Look::Background;
        } else if (r == Region_Show) {
            look = Show_Mod == 0 ? Look::Picture : Show_Mod == 1 ? Look::Background : Look::Nothing;
        } else if (r == Region_Border) {
            place = index + Game.Offset;
            size = Border_Size;
            look = Border_Look[static_cast<std::size_t>(Border_Place_State(*this, place).Shows)];
            // The teacher's badge shows the whole border; the records stay the game's.
            if (Badge_Held)
                look = Look::Picture;
        }

        QImage picture;
        if (look == Look::Picture) {
            // Place -1 (the border window before a game) has no pictogram: it shows
            // pictogram 0 like every place of a border not built yet.
            int id = place >= 0 && place < Place_Count ? T_Border_Pict[place] : Not_Set;
            id = std::max(id, 0);
            try {
                if (!store_checked) {
                    Pikto_Cache->Check(Base_B); // once a draw, before its first picture
                    store_checked = true;
                }
                picture = Pikto_Cache->Get(Base_B, id);
            } catch (const Error &error) {
                // The draw goes on: this cell shows that its picture is missing, every
                // other cell its true state, and the player is told once per draw.
                if (!reported)
                    Report_Error(QString::fromUtf8(error.what()));
                reported = true;
                look = Look::Missing;
            }
        }

        T_Image *cell = Get_Cell_Image(name, index);
        if (look != Look::Nothing)
            cell->Draw([look, picture, size, panel, grey](QPainter &p) {
                Paint_Look(p, look, picture, size, panel, grey);
            });
        cell->update();
        cell->setVisible(true);
    }
    if (r == Region_Border)
        Badge_Drawn = Badge_Held;
    Announce_Changes(r);
}

} // namespace rytm
