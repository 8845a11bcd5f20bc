// SPDX-License-Identifier: GPL-3.0-or-later
// The sound effects that ship in data/Sound: format the player can decode, length that fits
// the end-show tick, level with headroom and soft edges, a rising scale of tones 0..F, and
// no two sounds alike.
#include "build_paths.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <vector>

using namespace rytm;

namespace {

const QString Sound_Folder = Source_Dir() + QStringLiteral("/data/Sound/");

// Tones of the letters first (rising), then the event sounds.
constexpr const char *Tone_Files[] = {"0.wav", "1.wav", "2.wav", "3.wav", "4.wav", "5.wav", "6.wav", "7.wav",
                                      "8.wav", "9.wav", "A.wav", "B.wav", "C.wav", "D.wav", "E.wav", "F.wav"};
constexpr const char *Event_Files[] = {"T.wav", "U.wav", "W.wav", "X.wav", "Y.wav", "Z.wav"};

struct Wav {
    int Format = 0, Channels = 0, Rate = 0, Bits = 0;
    std::vector<double> Samples; // -1 .. 1
};

uint32_t U32(const QByteArray &b, qsizetype at)
{
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16
           | uint32_t(uint8_t(b[at + 3])) << 24;
}

uint16_t U16(const QByteArray &b, qsizetype at)
{
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

// Walks the RIFF chunks: "fmt " gives the format, "data" the 16-bit samples.
std::optional<Wav> Read_Wav(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray b = file.readAll();
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return std::nullopt;
    Wav w;
    bool have_data = false;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype size = U32(b, at + 4);
        const qsizetype body = at + 8;
        if (body + size > b.size())
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            w.Format = U16(b, body);
            w.Channels = U16(b, body + 2);
            w.Rate = int(U32(b, body + 4));
            w.Bits = U16(b, body + 14);
        } else if (id == "data" && w.Bits == 16) {
            for (qsizetype i = 0; i + 1 < size; i += 2)
                w.Samples.push_back(int16_t(U16(b, body + i)) / 32768.0);
            have_data = true;
        }
        at = body + size + (size & 1);
    }
    if (!have_data)
        return std::nullopt;
    return w;
}

double Peak(const std::vector<double> &s, size_t from = 0, size_t to = SIZE_MAX)
{
    double top = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i)
        top = std::max(top, std::abs(s[i]));
    return top;
}

// Fundamental frequency from the autocorrelation of a stretch after the attack: the first
// lag whose correlation comes close to the best one, so an overtone is not taken for it.
double Pitch(const Wav &w)
{
    const size_t from = size_t(w.Rate * 0.02), length = size_t(w.Rate * 0.1);
    const int min_lag = w.Rate / 3000, max_lag = w.Rate / 100;
    std::vector<double> r(size_t(max_lag + 2), 0.0);
    for (int lag = min_lag; lag <= max_lag + 1; ++lag) {
        double sum = 0, e1 = 0, e2 = 0;
        for (size_t i = from; i < from + length; ++i) {
            sum += w.Samples[i] * w.Samples[i + size_t(lag)];
            e1 += w.Samples[i] * w.Samples[i];
            e2 += w.Samples[i + size_t(lag)] * w.Samples[i + size_t(lag)];
        }
        r[size_t(lag)] = sum / std::sqrt(e1 * e2 + 1e-12);
    }
    const double best = *std::max_element(r.begin() + min_lag, r.end());
    for (int lag = min_lag + 1; lag <= max_lag; ++lag) {
        const double a = r[size_t(lag - 1)], b = r[size_t(lag)], c = r[size_t(lag + 1)];
        if (b >= 0.9 * best && b >= a && b >= c) {
            const double shift = (a - c) / (2 * (a - 2 * b + c)); // parabola through the peak
            return w.Rate / (lag + shift);
        }
    }
    return 0;
}

// Quarter-tone spectrum in two halves of the sound, as one unit vector: sounds with the same
// notes in the same order point the same way.
std::vector<double> Fingerprint(const Wav &w)
{
    constexpr double Low_Hz = 150, High_Hz = 4500;
    constexpr double Quarter_Tone = 1.0293022366; // 2^(1/24)
    std::vector<double> v;
    const size_t half = w.Samples.size() / 2;
    for (size_t part = 0; part < 2; ++part)
        for (double f = Low_Hz; f < High_Hz; f *= Quarter_Tone) {
            // Goertzel filter: the energy at one frequency.
            const double k = 2 * std::cos(2 * std::numbers::pi * f / w.Rate);
            double s1 = 0, s2 = 0;
            for (size_t i = part * half; i < (part + 1) * half; ++i) {
                const double s0 = w.Samples[i] + k * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            v.push_back(std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - k * s1 * s2)));
        }
    double norm = 0;
    for (double x : v)
        norm += x * x;
    for (double &x : v)
        x /= std::sqrt(norm);
    return v;
}

