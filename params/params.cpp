/*
 * Holds the parameter catalogues as static tables, built on first use, and the two walks over
 * them. restoreDefaults sets every int cell and double to its default. repairAll leaves values in
 * range alone and replaces only those outside their inclusive lo..hi, skipping rules marked
 * untested. Both walk the int rules first, then the doubles.
 */
#define R7_DEFINE_PARAMS
#include "params/params.h"
#include "params/catalogue.h"

namespace {

// Flattens an array into cell pointers, row after row: in an R×C array, cell [r][c] lands at
// r*C+c. Given R defaults, defaultOf maps that cell to defaults[(r*C+c)*R/(R*C)] = defaults[r], so
// each row takes its own default.
template <std::size_t N>
std::vector<int *> cellsOf(int (&a)[N])
{
    std::vector<int *> v;
    for (auto &c : a)
        v.push_back(&c);
    return v;
}

template <std::size_t R, std::size_t C>
std::vector<int *> cellsOf(int (&a)[R][C])
{
    std::vector<int *> v;
    for (auto &row : a)
        for (auto &c : row)
            v.push_back(&c);
    return v;
}

// Empty, so repairOf falls back to each cell's own default.
const std::optional<int> asDefault;

} // namespace

const std::vector<IntRule> &intCatalogue()
{
    // cells, defaults, lo, hi, repair
    static const std::vector<IntRule> rules = {
        {{&rev1, &rev2, &rev3, &rev4, &rev5, &rev6, &rev7, &rev8}, {0, 0, 1, 0, 0, 0, 0, 0}, 0, 1, asDefault},
        {{&Sub1, &Sub2, &Sub3, &Sub4, &Sub5, &Sub6, &Sub7, &Sub8}, {0}, -120, 120, 0},
        {{&EPAL1, &EPAL2, &EPAL3, &EPAL4, &EPAL5, &EPAL6, &EPAL7, &EPAL8}, {96}, 0, 120, 96},
        {{&EPAR1, &EPAR2, &EPAR3, &EPAR4, &EPAR5, &EPAR6, &EPAR7, &EPAR8}, {96}, 0, 120, 96},
        {{&FS1, &FS2, &FS3, &FS4, &FS5, &FS6, &FS7, &FS8}, {50, 50, 0, 50, 50, 50, 50, 50}, 0, 100, asDefault},
        {{&Delay1, &Delay2, &Delay3, &Delay4, &Delay5, &Delay6, &Delay7, &Delay8}, {100}, 0, 100, 100},
        {{&AUX5, &AUX6, &AUX7, &AUX8}, {1, 3, 0, 2}, 0, 5, asDefault},
        {{&TrimSw1, &TrimSw2, &TrimSw3, &TrimSw4}, {1}, 0, 4, 1},
        {{&TrimStepCh1, &TrimStepCh2, &TrimStepCh3, &TrimStepCh4}, {2}, 0, 40, 2},
        {{&AttiCh}, {4}, 0, 5, 4},
        {{&AttiRate1, &AttiRate2, &AttiRate3, &AttiRate4, &AttiRate5, &AttiRate6}, {14, 29, 44, 56, 69, 88}, 0, 100, asDefault},
        {{&EleMix}, {0}, 0, 1, 0},
        {{&ElevRate1, &ElevRate2, &ElevRate3, &ElevRate4, &ElevRate5, &ElevRate6}, {100, 100, 100, -100, 100, 100}, -100, 100, asDefault},
        {{&RuMix}, {0}, 0, 1, 0},
        {{&VtailRate1, &VtailRate2, &VtailRate3, &VtailRate4}, {50, -50, 50, 50}, -100, 100, asDefault},
        {{&ThCureMix}, {0}, 0, 1, 0},
        {{&ThCureSw}, {0}, 0, 3, 0},
        {{&ThCurePosi}, {0}, 0, 3, 0},
        {cellsOf(ThCure), {0, 16, 33, 50, 67, 84, 100}, 0, 100, asDefault},
        {{&PitCureMix}, {0}, 0, 1, 0},
        {{&PitCureSw}, {0}, 0, 3, 0},
        {{&PitCurePosi}, {0}, 0, 4, 0},
        {cellsOf(PitCure), {0, 50, 75, 100, 125, 150, 200}, 0, 200, asDefault},
        {{&DrMix}, {0}, 0, 1, 0},
        {{&DrCh}, {0}, 0, 3, 0},
        {cellsOf(DrSw), {0}, 0, 4, 0},
        {cellsOf(DrPosi), {0}, 0, 4, 0},
        {cellsOf(DrRate), {100}, 0, 100, 100},
        {cellsOf(DrExp), {0}, -100, 100, 0},
        {{&SwashType}, {0}, 0, 8, 0},
        {{&SwashAile, &SwashElev, &SwashPitc}, {150}, 0, 200, 150},
        {{&GyroMix}, {0}, 0, 1, 0},
        {{&GyroMode}, {0}, 0, 2, 0},
        {{&GyroSw}, {0}, 0, 4, 0},
        {{&GyroNorm_STD, &GyroIDLE1_STD, &GyroIDLE2_STD, &GyroIDLE3_STD, &GyroHold_STD}, {0}, 0, 200, 100},
        {{&GyroNorm_GYRO, &GyroIDLE1_GYRO, &GyroIDLE2_GYRO, &GyroIDLE3_GYRO, &GyroHold_GYRO}, {100}, 0, 200, 100},
        {cellsOf(CondMix), {0}, 0, 1, 0},
        {cellsOf(CondSw), {0, 0, 1, 1}, 0, 4, 0},
        {cellsOf(CondPosi), {1, 2, 1, 2}, 0, 3, 0},
        {{&HoldMode}, {0}, 0, 1, 0},
        {{&HoldThr}, {50}, 0, 100, 50},
        {{&CutMix}, {0}, 0, 1, 0},
        {{&CutRate}, {0}, 0, 100, 0},
        {{&CutThr}, {5}, 0, 100, 5},
        {{&CutSw, &CutPosi}, {0}, 0, 2, 0},
        {{&IdleMix}, {0}, 0, 1, 0},
        {{&IdleRate}, {0}, 0, 100, 0},
        {{&IdleSw, &IdlePosi}, {0}, 0, 2, 0},
        {{&PRM01_Mix, &PRM02_Mix, &PRM03_Mix, &PRM04_Mix}, {0}, 0, 2, 0},
        {{&PRM01_Master, &PRM02_Master, &PRM03_Master, &PRM04_Master}, {0, 1, 0, 1}, 0, 10, asDefault},
        {{&PRM01_Slave, &PRM02_Slave, &PRM03_Slave, &PRM04_Slave}, {3, 5, 3, 5}, 0, 10, asDefault},
        {{&Prom1Data1, &Prom1Data2, &Prom1Data3, &Prom2Data1, &Prom2Data2, &Prom2Data3,
          &Prom3Data1, &Prom3Data2, &Prom3Data3, &Prom4Data1, &Prom4Data2, &Prom4Data3}, {0}, -100, 100, 0},
        {{&Rssi}, {-100}, -100, 0, -100},
        {{&Mode}, {2}, 0, 4, 2},
        {{&Vertion}, {880}, 0, 0, asDefault, false},
        {{&VoltX10}, {37}, 0, 500, 37},
        {{&rxVoltX10}, {40}, 0, 1000, 40},
        {{&extVoltX10}, {110}, 0, 1000, 110},
        {{&trimOut1, &trimOut2, &trimOut3, &trimOut4}, {120}, 0, 240, 120},
        {{&frameGExtra1, &frameGExtra2}, {100}, 0, 0, asDefault, false},
    };
    return rules;
}

