// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace rytm {

// The one format every sound is played in: the output stream's. Files of any other rate
// or channel count are converted to it when they are read.
inline constexpr int Output_Rate = 44100;
inline constexpr int Output_Channels = 2;

// Interleaved 16-bit samples in the output format.
using Pcm = std::vector<std::int16_t>;

// The samples of a RIFF WAV file of 8- or 16-bit PCM, mono or stereo, at any rate from
// 1000 to 192000 Hz, converted to the output format. A data chunk cut short by the end
// of the file gives the whole frames it holds. Any other file (not a WAV, another
// encoding or sample size, a broken header, no samples) gives no samples.
Pcm Decode_Wav(const QByteArray &file);

} // namespace rytm
