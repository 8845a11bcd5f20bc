// SPDX-License-Identifier: GPL-3.0-or-later
// Real sound: the player plays into a PulseAudio null sink of its own and the test
// records that sink's monitor with parec, then looks at what was heard.
#include "assets/sound_player.h"
#include "game/uGame.h"
#include "sound_support.h"
#include "view/controls.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace rytm;

namespace {

constexpr int Record_Rate = 16000;
constexpr int Window_Samples = Record_Rate / 20;  // 50 ms
constexpr double Window_Seconds = double(Window_Samples) / Record_Rate;
constexpr double Silence_Rms = 200;  // the tones are played at an RMS of about 8500
constexpr double Low_Hz = 440;       // A.wav (id 10), 3 s; E.wav (id 14), 0.3 s
constexpr double High_Hz = 880;      // C.wav (id 12), 1 s; F.wav (id 15), 0.3 s
constexpr double Short_Seconds = 0.3;
constexpr int Command_Timeout_Ms = 5000;
constexpr int Record_Ms = 2200;

// The strongest frequency of a stretch of samples, scanned in 10 Hz steps.
double Dominant_Hz(const qint16 *samples, int count)
{
    double best_hz = 0;
    double best_power = -1;
    for (double hz = 100; hz <= 4000; hz += 10) {
        const double coeff = 2 * std::cos(2 * std::numbers::pi * hz / Record_Rate);
        double s1 = 0, s2 = 0;
        for (int i = 0; i < count; ++i) {
            const double s0 = samples[i] + coeff * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
        if (power > best_power) {
            best_power = power;
            best_hz = hz;
        }
    }
    return best_hz;
}

// What each 50 ms of the recording held: 0 silence, else the dominant frequency.
std::vector<double> Heard(const QByteArray &pcm)
{
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    const int count = int(pcm.size() / 2);
    std::vector<double> windows;
    for (int at = 0; at + Window_Samples <= count; at += Window_Samples) {
        double sum = 0;
        for (int i = at; i < at + Window_Samples; ++i)
            sum += double(samples[i]) * samples[i];
        const double rms = std::sqrt(sum / Window_Samples);
        windows.push_back(rms < Silence_Rms ? 0 : Dominant_Hz(samples + at, Window_Samples));
    }
    return windows;
}

bool Near(double hz, double tone)
{
    return std::abs(hz - tone) <= 30;
}

// A tone as the onset finder sees it: 10 ms windows told apart by how often the signal
// crosses zero (440 Hz about 9 times, 880 Hz about 18 times), or silence.
enum class Tone { Silence, Low, High, Other };
constexpr int Onset_Window = Record_Rate / 100;
constexpr double Onset_Window_Ms = 10;
// Runs shorter than this are where one tone cuts into another: not a sound of their own.
constexpr int Min_Run_Windows = 3;

std::vector<Tone> Tones(const QByteArray &pcm)
{
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    const int count = int(pcm.size() / 2);
    std::vector<Tone> tones;
    for (int at = 0; at + Onset_Window <= count; at += Onset_Window) {
        double sum = 0;
        int crossings = 0;
        for (int i = at; i < at + Onset_Window; ++i) {
            sum += double(samples[i]) * samples[i];
            if (i > at && (samples[i - 1] < 0) != (samples[i] < 0))
                ++crossings;
        }
        if (std::sqrt(sum / Onset_Window) < Silence_Rms)
            tones.push_back(Tone::Silence);
        else if (crossings >= 6 && crossings <= 11)
            tones.push_back(Tone::Low);
        else if (crossings >= 15 && crossings <= 21)
            tones.push_back(Tone::High);
        else
            tones.push_back(Tone::Other);
    }
    return tones;
}

struct Onset {
    double At_Ms;
    Tone What;
    double Length_Ms;
};

// Where a tone starts: after silence, or where the other tone gives way to it.
std::vector<Onset> Onsets(const std::vector<Tone> &tones)
{
    struct Run {
        Tone What;
        int Start, Length;
    };
    std::vector<Run> runs;
    for (int w = 0; w < int(tones.size()); ++w) {
        if (!runs.empty() && runs.back().What == tones[std::size_t(w)])
            ++runs.back().Length;
        else
            runs.push_back({tones[std::size_t(w)], w, 1});
    }
    std::vector<Run> steady;
    for (const Run &r : runs) {
        if (r.Length < Min_Run_Windows || r.What == Tone::Other)
            continue;
        if (!steady.empty() && steady.back().What == r.What)
            steady.back().Length = r.Start + r.Length - steady.back().Start;
        else
            steady.push_back(r);
    }
    std::vector<Onset> onsets;
    for (const Run &r : steady)
        if (r.What != Tone::Silence)
            onsets.push_back({r.Start * Onset_Window_Ms, r.What, r.Length * Onset_Window_Ms});
    return onsets;
}

// Sets an environment variable for as long as it lives, and puts back what was there
// however the test ends.
class Environment_Guard {
public:
    Environment_Guard(const char *name, const QByteArray &value) : name_(name), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~Environment_Guard()
    {
        if (old_.isNull())
            qunsetenv(name_);
        else
            qputenv(name_, old_);
    }
    Environment_Guard(const Environment_Guard &) = delete;
    Environment_Guard &operator=(const Environment_Guard &) = delete;

private:
    const char *name_;
    QByteArray old_;
};

// Waits until the player's output is up and its files are read.
bool Wait_Until_Ready(Sound_Player &player)
{
    for (int waited = 0; !(player.Output_Ready() && player.Loaded()) && waited < Command_Timeout_Ms; waited += 10)
        QTest::qWait(10);
    return player.Output_Ready() && player.Loaded();
}

} // namespace

class SoundPlayback : public testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
            GTEST_SKIP() << "pactl or parec is not installed (package pulseaudio-utils); sound not tested.";
        if (!Run_Command(QStringLiteral("pactl"), {QStringLiteral("info")}))
            GTEST_SKIP() << "No PulseAudio server answers (PULSE_SERVER / XDG_RUNTIME_DIR); sound not tested. "
                            "scripts/test starts one.";
        sink_ = QStringLiteral("rytm_test_%1").arg(QCoreApplication::applicationPid());
        ASSERT_TRUE(Load_Sink()) << "cannot load a null sink";

        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path() + QLatin1Char('/');
        Write(QStringLiteral("A.wav"), Tone_Wav(Low_Hz, 3.0));
        Write(QStringLiteral("C.wav"), Tone_Wav(High_Hz, 1.0));
        Write(QStringLiteral("B.wav"), "RIFF but not a wave file");
        Write(QStringLiteral("E.wav"), Tone_Wav(Low_Hz, Short_Seconds));
        Write(QStringLiteral("F.wav"), Tone_Wav(High_Hz, Short_Seconds));
    }

    void TearDown() override
    {
        Unload_Sink();
        if (!suspend_module_.isEmpty())
            Run_Command(QStringLiteral("pactl"), {QStringLiteral("unload-module"), suspend_module_});
    }

    // The test's null sink, with the server's properties given (key=value) if any.
    bool Load_Sink(const QString &properties = {})
    {
        QStringList arguments = {QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                 QStringLiteral("sink_name=") + sink_, QStringLiteral("rate=%1").arg(Record_Rate),
                                 QStringLiteral("channels=1")};
        if (!properties.isEmpty())
            arguments << QStringLiteral("sink_properties=") + properties;
        QByteArray module;
        if (!Run_Command(QStringLiteral("pactl"), arguments, &module))
            return false;
        module_ = QString::fromLatin1(module.trimmed());
        return true;
    }

    void Unload_Sink()
    {
        if (!module_.isEmpty())
            Run_Command(QStringLiteral("pactl"), {QStringLiteral("unload-module"), module_});
        module_.clear();
    }

    // Whether the server has a module of that name loaded.
    bool Module_Loaded(const QString &name)
    {
        QByteArray out;
        if (!Run_Command(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")},
                         &out))
            return false;
        for (const QByteArray &line : out.split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() >= 2 && QString::fromLatin1(fields[1]) == name)
                return true;
        }
        return false;
    }

    // The test sink's state as the server names it (RUNNING, IDLE, SUSPENDED).
    QString Sink_State()
    {
        QByteArray out;
        if (!Run_Command(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")},
                         &out))
            return {};
        for (const QByteArray &line : out.split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() >= 5 && QString::fromLatin1(fields[1]) == sink_)
                return QString::fromLatin1(fields[4].trimmed());
        }
        return {};
    }

    void Write(const QString &name, const QByteArray &bytes)
    {
        QFile file(folder_ + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A player of the test's files on the test's sink, its output up and its files read.
    void Prepare(Sound_Player &player)
    {
        player.Set_Sink(sink_.toLatin1());
        player.Set_Folder(folder_);
        ASSERT_TRUE(Wait_Until_Ready(player)) << "the player's output did not come up";
    }

    // Plays the requests (id at a time in ms) and records `record_ms` of the sink.
    std::vector<double> Play_And_Record(Sound_Player &player, const std::vector<std::pair<int, int>> &requests,
                                        int record_ms)
    {
        return Play_And_Record([&player](int id) { player.Play(id); }, requests, record_ms);
    }
    std::vector<double> Play_And_Record(const std::function<void(int)> &play,
                                        const std::vector<std::pair<int, int>> &requests, int record_ms)
    {
        std::vector<std::pair<int, std::function<void()>>> steps;
        for (const auto &[at_ms, id] : requests)
            steps.emplace_back(at_ms, [&play, id = id] { play(id); });
        return Heard(Record(steps, record_ms, nullptr));
    }

    // Runs the steps (a time in ms and what to do) while it records `record_ms` of the
    // sink; `done_ms`, if given, gets how long after the first step each step ran.
    QByteArray Record(const std::vector<std::pair<int, std::function<void()>>> &steps, int record_ms,
                      std::vector<double> *done_ms)
    {
        QProcess parec;
        parec.start(QStringLiteral("parec"),
                    {QStringLiteral("--device=") + sink_ + QStringLiteral(".monitor"), QStringLiteral("--raw"),
                     QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(Record_Rate),
                     QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        EXPECT_TRUE(parec.waitForStarted(Command_Timeout_Ms));
        // The sink's monitor starts handing out samples only after a while; play once
        // the recording runs.
        QByteArray pcm;
        QElapsedTimer clock;
        clock.start();
        while (pcm.isEmpty() && clock.elapsed() < Command_Timeout_Ms) {
            parec.waitForReadyRead(20);
            pcm += parec.readAllStandardOutput();
        }
        EXPECT_FALSE(pcm.isEmpty()) << "parec records nothing";
        pcm.clear();
        QElapsedTimer since_first;
        if (done_ms)
            done_ms->assign(steps.size(), -1);
        for (std::size_t k = 0; k < steps.size(); ++k)
            QTimer::singleShot(steps[k].first, Qt::PreciseTimer, [&, k] {
                if (k == 0)
                    since_first.start();
                steps[k].second();
                if (done_ms)
                    (*done_ms)[k] = double(since_first.nsecsElapsed()) / 1e6;
            });
        const qsizetype wanted = qsizetype(record_ms) * Record_Rate / 1000 * 2;
        clock.restart();
        while (pcm.size() < wanted && clock.elapsed() < record_ms + Command_Timeout_Ms) {
            QTest::qWait(20);
            pcm += parec.readAllStandardOutput();
        }
        EXPECT_GE(pcm.size(), wanted) << "parec records too little";
        pcm.truncate(wanted);
        parec.kill();
        parec.waitForFinished();
        return pcm;
    }

    QTemporaryDir dir_;
    QString folder_;
    QString sink_;
    QString module_;
    QString suspend_module_; // loaded by a test, unloaded after it
};

// The player plays the tone of each requested file; a new request cuts the sound still
// playing where the request came (the same sound starts over), so that a request right
// after another is all that is heard; nothing is heard for an id without a file, or for
// a file that is not a playable WAV. The window's sounds are heard while its sound
// button is up and its sound folder is there, and nothing once the child has pressed the
// button or the folder has gone (though its sounds were read before).
TEST_F(SoundPlayback, WhatIsHeard)
{
    enum class Asked { By_Player, By_Window, Sound_Button_Pressed, Folder_Gone };
    struct Case {
        const char *What;
        Asked How;
        std::vector<std::pair<int, int>> Requests;  // (ms, id)
        double Low_Min, Low_Max;                     // seconds of the 440 Hz tone heard
        double High_Min, High_Max;                   // seconds of the 880 Hz tone heard
    };
    const Case cases[] = {
        {"id 12 plays C.wav", Asked::By_Player, {{0, 12}}, 0, 0, 0.8, 1.2},
        {"a new request stops the sound playing", Asked::By_Player, {{0, 10}, {600, 12}}, 0.5, 0.7, 0.8, 1.2},
        {"a request right after another replaces it whole", Asked::By_Player, {{0, 10}, {0, 12}}, 0, 0, 0.8, 1.2},
        {"the same sound starts over", Asked::By_Player, {{0, 12}, {500, 12}}, 0, 0, 1.3, 2.0},
        {"ids without a file or with a bad one", Asked::By_Player, {{0, 16}, {100, 13}, {200, -7}, {300, 11}},
         0, 0, 0, 0},
        {"the window's sounds", Asked::By_Window, {{0, 12}}, 0, 0, 0.8, 1.2},
        {"sounds off by the window's sound button", Asked::Sound_Button_Pressed, {{0, 12}, {100, 10}}, 0, 0, 0, 0},
        {"the window's sound folder gone", Asked::Folder_Gone, {{0, 12}, {100, 10}}, 0, 0, 0, 0},
    };
    const QString gone = dir_.path() + QStringLiteral("-gone");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        std::unique_ptr<T_Form> form;
        std::unique_ptr<Sound_Player> own;
        std::function<void(int)> play;
        if (c.How == Asked::By_Player) {
            own = std::make_unique<Sound_Player>();
            Prepare(*own);
            play = [&own](int id) { own->Play(id); };
        } else {
            form = std::make_unique<T_Form>();
            form->Base_S = folder_;
            Prepare(*form->Sounds());
            play = [&form](int id) { form->Play_Sound(id); };
        }
        if (c.How == Asked::Sound_Button_Pressed) {
            // The rules put away first, as a child does: the button takes clicks then.
            form->show();
            QTest::mouseClick(form->i_Help, Qt::LeftButton);
            QEvent nothing(QEvent::User);
            QCoreApplication::sendEvent(form.get(), &nothing);
            QTest::mouseClick(form->tb_Sound, Qt::LeftButton);
            ASSERT_TRUE(form->tb_Sound->Down());
        }
        if (c.How == Asked::Folder_Gone) {
            ASSERT_TRUE(QDir().rename(dir_.path(), gone));
        }
        const std::vector<double> heard = Play_And_Record(play, c.Requests, Record_Ms);
        if (c.How == Asked::Folder_Gone) {
            ASSERT_TRUE(QDir().rename(gone, dir_.path()));
        }
        double low = 0, high = 0;
        int last_low = -1, first_high = -1, other = 0;
        for (int w = 0; w < int(heard.size()); ++w) {
            if (heard[w] == 0)
                continue;
            if (Near(heard[w], Low_Hz)) {
                low += Window_Seconds;
                last_low = w;
            } else if (Near(heard[w], High_Hz)) {
                high += Window_Seconds;
                if (first_high < 0)
                    first_high = w;
            } else {
                ++other;  // a window where one tone cuts into the other
            }
        }
        EXPECT_GE(low, c.Low_Min - 1e-9);
        EXPECT_LE(low, c.Low_Max + 1e-9);
        EXPECT_GE(high, c.High_Min - 1e-9);
        EXPECT_LE(high, c.High_Max + 1e-9);
        EXPECT_LE(other, 2);
        if (first_high >= 0) {
            EXPECT_LT(last_low, first_high) << "the first sound went on after the second started";
        }
    }
}

// Series as the game plays them are heard whole: every request gives one onset of its
// tone, each as far from the one before as the requests were. The end show asks for the
// same short sound every 500 ms; quick play alternates sounds 150 ms apart, each
// cutting off the one before; and the first request may come right after the folder is
// set, while its file is still being read and the output opened: it is heard whole once
// both are ready (later than the rhythm, by as long as they take).
TEST_F(SoundPlayback, SeriesAreHeardWhole)
{
    // How far an onset may stray from its request's rhythm: the onset finder's window and
    // the sink's block, which a sound can just miss.
    constexpr double Spacing_Slack_Ms = 40;
    struct Case {
        const char *What;
        bool Fresh;    // the folder is set as the first step, not before
        int Count, Every_Ms;
        std::vector<int> Ids; // requested in turn
        std::vector<Tone> Heard; // heard in turn
    };
    const Case cases[] = {
        {"the end show: one sound every 500 ms", false, 30, 500, {15}, {Tone::High}},
        {"two sounds in turn every 150 ms", false, 20, 150, {10, 12}, {Tone::Low, Tone::High}},
        {"the first request while the output opens", true, 3, 800, {14, 15}, {Tone::Low, Tone::High}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        Sound_Player player;
        std::vector<std::pair<int, std::function<void()>>> steps;
        if (c.Fresh)
            player.Set_Sink(sink_.toLatin1());
        else
            Prepare(player);
        for (int k = 0; k < c.Count; ++k)
            steps.emplace_back(k * c.Every_Ms, [&, k] {
                if (c.Fresh && k == 0)
                    player.Set_Folder(folder_);
                player.Play(c.Ids[std::size_t(k) % c.Ids.size()]);
            });
        std::vector<double> done_ms;
        const QByteArray pcm = Record(steps, c.Count * c.Every_Ms + 1000, &done_ms);
        const std::vector<Onset> onsets = Onsets(Tones(pcm));
        ASSERT_EQ(int(onsets.size()), c.Count) << "onsets heard for " << c.Count << " requests";
        for (int k = 0; k < c.Count; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(onsets[std::size_t(k)].What, c.Heard[std::size_t(k) % c.Heard.size()]);
            if (k > 0 && !(c.Fresh && k == 1)) {
                const double heard_gap = onsets[std::size_t(k)].At_Ms - onsets[std::size_t(k - 1)].At_Ms;
                const double asked_gap = done_ms[std::size_t(k)] - done_ms[std::size_t(k - 1)];
                EXPECT_NEAR(heard_gap, asked_gap, Spacing_Slack_Ms);
            }
        }
        // A short sound is heard from its start to its end.
        if (c.Ids.front() >= 14) {
            EXPECT_NEAR(onsets.front().Length_Ms, Short_Seconds * 1000, Spacing_Slack_Ms);
        }
    }
}

// When nothing has played for a while, the stream sleeps: the server suspends the sink
// (after a second, which the test's sink asks of module-suspend-on-idle, the desktop's
// own or one loaded here); the next sound wakes it and is heard whole, as soon after its
// request as a sound that cuts into another (a request from a running stream) is.
TEST_F(SoundPlayback, IdleSinkSleepsAndTheNextSoundWakesIt)
{
    constexpr double Slack_Ms = 40; // as SeriesAreHeardWhole's
    Unload_Sink();
    ASSERT_TRUE(Load_Sink(QStringLiteral("module-suspend-on-idle.timeout=1"))) << "cannot load a null sink";
    if (!Module_Loaded(QStringLiteral("module-suspend-on-idle"))) {
        QByteArray module;
        ASSERT_TRUE(Run_Command(QStringLiteral("pactl"),
                                {QStringLiteral("load-module"), QStringLiteral("module-suspend-on-idle")}, &module))
            << "module-suspend-on-idle cannot be loaded";
        suspend_module_ = QString::fromLatin1(module.trimmed());
    }

    Sound_Player player;
    Prepare(player);
    player.Play(15);
    QString state;
    for (int waited = 0; (state = Sink_State()) != QLatin1String("SUSPENDED") && waited < Command_Timeout_Ms;
         waited += 100)
        QTest::qWait(100);
    EXPECT_EQ(state, QStringLiteral("SUSPENDED")) << "the sink did not sleep after the sound";

    // A long sound, cut at 300 ms by a short one; the stream sleeps a second after that,
    // and a request at 2500 ms wakes it.
    std::vector<double> done_ms;
    const QByteArray pcm = Record({{0, [&] { player.Play(10); }}, {300, [&] { player.Play(15); }},
                                   {2500, [&] { player.Play(14); }}},
                                  3300, &done_ms);
    const std::vector<Onset> onsets = Onsets(Tones(pcm));
    ASSERT_EQ(onsets.size(), 3u);
    EXPECT_EQ(onsets[2].What, Tone::Low);
    EXPECT_NEAR(onsets[2].At_Ms - onsets[1].At_Ms, done_ms[2] - done_ms[1], Slack_Ms) << "late after sleeping";
    EXPECT_NEAR(onsets[2].Length_Ms, Short_Seconds * 1000, Slack_Ms) << "not heard whole after sleeping";
}

// A stream that the server ended (its sink went away) is opened anew on the next
// request, once the sink is back.
TEST_F(SoundPlayback, StreamIsReopenedAfterItEnded)
{
    Sound_Player player;
    Prepare(player);
    Unload_Sink();
    for (int waited = 0; player.Output_Ready() && waited < Command_Timeout_Ms; waited += 10)
        QTest::qWait(10);
    ASSERT_FALSE(player.Output_Ready()) << "the stream outlived its sink";
    ASSERT_TRUE(Load_Sink());
    const std::vector<double> heard = Play_And_Record(player, {{0, 12}}, Record_Ms);
    const double high = Window_Seconds * double(std::count_if(heard.begin(), heard.end(), [](double hz) {
                            return Near(hz, High_Hz);
                        }));
    EXPECT_GE(high, 0.7) << "C.wav (1 s) after the sink came back";
}

// A sound server of the test's own that it can take away and bring back.
class Own_Server {
public:
    explicit Own_Server(const QString &dir) : dir_(dir) {}
    ~Own_Server() { Stop(); }

    QString Address() const { return QStringLiteral("unix:") + dir_ + QStringLiteral("/native"); }

    bool Start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_);
        env.remove(QStringLiteral("PULSE_SERVER"));
        server_.setProcessEnvironment(env);
        server_.start(QStringLiteral("pulseaudio"),
                      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                       QStringLiteral("--use-pid-file=no"),
                       QStringLiteral("--load=module-null-sink sink_name=own rate=%1 channels=1").arg(Record_Rate),
                       QStringLiteral("--load=module-native-protocol-unix socket=") + dir_ + QStringLiteral("/native")});
        if (!server_.waitForStarted(Command_Timeout_Ms))
            return false;
        for (int waited = 0; waited < Command_Timeout_Ms; waited += 50) {
            if (Run_Command(QStringLiteral("pactl"), {QStringLiteral("--server=") + Address(), QStringLiteral("info")}))
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    // Gone at once, as when the server crashes.
    void Stop()
    {
        if (server_.state() == QProcess::NotRunning)
            return;
        server_.kill();
        server_.waitForFinished(Command_Timeout_Ms);
    }

private:
    QString dir_;
    QProcess server_;
};

// A server that goes away during a game: the requests after it return at once and play
// nothing; once a server is back at the same address, sounds are heard again.
TEST(SoundServerGone, SilentWhileGoneThenHeardAgain)
{
    for (const char *tool : {"pulseaudio", "pactl", "parec"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed; a lost server is not tested.";
    QTemporaryDir runtime, sounds;
    ASSERT_TRUE(runtime.isValid() && sounds.isValid());
    QFile tone(sounds.path() + QStringLiteral("/F.wav"));
    ASSERT_TRUE(tone.open(QIODevice::WriteOnly));
    tone.write(Tone_Wav(High_Hz, Short_Seconds));
    tone.close();
    Own_Server server(runtime.path());
    if (!server.Start())
        GTEST_SKIP() << "pulseaudio does not start here; a lost server is not tested.";

    // The player finds the server where libpulse looks first.
    const Environment_Guard env("PULSE_SERVER", server.Address().toLatin1());
    {
        Sound_Player player;
        player.Set_Sink("own");
        player.Set_Folder(sounds.path() + QLatin1Char('/'));
        ASSERT_TRUE(Wait_Until_Ready(player));

        server.Stop();
        QElapsedTimer clock;
        clock.start();
        for (int k = 0; k < 20; ++k) {
            player.Play(15);
            QTest::qWait(20);
        }
        EXPECT_LT(clock.elapsed(), 5000) << "requests waited for the lost server";
        EXPECT_FALSE(player.Output_Ready());

        ASSERT_TRUE(server.Start());
        QProcess parec;
        parec.start(QStringLiteral("parec"),
                    {QStringLiteral("--server=") + server.Address(), QStringLiteral("--device=own.monitor"),
                     QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                     QStringLiteral("--rate=%1").arg(Record_Rate), QStringLiteral("--channels=1")});
        ASSERT_TRUE(parec.waitForStarted(Command_Timeout_Ms));
        // A request every 400 ms for 4 s: a new connection is tried at most once a second.
        QByteArray pcm;
        for (int k = 0; k < 10; ++k) {
            player.Play(15);
            QTest::qWait(400);
            pcm += parec.readAllStandardOutput();
        }
        parec.kill();
        parec.waitForFinished();
        const std::vector<Onset> onsets = Onsets(Tones(pcm));
        EXPECT_GE(onsets.size(), 3u) << "sounds after the server came back";
    }
}

// While no server answers, a new connection is tried at most once a second, however
// often sounds are asked for: a listener at the server's address counts the attempts.
TEST(SoundServerGone, ReconnectsAtMostOnceASecond)
{
    constexpr int Request_Every_Ms = 20;
    constexpr int Run_Ms = 2500; // attempts at the start, after 1 s and after 2 s
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray path = QFile::encodeName(runtime.path() + QStringLiteral("/native"));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(std::size_t(path.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, SOMAXCONN), 0);

    int attempts = 0;
    QElapsedTimer clock;
    const auto refuse_all = [&] {
        // A connection closed at once: the client's attempt fails, as with a server that dies.
        for (int fd; (fd = ::accept(listener, nullptr, nullptr)) >= 0; ++attempts)
            ::close(fd);
    };
    {
        const Environment_Guard env("PULSE_SERVER", "unix:" + path);
        QTemporaryDir sounds;
        ASSERT_TRUE(sounds.isValid());
        Sound_Player player;
        clock.start();
        player.Set_Folder(sounds.path() + QLatin1Char('/'));
        while (clock.elapsed() < Run_Ms) {
            player.Play(15);
            QTest::qWait(Request_Every_Ms);
            refuse_all();
        }
    }
    refuse_all();
    ::close(listener);
    EXPECT_GE(attempts, 2) << "no new attempt after the first failed";
    EXPECT_LE(attempts, int(clock.elapsed() / 1000) + 1) << "more than one attempt a second";
}
