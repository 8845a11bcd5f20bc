// SPDX-License-Identifier: GPL-3.0-or-later
// Files are parsed by libsndfile and resampled by libsamplerate: both are what the
// sound server itself relies on, and both are fuzzed and maintained far beyond what a
// reader of our own would be.
#include "assets/wav.h"

#include <samplerate.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace rytm {

namespace {

// A windowed-sinc filter; its stop band keeps a tone above the output's band some
// 90 dB down, far under anything heard.
constexpr int Resampler = SRC_SINC_MEDIUM_QUALITY;
// Full scale of a 16-bit sample, the unit libsndfile's floats are normalised to.
constexpr float Full_Scale = 32768.0f;

// libsndfile reads the file from memory, so it sees no more than what was read.
struct Memory_File {
    const char *Data;
    sf_count_t Size;
    sf_count_t At = 0;
};

sf_count_t File_Length(void *file)
{
    return static_cast<Memory_File *>(file)->Size;
}

sf_count_t File_Seek(sf_count_t offset, int whence, void *file)
{
    auto *m = static_cast<Memory_File *>(file);
    const sf_count_t base = whence == SEEK_CUR ? m->At : whence == SEEK_END ? m->Size : 0;
    // Offsets come from the file's header: a wild one must not overflow. Past the end is
    // a place, as in a file on disk, where nothing is read: a seek refused there would
    // leave the reader where it stood, and it would take the samples after a data chunk
    // cut short for chunks of their own (a LIST of nearly 4 GiB among them).
    if ((offset > 0 && base > std::numeric_limits<sf_count_t>::max() - offset) || base + offset < 0)
        return -1;
    m->At = base + offset;
    return m->At;
}

sf_count_t File_Read(void *to, sf_count_t count, void *file)
{
    auto *m = static_cast<Memory_File *>(file);
    const sf_count_t n = std::clamp<sf_count_t>(m->Size - m->At, 0, std::max<sf_count_t>(count, 0));
    if (n > 0)
        std::memcpy(to, m->Data + m->At, std::size_t(n));
    m->At += n;
    return n;
}

sf_count_t File_Write(const void *, sf_count_t, void *)
{
    return 0;
}

sf_count_t File_Tell(void *file)
{
    return static_cast<Memory_File *>(file)->At;
}

struct Close_Sound {
    void operator()(SNDFILE *f) const { sf_close(f); }
};

// libsndfile reads on through the chunks a header announces, however far past the end
// of the bytes they reach: a LIST chunk of nearly 4 GiB in a 78-byte file kept it
// reading for minutes, and the sound thread with it. So the chunks are walked here
// first, those after the samples too: a RIFF WAVE file whose chunks all end within its
// bytes, but for the samples, which may be cut short (the whole frames there are played).
bool Chunks_Within(const QByteArray &b)
{
    constexpr qsizetype Riff_Header = 12;
    constexpr qsizetype Chunk_Header = 8;
    if (b.size() < Riff_Header || std::memcmp(b.constData(), "RIFF", 4) != 0
        || std::memcmp(b.constData() + 8, "WAVE", 4) != 0)
        return false;
    bool found_data = false;
    for (qsizetype at = Riff_Header; at + Chunk_Header <= b.size();) {
        const auto *header = reinterpret_cast<const unsigned char *>(b.constData() + at);
        const quint64 size = quint64(header[4]) | quint64(header[5]) << 8 | quint64(header[6]) << 16
                             | quint64(header[7]) << 24;
        const bool data = std::memcmp(header, "data", 4) == 0;
        found_data = found_data || data;
        if (size > quint64(b.size() - at - Chunk_Header))
            return data; // only the samples may be cut short, and nothing follows them then
        at += Chunk_Header + qsizetype(size) + qsizetype(size & 1); // chunks are padded to even sizes
    }
    return found_data;
}

bool Is_Wav(int format)
{
    const int major = format & SF_FORMAT_TYPEMASK;
    return (major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX) && (format & SF_FORMAT_ENDMASK) != SF_ENDIAN_BIG;
}

std::int16_t To_Sample(float v)
{
    if (std::isnan(v))
        return 0;
    return std::int16_t(std::lround(std::clamp(v * Full_Scale, -Full_Scale, Full_Scale - 1)));
}

} // namespace

Pcm Decode_Wav(const QByteArray &b)
{
    if (!Chunks_Within(b))
        return {};
    SF_VIRTUAL_IO io{&File_Length, &File_Seek, &File_Read, &File_Write, &File_Tell};
    Memory_File file{b.constData(), sf_count_t(b.size())};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, Close_Sound> sound(sf_open_virtual(&io, SFM_READ, &info, &file));
    // The length is checked here, from the header, before anything is allocated.
    if (!sound || !Is_Wav(info.format) || (info.channels != 1 && info.channels != 2) || info.samplerate < Min_Rate
        || info.samplerate > Max_Rate || info.frames <= 0
        || info.frames > sf_count_t(Max_Sound_Seconds) * info.samplerate)
        return {};
    const auto channels = std::size_t(info.channels);
    std::vector<float> in(std::size_t(info.frames) * channels);
    const sf_count_t frames = sf_readf_float(sound.get(), in.data(), info.frames);
    if (frames <= 0)
        return {};

    // Another rate: through the filter, to as many frames as the sound lasts.
    std::size_t out_frames = std::size_t(frames);
    if (info.samplerate != Output_Rate) {
        out_frames = std::max<std::size_t>(1, std::size_t(frames * Output_Rate / info.samplerate));
        std::vector<float> out(out_frames * channels);
        SRC_DATA data{};
        data.data_in = in.data();
        data.input_frames = long(frames);
        data.data_out = out.data();
        data.output_frames = long(out_frames);
        data.src_ratio = double(Output_Rate) / info.samplerate;
        data.end_of_input = 1;
        if (src_simple(&data, Resampler, info.channels) != 0)
            return {};
        in = std::move(out); // what the filter did not fill stays silent
    }

    // Stereo is mixed down to the mean of its two channels.
    static_assert(Output_Channels == 1);
    Pcm pcm(out_frames);
    for (std::size_t f = 0; f < out_frames; ++f) {
        float sum = 0;
        for (std::size_t c = 0; c < channels; ++c)
            sum += in[f * channels + c];
        pcm[f] = To_Sample(sum / float(channels));
    }
    return pcm;
}

} // namespace rytm
