// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pictures drawn from shapes and text, at any scale. tools/make_artwork
// draws the shipped 1x files with this code; the program draws them again at run time
// for a screen of another scale, so that every picture is as sharp as the screen.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

class QPainter;

namespace rytm {

constexpr int Rules_Intro_Lines = 3;
constexpr int Rules_Steps = 9;

// A line of the rules page: a bold lead-in and the text after it.
struct R_Rules_Line {
    QString Bold;
    QString Text;
};

// Every text drawn into the pictures, in one place.
struct R_Artwork_Texts {
    QString Name;          // the program's name: logo, splash, badge
    QString Warm_Up;       // the mode button's caption while the warm-up is chosen
    QString Scored;        // and while the scored game is
    QString Rules;         // the rules button, and the title of the rules page
    QString Question_Sign; // the help badge and the question mark
    QString Subtitle;      // the splash's line under the name
    QString Rights;        // the window's footer
    std::array<R_Rules_Line, Rules_Intro_Lines> Intro; // goal and task of the game
    std::array<QString, Rules_Steps> Steps;            // the steps, in the order a child meets them
    QString Close;         // how to close the rules
    QString Rules_Footer;  // the rules page's footer
};

// In the language of the translators installed: Polish with none, as the shipped files are.
R_Artwork_Texts Artwork_Texts();

// Whether the picture `alias` shows a text that a language changes.
bool Artwork_Holds_Text(const QString &alias);

// The file names of every picture ("help.png"), in the order of the contact sheet.
QStringList Artwork_Aliases();

// The picture `alias` drawn at `scale` device pixels per layout pixel, carrying the scale
// as its device pixel ratio; a null image for a name that is not one of the pictures.
QImage Draw_Artwork(const QString &alias, qreal scale);

// The pictures of one colour behind their drawing (the rules page, the band, the footer,
// the logo, the gradients) painted straight onto `p`, in layout pixels from the corner,
// as Draw_Artwork draws them into their picture: what a control shows at a scale where no
// shipped file serves, without keeping the picture. False for any other name.
bool Paint_Artwork(QPainter &p, const QString &alias);
// Whether `alias` is one of those pictures.
bool Is_Flat_Picture(const QString &alias);

// The layout size of one image of the glyph strip `alias`; empty for any other name.
QSize Glyph_Size(const QString &alias);
// One image of a glyph strip (`state` 0 released, 1 disabled, 2 being pressed, 3 latched)
// painted straight onto `p` in layout pixels from (0, 0), on whatever the button stands
// on. False for a name that is not a strip.
bool Paint_Glyph(QPainter &p, const QString &alias, int state);

} // namespace rytm
