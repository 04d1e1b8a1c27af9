// Live values reported by the transmitter, and the link's flags.
#pragma once


// Written by the receive parser only (and the open button, the resets).
extern int liveServo1, liveServo2, liveServo3, liveServo4,
    liveServo5, liveServo6, liveServo7, liveServo8;    // 1000 is centre
extern int liveTxVolt;                                // hundredths of a volt
extern int liveInput1, liveInput2, liveInput3, liveInput4,
    liveInput5, liveInput6, liveInput7, liveInput8;    // 0..4000, centre 2000
extern int liveRssi;                                  // 100 + level in dBm
extern int liveRxVolt, liveExtVolt;                   // tenths of a volt
extern int liveTrim1, liveTrim2, liveTrim3, liveTrim4; // centre 120
extern int liveCond, liveCut, liveIdle, liveHoldThr;

extern int portOpen;    // 0 or 1, written by the open button only
extern int resetBusy;   // 1 while a reset or a load runs: live trims are not stored
extern int promptState; // connect prompt: 0, 1, 10, 2, 20
