// SPDX-License-Identifier: GPL-3.0-or-later
// How soon a requested sound is heard: the player plays into a PulseAudio null sink of
// its own, a recorder reads that sink's monitor and dates every sample it gets, and the
// onset of each sound is compared with the moment it was asked for. The recorder's
// dating (read time less the stream's reported latency) puts the figure on the late side.
#include "assets/sound_player.h"
#include "sound_support.h"
#include "build_paths.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <numbers>
#include <optional>
#include <thread>
#include <vector>

using namespace rytm;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Requests = 100;
// Requests before those: the monitor's first samples come in a burst, which the
// recorder cannot date well.
constexpr int Warm_Up_Requests = 5;
constexpr int Record_Rate = 16000;
constexpr int Read_Samples = Record_Rate / 400; // 2.5 ms a read
constexpr int Onset_Level = 3000;               // the tone peaks at 12000
constexpr double Tone_Hz = 880, Tone_Seconds = 0.2;
constexpr auto Between = std::chrono::milliseconds(350); // the tone and a gap of silence
constexpr auto Give_Up = std::chrono::milliseconds(300);
// The silence that parts one sound from the next, and how much earlier than its request
// a sound may be dated (the dating is an estimate) and still count as its onset.
constexpr auto Quiet_Before = std::chrono::milliseconds(80);
constexpr auto Dating_Slack = std::chrono::milliseconds(50);
constexpr int Command_Timeout_Ms = 5000;

// Reads a monitor in its own thread and keeps, for every sample loud enough to be a
// sound, the moment it was played.
class Recorder {
public:
    explicit Recorder(const QByteArray &monitor)
    {
        const pa_sample_spec format = {PA_SAMPLE_S16LE, Record_Rate, 1};
        pa_buffer_attr attr{};
        attr.maxlength = std::uint32_t(-1);
        attr.fragsize = Read_Samples * 2;
        stream_ = pa_simple_new(nullptr, "rytmownik_bench", PA_STREAM_RECORD, monitor.constData(), "onsets", &format,
                                nullptr, &attr, nullptr);
        if (stream_)
            thread_ = std::thread([this] { Run(); });
    }
    ~Recorder()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (stream_)
            pa_simple_free(stream_);
    }
    bool Ok() const { return stream_ != nullptr; }

    // A monitor hands out its first samples only a while after it is opened.
    void Wait_Until_Recording(std::chrono::milliseconds settle)
    {
        const Clock::time_point give_up = Clock::now() + std::chrono::milliseconds(Command_Timeout_Ms);
        while (reads_ == 0 && Clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(settle);
    }

    // When the first sound after `from` set in (a loud sample after a stretch of
    // silence), if one did.
    std::optional<Clock::time_point> Onset_After(Clock::time_point from)
    {
        std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i < loud_.size(); ++i)
            if (loud_[i] >= from && (i == 0 || loud_[i] - loud_[i - 1] >= Quiet_Before))
                return loud_[i];
        return std::nullopt;
    }

private:
    void Run()
    {
        std::vector<qint16> chunk(Read_Samples);
        while (!stop_) {
            if (pa_simple_read(stream_, chunk.data(), chunk.size() * 2, nullptr) < 0)
                return;
            const Clock::time_point now = Clock::now();
            const pa_usec_t behind = pa_simple_get_latency(stream_, nullptr);
            ++reads_;
            std::lock_guard lock(mutex_);
            for (int i = 0; i < Read_Samples; ++i)
                if (std::abs(chunk[std::size_t(i)]) >= Onset_Level)
                    loud_.push_back(now - std::chrono::microseconds(behind)
                                    - std::chrono::microseconds((Read_Samples - 1 - i) * 1'000'000LL / Record_Rate));
        }
    }

    pa_simple *stream_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    std::atomic<int> reads_ = 0;
    std::mutex mutex_;
    std::vector<Clock::time_point> loud_;
};

double Percentile(std::vector<double> v, int percent)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[std::min(v.size() - 1, v.size() * std::size_t(percent) / 100)];
}

} // namespace

// Request to onset of a sound effect on a real (null) sink: median and p99 over 100
// requests, each after the one before has died away. Needs a PulseAudio server.
static void BM_Sound_Onset_Latency(benchmark::State &state)
{
    QByteArray module;
    const QByteArray sink = "rytm_bench_" + QByteArray::number(QCoreApplication::applicationPid());
    if (QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()
        || !Run_Command(QStringLiteral("pactl"), {QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                   QStringLiteral("sink_name=") + QString::fromLatin1(sink)},
                  &module)) {
        state.SkipWithError("no PulseAudio server (or no pactl) to play into");
        for (auto _ : state) {
        }
        return;
    }
    QTemporaryDir dir;
    QFile file(dir.path() + QStringLiteral("/F.wav"));
    if (file.open(QIODevice::WriteOnly))
        file.write(Tone_Wav(Tone_Hz, Tone_Seconds));
    file.close();
    std::vector<double> latencies_ms;
    int unheard = 0;
    {
        Recorder recorder(sink + ".monitor");
        Sound_Player player;
        player.Set_Sink(sink);
        player.Set_Folder(dir.path() + QLatin1Char('/'));
        // The files are handed over by queued calls: the loop must run for them.
        for (int waited = 0; !(player.Output_Ready() && player.Loaded()) && waited < Command_Timeout_Ms; waited += 10) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        recorder.Wait_Until_Recording(Between);
        for (auto _ : state) {
            for (int k = -Warm_Up_Requests; k < Requests && recorder.Ok(); ++k) {
                const Clock::time_point asked = Clock::now();
                player.Play(15);
                std::optional<Clock::time_point> heard;
                while (!(heard = recorder.Onset_After(asked - Dating_Slack)) && Clock::now() - asked < Give_Up)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                if (k >= 0 && heard)
                    latencies_ms.push_back(std::chrono::duration<double, std::milli>(*heard - asked).count());
                else if (k >= 0)
                    ++unheard;
                std::this_thread::sleep_until(asked + Between);
            }
            state.SetIterationTime(Percentile(latencies_ms, 50) / 1000);
        }
    }
    Run_Command(QStringLiteral("pactl"), {QStringLiteral("unload-module"), QString::fromLatin1(module.trimmed())});
    state.counters["min_ms"] = latencies_ms.empty() ? 0.0 : *std::min_element(latencies_ms.begin(), latencies_ms.end());
    state.counters["median_ms"] = Percentile(latencies_ms, 50);
    state.counters["p99_ms"] = Percentile(latencies_ms, 99);
    state.counters["max_ms"] = latencies_ms.empty() ? 0.0 : *std::max_element(latencies_ms.begin(), latencies_ms.end());
    state.counters["unheard"] = unheard;
}
BENCHMARK(BM_Sound_Onset_Latency)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Setting the sound folder, as the window does while it is built: what the window's
// thread spends (the files are read and decoded, and the connection to the sound server
// made, in the background); with `loaded`, until every shipped file is decoded.
static void BM_Sound_Set_Folder(benchmark::State &state)
{
    const bool loaded = state.range(0) != 0;
    const QString folder = Source_Dir() + QStringLiteral("/data/Sound/");
    for (auto _ : state) {
        Sound_Player player;
        const Clock::time_point start = Clock::now();
        player.Set_Folder(folder);
        while (loaded && !player.Loaded())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_Sound_Set_Folder)->ArgName("loaded")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
