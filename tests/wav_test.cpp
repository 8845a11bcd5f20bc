// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/wav.h"
#include "sound_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

using namespace rytm;

namespace {

void Put16(QByteArray &b, int v)
{
    b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}

void Put32(QByteArray &b, quint32 v)
{
    Put16(b, int(v & 0xFFFF));
    Put16(b, int(v >> 16));
}

QByteArray Chunk(const char *id, const QByteArray &body, qint64 declared = -1)
{
    QByteArray b(id, 4);
    Put32(b, quint32(declared < 0 ? body.size() : declared));
    b += body;
    if (body.size() & 1)
        b.append('\0');
    return b;
}

QByteArray Fmt(int tag, int channels, int rate, int bits, int align = -1)
{
    QByteArray b;
    Put16(b, tag);
    Put16(b, channels);
    Put32(b, quint32(rate));
    Put32(b, quint32(rate * channels * bits / 8));
    Put16(b, align < 0 ? channels * bits / 8 : align);
    Put16(b, bits);
    return b;
}

// The extensible header of a plain PCM file.
QByteArray Fmt_Extensible(int channels, int rate, int bits)
{
    QByteArray b = Fmt(0xFFFE, channels, rate, bits);
    Put16(b, 22);
    Put16(b, bits);
    Put32(b, channels == 1 ? 4 : 3);
    Put16(b, 1); // the sub-format GUID begins with the PCM tag
    b.append(QByteArray::fromHex("000000001000800000aa00389b71"));
    return b;
}

QByteArray Riff(const QByteArray &chunks)
{
    QByteArray b("RIFF");
    Put32(b, quint32(4 + chunks.size()));
    return b + "WAVE" + chunks;
}

QByteArray Samples16(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        Put16(b, v);
    return b;
}

// The 16-bit little-endian samples of some bytes, as the decoder gives them at the output rate.
Pcm Samples_Of(const QByteArray &b)
{
    Pcm pcm;
    for (qsizetype i = 0; i + 1 < b.size(); i += 2)
        pcm.push_back(std::int16_t(quint8(b[i]) | quint8(b[i + 1]) << 8));
    return pcm;
}

QByteArray Floats(std::initializer_list<float> values)
{
    QByteArray b;
    for (float v : values) {
        quint32 bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        Put32(b, bits);
    }
    return b;
}

// An 8-bit mono file of `frames` samples at `rate`: the cheapest long sound.
QByteArray Long_Wav(int rate, qint64 frames)
{
    return Riff(Chunk("fmt ", Fmt(1, 1, rate, 8)) + Chunk("data", QByteArray(frames, char(0x80))));
}

// Root mean square of the first channel of the output, from `skip` frames in from
// either end.
double Rms(const Pcm &pcm, std::size_t skip)
{
    double sum = 0;
    std::size_t n = 0;
    for (std::size_t f = skip; f + skip < pcm.size() / Output_Channels; ++f, ++n)
        sum += double(pcm[f * Output_Channels]) * pcm[f * Output_Channels];
    return n ? std::sqrt(sum / double(n)) : 0;
}

} // namespace

