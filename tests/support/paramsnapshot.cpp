/*
 * Copies the value of every integer catalogue cell and every double catalogue variable into two
 * flat lists, and lists the positions where two such copies differ.
 */
#include "support/paramsnapshot.h"

#include <cmath>

#include "params/catalogue.h"

ParamSnapshot ParamSnapshot::take()
{
    ParamSnapshot s;
    for (const IntRule &r : intCatalogue())
        for (int *c : r.cells)
            s.ints.append(*c);
    for (const DoubleRule &r : doubleCatalogue())
        s.doubles.append(*r.var);
    return s;
}

QStringList ParamSnapshot::diff(const ParamSnapshot &o) const
{
    QStringList out;
    // k follows take()'s order, mapping each flat index back to its row and cell; value() gives 0
    // past the end of a shorter list.
    int k = 0;
    const auto &rules = intCatalogue();
    for (int row = 0; row < int(rules.size()); ++row)
        for (std::size_t cell = 0; cell < rules[row].cells.size(); ++cell, ++k)
            if (ints.value(k) != o.ints.value(k))
                out << QStringLiteral("int row %1 cell %2: %3 -> %4")
                           .arg(row).arg(cell).arg(ints.value(k)).arg(o.ints.value(k));
    for (int i = 0; i < doubles.size(); ++i) {
        const double a = doubles[i], b = o.doubles.value(i);
        // Two NaNs count as equal, since == alone would report a NaN variable as changed.
        if (!(a == b || (std::isnan(a) && std::isnan(b))))
            out << QStringLiteral("double %1: %2 -> %3").arg(i).arg(a).arg(b);
    }
    return out;
}
