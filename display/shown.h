// What the display last put on screen, where later refreshes depend on it.
// All start at 0.
#pragma once

// The gyro mode whose item list the five gyro rate boxes hold.
extern int gyroModeShown;
// Switches whose position lists or captions the pages show.
extern int drSwShown, thCureSwShown, pitCureSwShown, gyroSwShown;
// Live states whose ON/OFF words the pages show.
extern int condShown, holdCondShown, cutShown, idleShown;

// Back to the start (tests, which build many windows in one process).
void resetShown();
