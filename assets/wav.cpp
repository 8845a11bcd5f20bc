// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/wav.h"

#include <algorithm>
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

// The samples as 16-bit, channels as in the file; 8-bit samples are unsigned.
std::vector<std::int16_t> Widen(const char *data, std::size_t samples, int bits)
{
    std::vector<std::int16_t> out(samples);
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(data);
    if (bits == 8) {
        for (std::size_t i = 0; i < samples; ++i)
            out[i] = std::int16_t((int(bytes[i]) - 128) * 256);
    } else {
        for (std::size_t i = 0; i < samples; ++i)
            out[i] = std::int16_t(std::uint16_t(bytes[2 * i] | bytes[2 * i + 1] << 8));
    }
    return out;
}

// Converts whole frames to the output format: mono is copied to both channels, and
// another rate is resampled by linear interpolation (the sounds are short effects, where
// that is inaudible), in fixed point with 32 fraction bits.
Pcm Convert(const char *data, std::size_t frames, const Format &f)
{
    const std::vector<std::int16_t> in = Widen(data, frames * std::size_t(f.Channels), f.Bits);
    const std::size_t out_frames =
        std::max<std::size_t>(1, std::size_t(std::uint64_t(frames) * Output_Rate / std::uint64_t(f.Rate)));
    Pcm out(out_frames * Output_Channels);
    const std::uint64_t step = (std::uint64_t(f.Rate) << 32) / Output_Rate;
    const std::size_t channels = std::size_t(f.Channels);
    std::uint64_t at = 0;
    for (std::size_t j = 0; j < out_frames; ++j, at += step) {
        const std::size_t i0 = std::min(frames - 1, std::size_t(at >> 32));
        const std::size_t i1 = std::min(frames - 1, i0 + 1);
        const std::int64_t frac = std::int64_t(at & 0xFFFFFFFFu);
        for (std::size_t c = 0; c < Output_Channels; ++c) {
            const std::size_t source = std::min(c, channels - 1);
            const std::int64_t a = in[i0 * channels + source], b = in[i1 * channels + source];
            // Rounded to the nearest: adds half of the fraction's unit before the shift.
            out[j * Output_Channels + c] = std::int16_t(a + (((b - a) * frac + (std::int64_t(1) << 31)) >> 32));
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
