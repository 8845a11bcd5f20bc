// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/sound_player.h"
#include "sound_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>

using namespace rytm;

// Every id from -6 to 15 names its own file; every other id names none.
TEST(SoundPlayer, FileNames)
{
    const struct {
        int Id;
        const char *File;
    } cases[] = {{-7, ""},      {-6, "T.wav"}, {-5, "U.wav"}, {-4, "W.wav"}, {-3, "X.wav"}, {-2, "Y.wav"},
                 {-1, "Z.wav"}, {0, "0.wav"},  {9, "9.wav"},  {10, "A.wav"}, {12, "C.wav"}, {15, "F.wav"},
                 {16, ""},      {1000, ""},    {INT_MIN, ""}, {INT_MAX, ""}};
    for (const auto &c : cases)
        EXPECT_EQ(Sound_File_Name(c.Id), QString::fromLatin1(c.File)) << c.Id;
}

// Requests return at once whatever the folder holds, even where no sound can play.
TEST(SoundPlayer, RequestsNeverBlock)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    QFile good(folder + QStringLiteral("C.wav"));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write(Tone_Wav(440, 0.2));
    good.close();
    QFile bad(folder + QStringLiteral("A.wav"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a wave file");
    bad.close();

    EXPECT_TRUE(Folder_Exists(folder));
    EXPECT_FALSE(Folder_Exists(folder + QStringLiteral("missing/")));
    Sound_Player player;
    player.Set_Folder(folder);
    QElapsedTimer clock;
    clock.start();
    for (int id : {12, 10, 11, 16, -7, 12, -6})
        player.Play(id);
    QCoreApplication::processEvents();
    player.Play(10);
    player.Play(12);
    EXPECT_LT(clock.elapsed(), 5000);
}
