// What the program promises after any input, checked by every fuzz target.
// A broken promise prints what broke and aborts, which libFuzzer reports
// with the input that did it.
#pragma once

#include <QString>
#include <cstdio>
#include <cstdlib>

#include "link/frames.h"
#include "params/catalogue.h"

namespace fuzz {

[[noreturn]] inline void broken(const QString &what)
{
    std::fprintf(stderr, "broken promise: %s\n", qPrintable(what));
    std::abort();
}

// After the range repair every parameter lies inside its catalogue range
// (the rows that are never repaired excepted).
inline void checkRepaired()
{
    const auto &rules = intCatalogue();
    for (std::size_t row = 0; row < rules.size(); ++row) {
        if (!rules[row].tested)
            continue;
        for (std::size_t cell = 0; cell < rules[row].cells.size(); ++cell) {
            const int v = *rules[row].cells[cell];
            if (v < rules[row].lo || v > rules[row].hi)
                broken(QStringLiteral("int row %1 cell %2 is %3, outside %4..%5")
                           .arg(row).arg(cell).arg(v).arg(rules[row].lo).arg(rules[row].hi));
        }
    }
    for (const DoubleRule &r : doubleCatalogue())
        if (!(*r.var >= r.lo && *r.var <= r.hi))
            broken(QStringLiteral("double is %1, outside %2..%3").arg(*r.var).arg(r.lo).arg(r.hi));
}

// Every frame, built from whatever the parameters hold, is 81 characters of
// digits and capitals, with its letters and fixed characters in place.
inline void checkFrames()
{
    const auto &layouts = frameLayouts();
    for (int k = 0; k < kFrameCount; ++k) {
        const FrameLayout &frame = layouts[k];
        const QString text = rebuildStoredFrame(k);
        if (text.size() != kFrameLength)
            broken(QStringLiteral("frame %1 has %2 characters").arg(frame.letter).arg(text.size()));
        if (text.at(0) != QLatin1Char(frame.letter) || text.at(kFrameLength - 1) != QLatin1Char(frame.end))
            broken(QStringLiteral("frame %1 is framed by %2 and %3").arg(frame.letter).arg(text.at(0)).arg(text.back()));
        for (const QChar c : text)
            if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
                broken(QStringLiteral("frame %1 holds %2").arg(frame.letter).arg(text));
        for (const Field &f : frame.fields)
            if (f.enc == Enc::Fixed && text.mid(f.pos, f.width()) != QLatin1String(f.fixed))
                broken(QStringLiteral("frame %1 lost its fixed characters at %2: %3").arg(frame.letter).arg(f.pos).arg(text));
    }
}

} // namespace fuzz
