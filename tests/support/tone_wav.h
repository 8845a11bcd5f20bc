// SPDX-License-Identifier: GPL-3.0-or-later
// A test sound for the sound tests and benchmarks.
#pragma once

#include <QByteArray>

namespace rytm {

// A mono 16-bit PCM WAV file of a sine tone that peaks at 12000 (an RMS of about 8500).
QByteArray Tone_Wav(double hz, double seconds, int rate = 44100);

} // namespace rytm
