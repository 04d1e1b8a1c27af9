/*
 * Defines the live values and link flags, starting servos, inputs and trims at their centres and
 * everything else at zero.
 */
#include "link/live.h"

int liveServo1 = 1000, liveServo2 = 1000, liveServo3 = 1000, liveServo4 = 1000,
    liveServo5 = 1000, liveServo6 = 1000, liveServo7 = 1000, liveServo8 = 1000;
int liveTxVolt = 0;
int liveInput1 = 2000, liveInput2 = 2000, liveInput3 = 2000, liveInput4 = 2000,
    liveInput5 = 2000, liveInput6 = 2000, liveInput7 = 2000, liveInput8 = 2000;
int liveRssi = 0;
int liveRxVolt = 0, liveExtVolt = 0;
int liveTrim1 = 120, liveTrim2 = 120, liveTrim3 = 120, liveTrim4 = 120;
int liveCond = 0, liveCut = 0, liveIdle = 0, liveHoldThr = 0;

int portOpen = 0;
int resetBusy = 0;
// parseChunk moves 0 to 1 on the first chunk.
int promptState = 0;
