// The parameter catalogue: each row a run of variables with their defaults,
// valid range and repair value. restoreDefaults() and repairAll() walk it.
#pragma once

#include <optional>
#include <vector>

struct IntRule {
    std::vector<int *> cells;
    std::vector<int> defaults;  // spread evenly over the cells (one value: all of them)
    int lo = 0, hi = 0;         // valid range, inclusive
    std::optional<int> repair;  // none: each cell's own default
    bool tested = true;         // false: never repaired

    int defaultOf(std::size_t cell) const
    {
        return defaults[cell * defaults.size() / cells.size()];
    }
    int repairOf(std::size_t cell) const { return repair ? *repair : defaultOf(cell); }
};

struct DoubleRule {
    double *var;
    double def, lo, hi, repair;
};

const std::vector<IntRule> &intCatalogue();
const std::vector<DoubleRule> &doubleCatalogue();
