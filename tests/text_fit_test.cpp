// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a label of the window shows, in every language, fits the label's fixed
// size: measured with the label's own font, as the label lays it out. The texts the game
// puts in later are made by the game's own functions where it has them.
#include "app/language.h"
#include "game/uGame.h"
#include "patterns/catalogue.h"
#include "view/language_choice.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <vector>

using namespace rytm;

namespace {

// What a label would need for a text: its width and height as the label breaks it.
QSize Needed(const QLabel *label, const QString &text)
{
    const QFontMetrics metrics(label->font());
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return metrics.boundingRect(QRect(QPoint(0, 0), label->size()), flags, text).size();
}

bool Fits(const QLabel *label, const QString &text)
{
    const QSize need = Needed(label, text);
    return need.width() <= label->width() && need.height() <= label->height();
}

struct R_Text_Case {
    const char *Label;
    const char *Context;
    std::vector<const char *> Sources;
};

// The texts the game puts into labels while it runs (the others are in the labels from
// the start). The longest list of places a question message can name is five places
// of three digits.
std::vector<R_Text_Case> Changing_Texts()
{
    std::vector<R_Text_Case> cases = {
        {"l_NoHide", "Game",
         {"   MIEJSCA ODKRYTE", "   WYBÓR ODPOWIEDZI", "   MIEJSCA ODKRYTE I WYBÓR ODPOWIEDZI"}},
        {"l_A_Answer", "Game", {"DOBRZE ", "ŹLE "}},
        {"l_Description", "Description", {}},
    };
    for (const R_Description &d : Tab_Description)
        cases[2].Sources.push_back(d.S);
    return cases;
}

// The longest message of unanswerable questions the game can show: five questions, each
// about a place of three digits, made as the game makes it.
QString Longest_Unanswerable()
{
    return Unanswerable_Text({188, 189, 190, 191, 192});
}

} // namespace

TEST(TextFit, EveryLabelTextFitsInEveryLanguage)
{
    // Each label's text of the start, and each text the game sets later, fits the label.
    for (Language which : {Language::Polish, Language::Ukrainian, Language::English}) {
        SCOPED_TRACE(Language_Code(which).toStdString());
        const Language_Scope language(which);
        T_Form form;
        std::vector<std::pair<QLabel *, QString>> shown;
        for (QLabel *label : form.findChildren<QLabel *>())
            if (!label->text().isEmpty())
                shown.emplace_back(label, label->text());
        for (const R_Text_Case &c : Changing_Texts()) {
            auto *label = form.findChild<QLabel *>(QLatin1String(c.Label));
            ASSERT_NE(label, nullptr) << c.Label;
            for (const char *source : c.Sources)
                shown.emplace_back(label, QCoreApplication::translate(c.Context, source));
        }
        shown.emplace_back(form.l_Unanswerable, Longest_Unanswerable());
        // A message about one place says it in other words.
        shown.emplace_back(form.l_Unanswerable, Unanswerable_Text({192}));
        ASSERT_GT(shown.size(), 40u);
        // The measure tells a text too long: a heading twice over, a message that needs a fourth line.
        EXPECT_FALSE(Fits(form.l_NQuestion, form.l_NQuestion->text().repeated(2)));
        EXPECT_FALSE(Fits(form.l_Unanswerable, Longest_Unanswerable().repeated(2)));
        for (const auto &[label, text] : shown) {
            const QSize need = Needed(label, text);
            EXPECT_TRUE(Fits(label, text))
                << label->objectName().toStdString() << " (" << label->width() << " x " << label->height()
                << ") needs " << need.width() << " x " << need.height() << " for \"" << text.toStdString() << "\"";
        }
        // Each language's own name fits its choice on the rules page.
        for (const T_Picture_Button *choice : form.Language_Button) {
            const QSize need = QFontMetrics(choice->font()).size(Qt::TextSingleLine, choice->text());
            EXPECT_LE(need.width() + 8, choice->width()) << choice->text().toStdString();
            EXPECT_LE(need.height(), choice->height()) << choice->text().toStdString();
        }
    }
}