std::vector<std::pair<QString, Wav>> All_Sounds()
{
    std::vector<std::pair<QString, Wav>> all;
    for (const char *name : Tone_Files)
        all.emplace_back(QString::fromLatin1(name), Read_Wav(Sound_Folder + QLatin1String(name)).value_or(Wav{}));
    for (const char *name : Event_Files)
        all.emplace_back(QString::fromLatin1(name), Read_Wav(Sound_Folder + QLatin1String(name)).value_or(Wav{}));
    return all;
}

} // namespace

// Every sound is mono 16-bit PCM at 44100 or 22050 Hz (what the player decodes), lasts at
// most 450 ms (the end show repeats its sound every 500 ms), peaks below full scale but is
// clearly audible, and fades in and out so that it starts and stops without a click.
TEST(ShippedSounds, FormatLengthLevelAndSoftEdges)
{
    constexpr double Max_Seconds = 0.45, Min_Seconds = 0.1;
    constexpr double Max_Peak = 0.9, Min_Peak = 0.2; // of full scale
    constexpr double Edge_Level = 0.01;                // first and last sample, of full scale
    constexpr double Attack_Seconds = 0.001, Max_Attack_Share = 0.3; // level in the first ms
    for (const auto &[name, w] : All_Sounds()) {
        SCOPED_TRACE(qPrintable(name));
        ASSERT_FALSE(w.Samples.empty()) << "missing or not a WAV file";
        EXPECT_EQ(w.Format, 1) << "PCM";
        EXPECT_EQ(w.Channels, 1);
        EXPECT_TRUE(w.Rate == 44100 || w.Rate == 22050) << w.Rate;
        EXPECT_EQ(w.Bits, 16);
        const double seconds = double(w.Samples.size()) / w.Rate;
        EXPECT_LE(seconds, Max_Seconds);
        EXPECT_GE(seconds, Min_Seconds);
        const double peak = Peak(w.Samples);
        EXPECT_LE(peak, Max_Peak);
        EXPECT_GE(peak, Min_Peak);
        EXPECT_LE(std::abs(w.Samples.front()), Edge_Level);
        EXPECT_LE(std::abs(w.Samples.back()), Edge_Level);
        EXPECT_LE(Peak(w.Samples, 0, size_t(w.Rate * Attack_Seconds)), Max_Attack_Share * peak) << "hard attack";
    }
}

// The tones 0..F climb one scale: each is higher than the one before by at least a whole
// tone less a little (a pentatonic scale has steps of two and three semitones), and the
// same letter always plays the same file, so equal letters sound alike.
TEST(ShippedSounds, TonesRiseWithTheId)
{
    constexpr double Min_Step = 1.10; // a whole tone is 1.122
    double previous = 0;
    for (const char *name : Tone_Files) {
        SCOPED_TRACE(name);
        const std::optional<Wav> w = Read_Wav(Sound_Folder + QLatin1String(name));
        ASSERT_TRUE(w && w->Samples.size() > size_t(w->Rate * 0.13));
        const double hz = Pitch(*w);
        ASSERT_GT(hz, 0) << "no clear pitch";
        if (previous > 0) {
            EXPECT_GE(hz / previous, Min_Step) << hz << " Hz after " << previous << " Hz";
        }
        previous = hz;
    }
}

// No two sounds are alike: their quarter-tone spectra over the first and the second half
// point in clearly different directions. An event sound that shares one note with a tone
// measures about 0.7, a copy 1; the bound lies between, so only a copy or a near copy fails.
TEST(ShippedSounds, EverySoundIsDistinct)
{
    constexpr double Max_Similarity = 0.9; // cosine of the two fingerprints
    const auto all = All_Sounds();
    std::vector<std::vector<double>> prints;
    for (const auto &[name, w] : all) {
        ASSERT_FALSE(w.Samples.empty()) << qPrintable(name);
        prints.push_back(Fingerprint(w));
    }
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            double dot = 0;
            for (size_t k = 0; k < prints[i].size(); ++k)
                dot += prints[i][k] * prints[j][k];
            EXPECT_LT(dot, Max_Similarity) << qPrintable(all[i].first) << " and " << qPrintable(all[j].first);
        }
}
