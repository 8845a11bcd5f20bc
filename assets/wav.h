// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace rytm {

// The one format every sound is played in: the output stream's. Files of any other rate
// or channel count are converted to it when they are read. One channel: the game's
// effects are mono, the sound server plays a mono stream on every speaker, and a sound
// kept decoded for the program's life takes half the memory it would in stereo.
inline constexpr int Output_Rate = 44100;
inline constexpr int Output_Channels = 1;

// The longest sound read: the longest the game ships lasts 0.44 s, and an effect swapped
// in by hand gets a few seconds more. Anything longer is no effect of this game; it is
// refused before any sample is read, so it costs no memory (decoded, 4 s is 345 KiB).
inline constexpr int Max_Sound_Seconds = 4;
// The rates a file may have.
inline constexpr int Min_Rate = 1000, Max_Rate = 192000;

// 16-bit samples in the output format.
using Pcm = std::vector<std::int16_t>;

// The samples of a WAV file (RIFF or its extensible form, any sample format libsndfile
// reads: 8- to 32-bit integers, floats, A-law, ...), mono or stereo, at a rate from
// Min_Rate to Max_Rate, converted to the output format (stereo mixed down to the mean of
// its channels; resampled through a low-pass filter, so nothing above the output's band
// comes back as a lower tone). A data chunk cut short by the end of the file gives the
// whole frames it holds. Any other file (not a WAV, more channels, a broken header, no
// samples, longer than Max_Sound_Seconds) gives no samples.
Pcm Decode_Wav(const QByteArray &file);

} // namespace rytm
