// SPDX-License-Identifier: GPL-3.0-or-later
// Real sound: the player plays into a PulseAudio null sink of its own and the test
// records that sink's monitor with parec, then looks at what was heard.
#include "assets/sound_player.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace rytm;

namespace {

constexpr int Record_Rate = 16000;
constexpr int Window_Samples = Record_Rate / 20;  // 50 ms
constexpr double Window_Seconds = double(Window_Samples) / Record_Rate;
constexpr double Silence_Rms = 200;  // the tones are played at an RMS of about 8500
constexpr double Low_Hz = 440;       // A.wav (id 10), 3 s
constexpr double High_Hz = 880;      // C.wav (id 12), 1 s
constexpr int Command_Timeout_Ms = 5000;
constexpr int Record_Ms = 2200;

QByteArray Tone_Wav(double hz, double seconds)
{
    constexpr int rate = 44100;
    const auto samples = static_cast<quint32>(seconds * rate);
    QByteArray wav;
    auto put16 = [&wav](quint16 v) { wav.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto put32 = [&](quint32 v) { put16(quint16(v & 0xFFFF)); put16(quint16(v >> 16)); };
    wav.append("RIFF");
    put32(36 + samples * 2);
    wav.append("WAVEfmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    wav.append("data");
    put32(samples * 2);
    for (quint32 i = 0; i < samples; ++i)
        put16(quint16(qint16(std::lround(12000 * std::sin(2 * std::numbers::pi * hz * i / rate)))));
    return wav;
}

bool Run_Command(const QString &program, const QStringList &args, QByteArray *out = nullptr)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(Command_Timeout_Ms)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (out)
        *out = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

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
        QByteArray module;
        ASSERT_TRUE(Run_Command(QStringLiteral("pactl"),
                        {QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                         QStringLiteral("sink_name=") + sink_, QStringLiteral("rate=%1").arg(Record_Rate),
                         QStringLiteral("channels=1")},
                        &module))
            << "cannot load a null sink";
        module_ = QString::fromLatin1(module.trimmed());
        // Qt learns of the new sink from the server's events.
        for (int waited = 0; device_.isNull() && waited < Command_Timeout_Ms; waited += 50) {
            for (const QAudioDevice &device : QMediaDevices::audioOutputs())
                if (device.id() == sink_.toLatin1())
                    device_ = device;
            if (device_.isNull())
                QTest::qWait(50);
        }
        ASSERT_FALSE(device_.isNull()) << "Qt does not list the sink " << sink_.toStdString();

        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path() + QLatin1Char('/');
        Write(QStringLiteral("A.wav"), Tone_Wav(Low_Hz, 3.0));
        Write(QStringLiteral("C.wav"), Tone_Wav(High_Hz, 1.0));
        Write(QStringLiteral("B.wav"), "RIFF but not a wave file");
    }

    void TearDown() override
    {
        if (!module_.isEmpty())
            Run_Command(QStringLiteral("pactl"), {QStringLiteral("unload-module"), module_});
    }

    void Write(const QString &name, const QByteArray &bytes)
    {
        QFile file(folder_ + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Plays the requests (id at a time in ms) and records `seconds` of the sink.
    std::vector<double> Play_And_Record(Sound_Player &player, const std::vector<std::pair<int, int>> &requests,
                                        int record_ms)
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
        for (const auto &[at_ms, id] : requests)
            QTimer::singleShot(at_ms, &player, [&player, id = id] { player.Play(id); });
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
        return Heard(pcm);
    }

    QTemporaryDir dir_;
    QString folder_;
    QString sink_;
    QString module_;
    QAudioDevice device_;
};

// The player plays the tone of each requested file; a new request cuts the sound still
// playing (the same sound starts over); nothing is heard when sounds are off, for an id
// without a file, or for a file that is not a playable WAV.
TEST_F(SoundPlayback, WhatIsHeard)
{
    struct Case {
        const char *What;
        bool Enabled;
        std::vector<std::pair<int, int>> Requests;  // (ms, id)
        double Low_Min, Low_Max;                     // seconds of the 440 Hz tone heard
        double High_Min, High_Max;                   // seconds of the 880 Hz tone heard
    };
    const Case cases[] = {
        {"id 12 plays C.wav", true, {{0, 12}}, 0, 0, 0.8, 1.2},
        {"a new request stops the sound playing", true, {{0, 10}, {600, 12}}, 0.3, 1.2, 0.8, 1.2},
        {"the same sound starts over", true, {{0, 12}, {500, 12}}, 0, 0, 1.3, 2.0},
        {"sounds off", false, {{0, 12}, {100, 10}}, 0, 0, 0, 0},
        {"ids without a file or with a bad one", true, {{0, 16}, {100, 13}, {200, -7}, {300, 11}}, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        Sound_Player player;
        player.Set_Audio_Device(device_);
        player.Set_Folder(folder_);
        player.Set_Enabled(c.Enabled);
        const std::vector<double> heard = Play_And_Record(player, c.Requests, Record_Ms);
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
