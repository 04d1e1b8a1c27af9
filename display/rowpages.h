// The pages whose displays are row tables only: ACRO (attitude, elevon,
// V-tail), PROG.MIX and SWASH RING. Each list is one display's rows in order:
// the box (shown variable of the same stem) and the offset the box shows it
// at. Every box has a hover counter, hover_comboBox_<stem>.
#pragma once

#include "display/hover.h"

#define R7_ATTI_BOXES(X) \
    X(AttiCh, 0) X(AttiRate1, 0) X(AttiRate2, 0) X(AttiRate3, 0) X(AttiRate4, 0) X(AttiRate5, 0) X(AttiRate6, 0)
// The captions read AILE1, AILE2, ELEV2, ELEV1, then AILE1, AILE2 in a second
// column; each box still shows the rate of its own number.
#define R7_ELEV_BOXES(X) \
    X(EleMix, 0) X(ElevRate1, 100) X(ElevRate2, 100) X(ElevRate3, 100) \
    X(ElevRate4, 100) X(ElevRate5, 100) X(ElevRate6, 100)
#define R7_VTAIL_BOXES(X) X(RuMix, 0) X(VtailRate1, 100) X(VtailRate2, 100) X(VtailRate3, 100) X(VtailRate4, 100)
#define R7_PRM_MIX_BOXES(X, n) \
    X(PRM0##n##_Mix, 0) X(PRM0##n##_Master, 0) X(PRM0##n##_Slave, 0) \
    X(Prom##n##Data1, 100) X(Prom##n##Data2, 100) X(Prom##n##Data3, 100)
#define R7_PRM_BOXES(X) R7_PRM_MIX_BOXES(X, 1) R7_PRM_MIX_BOXES(X, 2) R7_PRM_MIX_BOXES(X, 3) R7_PRM_MIX_BOXES(X, 4)
// The swash rates hold the raw index of their percentage list.
#define R7_SWASH_BOXES(X) X(SwashType, 0) X(SwashAile, 0) X(SwashElev, 0) X(SwashPitc, 0)

#define R7_ROWPAGES_BOXES(X) R7_ATTI_BOXES(X) R7_ELEV_BOXES(X) R7_VTAIL_BOXES(X) R7_PRM_BOXES(X) R7_SWASH_BOXES(X)

#define R7_ROWPAGES_HOVER(stem, offset) R7_DECLARE_HOVER(stem)
R7_ROWPAGES_BOXES(R7_ROWPAGES_HOVER)
#undef R7_ROWPAGES_HOVER
