// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_support.h"

#include <QProcess>

#include <cmath>
#include <numbers>

namespace rytm {

namespace {

// Builds a test tone as a WAV file in memory and runs outside commands under a time limit; the two
// jobs share no state.
constexpr int Command_Timeout_Ms = 5000;

} // namespace

QByteArray Tone_Wav(double hz, double seconds, int rate)
{
    const auto samples = static_cast<quint32>(seconds * rate);
    QByteArray wav;
    auto put16 = [&wav](quint16 v) { wav.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto put32 = [&](quint32 v) { put16(quint16(v & 0xFFFF)); put16(quint16(v >> 16)); };
    wav.append("RIFF");
    // The size leaves out the first 8 bytes. One second at 44100 has 88200 data bytes, so 88236 is
    // written here and the file is 88244 long.
    put32(36 + samples * 2);
    wav.append("WAVEfmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(quint32(rate));
    put32(quint32(rate) * 2);
    put16(2);
    put16(16);
    wav.append("data");
    put32(samples * 2);
    for (quint32 i = 0; i < samples; ++i)
        put16(quint16(qint16(std::lround(12000 * std::sin(2 * std::numbers::pi * hz * i / rate)))));
    return wav;
}

bool Run_Command(const QString &program, const QStringList &args, QByteArray *out)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(Command_Timeout_Ms)) {
        // A failed start also lands here. The second wait lets a killed process end before its
        // QProcess is destroyed; `out` stays untouched.
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (out)
        *out = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace rytm
