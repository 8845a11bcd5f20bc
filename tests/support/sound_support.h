// SPDX-License-Identifier: GPL-3.0-or-later
// What the sound tests and the sound benchmark share: a test sound, and the commands
// of the sound server's tools.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace rytm {

// A mono 16-bit PCM WAV file of a sine tone that peaks at 12000 (an RMS of about 8500).
QByteArray Tone_Wav(double hz, double seconds, int rate = 44100);

// Runs a program (pactl, say) and waits at most 5 s; true when it ended with exit code 0.
// `out` (when given) receives its standard output.
bool Run_Command(const QString &program, const QStringList &args, QByteArray *out = nullptr);

} // namespace rytm
