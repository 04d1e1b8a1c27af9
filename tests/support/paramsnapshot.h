// A copy of every catalogue variable, to see what an operation changed.
#pragma once

#include <QStringList>
#include <QVector>

struct ParamSnapshot {
    QVector<int> ints;
    QVector<double> doubles;

    static ParamSnapshot take();
    // Positions (catalogue row:cell) that differ, for readable failures.
    QStringList diff(const ParamSnapshot &other) const;
    bool operator==(const ParamSnapshot &o) const { return diff(o).isEmpty(); }
};
