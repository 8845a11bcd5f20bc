// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

#include "assets/sound_output.h"
#include "assets/wav.h"

namespace rytm {

// Sound ids run from -6 to 15; each names one WAV file of the sound folder.
inline constexpr int Sound_Id_First = -6;
inline constexpr int Sound_Id_Last = 15;
inline constexpr int Sound_Id_Count = Sound_Id_Last - Sound_Id_First + 1;

// The most bytes read of a sound file: Max_Sound_Seconds of the widest samples a WAV
// holds at the highest rate (192 kHz, stereo, 32-bit: 6.1 MB), and room for its
// headers and other chunks. A larger file is not read at all.
inline constexpr std::int64_t Max_Sound_File_Bytes = 8 * 1024 * 1024;

// The WAV file of a sound id ("C.wav" for 12), or empty for an id that has none.
QString Sound_File_Name(int id);

// Whether this folder exists right now: the window asks before every sound (a directory
// test on every call, so a folder deleted while the game runs silences it).
bool Folder_Exists(const QString &path);

// The decoded sound of a file, or null when it cannot be read or played. Only a regular
// file (or a link to one) of at most Max_Sound_File_Bytes is read, and opening it never
// waits: a FIFO, a device, a folder are files that cannot be read.
std::shared_ptr<const Pcm> Load_Sound(const QString &path);

// Plays the game's sound effects: every file is read and decoded once, on a thread of
// its own, when the folder is set, and played through one output, at most one sound at
// a time (a new request cuts off the one still playing). A request for a sound still
// being decoded is heard when it is ready, or not at all if that takes longer than
// Sound_Stale_After. A missing or unplayable file, an id without a file, or a machine
// without sound stay silent.
class Sound_Player : public QObject {
    Q_OBJECT
public:
    explicit Sound_Player(QObject *parent = nullptr, std::unique_ptr<Sound_Output> output = Make_Sound_Output());
    ~Sound_Player() override;

    // The sound folder, ending with '/': starts reading its files in the background and
    // connecting to the sound service; returns at once.
    void Set_Folder(const QString &base_s);
    QString Folder() const { return folder_; }

    // Starts the sound of `id` and returns at once.
    void Play(int id);

    // The output's device by the sound service's name; empty for the default.
    void Set_Sink(const QByteArray &name);

    // Whether the output stream is up (what tests wait for before they listen).
    bool Output_Ready() const;
    // Whether every file of the folder has been read (what tests wait for).
    bool Loaded() const { return loaded_.all(); }

private:
    void Stop_Loading();
    void Sound_Loaded(std::uint64_t generation, int slot, std::shared_ptr<const Pcm> sound);

    QString folder_;
    std::array<std::shared_ptr<const Pcm>, Sound_Id_Count> sounds_{};
    std::bitset<Sound_Id_Count> loaded_;
    // The one request waiting for its file to be decoded, if any.
    int waiting_slot_ = -1;
    std::chrono::steady_clock::time_point waiting_since_;
    // The thread reading the folder; its results come back as queued calls marked with
    // the folder's generation, so that those of a folder set before are ignored.
    std::thread loader_;
    std::atomic<bool> cancel_{false};
    std::uint64_t generation_ = 0;
    std::unique_ptr<Sound_Output> output_;
};

} // namespace rytm
