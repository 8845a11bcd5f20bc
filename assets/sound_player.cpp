// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/sound_player.h"

#include "assets/sound_output.h"

#include <QFile>
#include <QFileInfo>

namespace rytm {

namespace {

// The file of each sound id, from -6 up to 15.
constexpr std::array<const char *, Sound_Id_Count> Tab_Sound_Files = {
    // -6 start, -5 wrong answer, -4 right answer, -3 abandon, -2 / -1 end show
    "T.wav", "U.wav", "W.wav", "X.wav", "Y.wav", "Z.wav",
    // 0..15 uncovered places
    "0.wav", "1.wav", "2.wav", "3.wav", "4.wav", "5.wav", "6.wav", "7.wav",
    "8.wav", "9.wav", "A.wav", "B.wav", "C.wav", "D.wav", "E.wav", "F.wav",
};

// A sound effect is a second or two; a file far larger than that is not one of them and
// is not read into memory (it stays silent).
constexpr qint64 Max_File_Bytes = 16 * 1024 * 1024;

int Sound_Slot(int id)
{
    return id >= Sound_Id_First && id <= Sound_Id_Last ? id - Sound_Id_First : -1;
}

std::shared_ptr<const Pcm> Read_Sound(const QString &path)
{
    QFile file(path);
    if (file.size() > Max_File_Bytes || !file.open(QIODevice::ReadOnly))
        return nullptr;
    Pcm samples = Decode_Wav(file.readAll());
    if (samples.empty())
        return nullptr;
    return std::make_shared<const Pcm>(std::move(samples));
}

} // namespace

QString Sound_File_Name(int id)
{
    const int slot = Sound_Slot(id);
    return slot < 0 ? QString() : QString::fromLatin1(Tab_Sound_Files[static_cast<std::size_t>(slot)]);
}

bool Folder_Exists(const QString &path)
{
    return QFileInfo(path).isDir();
}

Sound_Player::Sound_Player(QObject *parent) : QObject(parent), output_(std::make_unique<Sound_Output>()) {}

Sound_Player::~Sound_Player() = default;

void Sound_Player::Set_Folder(const QString &base_s)
{
    if (base_s == folder_)
        return;
    folder_ = base_s;
    for (std::size_t slot = 0; slot < sounds_.size(); ++slot)
        sounds_[slot] = folder_.isEmpty() ? nullptr : Read_Sound(folder_ + QLatin1String(Tab_Sound_Files[slot]));
    // The connection is made while the game starts, so the first sound need not wait for it.
    output_->Open();
}

void Sound_Player::Set_Audio_Device(const QAudioDevice &device)
{
    Set_Sink(device.isNull() ? QByteArray() : device.id());
}

void Sound_Player::Set_Sink(const QByteArray &name)
{
    output_->Set_Sink(name);
}

bool Sound_Player::Output_Ready() const
{
    return output_->Ready();
}

void Sound_Player::Play(int id)
{
    if (!enabled_)
        return;
    const int slot = Sound_Slot(id);
    if (slot < 0)
        return;
    // A file that could not be read still cuts off the sound that plays: silence
    // stands in for it.
    output_->Play(sounds_[static_cast<std::size_t>(slot)]);
}

} // namespace rytm
