// The stick-mode table of the TRIM SET page: which stick channel each of its
// four rows shows. The display and the step boxes' slots both read it.
#pragma once

// Stick channel 1..4 that row 0..3 shows in stick mode `mode`; 0 for a mode
// outside 1..4 or a row outside 0..3.
int stickChannel(int row, int mode);
// The trim step of stick channel 1..4; null for any other channel.
int *trimStepOf(int channel);
