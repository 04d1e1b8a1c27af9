#include "params/stickmode.h"

#include "params/params.h"

namespace {

// Channel of each row, by stick mode 1..4.
const int kChannel[4][4] = {
    // row 1  row 2  row 3  row 4
    {1, 2, 3, 4}, // mode 1
    {1, 3, 2, 4}, // mode 2
    {4, 2, 3, 1}, // mode 3
    {4, 3, 2, 1}, // mode 4
};

} // namespace

int stickChannel(int row, int mode)
{
    if (row < 0 || row > 3 || mode < 1 || mode > 4)
        return 0;
    return kChannel[mode - 1][row];
}

int *trimStepOf(int channel)
{
    static int *const steps[4] = {&TrimStepCh1, &TrimStepCh2, &TrimStepCh3, &TrimStepCh4};
    return channel >= 1 && channel <= 4 ? steps[channel - 1] : nullptr;
}
