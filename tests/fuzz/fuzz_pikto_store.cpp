// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds the pictogram store reader arbitrary E.bt and D.bb files. Input layout:
//   byte 0      the pictogram id to read
//   bytes 1..2  n, the length of E.bt (little-endian)
//   then        n bytes of E.bt, and the rest is D.bb
// Every outcome must be a picture or a rytm::Error: no crash, no leak, no hang.
#include "assets/errors.h"
#include "assets/uPNG.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t Header_Size = 3;

std::string &Folder()
{
    static std::string folder;
    return folder;
}

void Write_File(const std::string &path, const std::uint8_t *data, std::size_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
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

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    char folder[] = "/tmp/rytm-fuzz.XXXXXX";
    if (!::mkdtemp(folder))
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
    Write_File(Folder() + rytm::Index_File_Name, data, index_size);
    Write_File(Folder() + rytm::Data_File_Name, data + index_size, size - index_size);
    // Rewritten files of the same size within one clock tick look unchanged; start afresh.
    rytm::Close_Pikto_Store();
    try {
        QString name;
        const QImage image = rytm::Load_Pikto(QString::fromStdString(Folder()), id, &name);
        if (image.isNull() || image.width() > rytm::Max_Pikto_Side || image.height() > rytm::Max_Pikto_Side)
            std::abort();
    } catch (const rytm::Error &) {
    }
    return 0;
}
