// Frames -> file -> decode: a parameter set taken from the input is saved as
// a file and loaded again. Every value that its field can carry comes back.
// For a set inside the catalogue ranges, as the program holds it after a
// repair, the file built again from what was loaded is the same file too.
//
// Input: a first byte whose lowest bit picks values inside the catalogue
// ranges (0) or around them (1), then two bytes per value.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "checks.h"
#include "link/frames.h"
#include "params/catalogue.h"
#include "params/params.h"

namespace {

// Reads the input two bytes at a time; zeros once it is used up.
struct Bytes {
    const std::uint8_t *data;
    std::size_t size, at = 0;
    unsigned next()
    {
        unsigned v = 0;
        for (int k = 0; k < 2; ++k)
            v = v << 8 | (at < size ? data[at++] : 0u);
        return v;
    }
    int inside(int lo, int hi) { return lo + int(next() % unsigned(hi - lo + 1)); }
    // lo - 8 .. hi + 8: values at and just past both ends of a range.
    int around(int lo, int hi) { return inside(lo - 8, hi + 8); }
    int pick(bool insideRanges, int lo, int hi) { return insideRanges ? inside(lo, hi) : around(lo, hi); }
};

bool inRange(const Field &f, int v)
{
    switch (f.enc) {
    case Enc::Dec:
        return v >= 0 && v <= 9;
    case Enc::Hex16:
        return v >= 0 && v <= 239;
    case Enc::Hex116:
        return v >= -100 && v <= 139;
    case Enc::Hex120:
        return v >= -104 && v <= 135;
    case Enc::Digits3:
        return v >= 0 && v <= 999;
    case Enc::Fixed:
        break;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const bool insideRanges = size == 0 || (data[0] & 1) == 0;
    Bytes in {data, size, 1};
    for (const IntRule &r : intCatalogue())
        for (int *cell : r.cells)
            *cell = in.pick(insideRanges, r.lo, r.hi);
    for (const DoubleRule &r : doubleCatalogue())
        *r.var = in.pick(insideRanges, int(r.lo * 10), int(r.hi * 10)) / 10.0;

    for (int k = 0; k < kFrameCount; ++k)
        rebuildStoredFrame(k);
    const QString saved = parameterFileText();
    // What each field carried: the cell it was built from, as it stood.
    struct Carried {
        const Field *field;
        int value;
    };
    std::vector<Carried> carried;
    for (const FrameLayout &frame : frameLayouts())
        for (const Field &f : frame.fields)
            if (const int *cell = f.enc == Enc::Fixed ? nullptr : f.ref.resolve())
                carried.push_back({&f, *cell});

    // Loaded over other values, so that nothing passes by staying put.
    for (const IntRule &r : intCatalogue())
        for (int *cell : r.cells)
            *cell = -12345;
    for (const DoubleRule &r : doubleCatalogue())
        *r.var = -1234.5;
    if (decodeParameterFile(saved) != kFrameCount)
        fuzz::broken(QStringLiteral("a saved file does not decode whole: ") + saved);

    for (const Carried &c : carried) {
        const int *cell = c.field->ref.resolve();
        if (inRange(*c.field, c.value) && (!cell || *cell != c.value))
            fuzz::broken(QStringLiteral("the field at %1 saved %2 and loaded %3 (%4)")
                             .arg(c.field->pos).arg(c.value).arg(cell ? *cell : -1).arg(saved));
    }
    for (int k = 0; k < kFrameCount; ++k)
        rebuildStoredFrame(k);
    if (insideRanges && parameterFileText() != saved)
        fuzz::broken(QStringLiteral("saved again, the file changed:\n") + saved + QStringLiteral("\n") + parameterFileText());
    fuzz::checkFrames();
    return 0;
}
