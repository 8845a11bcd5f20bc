// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/sound_player.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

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

// How long a player being dropped waits for its sounds to finish loading, and how
// often it looks.
constexpr int Load_Wait_Ms = 5000;
constexpr int Load_Poll_Ms = 2;

int Sound_Slot(int id)
{
    return id >= Sound_Id_First && id <= Sound_Id_Last ? id - Sound_Id_First : -1;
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

Sound_Player::Sound_Player(QObject *parent) : QObject(parent) {}

Sound_Player::~Sound_Player()
{
    Drop_Effects();
}

void Sound_Player::Set_Folder(const QString &base_s)
{
    if (base_s == folder_)
        return;
    Drop_Effects();
    folder_ = base_s;
    // Loading runs in Qt's sample loader thread, so this does not hold up the window.
    for (int slot = 0; slot < Sound_Id_Count; ++slot)
        Effect(slot);
}

void Sound_Player::Set_Audio_Device(const QAudioDevice &device)
{
    device_ = device;
    device_set_ = true;
    for (QSoundEffect *effect : effects_)
        if (effect)
            effect->setAudioDevice(device);
}

void Sound_Player::Play(int id)
{
    if (!enabled_)
        return;
    Q_EMIT Requested(id);
    const int slot = Sound_Slot(id);
    if (slot < 0)
        return;
    if (playing_) {
        playing_->stop();
        playing_ = nullptr;
    }
    QSoundEffect *effect = Effect(slot);
    if (!effect)
        return;
    // A sound still loading starts as soon as it is ready.
    effect->play();
    playing_ = effect;
}

QSoundEffect *Sound_Player::Effect(int slot)
{
    QSoundEffect *&effect = effects_[static_cast<std::size_t>(slot)];
    // A sound that failed to load stays failed; a fresh instance tries the file again.
    if (effect && effect->status() == QSoundEffect::Error) {
        if (playing_ == effect)
            playing_ = nullptr;
        effect->deleteLater();
        effect = nullptr;
    }
    if (effect)
        return effect;
    const QString path = folder_ + QLatin1String(Tab_Sound_Files[static_cast<std::size_t>(slot)]);
    if (folder_.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    // Without any audio output there is nothing to play to; stay silent and quiet.
    if (!device_set_ && QMediaDevices::defaultAudioOutput().isNull())
        return nullptr;
    effect = device_set_ ? new QSoundEffect(device_, this) : new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(path));
    return effect;
}

void Sound_Player::Finish_Loading()
{
    // Qt 6.4 hangs at exit when a sound is still loading then: its sample cache holds a
    // lock while it waits for its loading thread, which needs that lock. And an effect
    // deleted while loading never lets go of its sample, so nothing else waits for the
    // loading either. Hence an effect is deleted only once it has loaded (or failed).
    // The news that a sample is ready comes as a queued call to the effect's own inner
    // object (its child); delivering just those calls touches nothing else.
    const QDeadlineTimer deadline(Load_Wait_Ms);
    for (;;) {
        bool loading = false;
        for (QSoundEffect *effect : effects_) {
            if (!effect || effect->status() != QSoundEffect::Loading)
                continue;
            for (QObject *part : effect->children())
                QCoreApplication::sendPostedEvents(part, QEvent::MetaCall);
            loading = loading || effect->status() == QSoundEffect::Loading;
        }
        if (!loading || deadline.hasExpired())
            return;
        QThread::msleep(Load_Poll_Ms);
    }
}

void Sound_Player::Drop_Effects()
{
    Finish_Loading();
    playing_ = nullptr;
    for (QSoundEffect *&effect : effects_) {
        delete effect;
        effect = nullptr;
    }
}

} // namespace rytm
