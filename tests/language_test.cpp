// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the game: how it is chosen, and that the chosen one reaches the window,
// its hints, the screen reader's names and the pictograms' names.
#include "app/language.h"
#include "build_paths.h"
#include "game/uGame.h"
#include "window_fixture.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

using namespace rytm;

namespace {

const QString Polish_Count = QStringLiteral("  LICZBA MIEJSC ODKRYTYCH PRZEZ CIEBIE :  ");

} // namespace

TEST(Language, ChosenFromTheOptionThenTheSystem)
{
    // "--lang=" wins, the first system language the game speaks follows, Polish otherwise.
    struct Case {
        QStringList Arguments;
        QStringList System;
        Language Want;
    };
    const Case cases[] = {
        {{}, {}, Language::Polish},
        {{}, {QStringLiteral("pl-PL")}, Language::Polish},
        {{}, {QStringLiteral("uk-UA"), QStringLiteral("uk")}, Language::Ukrainian},
        {{}, {QStringLiteral("uk_UA")}, Language::Ukrainian},
        {{}, {QStringLiteral("en-US"), QStringLiteral("en")}, Language::English},
        {{}, {QStringLiteral("EN-GB")}, Language::English},
        {{}, {QStringLiteral("de-DE"), QStringLiteral("de")}, Language::Polish},
        {{}, {QStringLiteral("de-DE"), QStringLiteral("uk-UA")}, Language::Ukrainian},
        {{}, {QStringLiteral("C")}, Language::Polish},
        {{QStringLiteral("rytmownik"), QStringLiteral("--lang=en")}, {QStringLiteral("uk-UA")}, Language::English},
        {{QStringLiteral("rytmownik"), QStringLiteral("--lang=pl")}, {QStringLiteral("uk-UA")}, Language::Polish},
        {{QStringLiteral("rytmownik"), QStringLiteral("--lang=uk")}, {QStringLiteral("en-US")}, Language::Ukrainian},
        {{QStringLiteral("--lang=uk"), QStringLiteral("--lang=en")}, {}, Language::English},
        // An unknown code or a bare option changes nothing.
        {{QStringLiteral("--lang=de")}, {QStringLiteral("uk-UA")}, Language::Ukrainian},
        {{QStringLiteral("--lang=")}, {}, Language::Polish},
        {{QStringLiteral("--lang")}, {QStringLiteral("en-US")}, Language::English},
        {{QStringLiteral("--lang=UK")}, {}, Language::Polish},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Choose_Language(c.Arguments, c.System), c.Want)
            << c.Arguments.join(QLatin1Char(' ')).toStdString() << " | " << c.System.join(QLatin1Char(' ')).toStdString();
}

TEST(Language, WindowSpeaksTheChosenLanguage)
{
    // A window made while a language is in force takes its texts, hints and names;
    // Polish has no translator and keeps the texts of the code.
    struct Case {
        Language Which;
        const char *Count;
        const char *Start_Hint;
        const char *Start_Name;
        const char *Cell_Name;
        const char *Mode_Hint;
    };
    const Case cases[] = {
        {Language::Polish, "  LICZBA MIEJSC ODKRYTYCH PRZEZ CIEBIE :  ", "Rozpocznij grę", "Rozpocznij grę", "miejsce 1, zakryte", "Przejdź do  ROZGRYWKI"},
        {Language::Ukrainian, "  ВІДКРИТО МІСЦЬ:  ", "Почни гру", "Почни гру", "місце 1, закрите", "Перейди до ЗМАГАНЬ"},
        {Language::English, "  PLACES YOU UNCOVERED:  ", "Start the game", "Start the game", "place 1, covered", "Go to the CHALLENGE"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Language_Code(c.Which).toStdString());
        const Language_Scope language(c.Which);
        EXPECT_TRUE(language.Game_Texts_Loaded()) << "Polish loads its plural forms";
        EXPECT_EQ(Current_Language(), c.Which);
        T_Form form;
        form.Base_B = rytm::testing::Group_Store();
        EXPECT_EQ(form.l_NStatist_0->text(), QString::fromUtf8(c.Count));
        EXPECT_EQ(form.tb_Start->toolTip(), QString::fromUtf8(c.Start_Hint));
        EXPECT_EQ(form.Accessible_Name(form.tb_Start), QString::fromUtf8(c.Start_Name));
        EXPECT_EQ(form.Accessible_Name(form.Border_Cell[0]), QString::fromUtf8(c.Cell_Name));
        // The mode button's hint comes from the control state, which runs before every event.
        form.Refresh_Controls();
        EXPECT_EQ(form.tb_Warm_Play->toolTip(), QString::fromUtf8(c.Mode_Hint));
    }
    // The toolkit's own buttons follow, from its installed translations ("OK" stays "OK").
    {
        const Language_Scope language(Language::Ukrainian);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Скасувати"));
    }
    // Out of scope, the next window is Polish again.
    EXPECT_EQ(Current_Language(), Language::Polish);
    T_Form form;
    EXPECT_EQ(form.l_NStatist_0->text(), Polish_Count);
}

