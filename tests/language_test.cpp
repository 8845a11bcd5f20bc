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
        {Language::Ukrainian, "  ВІДКРИТО МІСЦЬ :  ", "Почни гру", "Почати гру", "місце 1, закрите", "Перейди до  ЗМАГАННЯ"},
        {Language::English, "  PLACES YOU UNCOVERED :  ", "Start the game", "Start the game", "place 1, covered", "Go to the  CHALLENGE"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Language_Code(c.Which).toStdString());
        const Language_Scope language(c.Which);
        EXPECT_EQ(language.Game_Texts_Loaded(), c.Which != Language::Polish);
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
