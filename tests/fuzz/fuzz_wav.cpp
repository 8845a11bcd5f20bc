// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds the sound decoder arbitrary files, as a damaged sound folder would. Every
// outcome must be samples in the output format within the length limit, or none: no
// crash, no leak, no hang, and no allocation beyond the limit (the runner sets
// -malloc_limit_mb).
#include "assets/wav.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray file = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const rytm::Pcm pcm = rytm::Decode_Wav(file);
    constexpr std::size_t Most = std::size_t(rytm::Max_Sound_Seconds) * rytm::Output_Rate * rytm::Output_Channels;
    if (pcm.size() % rytm::Output_Channels != 0 || pcm.size() > Most)
        std::abort();
    return 0;
}