TEST(Language, CountsTakeThePluralFormOfTheirNumber)
{
    // A number of places stands before the noun in the form that number takes, in each
    // language: Polish and Ukrainian have three forms (1, 2..4, 5 and on, by the last digits).
    struct Case {
        Language Which;
        int Count;
        const char *Uncovered;
        const char *Best;
    };
    const Case cases[] = {
        {Language::Polish, 1, "odkryto 1 miejsce", "najlepszy wynik na poziomie 3, 1 miejsce"},
        {Language::Polish, 2, "odkryto 2 miejsca", "najlepszy wynik na poziomie 3, 2 miejsca"},
        {Language::Polish, 5, "odkryto 5 miejsc", "najlepszy wynik na poziomie 3, 5 miejsc"},
        {Language::Polish, 12, "odkryto 12 miejsc", "najlepszy wynik na poziomie 3, 12 miejsc"},
        {Language::Polish, 22, "odkryto 22 miejsca", "najlepszy wynik na poziomie 3, 22 miejsca"},
        {Language::Ukrainian, 1, "відкрито 1 місце", "найкращий результат на рівні 3, 1 місце"},
        {Language::Ukrainian, 2, "відкрито 2 місця", "найкращий результат на рівні 3, 2 місця"},
        {Language::Ukrainian, 5, "відкрито 5 місць", "найкращий результат на рівні 3, 5 місць"},
        {Language::Ukrainian, 12, "відкрито 12 місць", "найкращий результат на рівні 3, 12 місць"},
        {Language::Ukrainian, 22, "відкрито 22 місця", "найкращий результат на рівні 3, 22 місця"},
        {Language::English, 1, "1 place uncovered", "best score on level 3, 1 place"},
        {Language::English, 2, "2 places uncovered", "best score on level 3, 2 places"},
        {Language::English, 5, "5 places uncovered", "best score on level 3, 5 places"},
        {Language::English, 12, "12 places uncovered", "best score on level 3, 12 places"},
        {Language::English, 22, "22 places uncovered", "best score on level 3, 22 places"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Language_Code(c.Which).toStdString() + " " + std::to_string(c.Count));
        const Language_Scope language(c.Which);
        EXPECT_EQ(Uncovered_Count_Text(c.Count), QString::fromUtf8(c.Uncovered));
        EXPECT_EQ(Best_Result_Text(3, c.Count), QString::fromUtf8(c.Best));
        EXPECT_TRUE(Won_Text(true, c.Count).contains(QString::fromUtf8(c.Uncovered)));
        EXPECT_TRUE(Won_Text(false, c.Count).contains(QString::fromUtf8(c.Uncovered)));
    }

    // The message of questions that can no longer be answered: one place, or several.
    struct Message {
        Language Which;
        QList<int> Places;
        const char *Starts;
    };
    const Message messages[] = {
        {Language::Polish, {40}, "Na pytanie o miejsce 40 nie można"},
        {Language::Polish, {40, 52}, "Na pytania o miejsca 40 i 52 nie można"},
        {Language::Polish, {40, 52, 61, 77, 90}, "Na pytania o miejsca 40, 52, 61, 77 i 90 nie można"},
        {Language::Ukrainian, {40}, "На питання про місце 40 уже"},
        {Language::Ukrainian, {40, 52}, "На питання про місця 40 і 52 уже"},
        {Language::Ukrainian, {40, 52, 61, 77, 90}, "На питання про місця 40, 52, 61, 77 і 90 уже"},
        {Language::English, {40}, "You can’t answer the question about place 40 now"},
        {Language::English, {40, 52}, "You can’t answer the questions about places 40 and 52 now"},
        {Language::English, {40, 52, 61, 77, 90}, "You can’t answer the questions about places 40, 52, 61, 77 and 90 now"},
    };
    for (const Message &m : messages) {
        const Language_Scope language(m.Which);
        EXPECT_TRUE(Unanswerable_Text(m.Places).startsWith(QString::fromUtf8(m.Starts))) << Unanswerable_Text(m.Places).toStdString();
    }
}

TEST(Language, PictogramNamesForEveryPictogram)
{
    // Every pictogram of art/pictograms.tsv has a row in art/pictogram_names.tsv with the
    // same Polish name and both other names, and the window tells them in each language.
    auto read = [](const QString &path) {
        std::map<int, QStringList> rows;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        for (const QByteArray &line : file.readAll().split('\n'))
            if (!line.isEmpty() && !line.startsWith('#')) {
                const QStringList cells = QString::fromUtf8(line).split(QLatin1Char('\t'));
                EXPECT_FALSE(rows.count(cells[0].toInt())) << line.constData();
                rows[cells[0].toInt()] = cells;
            }
        return rows;
    };
    const auto pictograms = read(Source_Dir() + QStringLiteral("/art/pictograms.tsv"));
    const auto names = read(Source_Dir() + QStringLiteral("/art/pictogram_names.tsv"));
    ASSERT_EQ(pictograms.size(), 117u);
    ASSERT_EQ(names.size(), pictograms.size());
    for (const auto &[id, cells] : pictograms) {
        ASSERT_TRUE(names.count(id)) << id;
        const QStringList &row = names.at(id);
        ASSERT_EQ(row.size(), 4) << id;
        EXPECT_EQ(row[1], cells[3]) << id;
        EXPECT_FALSE(row[2].trimmed().isEmpty()) << id;
        EXPECT_FALSE(row[3].trimmed().isEmpty()) << id;
    }

    // The shipped store's names, through the window, in each language.
    const int apple = 5;
    const struct {
        Language Which;
        int Column;
    } languages[] = {{Language::Polish, 1}, {Language::Ukrainian, 2}, {Language::English, 3}};
    for (const auto &l : languages) {
        const Language_Scope language(l.Which);
        T_Form form;
        form.Base_B = Runtime_Dir() + QStringLiteral("/Base/");
        for (int id : {0, apple, 1651, 1025, 337})
            EXPECT_EQ(form.Pictogram_Name(id), names.at(id)[l.Column]) << id;
    }
}
