// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/sound_player.h"
#include "sound_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <sys/stat.h>

using namespace rytm;

namespace {

constexpr int Load_Timeout_Ms = 10000;

bool Write_File(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An 8-bit mono WAV header at 1000 Hz claiming `bytes` of samples, all silence.
QByteArray Slow_Wav(qint64 bytes)
{
    QByteArray header = Tone_Wav(1000, 0, 1000);
    const auto put32 = [&header](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    header[32] = 1; // block size
    header[34] = 8; // bits
    put32(28, 1000);
    put32(4, quint32(36 + bytes));
    put32(40, quint32(bytes));
    return header + QByteArray(bytes, char(0x80));
}

using Clock = std::chrono::steady_clock;

// An output that keeps what it was asked to play, and when each was asked for.
class Recording_Output final : public Sound_Output {
public:
    explicit Recording_Output(std::vector<std::shared_ptr<const Pcm>> &played,
                              std::vector<Clock::time_point> *requested = nullptr)
        : played_(played), requested_(requested)
    {
    }
    void Open() override {}
    void Set_Sink(const QByteArray &) override {}
    void Play(std::shared_ptr<const Pcm> sound, Clock::time_point requested) override
    {
        played_.push_back(std::move(sound));
        if (requested_)
            requested_->push_back(requested);
    }
    bool Ready() const override { return true; }

private:
    std::vector<std::shared_ptr<const Pcm>> &played_;
    std::vector<Clock::time_point> *requested_;
};

// A sound folder of two files: C.wav (id 12) a short tone, A.wav (id 10) not a WAV file.
// Gives the folder's path, with its slash.
QString Tone_And_Broken(const QTemporaryDir &dir)
{
    const QString folder = dir.path() + QLatin1Char('/');
    EXPECT_TRUE(Write_File(folder + QStringLiteral("C.wav"), Tone_Wav(440, 0.2)));
    EXPECT_TRUE(Write_File(folder + QStringLiteral("A.wav"), "not a wave file"));
    return folder;
}

void Wait_Loaded(const Sound_Player &player)
{
    QElapsedTimer clock;
    clock.start();
    while (!player.Loaded() && clock.elapsed() < Load_Timeout_Ms)
        QTest::qWait(5);
}

} // namespace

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

// Only a regular file (or a link to one) within the byte limit is read, and a sound
// within the length limit decoded; a FIFO, a device, a folder, or a file too large or too
// long is a file that cannot be read, and reading it neither waits nor fills memory.
TEST(SoundPlayer, OnlyRegularFilesWithinTheLimitsAreRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    const QByteArray tone = Tone_Wav(440, 0.2);
    ASSERT_TRUE(Write_File(folder + QStringLiteral("tone.wav"), tone));
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("tone.wav"), folder + QStringLiteral("link.wav")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("fifo.wav")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("fifo.wav"), folder + QStringLiteral("fifo-link.wav")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder + QStringLiteral("zero.wav")));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("folder.wav")));
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("folder.wav"), folder + QStringLiteral("folder-link.wav")));
    // A valid header over a sparse file one byte beyond the limit: nothing of it is read.
    ASSERT_TRUE(Write_File(folder + QStringLiteral("large.wav"), tone));
    ASSERT_TRUE(QFile::resize(folder + QStringLiteral("large.wav"), Max_Sound_File_Bytes + 1));
    // Within the byte limit, but hours long at 1000 Hz.
    ASSERT_TRUE(Write_File(folder + QStringLiteral("long.wav"), Slow_Wav(Max_Sound_File_Bytes / 2)));
    ASSERT_TRUE(Write_File(folder + QStringLiteral("empty.wav"), {}));

    const struct {
        const char *File;
        bool Played;
    } cases[] = {
        {"tone.wav", true},   {"link.wav", true},         {"fifo.wav", false},  {"fifo-link.wav", false},
        {"zero.wav", false},  {"folder.wav", false},      {"folder-link.wav", false},
        {"large.wav", false}, {"long.wav", false},        {"empty.wav", false}, {"missing.wav", false},
    };
    for (const auto &c : cases) {
        const std::shared_ptr<const Pcm> sound = Load_Sound(folder + QString::fromLatin1(c.File));
        EXPECT_EQ(sound != nullptr, c.Played) << c.File;
    }
}

// Files are read in the background: setting the folder returns before any is decoded, a
// request for a sound still being read is silence at once and the sound when it is
// ready, and a request after that plays it straight away.
TEST(SoundPlayer, SoundsStillBeingReadAreHeardWhenReady)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = Tone_And_Broken(dir);
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("T.wav")).constData(), 0600), 0);

    std::vector<std::shared_ptr<const Pcm>> played;
    std::vector<Clock::time_point> requested;
    Sound_Player player(nullptr, std::make_unique<Recording_Output>(played, &requested));
    player.Set_Folder(folder);
    player.Play(12);
    const Clock::time_point asked = Clock::now();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], nullptr) << "a sound played before the loader handed it over";
    EXPECT_FALSE(player.Loaded());

    Wait_Loaded(player);
    ASSERT_TRUE(player.Loaded());
    ASSERT_EQ(played.size(), 2u) << "the waiting request was not played once its sound was ready";
    ASSERT_NE(played[1], nullptr);
    EXPECT_EQ(played[1]->size(), std::size_t(0.2 * Output_Rate) * Output_Channels);
    // Staleness counts from the child's click, not again from when the file was read.
    ASSERT_EQ(requested.size(), 2u);
    EXPECT_LE(requested[1], asked) << "the sound's age was counted from its arrival";
    EXPECT_EQ(requested[1], requested[0]);

    for (int id : {12, 10, -6, 16})
        player.Play(id);
    ASSERT_EQ(played.size(), 5u) << "id 16 has no file and asks for nothing";
    EXPECT_EQ(played[2], played[1]);
    EXPECT_EQ(played[3], nullptr);
    EXPECT_EQ(played[4], nullptr);
}

// Requests return at once whatever the folder holds, even where no sound can play.
TEST(SoundPlayer, RequestsNeverBlock)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = Tone_And_Broken(dir);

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
