#pragma once

// Runs a local event loop for ms milliseconds; everything else goes on meanwhile.
void waitMs(int ms);

// Factor applied to every waitMs(). 1.0 in the program; tests shorten the waits.
extern double waitScale;
