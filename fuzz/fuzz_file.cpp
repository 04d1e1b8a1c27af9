// The file decoder: any bytes as a LOAD file, decoded as LOAD decodes them,
// the seven frames built from what came out, then the range repair.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "checks.h"
#include "link/frames.h"
#include "params/params.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    restoreDefaults();
    // LOAD reads at most 64 KiB, every byte a Latin-1 character.
    const int n = int(std::min<std::size_t>(size, 64 * 1024));
    decodeParameterFile(QString::fromLatin1(reinterpret_cast<const char *>(data), n));
    // Built from the values as decoded, before any repair: whatever a file
    // says, the frames keep their shape and nothing is read outside an array.
    fuzz::checkFrames();
    repairAll();
    fuzz::checkRepaired();
    fuzz::checkFrames();
    return 0;
}
