// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/sound_player.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

int Sound_Slot(int id)
{
    return id >= Sound_Id_First && id <= Sound_Id_Last ? id - Sound_Id_First : -1;
}

class File_Descriptor {
public:
    explicit File_Descriptor(int fd) : fd_(fd) {}
    ~File_Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    File_Descriptor(const File_Descriptor &) = delete;
    File_Descriptor &operator=(const File_Descriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The bytes of a regular file of at most `max_bytes`, or nothing. Opening without
// waiting (a FIFO would wait for a writer) and testing what was opened, not the name,
// leaves no moment in which the file could be swapped for another.
QByteArray Read_Regular_File(const QString &path, std::int64_t max_bytes)
{
    const File_Descriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0
        || st.st_size > max_bytes)
        return {};
    QByteArray bytes(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, std::size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // the file shrank, or failed: what was read is all there is
        got += n;
    }
    bytes.truncate(got);
    return bytes;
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

std::shared_ptr<const Pcm> Load_Sound(const QString &path)
{
    Pcm samples = Decode_Wav(Read_Regular_File(path, Max_Sound_File_Bytes));
    if (samples.empty())
        return nullptr;
    return std::make_shared<const Pcm>(std::move(samples));
}

Sound_Player::Sound_Player(QObject *parent, std::unique_ptr<Sound_Output> output)
    : QObject(parent), output_(std::move(output))
{
    loaded_.set();
}

Sound_Player::~Sound_Player()
{
    Stop_Loading();
}

void Sound_Player::Stop_Loading()
{
    if (!loader_.joinable())
        return;
    // The loader checks this between files, so the wait is for one file at most.
    cancel_ = true;
    loader_.join();
    cancel_ = false;
}

void Sound_Player::Set_Folder(const QString &base_s)
{
    if (base_s == folder_)
        return;
    Stop_Loading();
    folder_ = base_s;
    ++generation_;
    sounds_.fill(nullptr);
    waiting_slot_ = -1;
    if (folder_.isEmpty()) {
        loaded_.set();
        return;
    }
    loaded_.reset();
    loader_ = std::thread([this, folder = folder_, generation = generation_] {
        for (int slot = 0; slot < Sound_Id_Count && !cancel_; ++slot) {
            auto sound = Load_Sound(folder + QLatin1String(Tab_Sound_Files[std::size_t(slot)]));
            // Delivered on the player's thread; dropped with the player if it goes first.
            QMetaObject::invokeMethod(
                this, [this, generation, slot, sound = std::move(sound)] { Sound_Loaded(generation, slot, sound); },
                Qt::QueuedConnection);
        }
    });
    // The connection is made while the game starts, so the first sound need not wait for it.
    output_->Open();
}

void Sound_Player::Sound_Loaded(std::uint64_t generation, int slot, std::shared_ptr<const Pcm> sound)
{
    if (generation != generation_)
        return;
    sounds_[std::size_t(slot)] = std::move(sound);
    loaded_.set(std::size_t(slot));
    if (slot != waiting_slot_)
        return;
    waiting_slot_ = -1;
    if (std::chrono::steady_clock::now() - waiting_since_ <= Sound_Stale_After)
        output_->Play(sounds_[std::size_t(slot)], waiting_since_);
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
    const int slot = Sound_Slot(id);
    if (slot < 0)
        return;
    // A file that could not be read still cuts off the sound that plays: silence
    // stands in for it. So does one still being read, until it is ready.
    waiting_slot_ = loaded_.test(std::size_t(slot)) ? -1 : slot;
    waiting_since_ = std::chrono::steady_clock::now();
    output_->Play(sounds_[std::size_t(slot)], waiting_since_);
}

} // namespace rytm
