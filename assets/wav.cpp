// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/wav.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace rytm {

namespace {

constexpr int Format_Pcm = 1;
constexpr int Format_Extensible = 0xFFFE;
constexpr int Min_Rate = 1000, Max_Rate = 192000;
constexpr int Fmt_Min_Size = 16;
// An extensible header: 2 bytes of extra size, 22 of extra fields; its sub-format
// begins with the plain format tag.
constexpr int Fmt_Extensible_Size = 40;
constexpr int Sub_Format_At = 24;

struct Format {
    int Channels = 0;
    int Rate = 0;
    int Bits = 0;
};

std::uint32_t U32(const QByteArray &b, qsizetype at)
{
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8
           | std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

int U16(const QByteArray &b, qsizetype at)
{
    return int(std::uint8_t(b[at])) | int(std::uint8_t(b[at + 1])) << 8;
}

std::optional<Format> Read_Format(const QByteArray &b, qsizetype body, qsizetype size)
{
    if (size < Fmt_Min_Size)
        return std::nullopt;
    int tag = U16(b, body);
    if (tag == Format_Extensible && size >= Fmt_Extensible_Size)
        tag = U16(b, body + Sub_Format_At);
    const Format f{U16(b, body + 2), int(U32(b, body + 4)), U16(b, body + 14)};
    const int block_align = U16(b, body + 12);
    if (tag != Format_Pcm || (f.Channels != 1 && f.Channels != 2) || (f.Bits != 8 && f.Bits != 16)
        || f.Rate < Min_Rate || f.Rate > Max_Rate || block_align != f.Channels * f.Bits / 8)
        return std::nullopt;
    return f;
}

// One channel's sample of frame i as 16-bit; 8-bit samples are unsigned.
std::int16_t Sample(const char *data, const Format &f, std::size_t frame, int channel)
{
    const std::size_t i = frame * std::size_t(f.Channels) + std::size_t(channel);
    if (f.Bits == 8)
        return std::int16_t((int(std::uint8_t(data[i])) - 128) * 256);
    return std::int16_t(int(std::uint8_t(data[2 * i])) | int(std::int8_t(data[2 * i + 1])) * 256);
}

// Converts whole frames to the output format: mono is copied to both channels, and
// another rate is resampled by linear interpolation (the sounds are short effects, where
// that is inaudible).
Pcm Convert(const char *data, std::size_t frames, const Format &f)
{
    const std::size_t out_frames =
        std::max<std::size_t>(1, std::size_t(double(frames) * Output_Rate / f.Rate));
    Pcm out(out_frames * Output_Channels);
    const double step = double(f.Rate) / Output_Rate;
    for (std::size_t j = 0; j < out_frames; ++j) {
        const double at = double(j) * step;
        const std::size_t i0 = std::min(frames - 1, std::size_t(at));
        const std::size_t i1 = std::min(frames - 1, i0 + 1);
        const double frac = at - double(i0);
        for (int c = 0; c < Output_Channels; ++c) {
            const int source = std::min(c, f.Channels - 1);
            const double a = Sample(data, f, i0, source), b = Sample(data, f, i1, source);
            out[j * Output_Channels + std::size_t(c)] = std::int16_t(std::lround(a + (b - a) * frac));
        }
    }
    return out;
}

} // namespace

Pcm Decode_Wav(const QByteArray &b)
{
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return {};
    std::optional<Format> format;
    // Chunks in any order until the data; unknown ones ("LIST", "fact", ...) are skipped.
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype size = qsizetype(U32(b, at + 4));
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (body + size > b.size() || !(format = Read_Format(b, body, size)))
                return {};
        } else if (id == "data") {
            if (!format)
                return {};
            const qsizetype bytes = std::min(size, b.size() - body);
            const std::size_t frames = std::size_t(bytes) / std::size_t(format->Channels * format->Bits / 8);
            if (frames == 0)
                return {};
            return Convert(b.constData() + body, frames, *format);
        }
        if (size > b.size() - body)
            return {};
        at = body + size + (size & 1); // chunks are padded to an even size
    }
    return {};
}

} // namespace rytm