// Every supported file becomes mono at the output rate: stereo is mixed down to the mean
// of its channels, 8-bit is centred and widened, floats and 24-bit are scaled; anything
// else is silent.
TEST(Wav, Decoding)
{
    const QByteArray mono16 = Samples16({1000, -1000, 32767, -32768});
    const QByteArray stereo8("\x80\x00\xFF\x40", 4);
    const QByteArray list = Chunk("LIST", QByteArray("odd", 3));
    // Samples of a data chunk cut short that read as chunk headers, one a LIST of nearly
    // 4 GiB: they are samples, and no reader may walk on through them.
    const QByteArray samples_like_chunks =
        Chunk("data", {}, 0xFFFFFFFFu) + Chunk("LIST", QByteArray(58, '\xff'), 0xFFFFFE00u);
    struct Case {
        const char *What;
        QByteArray File;
        Pcm Expected;
    };
    const Case cases[] = {
        {"16-bit mono at the output rate", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 16)) + Chunk("data", mono16)),
         {1000, -1000, 32767, -32768}},
        {"8-bit stereo", Riff(Chunk("fmt ", Fmt(1, 2, 44100, 8)) + Chunk("data", stereo8)),
         {-16384, 8064}},
        {"32-bit floats", Riff(Chunk("fmt ", Fmt(3, 1, 44100, 32)) + Chunk("data", Floats({0.5f, -0.25f}))),
         {16384, -8192}},
        {"24-bit", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 24)) + Chunk("data", QByteArray("\x00\x00\x40\x00\x00\xE0", 6))),
         {16384, -8192}},
        {"the longest sound read", Long_Wav(Min_Rate, qint64(Max_Sound_Seconds) * Min_Rate),
         Pcm(std::size_t(Max_Sound_Seconds) * Output_Rate * Output_Channels, 0)},
        {"one frame longer", Long_Wav(Min_Rate, qint64(Max_Sound_Seconds) * Min_Rate + 1), {}},
        {"extensible header of PCM", Riff(Chunk("fmt ", Fmt_Extensible(1, 44100, 16)) + Chunk("data", mono16)),
         {1000, -1000, 32767, -32768}},
        {"odd-sized chunk before and between", Riff(list + Chunk("fmt ", Fmt(1, 1, 44100, 16)) + list
                                                     + Chunk("data", Samples16({5}))), {5}},
        {"data cut short: the whole frames there",
         Riff(Chunk("fmt ", Fmt(1, 2, 44100, 16)) + Chunk("data", Samples16({7, 9, 11}), 400)), {8}},
        {"data cut short, whose samples read as chunks",
         Riff(Chunk("fmt ", Fmt(1, 1, 44100, 16)) + Chunk("data", samples_like_chunks, 0xFFFFFFu)),
         Samples_Of(samples_like_chunks)},
        {"list chunk of nearly 4 GiB after the samples",
         Riff(Chunk("fmt ", Fmt(1, 1, 44100, 16)) + Chunk("data", mono16) + Chunk("LIST", QByteArray(58, '\xff'), 0xFFFFFF00u)),
         {}},
        {"not RIFF", QByteArray("RIFX") + Riff(Chunk("fmt ", Fmt(1, 1, 44100, 16)) + Chunk("data", mono16)).mid(4), {}},
        {"not WAVE", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 16)) + Chunk("data", mono16)).replace("WAVE", "AVI "), {}},
        {"three channels", Riff(Chunk("fmt ", Fmt(1, 3, 44100, 16)) + Chunk("data", mono16)), {}},
        {"rate 0", Riff(Chunk("fmt ", Fmt(1, 1, 0, 16)) + Chunk("data", mono16)), {}},
        {"block size that does not fit the format: the format holds",
         Riff(Chunk("fmt ", Fmt(1, 1, 44100, 16, 4)) + Chunk("data", mono16)),
         {1000, -1000, 32767, -32768}},
        {"data before its format", Riff(Chunk("data", mono16) + Chunk("fmt ", Fmt(1, 1, 44100, 16))), {}},
        {"no data", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 16))), {}},
        {"no samples", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 16)) + Chunk("data", {})), {}},
        {"format chunk cut short", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 16).left(10))), {}},
        {"chunk larger than the file", Riff(Chunk("LIST", "x", 1u << 30) + Chunk("fmt ", Fmt(1, 1, 44100, 16))), {}},
        {"list chunk of nearly 4 GiB in a small file", Riff(Chunk("LIST", QByteArray(58, '\xff'), 0xFFFFFF00u)), {}},
        {"empty file", {}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Decode_Wav(c.File), c.Expected) << c.What;
}

// A sound at another rate lasts as long after conversion: 0.1 s at 8000 Hz is 0.1 s.
TEST(Wav, ResamplingKeepsTheLength)
{
    QByteArray data;
    for (int i = 0; i < 800; ++i)
        Put16(data, i);
    const Pcm pcm = Decode_Wav(Riff(Chunk("fmt ", Fmt(1, 1, 8000, 16)) + Chunk("data", data)));
    EXPECT_EQ(pcm.size(), std::size_t(4410 * Output_Channels));
}

// Resampling filters: a tone inside the output's band keeps its level, one above it
// (which a plain interpolation folds back as a lower, audible tone) is gone.
TEST(Wav, ResamplingFiltersWhatTheOutputCannotHold)
{
    constexpr double Seconds = 0.5;
    constexpr std::size_t Edge_Frames = Output_Rate / 50; // the filter's start and end
    const struct {
        const char *What;
        double Hz;
        int Rate;
        double Min_Db, Max_Db; // level heard against the file's
    } cases[] = {
        {"1 kHz at 96 kHz", 1000, 96000, -0.5, 0.5},
        {"14 kHz at 48 kHz", 14000, 48000, -0.5, 0.5},
        {"1 kHz at 8 kHz", 1000, 8000, -0.5, 0.5},
        {"30 kHz at 96 kHz (would fold to 14.1 kHz)", 30000, 96000, -1000, -60},
        {"23 kHz at 48 kHz (would fold to 21.1 kHz)", 23000, 48000, -1000, -60},
    };
    const double in_rms = 12000 / std::sqrt(2.0); // the test tone's level
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const Pcm pcm = Decode_Wav(Tone_Wav(c.Hz, Seconds, c.Rate));
        ASSERT_EQ(pcm.size(), std::size_t(Seconds * Output_Rate) * Output_Channels);
        const double db = 20 * std::log10(std::max(Rms(pcm, Edge_Frames), 1e-30) / in_rms);
        EXPECT_GE(db, c.Min_Db);
        EXPECT_LE(db, c.Max_Db);
    }
}
