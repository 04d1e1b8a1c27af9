// The receive path: any bytes, cut into chunks, through the parser and the
// range repair, as the serial port's slot runs them.
//
// Input: chunks, each a length byte followed by that many bytes (fewer at
// the end of the input).
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "checks.h"
#include "link/live.h"
#include "link/packets.h"
#include "params/params.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    restoreDefaults();
    promptState = 0;
    resetBusy = 0;
    std::size_t i = 0;
    while (i < size) {
        const std::size_t length = data[i++];
        const std::size_t n = std::min(length, size - i);
        const QByteArray chunk(reinterpret_cast<const char *>(data + i), int(n));
        i += n;
        if (chunk.isEmpty())
            continue;
        parseChunk(chunk);
        repairAll();
        fuzz::checkRepaired();
    }
    // The frames from where the chunks left the parameters (each earlier
    // state is the end of a shorter input).
    fuzz::checkFrames();
    return 0;
}
