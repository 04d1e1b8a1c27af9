// The CONDITION page and the THR SET page's hold, cut and idle groups: the
// boxes each display step styles, in the order of its hover steps.
#pragma once

#include "display/hover.h"

#define R7_COND_BOXES(X) \
    X(CondMix1) X(CondMix2) X(CondMix3) X(CondMix4) \
    X(CondSw1) X(CondSw2) X(CondSw3) X(CondSw4) \
    X(CondPosi1) X(CondPosi2) X(CondPosi3) X(CondPosi4)
#define R7_HOLD_BOXES(X) X(HoldMix) X(HoldMode) X(HoldThr) X(HoldSw) X(HoldPosi)
#define R7_CUT_BOXES(X) X(CutMix) X(CutRate) X(CutThr) X(CutSw) X(CutPosi)
#define R7_IDLE_BOXES(X) X(IdleMix) X(IdleRate) X(IdleSw) X(IdlePosi)

// One hover counter per box.
R7_COND_BOXES(R7_DECLARE_HOVER)
R7_HOLD_BOXES(R7_DECLARE_HOVER)
R7_CUT_BOXES(R7_DECLARE_HOVER)
R7_IDLE_BOXES(R7_DECLARE_HOVER)
