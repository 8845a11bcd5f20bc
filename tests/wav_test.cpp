// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/wav.h"

#include <gtest/gtest.h>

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

} // namespace

// Every supported file becomes interleaved stereo at the output rate: mono is doubled,
// 8-bit is centred and widened, another rate is resampled; anything else is silent.
TEST(Wav, Decoding)
{
    const QByteArray mono16 = Samples16({1000, -1000, 32767, -32768});
    const QByteArray half_rate = Samples16({0, 2000});
    const QByteArray stereo8("\x80\x00\xFF\x40", 4);
    const QByteArray list = Chunk("LIST", QByteArray("odd", 3));
    struct Case {
        const char *What;
        QByteArray File;
        Pcm Expected;
    };
    const Case cases[] = {
        {"16-bit mono at the output rate", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 16)) + Chunk("data", mono16)),
         {1000, 1000, -1000, -1000, 32767, 32767, -32768, -32768}},
        {"8-bit stereo", Riff(Chunk("fmt ", Fmt(1, 2, 44100, 8)) + Chunk("data", stereo8)),
         {0, -32768, 32512, -16384}},
        {"half the rate: twice the frames, the new ones between", 
         Riff(Chunk("fmt ", Fmt(1, 1, 22050, 16)) + Chunk("data", half_rate)), {0, 0, 1000, 1000, 2000, 2000, 2000, 2000}},
        {"extensible header of PCM", Riff(Chunk("fmt ", Fmt_Extensible(1, 44100, 16)) + Chunk("data", mono16)),
         {1000, 1000, -1000, -1000, 32767, 32767, -32768, -32768}},
        {"odd-sized chunk before and between", Riff(list + Chunk("fmt ", Fmt(1, 1, 44100, 16)) + list
                                                     + Chunk("data", Samples16({5}))), {5, 5}},
        {"data cut short: the whole frames there",
         Riff(Chunk("fmt ", Fmt(1, 2, 44100, 16)) + Chunk("data", Samples16({7, 8, 9}), 400)), {7, 8}},
        {"not RIFF", QByteArray("RIFX") + Riff(Chunk("fmt ", Fmt(1, 1, 44100, 16)) + Chunk("data", mono16)).mid(4), {}},
        {"not WAVE", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 16)) + Chunk("data", mono16)).replace("WAVE", "AVI "), {}},
        {"floating point", Riff(Chunk("fmt ", Fmt(3, 1, 44100, 32)) + Chunk("data", mono16)), {}},
        {"24-bit", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 24)) + Chunk("data", mono16)), {}},
        {"three channels", Riff(Chunk("fmt ", Fmt(1, 3, 44100, 16)) + Chunk("data", mono16)), {}},
        {"rate 0", Riff(Chunk("fmt ", Fmt(1, 1, 0, 16)) + Chunk("data", mono16)), {}},
        {"block size that does not fit the format", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 16, 4)) + Chunk("data", mono16)), {}},
        {"data before its format", Riff(Chunk("data", mono16) + Chunk("fmt ", Fmt(1, 1, 44100, 16))), {}},
        {"no data", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 16))), {}},
        {"no samples", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 16)) + Chunk("data", {})), {}},
        {"format chunk cut short", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 16).left(10))), {}},
        {"chunk larger than the file", Riff(Chunk("LIST", "x", 1u << 30) + Chunk("fmt ", Fmt(1, 1, 44100, 16))), {}},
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
