// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesises the game's sound effects into 16-bit mono PCM WAV files. Nothing is random,
// so the same program writes the same bytes on every run.
//
// usage: make_sounds <out-folder>
//
// The uncovering tones 0..F are one major pentatonic scale on a soft mallet, rising with the
// id, so the letters of a border play a tune and equal letters sound the same. The event
// sounds use other timbres and shapes so that none can be taken for a tone or for another.

#include "tool_support.h"

#include <QCoreApplication>
#include <QFile>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

using namespace rytm::tools;

namespace {

constexpr int Sample_Rate = 44100;
constexpr double Max_Length_Ms = 450;   // the end show plays a sound every 500 ms
constexpr double Attack_Ms = 4;         // raised-cosine fade-in: no click at the start
constexpr double Release_Ms = 30;       // raised-cosine fade-out: the last sample is silence
constexpr double Top_Partial_Hz = 12000; // partials above are inaudible on small speakers

enum class Timbre {
    Mallet, // marimba-like: a fundamental with fast-fading 4th and 10th partials
    Bell,   // glockenspiel-like: bright, slightly inharmonic partials
    Soft,   // a round tone with a gentle attack, for the calm sounds
};

struct Partial {
    double Ratio;   // frequency relative to the note
    double Level;   // starting level relative to the fundamental
    double Decay_S; // time constant of its exponential decay
};

// Partials per timbre.
constexpr std::array<Partial, 3> Mallet_Partials{{{1.0, 1.0, 0.22}, {3.99, 0.28, 0.05}, {9.8, 0.07, 0.018}}};
constexpr std::array<Partial, 3> Bell_Partials{{{1.0, 1.0, 0.30}, {2.76, 0.35, 0.12}, {5.40, 0.15, 0.05}}};
constexpr std::array<Partial, 3> Soft_Partials{{{1.0, 1.0, 0.45}, {2.0, 0.18, 0.25}, {3.0, 0.05, 0.15}}};
constexpr double Soft_Attack_Ms = 18; // the soft timbre swells in instead of striking

struct Note {
    double Start_Ms;
    double Hz;
    double Length_Ms;
    double Level;
    Timbre Kind;
    double Glide_To_Hz = 0; // when set, the pitch slides exponentially to this frequency
};

constexpr int Max_Notes = 5;
struct Event_Sound {
    const char *File;
    double Length_Ms;
    double Peak; // of full scale; the whole sound is scaled to it
    int Count;
    std::array<Note, Max_Notes> Notes;
};

// Equal-tempered pitch of a semitone step above C4.
double Pitch(int semitones_above_c4)
{
    constexpr double C4_Hz = 261.6255653;
    return C4_Hz * std::pow(2.0, semitones_above_c4 / 12.0);
}

// The major pentatonic scale from C4 over three octaves: C D E G A, C D E G A, ...
constexpr std::array<int, 16> Tone_Steps{0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24, 26, 28, 31, 33, 36};
constexpr const char *Tone_Files[16] = {"0.wav", "1.wav", "2.wav", "3.wav", "4.wav", "5.wav", "6.wav", "7.wav",
                                        "8.wav", "9.wav", "A.wav", "B.wav", "C.wav", "D.wav", "E.wav", "F.wav"};
constexpr double Tone_Length_Ms = 380;
constexpr double Tone_Peak_Low = 0.56;  // peak of tone 0
constexpr double Tone_Peak_High = 0.40; // peak of tone F: high notes sound louder at equal level

// Steps above C4 used by the event sounds.
constexpr int Bb3 = -2, F4 = 5, Fs4 = 6, G4 = 7, A4 = 9, C5 = 12, E5 = 16, G5 = 19, C6 = 24, E6 = 28, G6 = 31, C7 = 36;

const std::array<Event_Sound, 6> Event_Sounds{{
    // T: a game starts: a quick rising mallet arpeggio.
    {"T.wav", 430, 0.55, 4,
     {{{0, Pitch(C5), 430, 1.0, Timbre::Mallet}, {65, Pitch(E5), 365, 0.9, Timbre::Mallet},
       {130, Pitch(G5), 300, 0.9, Timbre::Mallet}, {195, Pitch(C6), 235, 1.0, Timbre::Mallet}}}},
    // X: the game is abandoned: a soft tone sliding down an octave.
    {"X.wav", 360, 0.45, 1, {{{0, Pitch(G5), 360, 1.0, Timbre::Soft, Pitch(G4)}}}},
    // W: a right answer: two bell strokes a fifth apart, the second ringing on.
    {"W.wav", 440, 0.50, 2, {{{0, Pitch(C6), 440, 0.8, Timbre::Bell}, {110, Pitch(G6), 330, 1.0, Timbre::Bell}}}},
    // U: a wrong answer: a gentle "uh-oh", a soft falling minor third in the middle register.
    {"U.wav", 420, 0.40, 2, {{{0, Pitch(A4), 170, 1.0, Timbre::Soft}, {180, Pitch(Fs4), 240, 0.9, Timbre::Soft}}}},
    // Z: end show of a spotless game: a high bell sparkle.
    {"Z.wav", 440, 0.45, 4,
     {{{0, Pitch(E6), 440, 0.8, Timbre::Bell}, {50, Pitch(G6), 390, 0.8, Timbre::Bell},
       {100, Pitch(C7), 340, 0.9, Timbre::Bell}, {150, Pitch(G6), 290, 0.6, Timbre::Bell}}}},
    // Y: end show of a spoilt game: a calm, low open fifth, neither cheering nor sad, on two
    // notes outside the scale of the tones so that it cannot be taken for one of them.
    {"Y.wav", 400, 0.45, 2, {{{0, Pitch(Bb3), 400, 1.0, Timbre::Soft}, {0, Pitch(F4), 400, 0.7, Timbre::Soft}}}},
}};

const Partial *Partials_Of(Timbre t)
{
    switch (t) {
    case Timbre::Mallet: return Mallet_Partials.data();
    case Timbre::Bell: return Bell_Partials.data();
    case Timbre::Soft: return Soft_Partials.data();
    }
    return Mallet_Partials.data();
}

double Raised_Cosine(double x) // 0 at x = 0, 1 at x = 1
{
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
}

void Add_Note(std::vector<double> &out, const Note &n)
{
    const int first = static_cast<int>(std::lround(n.Start_Ms * Sample_Rate / 1000));
    const int count = static_cast<int>(std::lround(n.Length_Ms * Sample_Rate / 1000));
    const double attack_ms = n.Kind == Timbre::Soft ? Soft_Attack_Ms : Attack_Ms;
    const Partial *partials = Partials_Of(n.Kind);
    constexpr int partial_count = 3;
    std::array<double, partial_count> phase{};
    for (int i = 0; i < count && first + i < int(out.size()); ++i) {
        const double t = double(i) / Sample_Rate;
        const double ms = t * 1000;
        double hz = n.Hz;
        if (n.Glide_To_Hz > 0)
            hz = n.Hz * std::pow(n.Glide_To_Hz / n.Hz, ms / n.Length_Ms);
        const double envelope = Raised_Cosine(ms / attack_ms) * Raised_Cosine((n.Length_Ms - ms) / Release_Ms);
        double sample = 0;
        for (int k = 0; k < partial_count; ++k) {
            const Partial &p = partials[k];
            const double f = hz * p.Ratio;
            // The phase is accumulated so a gliding pitch stays continuous.
            phase[size_t(k)] += 2 * std::numbers::pi * f / Sample_Rate;
            if (f < Top_Partial_Hz)
                sample += p.Level * std::exp(-t / p.Decay_S) * std::sin(phase[size_t(k)]);
        }
        out[size_t(first + i)] += n.Level * envelope * sample;
    }
}

std::vector<double> Render(const Note *notes, int count, double length_ms, double peak)
{
    if (length_ms > Max_Length_Ms)
        Fail(QStringLiteral("a sound of %1 ms is longer than %2 ms").arg(length_ms).arg(Max_Length_Ms));
    std::vector<double> out(size_t(std::lround(length_ms * Sample_Rate / 1000)), 0.0);
    for (int i = 0; i < count; ++i)
        Add_Note(out, notes[i]);
    double top = 0;
    for (double s : out)
        top = std::max(top, std::abs(s));
    for (double &s : out)
        s *= peak / top;
    return out;
}

void Put_U16(QByteArray &b, unsigned v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void Put_U32(QByteArray &b, unsigned v)
{
    Put_U16(b, v & 0xFFFF);
    Put_U16(b, v >> 16);
}

void Write_Wav(const QString &path, const std::vector<double> &samples)
{
    constexpr unsigned channels = 1, bits = 16, block = channels * bits / 8;
    const unsigned data_bytes = unsigned(samples.size()) * block;
    QByteArray b;
    b.append("RIFF");
    Put_U32(b, 36 + data_bytes);
    b.append("WAVEfmt ");
    Put_U32(b, 16);
    Put_U16(b, 1); // PCM
    Put_U16(b, channels);
    Put_U32(b, Sample_Rate);
    Put_U32(b, Sample_Rate * block);
    Put_U16(b, block);
    Put_U16(b, bits);
    b.append("data");
    Put_U32(b, data_bytes);
    for (double s : samples)
        Put_U16(b, unsigned(std::lround(s * 32767)) & 0xFFFF);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(b) != b.size())
        Fail(QStringLiteral("cannot write %1").arg(path));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2)
        Fail(QStringLiteral("usage: make_sounds <out-folder>"));
    const QDir out(app.arguments()[1]);
    QDir().mkpath(out.path());

    for (size_t id = 0; id < Tone_Steps.size(); ++id) {
        const double rise = double(id) / double(Tone_Steps.size() - 1);
        const Note note{0, Pitch(Tone_Steps[id]), Tone_Length_Ms, 1.0, Timbre::Mallet};
        const double peak = Tone_Peak_Low + (Tone_Peak_High - Tone_Peak_Low) * rise;
        Write_Wav(out.filePath(QString::fromLatin1(Tone_Files[id])), Render(&note, 1, Tone_Length_Ms, peak));
    }
    for (const Event_Sound &s : Event_Sounds)
        Write_Wav(out.filePath(QString::fromLatin1(s.File)), Render(s.Notes.data(), s.Count, s.Length_Ms, s.Peak));
    std::printf("%zu sounds written to %s\n", Tone_Steps.size() + Event_Sounds.size(), qPrintable(out.path()));
    return 0;
}
