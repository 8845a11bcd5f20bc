// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAudioDevice>
#include <QObject>
#include <QString>

#include <array>
#include <memory>

#include "assets/wav.h"

namespace rytm {

class Sound_Output;

// Sound ids run from -6 to 15; each names one WAV file of the sound folder.
inline constexpr int Sound_Id_First = -6;
inline constexpr int Sound_Id_Last = 15;
inline constexpr int Sound_Id_Count = Sound_Id_Last - Sound_Id_First + 1;

// The WAV file of a sound id ("C.wav" for 12), or empty for an id that has none.
QString Sound_File_Name(int id);

// The callers' test before every sound request: does this folder exist right now?
// (A directory test on every call, so a folder deleted while the game runs silences it.)
bool Folder_Exists(const QString &path);

// Plays the game's sound effects: every file is read and decoded once when the folder is
// set, and played through one output stream that stays open, at most one sound at a time
// (a new request cuts off the one still playing). A missing or unplayable file, an id
// without a file, or a machine without sound stay silent.
class Sound_Player : public QObject {
    Q_OBJECT
public:
    explicit Sound_Player(QObject *parent = nullptr);
    ~Sound_Player() override;

    // The sound folder, ending with '/': reads its files now (they are short) and starts
    // connecting to the sound server in the background.
    void Set_Folder(const QString &base_s);
    QString Folder() const { return folder_; }

    // Sounds on or off; when off, Play does nothing. A sound already playing goes on.
    void Set_Enabled(bool on) { enabled_ = on; }
    bool Enabled() const { return enabled_; }

    // Starts the sound of `id` and returns at once.
    void Play(int id);

    // The output the sounds go to (the system's default unless set).
    void Set_Audio_Device(const QAudioDevice &device);
    // The same by the sound server's name of the output; empty for the default.
    void Set_Sink(const QByteArray &name);

    // Whether the output stream is up (what tests wait for before they listen).
    bool Output_Ready() const;

private:
    QString folder_;
    bool enabled_ = true;
    std::array<std::shared_ptr<const Pcm>, Sound_Id_Count> sounds_{};
    std::unique_ptr<Sound_Output> output_;
};

} // namespace rytm
