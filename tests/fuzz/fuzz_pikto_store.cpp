// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds the pictogram store reader arbitrary E.bt and D.bb files and reads the whole
// store, as the board does over a game. Input layout:
//   byte 0      the pictogram id to read first
//   bytes 1..2  n, the length of E.bt (little-endian)
//   then        n bytes of E.bt, and the rest is D.bb
// After that id, every other id of the index (up to Max_Ids) is read with the files
// kept open, then D.bb is cut in half on disk and the first id is read once more: the
// reader must notice the change. Every outcome must be a picture or a rytm::Error:
// no crash, no leak, no hang.
#include "assets/errors.h"
#include "assets/uPNG.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t Header_Size = 3;
// Ids read per store: enough for the stores the corpus grows, few enough that a run
// reaches its millions of inputs.
constexpr int Max_Ids = 8;

std::string &Folder()
{
    static std::string folder;
    return folder;
}

void Write_File(const std::string &path, const std::uint8_t *data, std::size_t size)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        // A cleaner of temporary folders may have taken ours during a long run.
        ::mkdir(Folder().c_str(), 0700);
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    }
    if (fd < 0)
        std::abort();
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size);
        if (put <= 0)
            std::abort();
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    ::close(fd);
}

void Remove_Folder()
{
    ::unlink((Folder() + rytm::Index_File_Name).c_str());
    ::unlink((Folder() + rytm::Data_File_Name).c_str());
    ::rmdir(Folder().c_str());
}

void Read(const QString &folder, int id)
{
    try {
        QString name;
        const QImage image = rytm::Load_Pikto(folder, id, &name);
        if (image.isNull() || image.width() > rytm::Max_Pikto_Side || image.height() > rytm::Max_Pikto_Side)
            std::abort();
    } catch (const rytm::Error &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // In memory where the system offers it: every input writes the store afresh.
    char shm_folder[] = "/dev/shm/rytm-fuzz.XXXXXX";
    char tmp_folder[] = "/tmp/rytm-fuzz.XXXXXX";
    const char *folder = ::mkdtemp(shm_folder);
    if (!folder)
        folder = ::mkdtemp(tmp_folder);
    if (!folder)
        std::abort();
    Folder() = std::string(folder) + "/";
    std::atexit(Remove_Folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < Header_Size)
        return -1;
    const int id = data[0];
    std::size_t index_size = data[1] | (std::size_t(data[2]) << 8);
    data += Header_Size;
    size -= Header_Size;
    if (index_size > size)
        index_size = size;
    const std::size_t data_size = size - index_size;
    Write_File(Folder() + rytm::Index_File_Name, data, index_size);
    Write_File(Folder() + rytm::Data_File_Name, data + index_size, data_size);
    // Rewritten files of the same size within one clock tick look unchanged; start afresh.
    rytm::Close_Pikto_Store();
    const QString folder = QString::fromStdString(Folder());
    const int records = static_cast<int>(index_size / rytm::Index_Record_Size);
    Read(folder, id);
    for (int other = 0; other < std::min(records, Max_Ids); ++other)
        if (other != id)
            Read(folder, other);
    // A stick pulled while copying: the data file loses its second half under the reader.
    if (data_size > 0) {
        Write_File(Folder() + rytm::Data_File_Name, data + index_size, data_size / 2);
        Read(folder, id);
    }
    return 0;
}