const std::vector<DoubleRule> &doubleCatalogue()
{
    // var, default, lo, hi, repair
    static const std::vector<DoubleRule> rules = {
        {&Volt, 3.7, 0.0, 50.0, 0.0},
        {&rxVolt, 4.0, 0.0, 100.0, 4.0},
        {&extVolt, 11.0, 0.0, 100.0, 11.0},
    };
    return rules;
}

// VoltX10 (37) and Volt (3.7) come from separate rules, each set from its own default; neither is
// derived from the other.
void restoreDefaults()
{
    for (const IntRule &r : intCatalogue())
        for (std::size_t i = 0; i < r.cells.size(); ++i)
            *r.cells[i] = r.defaultOf(i);
    for (const DoubleRule &r : doubleCatalogue())
        *r.var = r.def;
}

void repairAll()
{
    // Examples: Sub at -121 becomes 0, EPAL at 130 becomes 96, and rev3 at 2 falls back to its own
    // default of 1.
    for (const IntRule &r : intCatalogue()) {
        if (!r.tested)
            continue;
        for (std::size_t i = 0; i < r.cells.size(); ++i)
            if (*r.cells[i] < r.lo || *r.cells[i] > r.hi)
                *r.cells[i] = r.repairOf(i);
    }
    // Ordered comparisons: a NaN fails both and stays.
    for (const DoubleRule &r : doubleCatalogue())
        if (*r.var > r.hi || *r.var < r.lo)
            *r.var = r.repair;
}
